/*
 * Draws the daily tab from the common-activity row and handles its taps. updateDailyAct checks the
 * row, sets the frame and the daily reward, then has drawGoal fill each list row from the kGoals
 * table and wire its button to claimGoal or goToGoal. No progress is kept here: the row is read
 * again for each drawing, so a claim pays first and then calls updateUi to show the result. The
 * host gets its report last, after a claim or a trip to where progress is made.
 */
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "meta/ComActDisplay.h"
#include "meta/ComActPrize.h"
#include "meta/CommonActivity.h"
#include "meta/OneArmBandit.h"
#include "meta/VideoTag.h"
#include "state/ComActTypes.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

const char* const kRow = "comactdata";
const char* const kGoldPicture = "AllRes/Picture/Common/S45.png";
const char* const kDiamondPicture = "AllRes/Picture/Common/S39.png";
constexpr float kViewDelay = 2.0f;
constexpr int kRewardVideoPlace = 0;
// Two of the three goals earn the daily reward.
constexpr int kGoalsForReward = 2;
// The host's report of the daily goals: kind 1 go, 2 claimed; goal 1 to 3 the rows, 4 the daily reward.
constexpr int kGoReport = 1;
constexpr int kClaimReport = 2;
constexpr int kRewardReport = 4;

// A goal of the day, rows 0 (videos), 1 (level progress) and 2 (spending).
struct Goal {
    const char* counter;
    const char* target;
    const char* title;
    // The column whose value picks the description; none: the first one.
    const char* kind;
    // Indexed by the value of the kind column: passlvtype 2 picks text1015. A value outside the
    // list leaves the label's text alone.
    std::vector<const char*> describe;
    const char* prizeGroup;
    const char* prizeType;
    const char* received;
};
const Goal kGoals[] = {
    {"curvideo",
     "targetvideo",
     "text1009",
     nullptr,
     {"text1012"},
     "dailyvideo",
     "videoprizetype",
     "videorec"},
    {"curpass",
     "targetpass",
     "text1010",
     "passlvtype",
     {"text1013", "text1014", "text1015"},
     "dailylv",
     "passprizetype",
     "passrec"},
    {"curres",
     "targetres",
     "text1011",
     "restype",
     {"text1016", "text1017"},
     "dailyres",
     "resprizetype",
     "resrec"},
};

int column(const VariantMap& row, const char* name) {
    return ConfigValue::require(row, name, kRow).asInt();
}

// Row 0 of a prize group; "gold" and "diamond" are required.
struct Prize {
    // Holds both amounts of the group; which of them is paid is the caller's choice. A goal pays
    // one, the daily reward pays both.
    explicit Prize(const char* group) {
        const VariantMap& row = DataManager::shareDataManager()->requireMainConfigItemRow(group, 0);
        const std::string table = std::string("continuousconfig ") + group;
        gold = ConfigValue::require(row, "gold", table.c_str()).asInt();
        diamonds = ConfigValue::require(row, "diamond", table.c_str()).asInt();
    }
    int gold = 0;
    int diamonds = 0;
};

// The goals reached today: a target of 0 is reached at once.
int reachedGoals(const VariantMap& row) {
    // Counts by progress, not by the received marks, so a goal counts toward the daily reward
    // before its own prize is claimed. With counters 3, 0 and 4 against targets 3, 2 and 5 the
    // result is 1.
    int reached = 0;
    for (const Goal& goal : kGoals)
        if (column(row, goal.counter) >= column(row, goal.target)) ++reached;
    return reached;
}

// Stopping a shake midway can leave the icon tilted, so the rotation is set back as well.
void stillIcon(Node* icon) {
    icon->stopAllActions();
    icon->setRotation(0.0f);
}

// Searches inside one list row, because the widget names repeat in each row of the list.
template <typename T>
T* itemWidget(Node* item, const char* name) {
    return UiManager::GetWidgetByName<T>(item, name, CommonActivity::kItemLayout);
}

}  // namespace

