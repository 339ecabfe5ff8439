/*
 * Shows the day's tasks and their bonus, pays what is claimed and sends the player off to
 * unfinished tasks. The config row of the task day says what there is to do and win; the save rows
 * and the activity row say how far the player has come. updateExternPrize copies the date that
 * updateList then looks up, so it runs first, both on opening and on the update event. A claim
 * pays and marks inside one save group, changes its own widgets and opens the reveal. A go tap
 * stores its task id, which CloseCallBack posts.
 */
#include "meta/DailyTask.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <string>
#include <tuple>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "level/LevelEntry.h"
#include "screens/ViewBuilder.h"
#include "state/ClampToInt.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "state/TaskType.h"
#include "ui/CommonMethod.h"
#include "ui/RewardPictures.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

const char* const kTable = "dailytask";
// This feeds only the countdown. The task date itself comes from GlobalData, so changing the hour
// here alone would move the clock but not the day.
constexpr int kResetHour = 6;
constexpr int kPulseTimes = -1;
constexpr float kPulseStep = 0.5f;
constexpr float kPulseScale = 0.8f;
constexpr float kBonusRevealDelay = 2.5f;
constexpr float kTaskRevealDelay = 2.0f;
constexpr int kRewardVideoPlace = 0;
constexpr int kNeverPlayed = -1;
// The claim scale of the task rows and of the bonus.
constexpr int kInProgress = 0;
// These numbers are stored in the save, as "taskstatus" and "ExterntaskPrize", so renumbering them
// would misread existing saves. Cmp_by_TaskStatus also needs finished to be greater than in
// progress.
constexpr int kFinished = 1;
constexpr int kClaimed = 2;
// "ExternType": what a task pays.
constexpr int kPaysGold = 1;
constexpr int kPaysDiamonds = 2;
constexpr int kPaysCoupons = 3;
// The title of a chapter task is its restaurant's name: "text923" for restaurant 1 up to "text934" for 12.
constexpr int kFirstShopNameText = 923;
constexpr int kShopsNamed = 12;

// The texts of the tasks counted by the calendar, types 3 to 6: a counted one shows its target in its
// description and its progress.
struct TaskLook {
    const char* title;
    const char* describe;
    bool counted;
};
// Indexed by type minus kTaskWatchVideo, so the entries must follow the order of the task types:
// type 5 takes entry 5 - 3 = 2, the lottery draws. A new type in this range needs its entry here.
const TaskLook kTaskLooks[] = {
    {"text937", "text938", true},   // videos
    {"text939", "text940", true},   // purchases
    {"text941", "text942", true},   // lottery draws
    {"text943", "text944", false},  // the social page
};

int required(const VariantMap& row, const char* key) {
    return ConfigValue::require(row, key, kTable).asInt();
}

template <typename T>
T* widget(Node* below, const char* name, const char* layout = DailyTask::kLayout) {
    return UiManager::GetWidgetByName<T>(below, name, layout);
}

// A widget the layout lacks is a null member, so visibility goes through this check instead of a
// test at every call.
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void showNumber(TextAtlas* label, int amount) {
    if (label) label->setString(std::to_string(amount));
}

// The task's save row, or null.
VariantMap* saveRowOf(const VariantMap& task) {
    return GlobalData::shareGlobalData()->getDailyTaskData(required(task, "Taskid"));
}

// A button of the list or the bonus pulses endlessly; a rebuild starts it afresh rather than adding a second.
void pulse(Button* button) {
    // Stopping the actions leaves the scale wherever the pulse had taken it, so it is put back to
    // 1 before the next pulse starts. The button must not be null here, unlike in stopPulse.
    button->stopAllActions();
    button->setScale(1.0f);
    CommonMethod::PlayPopOutAndIn(button, kPulseTimes, kPulseStep, kPulseScale);
}

void stopPulse(Button* button) {
    if (!button) return;
    button->stopAllActions();
    button->setScale(1.0f);
}

