/*
 * Hands the view toolkit what it needs to build the game's modal views: a fixed table pairs each
 * key with a view's createWithVec, and registerViews passes the pairs to ViewRegistry one at a
 * time, followed by the ribbon effect and the guide overlay. Nothing is built here; only functions
 * are passed, and a view comes into being when its builder is called. The table is constant and
 * the code keeps no other state. Because each builder's address is taken here, a view's header has
 * to be included above before its row will compile.
 */
#include "app/ViewCatalogue.h"

#include "events/christmas/ChmActivityPrompt.h"
#include "events/christmas/ChmGamePrompt.h"
#include "events/christmas/ChmPauseView.h"
#include "events/christmas/ChmSettlementView.h"
#include "events/christmas/ChristmasPrizeView.h"
#include "events/newyear/NYActivityPrizeView.h"
#include "events/newyear/NYActivityPrompt.h"
#include "events/newyear/NYDescribe.h"
#include "events/newyear/NYGameDescribe.h"
#include "events/newyear/NYOpenPrizeView.h"
#include "events/newyear/NYPrizePrompt.h"
#include "events/newyear/NYPrizeView.h"
#include "events/newyear/NYSignView.h"
#include "events/thanksgiving/CornPauseView.h"
#include "events/thanksgiving/CornSettlementView.h"
#include "events/thanksgiving/ThanksActivityPrompt.h"
#include "events/thanksgiving/ThanksCornPrompt.h"
#include "events/thanksgiving/ThanksGamePrompt.h"
#include "events/thanksgiving/ThanksPauseView.h"
#include "events/thanksgiving/ThanksSettlementView.h"
#include "events/thanksgiving/ThanksTargetPrompt.h"
#include "menu/ShopMenu.h"
#include "menu/UnLockShop.h"
#include "menu/UnlockView.h"
#include "meta/AboutUs.h"
#include "meta/AchieveView.h"
#include "meta/ChargeShopView.h"
#include "meta/CommonActivity.h"
#include "meta/CommonPrizeView.h"
#include "meta/DailyPrizeView.h"
#include "meta/DailyRechargePack.h"
#include "meta/DailyTask.h"
#include "meta/DouPrizeView.h"
#include "meta/Evalute.h"
#include "meta/ExchangeCenter.h"
#include "meta/ExitPrompt.h"
#include "meta/FailRechargePack.h"
#include "meta/FirstRechargePack.h"
#include "meta/GoChargeShopPrompt.h"
#include "meta/HornRibbon.h"
#include "meta/OneArmBandit.h"
#include "meta/OneYuan.h"
#include "meta/PigDesView.h"
#include "meta/PigView.h"
#include "meta/PreferentialRechargePack.h"
#include "meta/PrizeBoxView.h"
#include "meta/PrizeDescribe.h"
#include "meta/PrizeView.h"
#include "meta/RealNamePrize.h"
#include "meta/RealNameTip.h"
#include "meta/Recipes.h"
#include "meta/SetView.h"
#include "meta/ShowInterstitialPrompt.h"
#include "meta/SignView.h"
#include "meta/SprintView.h"
#include "meta/VideoView.h"
#include "screens/GameShopMenu.h"
#include "screens/GuideLayer.h"
#include "screens/PauseView.h"
#include "screens/SettlementView.h"
#include "screens/TargetPrompt.h"
#include "screens/TipPrompt.h"
#include "screens/UpGradePrompt.h"
#include "ui/UiManager.h"
#include "ui/ViewRegistry.h"

using namespace engine;