void CommonActivity::updateDailyAct() {
    const VariantMap& row = GlobalData::shareGlobalData()->getComActData();
    // The values are dropped here: reading the required columns before any widget is touched keeps
    // a missing column from leaving the tab half drawn. The prize groups are not covered; drawGoal
    // reads those.
    for (const Goal& goal : kGoals) {
        column(row, goal.counter);
        column(row, goal.target);
        column(row, goal.prizeType);
        column(row, goal.received);
        if (goal.kind) column(row, goal.kind);
    }
    ConfigValue::require(row, "dailytime", kRow);
    const int received = column(row, "dailyrec");

    UiManager::setBMFontValue(m_ptitlelabel, "text1038");
    for (Node* shown : std::initializer_list<Node*>{m_pscrollpanel1, m_pswitcharrowimage1, m_pleftbgimage1})
        if (shown) shown->setVisible(true);
    for (Node* hidden : std::initializer_list<Node*>{m_pscrollpanel2, m_pswitcharrowimage2, m_pleftbgimage2})
        if (hidden) hidden->setVisible(false);
    // Red marks the open tab's caption, white the other; updateLimitTimeAct sets the reverse.
    if (m_pswitchdeslab1) m_pswitchdeslab1->setColor(Color3B(255, 0, 0));
    if (m_pswitchdeslab2) m_pswitchdeslab2->setColor(Color3B(255, 255, 255));
    UiManager::setBMFontValue(m_plefttime1, "text1036", ComActDisplay::dayLeft(row));

    const int reached = reachedGoals(row);
    if (received != 0) {
        if (m_pleftfinish1) m_pleftfinish1->setVisible(true);
        if (m_pleftprizeicon1) {
            stillIcon(m_pleftprizeicon1);
            m_pleftprizeicon1->setVisible(false);
        }
    } else {
        if (m_pleftfinish1) m_pleftfinish1->setVisible(false);
        if (m_pleftprizeicon1) {
            m_pleftprizeicon1->setVisible(true);
            // An unclaimed reward has three cases: too few goals stop the shake, enough goals
            // start it, and a shake already under way is left to run so that a redraw does not
            // restart it.
            if (reached < kGoalsForReward)
                stillIcon(m_pleftprizeicon1);
            else if (m_pleftprizeicon1->getNumberOfRunningActions() == 0)
                shakeEnd(m_pleftprizeicon1);
        }
    }
    // No half-full bar for one goal: the reward wants two.
    if (m_pleftprocess1) m_pleftprocess1->setPercent(reached >= kGoalsForReward ? 100.0f : 0.0f);

    for (int goal = 0; goal < static_cast<int>(std::size(kGoals)); ++goal) drawGoal(goal, row);
}

void CommonActivity::shakeEnd(Node* node) {
    node->stopAllActions();
    CommonMethod::PlayBadgeShake(node);
}