// Lottery coupons are the player row's own count; the caller writes the row.
void addCoupons(VariantMap& player, int coupons) {
    // The sum is formed in 64 bits because it could overflow an int: 2147483640 coupons plus 10
    // make 2147483650, which reaches clampToInt whole.
    player["Couponcount"] = clampToInt(static_cast<int64_t>(player.at("Couponcount").asInt()) + coupons);
}

void openReveal(int gold, int diamonds, int coupons, float delay) {
    // The prize view tells the amounts apart by position alone, so the order gold, diamonds,
    // coupons must stay. The delay is the time after which the view closes.
    UiManager::ShowUI(DailyTask::kPrizeView, {Variant(gold), Variant(diamonds), Variant(coupons)},
                      CloseType::Timed, delay);
}

}  // namespace

Node* DailyTask::createWithVec(ViewArgs values) {
    return ViewBuilder::build<DailyTask>(
        kLayout, [&values](DailyTask& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool DailyTask::Cmp_by_TaskStatus(const Variant& a, const Variant& b) {
    // A tuple per entry, compared in order, so that the sort sees a strict weak order.
    auto order = [](const Variant& value) {
        const VariantMap* save = saveRowOf(value.asMap());
        const int status = save ? save->at("taskstatus").asInt() : 0;
        // The smaller tuple comes first: finished gives (0, 0, -1), in progress (0, 0, 0), claimed
        // (0, 1, -2) and a task without a save row (1, 0, 0). The middle part is what keeps
        // claimed tasks, with the highest status, from leading the list.
        return std::make_tuple(save == nullptr, status == kClaimed, -status);
    };
    return order(a) < order(b);
}

bool DailyTask::initwithWithVec(Node* root, const ViewArgs& values) {
    SDKManager::hideNative();
    SDKManager::hideBanner();
    const int source = values.at(0).asInt();
    m_prootnode = root;
    UiManager::setBMFontValue(widget<TextBMFont>(root, "Title_FontLabel"), "text919");
    if (auto* close = widget<Button>(root, "Close_Button"))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::After); });
    if (auto* timeBg = widget<Node>(root, "TimeBg_Image")) {
        UiManager::setBMFontValue(widget<TextBMFont>(timeBg, "TimeDes_Label"), "text920");
        m_pupdatetimelabel = widget<TextAtlas>(timeBg, "UpdateTime_Label");
        // Called once here so that the label is right from the start and need not wait for the
        // first "Event_TimeUpdate".
        updateTime();
    }
    if (auto* prizeBg = widget<Node>(root, "PrizeBg_Image")) {
        m_pprizeimg1 = widget<ImageView>(prizeBg, "Prize_Image1");
        m_pprizeimg2 = widget<ImageView>(prizeBg, "Prize_Image2");
        m_pnumlabel1 = widget<TextAtlas>(prizeBg, "Num_Label1");
        m_pnumlabel2 = widget<TextAtlas>(prizeBg, "Num_Label2");
        m_pfinishimg1 = widget<ImageView>(prizeBg, "Finish_Image1");
        m_pfinishimg2 = widget<ImageView>(prizeBg, "Finish_Image2");
        m_precdeclabel = widget<TextBMFont>(prizeBg, "RecDec_Label");
        m_precbutton = widget<Button>(prizeBg, "Rec_Button");
        m_precfontlabel = widget<TextBMFont>(prizeBg, "Rec_FontLabel");
    }
    if (auto* dates = widget<TextBMFont>(root, "DurDec_Label")) dates->setString(kEventDates);

    // The tasks of the task day this opens on: before 06:00 the previous day's.
    GlobalData* data = GlobalData::shareGlobalData();
    // Runs before the date is copied below, since those three fields decide which config row
    // dayRow finds.
    data->checkDailyTaskDateIndex();
    m_nyear = data->dailyTaskYear;
    m_nmonth = data->dailyTaskMonth;
    m_nday = data->dailyTaskDay;

    m_ptasklistview = widget<ListView>(root, "Task_ListView");
    if (m_ptasklistview) {
        m_ptasklistview->setScrollBarEnabled(false);
        // Only the "Item_Panel" inside this node is used: it becomes the model from which
        // updateList's pushBackDefaultItem makes each entry.
        Node* item = LayoutLoader::createNode(kItemLayout);
        if (auto* model = item ? widget<Widget>(item, "Item_Panel", kItemLayout) : nullptr)
            m_ptasklistview->setItemModel(model);
    }
    SDKManager::EnterDailyTaskEvent(source);

    m_ngotaskid = -1;
    updateExternPrize();
    updateList();
    return true;
}

