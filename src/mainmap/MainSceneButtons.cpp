/*
 * Turns taps on the map's buttons into the views they open. bindTap ties a widget to a MapButton
 * value, and buttonTapped takes that value, plays the tap sound and picks the view, which showView
 * hands to UiManager with its arguments. Buttons that depend on a remaining count read it from the
 * shared GlobalData rows first and answer with a short message when nothing is left. Some activity
 * buttons also clear the level selection held in the same shared state.
 */
#include <string>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/Widget.h"
#include "host/SDKManager.h"
#include "mainmap/MainScene.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kViewDelay = 2.0f;

// The one-line message of a refused tap, gone by itself after its delay.
void refuse(const char* textKey) {
    UiManager::ShowUI("TipPrompt/TipPrompt.csb", {Variant(textKey)}, CloseType::Timed, kViewDelay);
}

// The check columns are read strictly: a save without them is broken.
int activityValue(const char* column) {
    // Read afresh on each tap, so a count changed by a view or by a host event counts at once.
    return GlobalData::shareGlobalData()->getActivityData().at(column).asInt();
}

void clearLevelSelection() {
    GlobalData::shareGlobalData()->resetshopAndChapterindex();
}

}  // namespace

// Callable without a scene: the event listeners that capture nothing use it too. The values reach
// the view in the order given here, so their order is part of the contract with each layout.
void MainScene::showView(const std::string& path, const ViewArgs& values) {
    UiManager::ShowUI(path, values, CloseType::Code, kViewDelay);
}

// Shared by the lottery button and the daily task that asks for a draw, so both hide the
// navigation in the same way.
void MainScene::openLottery() {
    // The bar comes back when the lottery closes ("Event_CloseOneArmBandit").
    if (m_ptopnavigation) m_ptopnavigation->setVisible(false);
    showView("OneArmBandit/OneArmBandit.csb");
}

// A widget missing from the layout is passed over and its button simply does nothing. The listener
// holds the scene as a plain pointer, so the widget must not outlive the scene; the button value
// is copied.
void MainScene::bindTap(Widget* widget, MapButton button) {
    if (widget) widget->addClickEventListener([this, button](Ref*) { buttonTapped(button); });
}

void MainScene::buttonTapped(MapButton button) {
    // The native advertisement's frame is the host's to answer, without a sound of ours.
    if (button == MapButton::AdPanel) {
        SDKManager::clicknative();
        return;
    }
    AudioManager::shareManager()->PlayVoiceEffect("voice/Tap_Button", false);
    switch (button) {
        case MapButton::Trophy:
            showView("Achieve/AchieveView.csb");
            break;
        case MapButton::AddGold:
            // The gold and diamond buttons open the same shop view and differ only in the
            // argument, 0 for gold and 1 for diamonds.
            showView("ChargeShop/ChargeShopView.csb", {Variant(0)});
            break;
        case MapButton::AddDiamond:
            showView("ChargeShop/ChargeShopView.csb", {Variant(1)});
            break;
        case MapButton::Settings:
            showView("SetView/SetView.csb", {Variant(0), Variant(false)});
            break;
        case MapButton::Lottery:
            openLottery();
            break;
        case MapButton::NewPlayer:
            showView("FirstRechargePack/FirstRechargePack.csb", {Variant(0), Variant(1)});
            break;
        case MapButton::ThanksActivity:
            showView("ThanksGiving/ThanksActivityPrompt.csb");
            clearLevelSelection();
            break;
        case MapButton::ThanksGame:
            // The count is only tested here, not lowered: with 1 left the prompt opens, with 0 the
            // refusal shows instead.
            if (activityValue("ThanksGameLimitCount") >= 1)
                showView("ThanksGiving/ThanksGamePrompt.csb");
            else
                refuse("text852");
            break;
        case MapButton::Corn:
            // This count lies in the player's row, not in the activity row the neighbouring checks
            // read.
            if (GlobalData::shareGlobalData()->getPlayerData().at("CornCouponcount").asInt() >= 1)
                showView("ThanksGiving/ThanksCornPrompt.csb");
            else
                refuse("text853");
            break;
        case MapButton::ChristmasActivity:
            showView("Christmas/ChmActicityPrompt.csb");
            clearLevelSelection();
            break;
        case MapButton::ChristmasGame:
            if (activityValue("ChristmasGameLimitCount") >= 1)
                showView("Christmas/ChmGamePrompt.csb");
            else
                refuse("text852");
            break;
        case MapButton::NewYearActivity:
            clearLevelSelection();
            showView("NewYear/NYActivityPrompt.csb", {Variant(1)});
            break;
        case MapButton::OpenNewYear:
            showView("NewYear/NYOpenPrizeView.csb");
            break;
        case MapButton::DailyTask:
            showView("DailyTask/DailyTask.csb", {Variant(1)});
            break;
        case MapButton::Evaluate: {
            // The diamonds shown come from the first "evaluate" row of the configuration, so the
            // amount is changed there and not in code.
            const VariantMap& row = DataManager::shareDataManager()->requireMainConfigItemRow("evaluate", 0);
            showView("Evaluate/Evaluate.csb", {Variant(row.at("diamond").asInt())});
            break;
        }
        case MapButton::OneYuan:
            showView("OneYuan/OneYuan.csb");
            break;
        case MapButton::Pig:
            // Any value but 0 opens the pig's own view; 0 leads to the description.
            showView(activityValue("PigShowCount") != 0 ? "PigView/PigView.csb"
                                                        : "PigDesView/PigDesView.csb");
            break;
        case MapButton::RealName:
            showView("RealNamePrize/RealNamePrize.csb");
            break;
        case MapButton::CommonActivity:
            showView("CommonActivity/CommonActivity.csb", {Variant(0)});
            SDKManager::MainComActClickEvent();
            break;
        // Answered before the sound above, so it is not reached; the label keeps the switch
        // complete without a default.
        case MapButton::AdPanel:
            break;
    }
}
