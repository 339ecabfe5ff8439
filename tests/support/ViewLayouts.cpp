#include "support/ViewLayouts.h"

#include "engine/layout/LayoutBuilder.h"

namespace testing_support {

const std::vector<std::string>& viewLayoutFiles() {
    static const std::vector<std::string> files = {
        "GameShopMenu/GameShopMenu.csb",
        "PauseView/PauseView.csb",
        "PauseView/PauseView_Ad.csb",
        "SettlementView/SettlementView.csb",
        "SettlementView/SettlementView_Ad.csb",
        "TargetPrompt/TargetPrompt.csb",
        "TipPrompt/TipPrompt.csb",
        "UpGradePrompt/UpGradePrompt.csb",
        "UpGradePrompt/HornLayer.csb",
        "ShopMenu/ShopMenu.csb",
        "UnLockShop/UnLockShop.csb",
        "UnlockView/UnlockView.csb",
        "CornPauseView/CornPauseView.csb",
        "CornSettlementView/CornSettlementView.csb",
        "ThanksGiving/ThanksActivityPrompt.csb",
        "ThanksGiving/ThanksCornPrompt.csb",
        "ThanksGiving/ThanksGamePrompt.csb",
        "ThanksPauseView/ThanksPauseView.csb",
        "ThanksSettlementView/ThanksSettlementView.csb",
        "ThanksTargetPrompt/ThanksTargetPrompt.csb",
        "ChmPauseView/ChmPauseView.csb",
        "ChmSettlementView/ChmSettlementView.csb",
        "Christmas/ChmActivityPrompt.csb",
        "Christmas/ChmGamePrompt.csb",
        "ChristmasPrizeView/ChristmasPrizeView.csb",
        "NYPrizePrompt/NYPrizePrompt.csb",
        "NYSignView/NYSignView.csb",
        "NewYear/NYActivityPrizeView.csb",
        "NewYear/NYActivityPrompt.csb",
        "NewYear/NYDescribe.csb",
        "NewYear/NYGameDescribe.csb",
        "NewYear/NYOpenPrizeView.csb",
        "NewYear/NYPrizeView.csb",
        "AboutUs/AboutUs.csb",
        "Achieve/AchieveView.csb",
        "DailyTask/DailyPrizeView.csb",
        "DailyTask/DailyTask.csb",
        "Evaluate/Evaluate.csb",
        "ExchangeCenter/ExchangeCenter.csb",
        "ExitPrompt/ExitPrompt.csb",
        "RealNamePrize/RealNamePrize.csb",
        "RealNameTip/RealNameTip.csb",
        "Recipes/RecipesView.csb",
        "SetView/SetView.csb",
        "SignView/SignView.csb",
        "CommonActivity/CommonActivity.csb",
        "CommonActivity/SprintView.csb",
        "CommonPrizeView/CommonPrizeView.csb",
        "DouPrizeView/DouPrizeView.csb",
        "OneArmBandit/OneArmBandit.csb",
        "OneArmBandit/PrizeDescribe.csb",
        "OneArmBandit/PrizeView.csb",
        "SettlementView/PrizeBoxView.csb",
        "ChargeShop/ChargeShopView.csb",
        "DailyRechargePack/DailyRechargePack.csb",
        "FailRechargePack/FailRechargePack1.csb",
        "FailRechargePack/FailRechargePack2.csb",
        "FirstRechargePack/FirstRechargePack.csb",
        "GoChargeShopPrompt/GoChargeShopPrompt.csb",
        "OneYuan/OneYuan.csb",
        "PigDesView/PigDesView.csb",
        "PigView/PigView.csb",
        "PreferentialRechargePack/PreferentialRechargePack.csb",
        "SettlementView/ShowInterstitialPrompt.csb",
        "VideoView/VideoView.csb",
    };
    return files;
}

namespace {

// The widgets that views with code of their own look up.
void addWidgets(engine::LayoutBuilder& layout) {
    if (layout.key() == "TargetPrompt/TargetPrompt.csb") {
        layout.label("Title_Label", "", "title.fnt");
        layout.label("Descri_Label", "", "describe.fnt");
        layout.image("TargetIcon_Image");
        layout.atlas("TargetNum_Label", "0", "Number/figure1.png", 30, 40);
    } else if (layout.key() == "TipPrompt/TipPrompt.csb") {
        layout.label("Decri_Label", "as laid out", "describe.fnt");
    }
    // Stand-ins that close by their own button.
    for (const char* closable : {"Achieve/AchieveView.csb", "ChargeShop/ChargeShopView.csb",
                                 "GoChargeShopPrompt/GoChargeShopPrompt.csb"}) {
        if (layout.key() == closable) layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    }
}

}  // namespace

void registerViewLayouts() {
    for (const std::string& file : viewLayoutFiles()) {
        engine::LayoutBuilder layout(file);
        layout.size(600.0f, 400.0f);
        layout.node(file);
        addWidgets(layout);
        layout.registerLayout();
    }
}

}  // namespace testing_support