void DailyTask::registerEventDispatcher() {
    listen("Event_TimeUpdate", [this](EventCustom*) { updateTime(); });
    listen("Event_UpdateDailyTask", [this](EventCustom*) {
        // The order matters: updateExternPrize takes over the new date, and updateList finds its
        // tasks by it. The other way round, the list would be built once more from the day that
        // has ended.
        updateExternPrize();
        updateList();
    });
}

std::string DailyTask::nextTaskDayCountdown() {
    return DateUtils::getNextUpdateTimeFormat(kResetHour, 0, 0, DateUtils::kCountdownFormat);
}

void DailyTask::updateTime() {
    if (m_pupdatetimelabel) m_pupdatetimelabel->setString(nextTaskDayCountdown());
}

// Null when the config has no row for the stored date. Callers treat that as a day without tasks:
// the bonus is hidden, the list stays empty and a go tap leads nowhere.
const VariantMap* DailyTask::dayRow() const {
    return DataManager::shareDataManager()->getDailyTaskDataByDate(m_nyear, m_nmonth, m_nday);
}

// Safe to repeat: it takes the current date over from GlobalData and sets the bonus widgets again
// from the config and the stored claim state.
void DailyTask::updateExternPrize() {
    GlobalData* data = GlobalData::shareGlobalData();
    m_nyear = data->dailyTaskYear;
    m_nmonth = data->dailyTaskMonth;
    m_nday = data->dailyTaskDay;
    const VariantMap* day = dayRow();
    if (!day) {
        for (Node* node : std::initializer_list<Node*>{m_pprizeimg1, m_pprizeimg2, m_pnumlabel1, m_pnumlabel2,
                                                       m_pfinishimg1, m_pfinishimg2, m_precdeclabel,
                                                       m_precbutton, m_precfontlabel})
            show(node, false);
        return;
    }
    const VariantMap& prize = ConfigValue::require(*day, "ExternPrize", kTable).asMap();
    const int gold = required(prize, "gold");
    const int diamonds = required(prize, "diamond");
    const int coupons = required(prize, "lottery");
    const int needed = required(prize, "taskNum");

    // Two slots, filled in the order gold, diamonds, coupons with the amounts of 1 or more.
    ImageView* pictures[] = {m_pprizeimg1, m_pprizeimg2};
    TextAtlas* amounts[] = {m_pnumlabel1, m_pnumlabel2};
    size_t slot = 0;
    for (const auto& [amount, picture] : {std::pair<int, const char*>{gold, RewardPictures::kGold},
                                          {diamonds, RewardPictures::kDiamonds},
                                          {coupons, RewardPictures::kCoupons}}) {
        // With gold 0, diamonds 5 and coupons 2, gold is passed over without using up a slot, so
        // the diamonds take the first and the coupons the second.
        if (amount < 1 || slot == std::size(pictures)) continue;
        // Shown again after a day without tasks hid them.
        show(pictures[slot], true);
        show(amounts[slot], true);
        WidgetLook::showSized(pictures[slot], picture);
        showNumber(amounts[slot], amount);
        ++slot;
    }
    show(m_precfontlabel, true);
    UiManager::setBMFontValue(m_precfontlabel, "text182");
    // With 5 tasks needed and 2 finished, "text951" gets the 3 still missing; with none finished,
    // "text921" gets the full 5. The text is written before the switch, which hides it when the
    // bonus is finished and replaces it when it is claimed.
    const int finished = data->getDailyTaskFinishCount();
    if (finished != 0)
        UiManager::setFormatBMFontValue(m_precdeclabel, "text951", needed - finished);
    else
        UiManager::setFormatBMFontValue(m_precdeclabel, "text921", needed);

    switch (ConfigValue::require(data->getActivityData(), "ExterntaskPrize", "activitydata").asInt()) {
        case kInProgress:
            show(m_precdeclabel, true);
            // Hiding a button does not end its endless pulse, so the pulse is stopped separately
            // and the scale restored.
            stopPulse(m_precbutton);
            show(m_precbutton, false);
            show(m_pfinishimg1, false);
            show(m_pfinishimg2, false);
            break;
        case kFinished:
            show(m_precdeclabel, false);
            // Tested directly rather than through show, because pulse uses the button without a
            // check.
            if (m_precbutton) {
                m_precbutton->setVisible(true);
                pulse(m_precbutton);
            }
            show(m_pfinishimg1, false);
            show(m_pfinishimg2, false);
            break;
        case kClaimed:
            show(m_precdeclabel, true);
            UiManager::setBMFontValue(m_precdeclabel, "text907");
            stopPulse(m_precbutton);
            show(m_precbutton, false);
            show(m_pfinishimg1, true);
            show(m_pfinishimg2, true);
            break;
        default:
            break;
    }
    // Set on each refresh, so that a tap pays the amounts just read and not those of the day shown
    // before.
    if (m_precbutton)
        m_precbutton->addClickEventListener(
            [this, gold, diamonds, coupons](Ref*) { claimExternPrize(gold, diamonds, coupons); });
}

