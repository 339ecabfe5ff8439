#include <string>
#include <vector>

#include "Shop.h"
#include "shops/SeaFood/SeaFoodParts.h"

namespace sample_tree {

namespace {

// A wave of customers: how many, the seconds before the first and between them, how many at once, extra
// patience and the most foods one orders.
struct Wave {
    int customers;
    double first;
    double between;
    int atOnce;
    int patience;
    int mostFoods;
};

struct Chapter {
    int number;
    int seconds;
    int gold;
    std::vector<Wave> waves;
    std::vector<int> orders;
    std::vector<int> roles;   // empty: every role
    std::vector<int> unlock;  // what the chapter gives the player
};

void chapter(Shop& shop, const Chapter& chapter) {
    Json waves = Json::array();
    for (const Wave& wave : chapter.waves)
        waves.push(Json::object({{"pn", wave.customers},
                                 {"wt", wave.first},
                                 {"ti", wave.between},
                                 {"stp", wave.atOnce},
                                 {"op", wave.patience},
                                 {"mx", wave.mostFoods}}));
    Json orders = Json::array();
    for (int food : chapter.orders) orders.push(Json::object({{"id", food}}));
    Json row =
        Json::object({{"sid", shop.id()},
                      {"lv", chapter.number},
                      {"id", 100 * shop.id() + chapter.number},
                      {"time", chapter.seconds},
                      {"gold", chapter.gold},
                      {"piggem", 2},
                      {"stargold", Json::numbers({chapter.gold * 3 / 5, chapter.gold * 4 / 5, chapter.gold})},
                      {"adgold", 100 + 20 * chapter.number},
                      {"adtime", 20},
                      {"rules", waves},
                      {"req", orders}});
    if (!chapter.unlock.empty()) row.set("unlock", Json::numbers(chapter.unlock));
    if (!chapter.roles.empty()) row.set("role", Json::numbers(chapter.roles));
    shop.row("level", row);
}

// One sub-step of the first chapter's tutorial: its key, what the overlay shows (0 a dialogue, 1 a tap, 2 a
// drag), the area it leaves open, whether play stands still and whether a tap on the dialogue moves on.
struct TutorialStep {
    int type;
    std::vector<int> area;  // x, y, width, height; empty: the whole screen is dimmed
    bool pause;
    bool tapMovesOn;
    std::vector<int> hint;  // a drag's start and end
    const char* chinese;
    const char* english;
};

// Places in the scene (design points): the right shelf's crab (350, 70), the first crab pot (70, 260), the
// trash (1624, 260), the first crab plate (655, 60), the left shelf's asparagus (250, 70), the first juice
// cup (1160, 260) and the tutorial's customer at the second seat (700, 560).
const std::vector<int> kCrabOnShelf = {300, 10, 100, 120};
const std::vector<int> kCrabPots = {0, 190, 380, 200};

const std::vector<TutorialStep>& firstChapterGuide() {
    static const std::vector<TutorialStep> steps = {
        {0, {}, false, false, {}, "第一位客人来了", "The first customer comes in"},
        {0, {}, true, true, {}, "客人要一份蟹和一杯橙汁", "The customer wants a crab and an orange juice"},
        {1, kCrabOnShelf, true, false, {}, "点一下螃蟹，把它放进锅里", "Tap the crab to put it into a pot"},
        {0, kCrabPots, false, false, {}, "螃蟹正在煮", "The crab boils"},
        {0, kCrabPots, true, true, {}, "煮好了，别放太久", "It is cooked: do not leave it too long"},
        {0, kCrabPots, false, false, {}, "放太久会煮糊", "Left too long, it burns"},
        {0, {}, true, true, {}, "糊了的螃蟹要扔掉", "A burnt crab goes into the trash"},
        {2,
         {0, 190, 1664, 200},
         true,
         false,
         {70, 260, 1624, 260},
         "把它拖进垃圾桶",
         "Drag it into the trash"},
        {0, {}, true, true, {}, "再煮一只螃蟹", "Boil another crab"},
        {1, kCrabOnShelf, true, false, {}, "点一下螃蟹", "Tap the crab"},
        {0, kCrabPots, false, false, {}, "螃蟹正在煮", "The crab boils"},
        {2,
         {0, 0, 720, 390},
         true,
         false,
         {70, 260, 655, 60},
         "把煮好的螃蟹拖到盘子上",
         "Drag the cooked crab onto the plate"},
        {2, {200, 0, 520, 170}, true, false, {250, 70, 655, 60}, "再放上芦笋", "Add the asparagus"},
        {0, {}, true, true, {}, "这道菜做好了", "The dish is ready"},
        {2,
         {520, 0, 260, 708},
         true,
         false,
         {655, 60, 700, 560},
         "把菜端给客人",
         "Serve the dish to the customer"},
        {0, {}, true, true, {}, "果汁机自己会倒果汁", "The juice machine pours by itself"},
        {2,
         {520, 190, 720, 518},
         false,
         false,
         {1160, 260, 700, 560},
         "把橙汁端给客人",
         "Serve the orange juice to the customer"},
        {0, {}, true, true, {}, "客人付钱了", "The customer has paid"},
        {2, {0, 0, 1664, 768}, false, false, {}, "收下钱", "Collect the money"},
    };
    return steps;
}

void firstChapterTutorial(Shop& shop) {
    const std::vector<TutorialStep>& steps = firstChapterGuide();
    const int firstText = shop.textBlock() + 20;
    Json substeps = Json::array();
    for (size_t i = 0; i < steps.size(); ++i) {
        const TutorialStep& step = steps[i];
        const int text = firstText + static_cast<int>(i);
        Json entry = Json::object({{"event", "Gt5_1_" + std::to_string(i + 1)}, {"type", step.type}});
        if (!step.area.empty()) {
            entry.set("rectx", step.area[0]);
            entry.set("recty", step.area[1]);
            entry.set("rectwidth", step.area[2]);
            entry.set("rectheight", step.area[3]);
        }
        entry.set("pause", step.pause ? 1 : 0);
        entry.set("lock", step.type == 0 && !step.tapMovesOn ? 1 : 0);
        entry.set("text", "text" + std::to_string(text));
        if (!step.hint.empty()) {
            entry.set("startx", step.hint[0]);
            entry.set("starty", step.hint[1]);
            entry.set("endx", step.hint[2]);
            entry.set("endy", step.hint[3]);
        }
        substeps.push(entry);
        shop.text(text, step.chinese, step.english);
    }
    shop.row("guide",
             Json::object(
                 {{"mainstep", 10 * shop.id() + 1}, {"sid", shop.id()}, {"lv", 1}, {"substep", substeps}}));
}

}  // namespace

void describeSeaFoodChapters(Shop& shop) {
    // The first chapter teaches the crab, the plates and the juice with its tutorial's customer, who orders
    // a crab with asparagus and an orange juice; a second customer wants a juice. Each later chapter brings
    // a machine and a food more.
    chapter(
        shop,
        {1, 120, 16, {{2, 2.0, 3.0, 1, 0, 1}}, {1104}, {}, {1087, 1090, 1091, 1103, 2035, 2037, 2039, 2042}});
    chapter(shop, {2,
                   110,
                   120,
                   {{4, 2.0, 4.0, 2, 0, 2}, {3, 3.0, 3.5, 3, 5, 2}},
                   {4434, 4513, 1104, 1106, 1088},
                   {1, 2, 3},
                   {1086, 1088, 1105, 2036}});
    chapter(shop, {3,
                   120,
                   200,
                   {{5, 2.0, 4.0, 2, 0, 2}, {4, 3.0, 3.5, 3, 5, 2}},
                   {4434, 4513, 4515, 1101, 1104, 1106, 1108, 1088},
                   {2, 3, 4, 5},
                   {1085, 1099, 1107, 2041, 2044}});
    firstChapterTutorial(shop);
}

}  // namespace sample_tree