namespace {

// One row of the table. It binds a name to a function and nothing more, so key and class may be
// spelled or grouped differently: Recipes stands under "Recipes/RecipesView.csb", and PrizeBoxView
// shares the "SettlementView/" prefix with SettlementView. Renaming a class can therefore leave
// its key alone, while changing a key means changing the callers that ask for it.
struct CatalogueEntry {
    // Points at a string literal, which lives as long as the program, so the pointer stays valid
    // after registration. The whole path is the key, folder and extension included, and each one
    // occurs once in the table.
    const char* key;
    // Holds the view's createWithVec itself, not the result of a call, so one row can serve any
    // number of openings. The field's type is also a check: a createWithVec that does not convert
    // to ViewBuilder stops the build instead of failing when the view is opened.
    ViewRegistry::ViewBuilder builder;
};

// The key is the view's identity, the name callers and the back key use; the view picks its own file.
const CatalogueEntry kViews[] = {
    {"GameShopMenu/GameShopMenu.csb", &GameShopMenu::createWithVec},
    {"PauseView/PauseView.csb", &PauseView::createWithVec},
    {"SettlementView/SettlementView.csb", &SettlementView::createWithVec},
    {"TargetPrompt/TargetPrompt.csb", &TargetPrompt::createWithVec},
    {"TipPrompt/TipPrompt.csb", &TipPrompt::createWithVec},
    {"UpGradePrompt/UpGradePrompt.csb", &UpGradePrompt::createWithVec},
    {"ShopMenu/ShopMenu.csb", &ShopMenu::createWithVec},
    {"UnLockShop/UnLockShop.csb", &UnLockShop::createWithVec},
    {"UnlockView/UnlockView.csb", &UnlockView::createWithVec},
    {"CornPauseView/CornPauseView.csb", &CornPauseView::createWithVec},
    {"CornSettlementView/CornSettlementView.csb", &CornSettlementView::createWithVec},
    {"ThanksGiving/ThanksActivityPrompt.csb", &ThanksActivityPrompt::createWithVec},
    {"ThanksGiving/ThanksCornPrompt.csb", &ThanksCornPrompt::createWithVec},
    {"ThanksGiving/ThanksGamePrompt.csb", &ThanksGamePrompt::createWithVec},
    {"ThanksPauseView/ThanksPauseView.csb", &ThanksPauseView::createWithVec},
    {"ThanksSettlementView/ThanksSettlementView.csb", &ThanksSettlementView::createWithVec},
    {"ThanksTargetPrompt/ThanksTargetPrompt.csb", &ThanksTargetPrompt::createWithVec},
    {"ChmPauseView/ChmPauseView.csb", &ChmPauseView::createWithVec},
    {"ChmSettlementView/ChmSettlementView.csb", &ChmSettlementView::createWithVec},
    {"Christmas/ChmActicityPrompt.csb", &ChmActivityPrompt::createWithVec},
    {"Christmas/ChmGamePrompt.csb", &ChmGamePrompt::createWithVec},
    {"ChristmasPrizeView/ChristmasPrizeView.csb", &ChristmasPrizeView::createWithVec},
    {"NYPrizePrompt/NYPrizePrompt.csb", &NYPrizePrompt::createWithVec},
    {"NYSignView/NYSignView.csb", &NYSignView::createWithVec},
    {"NewYear/NYActivityPrizeView.csb", &NYActivityPrizeView::createWithVec},
    {"NewYear/NYActivityPrompt.csb", &NYActivityPrompt::createWithVec},
    {"NewYear/NYDescribe.csb", &NYDescribe::createWithVec},
    {"NewYear/NYGameDescribe.csb", &NYGameDescribe::createWithVec},
    {"NewYear/NYOpenPrizeView.csb", &NYOpenPrizeView::createWithVec},
    {"NewYear/NYPrizeView.csb", &NYPrizeView::createWithVec},
    {"AboutUs/AboutUs.csb", &AboutUs::createWithVec},
    {"Achieve/AchieveView.csb", &AchieveView::createWithVec},
    {"DailyTask/DailyPrizeView.csb", &DailyPrizeView::createWithVec},
    {"DailyTask/DailyTask.csb", &DailyTask::createWithVec},
    {"Evaluate/Evaluate.csb", &Evalute::createWithVec},
    {"ExchangeCenter/ExchangeCenter.csb", &ExchangeCenter::createWithVec},
    {"ExitPrompt/ExitPrompt.csb", &ExitPrompt::createWithVec},
    {"RealNamePrize/RealNamePrize.csb", &RealNamePrize::createWithVec},
    {"RealNameTip/RealNameTip.csb", &RealNameTip::createWithVec},
    {"Recipes/RecipesView.csb", &Recipes::createWithVec},
    {"SetView/SetView.csb", &SetView::createWithVec},
    {"SignView/SignView.csb", &SignView::createWithVec},
    {"CommonActivity/CommonActivity.csb", &CommonActivity::createWithVec},
    {"CommonActivity/SprintView.csb", &SprintView::createWithVec},
    {"CommonPrizeView/CommonPrizeView.csb", &CommonPrizeView::createWithVec},
    {"DouPrizeView/DouPrizeView.csb", &DouPrizeView::createWithVec},
    {"OneArmBandit/OneArmBandit.csb", &OneArmBandit::createWithVec},
    {"OneArmBandit/PrizeDescribe.csb", &PrizeDescribe::createWithVec},
    {"OneArmBandit/PrizeView.csb", &PrizeView::createWithVec},
    {"SettlementView/PrizeBoxView.csb", &PrizeBoxView::createWithVec},
    {"ChargeShop/ChargeShopView.csb", &ChargeShopView::createWithVec},
    {"DailyRechargePack/DailyRechargePack.csb", &DailyRechargePack::createWithVec},
    {"FailRechargePack/FailRechargePack.csb", &FailRechargePack::createWithVec},
    {"FirstRechargePack/FirstRechargePack.csb", &FirstRechargePack::createWithVec},
    {"GoChargeShopPrompt/GoChargeShopPrompt.csb", &GoChargeShopPrompt::createWithVec},
    {"OneYuan/OneYuan.csb", &OneYuan::createWithVec},
    {"PigDesView/PigDesView.csb", &PigDesView::createWithVec},
    {"PigView/PigView.csb", &PigView::createWithVec},
    {"PreferentialRechargePack/PreferentialRechargePack.csb", &PreferentialRechargePack::createWithVec},
    {"SettlementView/ShowInterstitialPrompt.csb", &ShowInterstitialPrompt::createWithVec},
    {"VideoView/VideoView.csb", &VideoView::createWithVec},
};

}  // namespace

// A key can lead to these builders only after this has run, so the call has to stay ahead of the
// first request for a view, the ribbon or a guide step.
void ViewCatalogue::registerViews() {
    // The loop takes its bounds from the array, so a new row is picked up with no count to update.
    // For the first row the call is addView("GameShopMenu/GameShopMenu.csb",
    // &GameShopMenu::createWithVec).
    for (const CatalogueEntry& entry : kViews) ViewRegistry::addView(entry.key, entry.builder);
    // The ribbon stands only above another view, never on the stack by itself: it has no key.
    ViewRegistry::addEffect(UiEffectType::HornRibbon, &HornRibbon::createWithVec);
    // The guide is addressed by step and sub-step, not by a key, so it is set separately instead
    // of taking a row. The lambda passes both numbers on unchanged and captures nothing, so it
    // holds no reference that could go stale before a later call. Its stated return type makes the
    // result a plain Node*, whatever pointer type createWithStep returns.
    ViewRegistry::setGuideOverlay(
        [](int step, int subStep) -> Node* { return GuideLayer::createWithStep(step, subStep); });
}