// Pays and marks the bonus first, then gives the widgets the claimed look that updateExternPrize
// would give them for state 2, so the view is right without a rebuild. The reveal opened at the
// end only displays the amounts.
void DailyTask::claimExternPrize(int gold, int diamonds, int coupons) {
    playTapSound();
    GlobalData* data = GlobalData::shareGlobalData();
    {
        // The bonus and its claim mark reach the save together.
        SaveWriteGroup group;
        // The coupons must be in the row before updateUserData writes it; added afterwards, they
        // would be missing from that write.
        addCoupons(data->getPlayerData(), coupons);
        // Writes the player row, the coupons with it.
        data->updateUserData(gold, diamonds, 0);
        data->getActivityData()["ExterntaskPrize"] = kClaimed;
        data->FlushActivityData(true);
    }
    stopPulse(m_precbutton);
    show(m_precbutton, false);
    show(m_pfinishimg1, true);
    show(m_pfinishimg2, true);
    show(m_precdeclabel, true);
    UiManager::setBMFontValue(m_precdeclabel, "text907");
    // The stamps pop in only at the moment of the claim; a later refresh of a claimed bonus just
    // shows them.
    for (ImageView* stamp : {m_pfinishimg1, m_pfinishimg2})
        if (stamp) UiManager::PlayActionCombination(stamp, kActionPopIn);
    openReveal(gold, diamonds, coupons, kBonusRevealDelay);
    SDKManager::ReceiveDailyTaskExternPrizeEvent();
}

void DailyTask::updateList() {
    if (!m_ptasklistview) return;
    // Cleared before the day is looked up, so that a day without a row shows an empty list and not
    // the previous tasks.
    m_ptasklistview->removeAllItems();
    const VariantMap* day = dayRow();
    if (!day) return;
    // A copy, since sorting must not reorder the config's own list. The sort is stable, so tasks
    // of equal status keep the order the config gives them.
    VariantList tasks = ConfigValue::require(*day, "configuration", kTable).asList();
    std::stable_sort(tasks.begin(), tasks.end(), &DailyTask::Cmp_by_TaskStatus);
    for (const Variant& entry : tasks) {
        const VariantMap& task = entry.asMap();
        const VariantMap* save = saveRowOf(task);
        if (!save) continue;
        m_ptasklistview->pushBackDefaultItem();
        // pushBackDefaultItem appends, so the entry just made is the last one.
        fillItem(m_ptasklistview->getItems().back(), task, *save);
    }
}

