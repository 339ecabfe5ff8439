/*
 * Turns the descriptions of chapters and tutorials into the shop's "level" and "guide" rows.
 * Nested lists are built first and put into the row at the end; a tutorial also registers the text
 * of each sub-step on the way. Both kinds of row derive their number from the shop's id and the
 * chapter's.
 */
#include "shops/LevelRows.h"

#include <string>

#include "Shop.h"

namespace sample_tree {

void chapterRow(Shop& shop, const Chapter& chapter) {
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
    // The id stays distinct between shops while chapter numbers are below 100: shop 12, chapter 7
    // gives 1207. The star targets are whole numbers, multiplied before the division rounds down:
    // a gold target of 99 gives 59, 79 and 99.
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
    // An empty list leaves its key out of the row instead of writing an empty array.
    if (!chapter.unlock.empty()) row.set("unlock", Json::numbers(chapter.unlock));
    if (!chapter.roles.empty()) row.set("role", Json::numbers(chapter.roles));
    shop.row("level", row);
}

void tutorialRow(Shop& shop, int chapter, const std::vector<TutorialStep>& steps) {
    tutorialRow(shop, chapter, steps, shop.textBlock() + 20);
}

void tutorialRow(Shop& shop, int chapter, const std::vector<TutorialStep>& steps, int firstText) {
    const std::string keys = "Gt" + std::to_string(shop.id()) + "_" + std::to_string(chapter) + "_";
    Json substeps = Json::array();
    int counted = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const TutorialStep& step = steps[i];
        const int text = firstText + static_cast<int>(i);
        // Only steps without their own number advance the count, so null, "1_1", null become 1,
        // 1_1, 2. The text number follows i instead and advances with every step.
        const std::string number = step.number ? step.number : std::to_string(++counted);
        Json entry = Json::object({{"event", keys + number}, {"type", step.type}});
        // An area, like the hint below, is either empty or holds all four values; they are read by
        // index without a check.
        if (!step.area.empty()) {
            entry.set("rectx", step.area[0]);
            entry.set("recty", step.area[1]);
            entry.set("rectwidth", step.area[2]);
            entry.set("rectheight", step.area[3]);
        }
        entry.set("pause", step.pause ? 1 : 0);
        // Set only for a dialogue that a tap does not move on; for a tap or a drag it is 0
        // whatever tapMovesOn says.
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
    // Ten numbers a shop: shop 12, chapter 3 gives 123, and chapters below 10 keep shops apart.
    shop.row("guide", Json::object({{"mainstep", 10 * shop.id() + chapter},
                                    {"sid", shop.id()},
                                    {"lv", chapter},
                                    {"substep", substeps}}));
}

}  // namespace sample_tree