void CommonActivity::drawGoal(int index, const VariantMap& row) {
    // A goal with no list row to draw into is skipped, which covers a missing or a shorter list.
    if (!m_plistview || static_cast<size_t>(index) >= m_plistview->getItems().size()) return;
    Widget* item = m_plistview->getItems()[static_cast<size_t>(index)];
    const Goal& goal = kGoals[index];
    const int counter = column(row, goal.counter);
    const int target = column(row, goal.target);

    ComActDisplay::showProgress(itemWidget<LoadingBar>(item, "Process"),
                                itemWidget<TextAtlas>(item, "ProcessLab"), counter, target);
    UiManager::setBMFontValue(itemWidget<TextBMFont>(item, "title"), goal.title);
    const int kind = goal.kind ? column(row, goal.kind) : 0;
    if (kind >= 0 && kind < static_cast<int>(goal.describe.size()))
        UiManager::setFormatBMFontValue(itemWidget<TextBMFont>(item, "des"), goal.describe[kind], target);

    const Prize prize(goal.prizeGroup);
    // Any type but gold counts as diamonds, and the same flag picks the picture, the number and
    // the amount paid, so the three agree.
    const bool diamonds = column(row, goal.prizeType) != kComActPrizeGold;
    WidgetLook::showSized(itemWidget<ImageView>(item, "Prize_Image"),
                          diamonds ? kDiamondPicture : kGoldPicture);
    ComActDisplay::setText(itemWidget<TextAtlas>(item, "Num_Label"),
                           std::to_string(diamonds ? prize.diamonds : prize.gold));

    auto* button = itemWidget<Button>(item, "Rec_Button");
    auto* caption = itemWidget<TextBMFont>(item, "Rec_FontLabel");
    if (!button) return;
    // Received is tested before progress, since a claimed goal can still have its counter at or
    // above the target.
    if (column(row, goal.received) != 0) {
        UiManager::setBMFontValue(caption, "text907");
        button->setEnabled(false);
        return;
    }
    // A new day's goals come back to rows that were claimed.
    button->setEnabled(true);
    if (counter >= target) {
        UiManager::setBMFontValue(caption, "text182");
        // Only the currency on show is paid: with gold 100 and diamond 5 in the group, a gold goal
        // passes 100 and 0.
        const int gold = diamonds ? 0 : prize.gold;
        const int paid = diamonds ? prize.diamonds : 0;
        button->addClickEventListener(
            [this, index, gold, paid](Ref*) { claimGoal(index, kGoals[index].received, gold, paid); });
    } else {
        UiManager::setBMFontValue(caption, "text1039");
        button->addClickEventListener([this, index](Ref*) { goToGoal(index); });
    }
}

// Runs from the button drawGoal wired for a reached goal. The redraw comes after the payment so
// that it reads the row as the payment left it.
void CommonActivity::claimGoal(int index, const std::string& mark, int gold, int diamonds) {
    if (isClosing()) return;
    playTapSound();
    ComActPrize::pay(mark, gold, diamonds);
    updateUi();
    SDKManager::ComActDailyEvent(kClaimReport, index + 1);
}

void CommonActivity::goToGoal(int index) {
    if (isClosing()) return;
    playTapSound();
    GlobalData* data = GlobalData::shareGlobalData();
    switch (index) {
        case 0:
            // Both host checks must pass, else a prompt appears instead. The view stays open
            // either way, and the go report is sent in both cases.
            if (SDKManager::hasAwardAd(kRewardVideoPlace) && SDKManager::isIncludeAd())
                VideoTag::request(kVideoTag, kRewardVideoPlace);
            else
                UiManager::ShowWavePrompt("text1041");
            break;
        case 1: {
            UiManager::CloseUI(0.0f);
            // A value of -1 stands for no shop: the first list is preferred, the second is the
            // fallback, and with -1 in both no menu is opened.
            int shop = data->getUnThreeStarshopdata()[0];
            if (shop == -1) shop = data->getUnPassshopdata()[0];
            if (shop != -1) ComActDisplay::openShopMenu(shop);
            break;
        }
        case 2: {
            UiManager::CloseUI(0.0f);
            const int shop = data->getResJumpshopdata()[0];
            if (shop == -1)
                UiManager::ShowUI(OneArmBandit::kLayout, {}, CloseType::Code, kViewDelay);
            else
                ComActDisplay::openShopMenu(shop);
            break;
        }
        default:
            return;
    }
    // The host counts goals from 1, so row 0 is reported as goal 1.
    SDKManager::ComActDailyEvent(kGoReport, index + 1);
}

void CommonActivity::claimDailyReward() {
    if (isClosing()) return;
    playTapSound();
    const VariantMap& row = GlobalData::shareGlobalData()->getComActData();
    // The reward icon is also visible while fewer than two goals are reached, so a tap can come
    // too early; it then makes its sound and does nothing more.
    if (column(row, "dailyrec") == 1 || reachedGoals(row) < kGoalsForReward) return;
    const Prize prize("dailyactivity");
    ComActPrize::pay("dailyrec", prize.gold, prize.diamonds);
    updateUi();
    SDKManager::ComActDailyEvent(kClaimReport, kRewardReport);
}