// Fills one entry in three steps: the reward by its kind, the texts by the task type, then button
// and stamp by the status. The status comes last because a claimed task hides the progress that
// the type step may have shown.
void DailyTask::fillItem(Widget* item, const VariantMap& task, const VariantMap& save) {
    const int taskid = required(task, "Taskid");
    const int type = required(task, "TaskType");
    const int shop = required(task, "sid");
    const int chapter = required(task, "lv");
    const int target = required(task, "TaskTarget");
    const int kind = required(task, "ExternType");
    const int amount = required(task, "ExternNum");
    const int progress = save.at("targetnum").asInt();
    const int status = save.at("taskstatus").asInt();

    auto* prize = widget<ImageView>(item, "Prize_Image", kItemLayout);
    switch (kind) {
        case kPaysGold:
            WidgetLook::showSized(prize, RewardPictures::kGold);
            break;
        case kPaysDiamonds:
            WidgetLook::showSized(prize, RewardPictures::kDiamonds);
            break;
        case kPaysCoupons:
            WidgetLook::showSized(prize, RewardPictures::kCoupons);
            break;
        default: {
            // Large enough for any kind: 14 characters of text, at most 11 for the number and the
            // terminator make 26.
            char text[48];
            std::snprintf(text, sizeof text, "nExternType = %d", kind);
            CommonMethod::ShowDebugWavePrompt(text);
            break;
        }
    }
    // The range test counts on the three kinds being consecutive. For an unknown kind the number
    // label keeps what the layout holds.
    if (kind >= kPaysGold && kind <= kPaysCoupons)
        showNumber(widget<TextAtlas>(item, "Num_Label", kItemLayout), amount);
    UiManager::setBMFontValue(widget<TextBMFont>(item, "PrizeDes_Label", kItemLayout), "text922");

    auto* title = widget<TextBMFont>(item, "Title_Label", kItemLayout);
    auto* describe = widget<TextBMFont>(item, "Describe_Label", kItemLayout);
    auto* process = widget<TextAtlas>(item, "Process_Label", kItemLayout);
    auto showProgress = [process, progress, target] {
        if (!process) return;
        char text[48];
        std::snprintf(text, sizeof text, "%d/%d", progress, target);
        process->setString(text);
        process->setVisible(true);
    };
    switch (type) {
        case kTaskChapterStars:
        case kTaskChapterTips:
            // Restaurant 5 gets 923 + 5 - 1, so "text927". For one outside 1 to 12 no name is
            // looked up and the title is left alone.
            if (shop >= 1 && shop <= kShopsNamed)
                UiManager::setBMFontValue(title, "text" + std::to_string(kFirstShopNameText + shop - 1));
            UiManager::setFormatBMFontValue(describe, type == kTaskChapterStars ? "text935" : "text936",
                                            chapter, target);
            show(process, false);
            break;
        case kTaskWatchVideo:
        case kTaskPurchase:
        case kTaskLotteryDraw:
        case kTaskFollowPage: {
            const TaskLook& look = kTaskLooks[type - kTaskWatchVideo];
            UiManager::setBMFontValue(title, look.title);
            if (look.counted) {
                UiManager::setFormatBMFontValue(describe, look.describe, target);
                showProgress();
            } else {
                UiManager::setBMFontValue(describe, look.describe);
                show(process, false);
            }
            break;
        }
        default:
            break;
    }

    auto* button = widget<Button>(item, "Rec_Button", kItemLayout);
    auto* caption = button ? widget<TextBMFont>(button, "Rec_FontLabel", kItemLayout) : nullptr;
    auto* stamp = widget<ImageView>(item, "Finish_Image", kItemLayout);
    // The tag carries the task id to the tap handlers below, which read it back from the button.
    if (button) button->setTag(taskid);
    switch (status) {
        case kClaimed:
            show(button, false);
            show(stamp, true);
            show(process, false);
            break;
        case kFinished:
            UiManager::setBMFontValue(caption, "text908");
            show(stamp, false);
            if (!button) break;
            button->setVisible(true);
            pulse(button);
            // Kind and amount are captured by value because the task row lies in updateList's
            // local sorted copy, which is gone by the time of a tap. The button and the stamp
            // belong to the same list entry.
            button->addClickEventListener([this, button, stamp, kind, amount](Ref*) {
                claimTask(button->getTag(), kind, amount, button, stamp);
            });
            break;
        case kInProgress:
            UiManager::setBMFontValue(caption, "text434");
            show(stamp, false);
            if (!button) break;
            button->setVisible(true);
            button->addClickEventListener([this, button](Ref*) {
                playTapSound();
                // Stored before gotodotask runs, because that may close the view, and
                // CloseCallBack then posts this id.
                m_ngotaskid = button->getTag();
                gotodotask(m_ngotaskid);
            });
            break;
        default:
            break;
    }
}

