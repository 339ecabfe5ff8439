/*
 * Reads the player's level, experience and money from the saved data and writes them into whatever
 * bar and labels a screen has. readPlayer gives a snapshot and show draws it, so a screen calls
 * both again after a change. Widgets passed as null are skipped.
 */
#include "screens/PlayerBar.h"

#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kBlinkPause = 1.0f;

int playerValue(const VariantMap& player, const char* column) {
    return ConfigValue::require(player, column, "userdata").asInt();
}

void setText(TextAtlas* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

PlayerBar::Numbers PlayerBar::readPlayer() {
    // A reference to the store's own map, so the maxexp written below stays there for later reads.
    VariantMap& player = GlobalData::shareGlobalData()->getPlayerData();
    Numbers numbers;
    numbers.level = playerValue(player, "level");
    numbers.experience = playerValue(player, "curexp");
    numbers.needed = playerValue(player, "maxexp");
    // The column is spelled "glod" in the saved data, and the key has to match it.
    numbers.gold = playerValue(player, "glod");
    numbers.diamonds = playerValue(player, "diamond");
    // Fills in a missing experience goal: at level 5 with maxexp 0, the xp of the row for 4 is
    // used and put into the player's data. Without such a row the goal stays below 1.
    if (numbers.needed < 1) {
        if (const VariantMap* row = DataManager::shareDataManager()->getExpDataByLevel(numbers.level - 1)) {
            numbers.needed = ConfigValue::require(*row, "xp", "confinglv").asInt();
            player["maxexp"] = numbers.needed;
        }
    }
    return numbers;
}

void PlayerBar::show(const Numbers& numbers, LoadingBar* bar, TextAtlas* experienceLabel,
                     TextAtlas* levelLabel, TextAtlas* goldLabel, TextAtlas* diamondLabel) {
    // 150 of 600 gives 25 percent. The factor 100.0 makes this a floating-point division, where
    // whole numbers would cut 150 / 600 down to 0; a goal of 0 or less gives an empty bar instead
    // of a division by zero.
    if (bar)
        bar->setPercent(numbers.needed > 0 ? static_cast<float>(numbers.experience * 100.0 / numbers.needed)
                                           : 0.0f);
    setText(experienceLabel, std::to_string(numbers.experience) + "/" + std::to_string(numbers.needed));
    setText(levelLabel, std::to_string(numbers.level));
    setText(goldLabel, std::to_string(numbers.gold));
    setText(diamondLabel, std::to_string(numbers.diamonds));
}

void PlayerBar::blink(Node* icon, const char* file, const char* animation) {
    if (icon) UiManager::PlayAnimation(icon, file, animation, kBlinkPause, -1);
}
