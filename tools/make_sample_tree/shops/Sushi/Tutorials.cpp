#include <initializer_list>
#include <vector>

#include "Shop.h"
#include "shops/LevelRows.h"
#include "shops/Sushi/SushiParts.h"
#include "shops/Sushi/SushiPlaces.h"

namespace sample_tree {

namespace {

using namespace sushi_places;

using Area = std::vector<int>;

// A dialogue holds play and is completed by a tap on it; a wait lets play run until a machine or a
// customer completes it; a tap or a drag lets the touches inside its area through to the scene, whose
// machines complete it.
TutorialStep dialogue(const char* chinese, const char* english, const char* number = nullptr) {
    return {0, {}, true, true, {}, chinese, english, number};
}
TutorialStep waitFor(const char* chinese, const char* english, const char* number = nullptr) {
    return {0, {}, false, false, {}, chinese, english, number};
}
TutorialStep tap(const Area& area, const char* chinese, const char* english, bool pause = true) {
    return {1, area, pause, false, {}, chinese, english};
}
TutorialStep drag(Point from, Point to, const Area& area, const char* chinese, const char* english,
                  bool pause = true) {
    return {2, area, pause, false, {from.x, from.y, to.x, to.y}, chinese, english};
}

Area around(Point centre, int width, int height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// From the shelf and the trash up to the stations.
const Area kShelfToStations = {0, 0, 840, 360};
const Area kMake = around(kMakeOne, 100, 80);
// The recipe book's close button: the book's layout is 1200 x 700 about the design centre, its button at
// (1150, 650) of it.
const Area kBookClose = {1332, 634, 100, 100};

// A tuna roll laid on the first station and made: the rice, the tuna, the Make button.
std::vector<TutorialStep> tunaRoll() {
    return {drag(shelfItem(1), kStationOne, kShelfToStations, "把米饭放到寿司台上", "Lay the rice"),
            drag(shelfItem(4), kStationOne, kShelfToStations, "放上金枪鱼", "Then the tuna"),
            tap(kMake, "点击制作按钮", "Tap Make")};
}

// The steps, one after another.
std::vector<TutorialStep> joined(std::initializer_list<std::vector<TutorialStep>> parts) {
    std::vector<TutorialStep> steps;
    for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

// The first chapter: rice, salmon and tuna, which no recipe knows, make the failed roll, thrown away; the
// recipe book tells what a tuna roll is made of, which is made and served, and its money collected.
std::vector<TutorialStep> firstChapter() {
    return joined({
        {waitFor("第一位客人来了", "The first customer comes in"),
         dialogue("客人想要一份金枪鱼卷，我们试试吧", "The customer wants a tuna roll: let us try"),
         drag(shelfItem(1), kStationOne, kShelfToStations, "把米饭放到第一个寿司台上",
              "Lay the rice on the first station"),
         drag(shelfItem(2), kStationOne, kShelfToStations, "放上三文鱼", "Add the salmon"),
         drag(shelfItem(4), kStationOne, kShelfToStations, "再放上金枪鱼", "And the tuna"),
         tap(kMake, "点击制作按钮", "Tap Make to roll it"),
         dialogue("寿司台正在制作", "The station rolls what lies on it"),
         waitFor("等它做好", "Wait until it is done", "7_1"),
         dialogue("这些食材做不出寿司，失败了", "No recipe knows these three: the roll failed"),
         drag(kStationOne, kTrashCentre, kShelfToStations, "把它扔进垃圾桶", "Throw it into the trash"),
         dialogue("菜谱里写着每种寿司的做法", "The recipe book tells what goes into each roll"),
         tap(around(kMenuCentre, kMenuSize, kMenuSize), "打开菜谱", "Open the recipe book"),
         dialogue("这里有餐厅所有的寿司", "Every roll of the restaurant is here"),
         dialogue("金枪鱼卷由米饭和金枪鱼做成", "A tuna roll is rice and tuna", "12_1"),
         tap(kBookClose, "关闭菜谱", "Close the book")},
        tunaRoll(),
        {dialogue("这就是客人点的寿司", "This is the roll the customer ordered"),
         waitFor("等它做好", "Wait until it is done", "17_1"),
         drag(kStationOne, kGuidedCustomer, {560, 140, 400, 570}, "把它端给客人", "Serve it to the customer",
              false),
         dialogue("客人付钱了", "The customer has paid"),
         tap({520, 340, 300, 200}, "收下钱", "Collect the money", false)},
    });
}

// The third chapter: a tap on the bottle tray warms a sake, which is served warm.
std::vector<TutorialStep> sakeChapter() {
    return {
        waitFor("这位客人想喝酒", "This customer wants a drink"),
        dialogue("客人想要温清酒", "The customer wants warm sake"),
        tap(around(kBottles, 200, 160), "点击酒瓶，把它放进温酒器", "Tap a bottle: it goes into the warmer"),
        waitFor("清酒正在加温", "The sake warms"),
        drag(kWarmerOne, kGuidedCustomer, {560, 200, 1000, 510}, "把温好的清酒端给客人",
             "Serve the warm sake", false)};
}

// The eighth chapter: a roll made before its customer is ready waits on the keep-warm tray.
std::vector<TutorialStep> trayChapter() {
    return joined({{waitFor("又来了一位客人", "Another customer comes in"),
                    dialogue("寿司可以先做好放着", "Rolls can be made before they are wanted")},
                   tunaRoll(),
                   {dialogue("客人还没准备好", "The customer is not ready yet"),
                    waitFor("等它做好", "Wait until it is done", "6_1"),
                    dialogue("把寿司放到保温台上保温", "Keep the roll warm on the tray"),
                    drag(kStationOne, kTrayOne, {700, 140, 700, 240}, "把它放到保温台上",
                         "Lay it on the keep-warm tray")}});
}

}  // namespace

// The tutorials' texts: the first chapter's from the block + 20, the third's from + 0, the eighth's from + 5.
void describeSushiTutorials(Shop& shop) {
    tutorialRow(shop, 1, firstChapter());
    tutorialRow(shop, 3, sakeChapter(), shop.textBlock());
    tutorialRow(shop, 8, trayChapter(), shop.textBlock() + 5);
}

}  // namespace sample_tree