void DailyTask::claimTask(int taskid, int kind, int amount, Button* button, ImageView* stamp) {
    playTapSound();
    GlobalData* data = GlobalData::shareGlobalData();
    {
        // The reward and the claim mark reach the save together.
        SaveWriteGroup group;
        switch (kind) {
            case kPaysCoupons:
                addCoupons(data->getPlayerData(), amount);
                // The coupon branch writes the player row itself; the other two leave that to
                // updateUserData, which is not called here.
                data->FlushUserData(true);
                break;
            case kPaysDiamonds:
                data->updateUserData(0, amount, 0);
                break;
            case kPaysGold:
                data->updateUserData(amount, 0, 0);
                break;
            default:
                break;
        }
        // Looked up now: the rows are the calendar's and may have been rebuilt since the list was.
        if (VariantMap* save = data->getDailyTaskData(taskid)) {
            (*save)["taskstatus"] = kClaimed;
            data->FlushDailyTaskData(taskid, true);
        }
    }
    stopPulse(button);
    show(button, false);
    if (stamp) {
        stamp->setVisible(true);
        UiManager::PlayActionCombination(stamp, kActionPopIn);
    }
    // Turns the single reward into the three positions the reveal expects: 2 coupons become 0, 0,
    // 2, and the prize view passes over the zeros.
    openReveal(kind == kPaysGold ? amount : 0, kind == kPaysDiamonds ? amount : 0,
               kind == kPaysCoupons ? amount : 0, kTaskRevealDelay);
}

void DailyTask::gotodotask(int taskid) {
    const VariantMap* day = dayRow();
    if (!day) return;
    const VariantMap* task = nullptr;
    // The button passes on only the id, so the task's type, restaurant and chapter are looked up
    // again in the config of the stored date.
    for (const Variant& entry : ConfigValue::require(*day, "configuration", kTable).asList())
        if (required(entry.asMap(), "Taskid") == taskid) task = &entry.asMap();
    if (!task) return;
    const int type = required(*task, "TaskType");
    const int shop = required(*task, "sid");
    const int chapter = required(*task, "lv");
    switch (type) {
        case kTaskChapterStars:
        case kTaskChapterTips: {
            const VariantMap* row = GlobalData::shareGlobalData()->getChapterDatabyid(shop, chapter);
            if (!row)
                Log::warn("DB", "daily task %d: restaurant %d has no chapter %d", taskid, shop, chapter);
            // The missing row is tested first, since the second test dereferences it. Either case
            // shows the same prompt and leaves the view open, so that another task can be picked.
            if (!row || ConfigValue::require(*row, "starlv", "chapterdata").asInt() == kNeverPlayed) {
                UiManager::ShowWavePrompt("text946");
                return;
            }
            // The view goes with the map; the loading empties the stack without closing it.
            SDKManager::hideNative();
            LevelEntry::startLevel(shop, chapter);
            return;
        }
        case kTaskWatchVideo:
            // Only asks whether a video is available; none is started here. Without one the view
            // stays open with a prompt, otherwise it closes and the posted id tells the main map
            // what to do.
            if (!SDKManager::hasAwardAd(kRewardVideoPlace)) {
                UiManager::ShowWavePrompt("text947");
                return;
            }
            UiManager::CloseUI(0.0f);
            return;
        // These three need nothing more than the close, as the id stored by the tap tells the
        // tasks apart for the listener.
        case kTaskPurchase:
        case kTaskLotteryDraw:
        case kTaskFollowPage:
            UiManager::CloseUI(0.0f);
            return;
        default:
            return;
    }
}

void DailyTask::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
    // Passes the address of a member, so the id can be read only while this view exists; a
    // listener that needs it later must copy it.
    postEvent("Event_CloseDailyTask", &m_ngotaskid);
}
