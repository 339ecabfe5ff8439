#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Western/WesternParts.h"

namespace sample_tree {

namespace {

struct Chapter {
    int time, gold;
    std::vector<Json> waves;
    std::vector<int> orders;
    std::vector<int> unlock;
};

Json wave(int customers, double start, double interval, int most) {
    return Json::object(
        {{"pn", customers}, {"wt", start}, {"ti", interval}, {"stp", 1}, {"op", 0}, {"mx", most}});
}

// One sub-step of the tutorial: what the overlay shows (0 a dialogue, 1 a tap, 2 a drag), where the player
// may touch, whether play holds meanwhile, and whether the overlay itself waits for the game (lock).
struct SubStep {
    int type;
    std::vector<int> rect;  // x, y, width, height; none: the whole screen
    bool pause;
    bool lock;
    std::vector<int> hand;  // a drag's start and end; none: no hand
    const char* english;
    const char* chinese;
};

// The points the tutorial shows, in design coordinates (the scene's layout): the shelf's steak (470, 70),
// asparagus (70, 70) and corn soup (270, 70), the pan's first slot (930, 245), the first plate (465, 270),
// the trash (1580, 80), the pourer's glass (1055, 85) and the tutorial's customer at the second seat
// (700, 560).
const SubStep kFirstTutorial[] = {
    // Gt3_1_1: the customer walks in (the pourer fills its glass meanwhile).
    {0, {}, false, true, {}, "Welcome to the western restaurant!", "欢迎来到西餐厅！"},
    {0,
     {},
     true,
     false,
     {},
     "A customer wants a steak dinner and a glass of wine.",
     "客人想要牛排套餐和一杯红酒。"},
    // Gt3_1_3: the steak into the pan.
    {1, {415, 15, 110, 110}, true, false, {}, "Tap the steak to fry it.", "点击牛排来煎。"},
    {0, {860, 180, 260, 190}, false, true, {}, "The steak is frying.", "牛排正在煎。"},
    {0,
     {860, 180, 260, 190},
     true,
     false,
     {},
     "It is done. Left in the pan, it burns.",
     "煎好了。留在锅里会煎糊。"},
    {0, {860, 180, 260, 190}, false, true, {}, "Watch it burn.", "看，它煎糊了。"},
    {0, {}, true, false, {}, "Nobody eats a burnt steak.", "没有人吃煎糊的牛排。"},
    // Gt3_1_8: the burnt steak into the trash.
    {2, {860, 0, 804, 380}, true, false, {930, 245, 1580, 80}, "Drag it into the trash.", "把它拖进垃圾桶。"},
    {0,
     {},
     true,
     false,
     {},
     "Throwing food away costs money. Fry another one.",
     "扔掉食物会花钱。再煎一块。"},
    // Gt3_1_10: the second steak.
    {1, {415, 15, 110, 110}, true, false, {}, "Tap the steak.", "点击牛排。"},
    {0, {860, 180, 260, 190}, false, true, {}, "Wait until it is done.", "等它煎好。"},
    // Gt3_1_12 to Gt3_1_14: the dinner on the plate.
    {2,
     {410, 180, 560, 200},
     true,
     false,
     {930, 245, 465, 270},
     "Put the steak on the plate.",
     "把牛排放到盘子里。"},
    {2, {0, 0, 820, 380}, true, false, {70, 70, 465, 270}, "Add the asparagus.", "加上芦笋。"},
    {2, {0, 0, 820, 380}, true, false, {270, 70, 465, 270}, "And the corn soup.", "再加上玉米浓汤。"},
    {0, {}, true, false, {}, "The steak dinner is ready.", "牛排套餐做好了。"},
    // Gt3_1_16: the dinner to the customer.
    {2,
     {410, 180, 490, 530},
     true,
     false,
     {465, 270, 700, 560},
     "Serve it to the customer.",
     "把它端给客人。"},
    {0, {}, true, false, {}, "Now the wine.", "现在上红酒。"},
    // Gt3_1_18: the glass to the customer; the tutorial ends with it.
    {2,
     {560, 0, 640, 720},
     false,
     false,
     {1055, 85, 700, 560},
     "Serve the glass of wine.",
     "把红酒端给客人。"},
};

void firstTutorial(Shop& shop) {
    const int firstText = shop.textBlock() + 20;
    Json steps = Json::array();
    int n = 0;
    for (const SubStep& step : kFirstTutorial) {
        ++n;
        const int text = firstText + n - 1;
        shop.text(text, step.chinese, step.english);
        Json row = Json::object({{"event", "Gt3_1_" + std::to_string(n)}, {"type", step.type}});
        if (!step.rect.empty()) {
            row.set("rectx", step.rect[0]);
            row.set("recty", step.rect[1]);
            row.set("rectwidth", step.rect[2]);
            row.set("rectheight", step.rect[3]);
        }
        if (!step.hand.empty()) {
            row.set("startx", step.hand[0]);
            row.set("starty", step.hand[1]);
            row.set("endx", step.hand[2]);
            row.set("endy", step.hand[3]);
        }
        row.set("pause", step.pause ? 1 : 0);
        row.set("lock", step.lock ? 1 : 0);
        row.set("text", "text" + std::to_string(text));
        steps.push(row);
    }
    shop.row("guide", Json::object({{"mainstep", 31}, {"sid", shop.id()}, {"lv", 1}, {"substep", steps}}));
}

}  // namespace

void describeWesternLevels(Shop& shop) {
    // The first chapter is its tutorial's one customer (the steak dinner and the wine); the oven comes
    // with the second, the salad machine with the third.
    const Chapter chapters[] = {
        {120,
         16,
         {wave(1, 2.0, 3.0, 2)},
         {4325, kWineGlass},
         {1048, 1050, 1052, 1054, 1065, kRedWinePourer, kWesternPlates, kSteakPan}},
        {120, 60, {wave(3, 2.0, 6.0, 2)}, {4325, kWineGlass, 4331}, {1056, kChickenOven}},
        {150,
         100,
         {wave(3, 2.0, 5.0, 1), wave(2, 3.0, 4.0, 2)},
         {4325, kWineGlass, 4331, kBowlSalad},
         {kSalad, kSaladMachine}},
    };
    int lv = 0;
    for (const Chapter& chapter : chapters) {
        ++lv;
        Json waves = Json::array();
        for (const Json& w : chapter.waves) waves.push(w);
        Json orders = Json::array();
        for (int food : chapter.orders) orders.push(Json::object({{"id", food}}));
        Json level =
            Json::object({{"sid", shop.id()},
                          {"lv", lv},
                          {"id", 100 * shop.id() + lv},
                          {"time", chapter.time},
                          {"gold", chapter.gold},
                          {"piggem", 2},
                          {"stargold", Json::numbers({chapter.gold / 2, chapter.gold * 3 / 4, chapter.gold})},
                          {"adgold", 100 + 20 * lv},
                          {"adtime", 20},
                          {"rules", waves},
                          {"req", orders},
                          {"role", Json::numbers({1, 2})}});
        if (!chapter.unlock.empty()) level.set("unlock", Json::numbers(chapter.unlock));
        shop.row("level", level);
    }
    firstTutorial(shop);
}

}  // namespace sample_tree
