/*
 * Turns columns of the common-activity row into what the views show: chest pictures, progress bars
 * with their labels, and the time left of a window or a day. It keeps no state, so callers pass
 * the row in and repeat the calls to refresh. The column names of a window are put together from
 * the activity's name, such as "collectstart" and "collectindex".
 */
#include "meta/ComActDisplay.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "data/ConfigValue.h"
#include "data/DateUtils.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "menu/ShopMenu.h"
#include "state/ClampToInt.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int64_t kDay = 86400;
constexpr float kViewDelay = 2.0f;

int64_t column(const VariantMap& row, const std::string& name) {
    return ConfigValue::require(row, name, "comactdata").asInt();
}

}  // namespace

const char* ComActDisplay::chest(bool large, bool received) {
    if (large) return received ? kLargeChestReceived : kLargeChest;
    return received ? kSmallChestReceived : kSmallChest;
}

void ComActDisplay::showProgress(LoadingBar* bar, Node* label, int counter, int target) {
    if (bar) {
        // In 64 bits: gold earned or spent times 100 passes the int range.
        const int64_t percent = target == 0 ? 0 : static_cast<int64_t>(counter) * 100 / target;
        bar->setPercent(static_cast<float>(std::clamp<int64_t>(percent, 0, 100)));
    }
    char text[32];
    // The counter is capped for display, so 12 of 10 reads "10/10".
    std::snprintf(text, sizeof text, "%d/%d", std::min(counter, target), target);
    setText(label, text);
}

void ComActDisplay::setText(Node* label, const std::string& text) {
    // A cast that does not fit, or a null label, yields null, so at most the matching kind of
    // label is set.
    if (auto* atlas = dynamic_cast<TextAtlas*>(label)) atlas->setString(text);
    if (auto* font = dynamic_cast<TextBMFont*>(label)) font->setString(text);
}

std::string ComActDisplay::windowLeft(const VariantMap& row, const std::string& activity) {
    const int64_t start = GlobalData::shareGlobalData()->getStoredMoment(row, activity + "start");
    const int64_t index = column(row, activity + "index");
    const int64_t duration = column(row, activity + "duration");
    const int64_t interval = column(row, activity + "interval");
    // With a duration of 3 and an interval of 2, window 2 begins 2 x 5 = 10 days after the start
    // and lasts 259200 seconds.
    return DateUtils::getLeftTimeFormat(start + index * (duration + interval) * kDay,
                                        clampToInt(duration * kDay), DateUtils::kCountdownFormat);
}

void ComActDisplay::openShopMenu(int shop) {
    // Shops count from 1 and the menu's argument from 0, so shop 1 passes 0.
    UiManager::ShowUI(ShopMenu::kLayout, {Variant(shop - 1)}, CloseType::Code, kViewDelay);
}

std::string ComActDisplay::dayLeft(const VariantMap& row) {
    return DateUtils::getLeftTimeFormat(GlobalData::shareGlobalData()->getStoredMoment(row, "dailytime"),
                                        static_cast<int>(kDay), DateUtils::kCountdownFormat);
}
