#include <cstdint>
#include <functional>
#include <vector>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/Log.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

// What one seasonal window has of its own; the pass itself is the same for all three.
struct SeasonalWindow {
    const char* group;     // "continuousconfig" group; its row 0 holds "Open" and "duration"
    const char* flag;      // "activitydata" column, 1 while the window is open
    int year, month, day;  // the first day, from 00:00 local time
    // Every key of the row, read on each pass (some serve other screens), so a table without one fails at
    // once; ends with nullptr.
    const char* keys[6];
};

const SeasonalWindow kThanksGiving{
    "ThanksGiving", "Thanksopen", 2017, 11, 17, {"Open", "limit", "duration", "interval", nullptr}};
const SeasonalWindow kChristmas{
    "Christmas", "Christmasopen",
    2018,        12,
    21,          {"Open", "Shoplimit", "duration", "Activitylimit", "interval", nullptr}};
const SeasonalWindow kNewYear{
    "NewYear", "NewYearopen", 2021, 2, 9, {"Open", "duration", "interval", "percent1", "percent2", nullptr}};

constexpr int kNewYearMarks = 80;

enum class WindowStep { None, Open, Close };

const VariantMap& windowConfig(const SeasonalWindow& window) {
    const VariantMap& row = DataManager::shareDataManager()->requireMainConfigItemRow(window.group, 0);
    for (const char* const* key = window.keys; *key; ++key) ConfigValue::require(row, *key, window.group);
    return row;
}

// Both ends of the window count as inside it; a window switched off closes even inside.
WindowStep windowStep(const VariantMap& activity, const SeasonalWindow& window, const VariantMap& config) {
    const int64_t start = DateUtils::GetStampTime(window.year, window.month, window.day, 0, 0, 0);
    const int64_t now = DateUtils::getCurrentTime();
    const bool inside = start <= now && now <= start + config.at("duration").asInt();
    const bool switchedOn = config.at("Open").asInt() == 1;
    if (activity.at(window.flag).asInt() == 1)
        return switchedOn && inside ? WindowStep::None : WindowStep::Close;
    return switchedOn && inside ? WindowStep::Open : WindowStep::None;
}

// Restaurants 13 and 14 are the event restaurants: they never carry a New Year mark.
bool takesNewYearMark(const VariantMap& chapter) {
    const int shopid = chapter.at("shopid").asInt();
    return shopid >= 1 && shopid <= 12;
}

using OpeningSteps = std::function<void(const VariantMap& config, VariantMap& activity, VariantMap& player)>;

// One pass of a window, its writes in one write group: an opening runs the event's own steps, then writes the
// player row and the activity row; a closing writes the activity row, then runs the event's own closing.
void passWindow(GlobalData& data, const SeasonalWindow& window, const VariantMap& config,
                const OpeningSteps& opening, const std::function<void()>& closing = nullptr) {
    VariantMap& activity = data.getActivityData();
    const WindowStep step = windowStep(activity, window, config);
    if (step == WindowStep::None) return;
    SaveWriteGroup group;
    if (step == WindowStep::Open) {
        activity[window.flag] = 1;
        opening(config, activity, data.getPlayerData());
        data.FlushUserData(true);
        data.FlushActivityData(true);
    } else {
        activity[window.flag] = 0;
        data.FlushActivityData(true);
        if (closing) closing();
    }
}

}  // namespace

void GlobalData::updateThanksGivingData() {
    passWindow(*this, kThanksGiving, windowConfig(kThanksGiving),
               [](const VariantMap& config, VariantMap& activity, VariantMap& player) {
                   activity["ThanksGameLimitCount"] = config.at("limit").asInt();
                   player["CornCouponcount"] = 0;
               });
}

void GlobalData::updateChristmasData() {
    passWindow(*this, kChristmas, windowConfig(kChristmas),
               [](const VariantMap& config, VariantMap& activity, VariantMap& player) {
                   activity["ChristmasGameLimitCount"] = config.at("Shoplimit").asInt();
                   activity["ChristmasBuyTime"] = 0;
                   player["ChristmasGame"] = 0;
               });
}

void GlobalData::updateNewYearData() {
    const VariantMap& config = windowConfig(kNewYear);
    // The event waits until the player has reached chapter 11 of the first restaurant.
    const VariantMap* gate = chapterDataIndex.contains("1") ? getChapterDatabyid(1, 11) : nullptr;
    if (!gate) {
        if (!m_loggedNewYearGate)
            Log::warn("Events",
                      "chapterdata: restaurant 1 has no chapter 11, so the New Year event never opens");
        m_loggedNewYearGate = true;
        return;
    }
    if (gate->at("starlv").asInt() < 0) return;
    // On disk: the chapters, the player and the activity on opening; the activity and the chapters on
    // closing.
    passWindow(
        *this, kNewYear, config,
        [this](const VariantMap&, VariantMap&, VariantMap& player) {
            player["RedPackets1"] = 0;
            player["RedPackets2"] = 0;
            player["RedPackets3"] = 0;
            player["signcount"] = 0;
            generateChapterNewYearData();
        },
        [this] { resetChapterNewYearData(true); });
}

void GlobalData::resetChapterNewYearData(bool async) {
    for (Variant& chapter : chapterRows) chapter.asMap()["newyear"] = -1;
    if (async) FlushAllChapterData();
}

void GlobalData::generateChapterNewYearData() {
    int marks = 0;
    // The quota may run out inside the first pass; the rows after that one keep what they had.
    auto mark = [&marks](VariantMap& chapter) {
        chapter["newyear"] = 0;
        return ++marks == kNewYearMarks;
    };
    auto choose = [&] {
        for (Variant& entry : chapterRows) {
            VariantMap& chapter = entry.asMap();
            chapter["newyear"] = -1;
            const int stars = chapter.at("starlv").asInt();
            if (takesNewYearMark(chapter) && (stars == -1 || stars == 0) && mark(chapter)) return;
        }
        for (Variant& entry : chapterRows) {
            VariantMap& chapter = entry.asMap();
            const int stars = chapter.at("starlv").asInt();
            if (takesNewYearMark(chapter) && (stars == 1 || stars == 2) && mark(chapter)) return;
        }
        // What is left of the quota goes to chapters won with three stars, drawn.
        std::vector<VariantMap*> threeStars;
        for (Variant& entry : chapterRows) {
            VariantMap& chapter = entry.asMap();
            if (takesNewYearMark(chapter) && chapter.at("newyear").asInt() == -1)
                threeStars.push_back(&chapter);
        }
        if (threeStars.empty()) return;
        // Fewer of them than marks left: the draw gives every one of them (the last repeated).
        for (int position :
             CommonMethod::getRandVec(0, static_cast<int>(threeStars.size()) - 1, kNewYearMarks - marks))
            (*threeStars[static_cast<size_t>(position)])["newyear"] = 0;
    };
    choose();
    FlushAllChapterData();
}
