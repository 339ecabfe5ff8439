#include "support/ViewLayouts.h"

#include <string>

#include "engine/layout/LayoutBuilder.h"
#include "support/DialogLayouts.h"
#include "support/EventViewLayouts.h"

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
        "ChmSettlementView/ChmSettlementView_Ad.csb",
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
        "Achieve/AchieveItem.csb",
        "DailyTask/DailyPrizeView.csb",
        "DailyTask/DailyTask.csb",
        "DailyTask/TaskItem.csb",
        "Evaluate/Evaluate.csb",
        "ExchangeCenter/ExchangeCenter.csb",
        "ExitPrompt/ExitPrompt.csb",
        "RealNamePrize/RealNamePrize.csb",
        "RealNameTip/RealNameTip.csb",
        "Recipes/RecipesView.csb",
        "SetView/SetView.csb",
        "SignView/SignView.csb",
        "CommonActivity/CommonActivity.csb",
        "CommonActivity/DailItem.csb",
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

// Both result screens: the star bar (400 x 80 at (300, 330)) with its stars at 100, 200 and 300, the
// buttons in a row at y 40 (video, home, replay, next at x 90, 230, 370, 510), the counters, the tip and
// the two banners, the bottom particle, and the "tip" animation (1 s).
void addSettlementWidgets(engine::LayoutBuilder& layout, bool ad) {
    using engine::TimelineProperty;
    const char* const digits = "Number/figure1.png";
    engine::LayoutNodeBuilder bar = layout.image("ColourBar_Image").at(300.0f, 330.0f).size(400.0f, 80.0f);
    for (int i = 1; i <= 3; ++i)
        bar.image("Star_Image" + std::to_string(i))
            .at(100.0f * static_cast<float>(i), 40.0f)
            .size(60.0f, 60.0f);
    layout.label("Chapter_Label", "", "title.fnt").at(300.0f, 390.0f);
    if (ad) layout.atlas("ChaperNum_Label", "0", digits, 20, 28).at(360.0f, 390.0f);
    engine::LayoutNodeBuilder video = layout.button("Video_Button").at(90.0f, 40.0f).size(120.0f, 60.0f);
    video.image("Video_Image").at(30.0f, 30.0f).size(40.0f, 40.0f);
    video.atlas("VideoNum_Label", "+0", digits, 20, 28, "+").at(80.0f, 30.0f);
    layout.button("Home_Button").at(230.0f, 40.0f).size(120.0f, 60.0f);
    layout.button("Replay_Button").at(370.0f, 40.0f).size(120.0f, 60.0f);
    layout.button("Next_Button").at(510.0f, 40.0f).size(120.0f, 60.0f);
    const int prizeLabels = ad ? 5 : 3;
    for (int i = 1; i <= prizeLabels; ++i)
        layout.label("Prize_Label" + std::to_string(i), "", "describe.fnt").at(100.0f, 280.0f - 30.0f * i);
    for (int i = 1; i <= 5; ++i)
        layout.atlas("PrizeNum_Label" + std::to_string(i), "9", digits, 20, 28)
            .at(250.0f, 280.0f - 30.0f * i);
    if (!ad) {
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            layout.image("PrizeBg_Image" + n)
                .at(330.0f + 70.0f * i, 200.0f)
                .size(60.0f, 60.0f)
                .image("PrizeIcon_Image" + n)
                .at(30.0f, 30.0f)
                .size(40.0f, 40.0f);
        }
        layout.label("TotalGetGold_Label", "", "describe.fnt").at(100.0f, 130.0f);
        layout.label("UserGold_Label", "", "describe.fnt").at(100.0f, 100.0f);
    }
    layout.image("TipBg_Image")
        .at(90.0f, 90.0f)
        .size(100.0f, 40.0f)
        .atlas("TipNum_Label", "+0", digits, 20, 28, "+")
        .at(50.0f, 20.0f);
    engine::LayoutNodeBuilder pig = layout.image("PigBg_Image").at(500.0f, 250.0f).size(200.0f, 50.0f);
    pig.label("PigDes", "", "describe.fnt").at(60.0f, 25.0f);
    pig.atlas("PigNum_Label", "+0", digits, 20, 28, "+").at(150.0f, 25.0f);
    engine::LayoutNodeBuilder collect =
        layout.image("CollectBg_Image").at(500.0f, 180.0f).size(200.0f, 50.0f);
    collect.image("CollectIcon").at(25.0f, 25.0f).size(40.0f, 40.0f);
    collect.label("CollectDes", "", "describe.fnt").at(90.0f, 25.0f);
    collect.atlas("CollectNum_Label", "+0", digits, 20, 28, "+").at(160.0f, 25.0f);
    layout.particle("Bottom_Particle").at(300.0f, 0.0f);
    if (ad) {
        engine::LayoutNodeBuilder area = layout.panel("Ad_Panel").at(20.0f, 100.0f).size(260.0f, 150.0f);
        area.image("Ad_Image").at(130.0f, 75.0f).size(200.0f, 100.0f);
        area.image("Adlogo_Image").at(240.0f, 10.0f).size(30.0f, 15.0f);
        area.systemText("Title_Text").at(130.0f, 140.0f);
        area.systemText("Describe_Text").at(130.0f, 20.0f);
        area.label("Ad_FontLabel", "", "describe.fnt").at(20.0f, 140.0f);
    }
    layout.animation("tip", 0, 60);
    layout.track("TipBg_Image", TimelineProperty::Opacity).key(0, 0).key(10, 255).key(60, 255);
}

// The level-up prompt: title, prize heads and pictures, the level, the particles and the two counters.
void addLevelUpWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure1.png";
    layout.label("Title_Label", "", "title.fnt").at(300.0f, 360.0f);
    layout.label("Prize_Label", "", "describe.fnt").at(300.0f, 250.0f);
    layout.image("PrizeBg_Image").at(300.0f, 180.0f).size(400.0f, 100.0f);
    layout.image("Prize_Image1").at(200.0f, 180.0f).size(50.0f, 50.0f);
    layout.image("Prize_Image2").at(400.0f, 180.0f).size(50.0f, 50.0f);
    layout.atlas("PrizeNum_Label1", "9", digits, 20, 28).at(260.0f, 180.0f);
    layout.atlas("PrizeNum_Label2", "9", digits, 20, 28).at(460.0f, 180.0f);
    layout.atlas("LvNum_Label", "9", digits, 20, 28).at(300.0f, 300.0f);
    layout.label("Decri_Label", "", "describe.fnt").at(300.0f, 80.0f);
    engine::LayoutNodeBuilder particles = layout.node("Particle_Node").at(300.0f, 300.0f);
    particles.particle("Amassment_Particle");
    particles.particle("Explode_Particle");
}

// The restaurant unlock dialog: preview, the four condition lines, the unlock button (laid out at (200, 100),
// its label inside) and the close button.
void addUnlockShopWidgets(engine::LayoutBuilder& layout) {
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    layout.image("ShopPreview_Image").at(200.0f, 250.0f).size(200.0f, 120.0f);
    const char* const lines[] = {"Condition_Label", "Level_Label", "Gold_Label", "Diamond_Label"};
    for (int i = 0; i < 4; ++i)
        layout.label(lines[i], "as laid out", "describe.fnt")
            .at(450.0f, 320.0f - 50.0f * static_cast<float>(i));
    layout.button("Unlock_Button")
        .at(200.0f, 100.0f)
        .size(200.0f, 70.0f)
        .label("Unlock_FontLabel", "as laid out", "title.fnt")
        .at(100.0f, 35.0f);
}

// The prize pop-up: its tap panel over the whole view, the prize's picture and amount, the shine that
// "Rotate" turns (2 s).
void addCommonPrizeWidgets(engine::LayoutBuilder& layout) {
    layout.panel("Clicked_Panel").size(600.0f, 400.0f).touchEnabled(true);
    layout.image("Light_Image").at(300.0f, 220.0f).size(200.0f, 200.0f);
    layout.image("Prize_Image").at(300.0f, 220.0f).size(60.0f, 60.0f);
    layout.atlas("Num_Label", "+0", "Number/figure5.png", 22, 25, "+").at(300.0f, 120.0f);
    layout.animation("Rotate", 0, 120);
    layout.track("Light_Image", engine::TimelineProperty::Rotation).key(0, 0).key(120, 360);
}

// The ribbon's layout as the game's: a cannon and its three bursts on each side (the left at (420, 300),
// the right at (1244, 300)), the large particle above.
void addHornWidgets(engine::LayoutBuilder& layout) {
    const char* const sides[] = {"LeftHorn_Node", "RightHorn_Node"};
    for (int i = 0; i < 2; ++i) {
        engine::LayoutNodeBuilder side = layout.node(sides[i]).at(i == 0 ? 420.0f : 1244.0f, 300.0f);
        side.node("Horn_Node");
        for (int k = 1; k <= 3; ++k) side.particle("Particle_" + std::to_string(k)).at(0.0f, 60.0f * k);
    }
    layout.particle("UpWin_Particle").at(832.0f, 768.0f);
}

// A button of the size at the point with its bitmap-font label in the middle.
void addLabelledButton(engine::LayoutNodeBuilder& layout, const std::string& button, const std::string& label,
                       float x, float y, float width, float height) {
    layout.button(button)
        .at(x, y)
        .size(width, height)
        .label(label, "", "describe.fnt")
        .at(width * 0.5f, height * 0.5f);
}

// The surprise box: the prize, the line, the video and take buttons with their labels, the diamond mark
// (hidden until paid) holding the amount, and "Rotate" (2 s).
void addPrizeBoxWidgets(engine::LayoutBuilder& layout) {
    layout.image("Prize_Image").at(300.0f, 250.0f).size(120.0f, 120.0f);
    layout.label("Des_Label", "", "describe.fnt").at(300.0f, 350.0f);
    addLabelledButton(layout, "Video_Button", "DouRec_Label", 400.0f, 80.0f, 200.0f, 80.0f);
    addLabelledButton(layout, "Charge_Button", "NorRec_Label", 150.0f, 80.0f, 160.0f, 70.0f);
    layout.image("NumBg_Image")
        .at(300.0f, 180.0f)
        .size(160.0f, 50.0f)
        .atlas("Num_Label", "+0", "Number/figure5.png", 22, 25, "+")
        .at(80.0f, 25.0f);
    layout.animation("Rotate", 0, 120);
    layout.track("Prize_Image", engine::TimelineProperty::Rotation).key(0, 0).key(120, 360);
}

// The lottery's two prize pop-ups: the picture and amount, the shine that "Rotate" turns (2 s); the plain
// one's tap panel over the whole view, the double one's take and video buttons with their labels and its
// "DoubleParticle".
void addLotteryPrizeWidgets(engine::LayoutBuilder& layout, bool offer) {
    if (!offer) layout.panel("Clicked_Panel").size(600.0f, 400.0f).touchEnabled(true);
    layout.image("Light_Image").at(300.0f, 250.0f).size(200.0f, 200.0f);
    layout.image("Prize_Image").at(300.0f, 250.0f).size(60.0f, 60.0f);
    layout.atlas("Num_Label", "+0", "Number/figure5.png", 22, 25, "+").at(300.0f, 160.0f);
    if (offer) {
        addLabelledButton(layout, "Video_Button", "DouRec_Label", 400.0f, 80.0f, 200.0f, 80.0f);
        addLabelledButton(layout, "Charge_Button", "NorRec_Label", 150.0f, 80.0f, 160.0f, 70.0f);
        layout.particle("DoubleParticle").at(300.0f, 160.0f);
    }
    layout.animation("Rotate", 0, 120);
    layout.track("Light_Image", engine::TimelineProperty::Rotation).key(0, 0).key(120, 360);
}

// The lottery rules: the title, the close button and the scrolling text.
void addPrizeDescribeWidgets(engine::LayoutBuilder& layout) {
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 360.0f);
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    layout.scrollView("Describe_ScrollView").at(50.0f, 40.0f).size(500.0f, 280.0f);
}

// The two video prompts: their titles and buttons, each button's label inside it.
void addVideoPromptWidgets(engine::LayoutBuilder& layout, bool settlement) {
    if (settlement) {
        layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 350.0f);
        addLabelledButton(layout, "Cancel_Button", "Cancel_Label", 150.0f, 80.0f, 160.0f, 70.0f);
        addLabelledButton(layout, "Confirm_Button", "Confirm_Label", 450.0f, 80.0f, 160.0f, 70.0f);
        return;
    }
    layout.label("Title_Label", "", "title.fnt").at(300.0f, 350.0f);
    addLabelledButton(layout, "Watch_Button", "Watch_FontLabel", 300.0f, 80.0f, 200.0f, 80.0f);
}

// The charge shop: the two tabs with their arrows, and under "Goods_Panel" seven goods in a row (slot n at
// x 20 + 80 (n - 1)) with their amounts beside them; the seventh with the rebate's widgets.
void addChargeShopWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure1.png";
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 380.0f);
    for (const char* tab : {"Gold_Button", "Diamond_Button"}) {
        const float x = std::string(tab) == "Gold_Button" ? 60.0f : 180.0f;
        layout.button(tab)
            .at(x, 330.0f)
            .size(100.0f, 50.0f)
            .image("Arrow_Image")
            .at(50.0f, -10.0f)
            .size(20.0f, 20.0f);
    }
    engine::LayoutNodeBuilder goods = layout.panel("Goods_Panel").size(600.0f, 300.0f);
    for (int n = 1; n <= 7; ++n) {
        const std::string number = std::to_string(n);
        const float x = 20.0f + 80.0f * static_cast<float>(n - 1);
        engine::LayoutNodeBuilder slot = goods.node("Goods" + number).at(x, 0.0f).size(70.0f, 240.0f);
        slot.image("Goods_Image").at(35.0f, 150.0f).size(50.0f, 50.0f);
        slot.image("HotBg_Image").at(35.0f, 150.0f).size(60.0f, 60.0f);
        slot.image("Hot_Image").at(55.0f, 200.0f).size(20.0f, 20.0f);
        slot.image("Popular_Image").at(15.0f, 200.0f).size(20.0f, 20.0f);
        slot.button("Charge_Button").at(35.0f, 40.0f).size(60.0f, 40.0f);
        slot.atlas("DollarNum_Label", "0", digits, 20, 28, ".").at(35.0f, 90.0f);
        if (n == 7) {
            slot.label("Descri_Label", "", "describe.fnt").at(35.0f, 230.0f);
            slot.atlas("LimitTime_Label", "00:00:00", digits, 20, 28, "0").at(35.0f, 120.0f);
            slot.label("Extern_Label", "", "describe.fnt").at(35.0f, 110.0f);
            slot.atlas("Percent_AtlasLabel", "+0;", digits, 20, 28, "+").at(35.0f, 100.0f);
        }
        goods.atlas("Num_Label" + number, "0", digits, 20, 28).at(x + 35.0f, 260.0f);
    }
}

// The short-of-money dialog: its two tips, the highlight and discount line, Cancel and Confirm.
void addMoneyPromptWidgets(engine::LayoutBuilder& layout) {
    layout.image("HotBg_Image").at(300.0f, 250.0f).size(300.0f, 100.0f);
    layout.label("Tip_FontLabel1", "", "describe.fnt").at(300.0f, 320.0f);
    layout.label("Tip_FontLabel2", "", "describe.fnt").at(300.0f, 280.0f);
    layout.label("Discount_FontLabel", "", "describe.fnt").at(300.0f, 220.0f);
    addLabelledButton(layout, "Cancel_Button", "Cancel_Label", 150.0f, 80.0f, 160.0f, 70.0f);
    addLabelledButton(layout, "Confirm_Button", "Confirm_Label", 450.0f, 80.0f, 160.0f, 70.0f);
}

// A pack's buy button with its price picture and price, of that width and 70 high at the point.
void addPackBuyButton(engine::LayoutNodeBuilder parent, float x, float y, float width) {
    engine::LayoutNodeBuilder buy = parent.button("Recharge_Button").at(x, y).size(width, 70.0f);
    buy.image("Dollar_Image").at(40.0f, 35.0f).size(40.0f, 40.0f);
    buy.atlas("DollarNum_Label", "0", "Number/figure1.png", 20, 28, ".").at(width - 70.0f, 35.0f);
}

// The failure pack's two layouts: the first with its gift mark, two tier pictures and two amounts; the
// second with the discount digits, the shown pack and the former price; both with the buy button and its
// price picture and price.
void addFailPackWidgets(engine::LayoutBuilder& layout, bool first) {
    const char* const digits = "Number/figure1.png";
    if (first) {
        layout.image("Give_Image").at(100.0f, 300.0f).size(60.0f, 60.0f);
        for (int i = 1; i <= 2; ++i) {
            const std::string n = std::to_string(i);
            const float x = 200.0f * static_cast<float>(i);
            layout.image("Diamond_Image" + n).at(x, 220.0f).size(60.0f, 60.0f);
            layout.atlas("Num_Label" + n, "0", digits, 20, 28).at(x, 170.0f);
        }
    } else {
        layout.image("Num_Image1").at(80.0f, 320.0f).size(30.0f, 40.0f);
        layout.image("Num_Image2").at(110.0f, 320.0f).size(30.0f, 40.0f);
        engine::LayoutNodeBuilder show = layout.image("Show_Image").at(300.0f, 230.0f).size(200.0f, 100.0f);
        show.image("Diamond_Image").at(60.0f, 50.0f).size(60.0f, 60.0f);
        show.atlas("Num_Label", "0", digits, 20, 28).at(150.0f, 50.0f);
        layout.label("Price_Label", "", "describe.fnt").at(300.0f, 150.0f);
    }
    addPackBuyButton(layout, 300.0f, 70.0f, 200.0f);
}

// The first-purchase gift: its three pictures, the gift's two amounts and the button with its label.
void addFirstPackWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure1.png";
    layout.image("Title_Image").at(300.0f, 360.0f).size(200.0f, 40.0f);
    layout.image("Des_Image").at(300.0f, 300.0f).size(300.0f, 40.0f);
    layout.image("Give_Image").at(100.0f, 230.0f).size(60.0f, 60.0f);
    layout.atlas("Num_Label1", "0", digits, 20, 28).at(200.0f, 180.0f);
    layout.atlas("Num_Label2", "0", digits, 20, 28).at(400.0f, 180.0f);
    addLabelledButton(layout, "Recharge_Button", "Recharge_Label", 300.0f, 70.0f, 200.0f, 70.0f);
}

// The daily pack: the discount digits, the countdown, the shown pack, the purchases left, the former price
// and the buy button.
void addDailyPackWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure1.png";
    layout.image("Num_Image1").at(80.0f, 320.0f).size(30.0f, 40.0f);
    layout.image("Num_Image2").at(110.0f, 320.0f).size(30.0f, 40.0f);
    layout.atlas("Time_Label", "00:00:00", digits, 20, 28, "0").at(450.0f, 320.0f);
    engine::LayoutNodeBuilder show = layout.image("Show_Image").at(300.0f, 230.0f).size(200.0f, 100.0f);
    show.image("Diamond_Image").at(60.0f, 50.0f).size(60.0f, 60.0f);
    show.atlas("Num_Label", "0", digits, 20, 28).at(150.0f, 50.0f);
    layout.label("Limit_Label", "", "describe.fnt").at(300.0f, 170.0f);
    layout.label("Price_Label", "", "describe.fnt").at(300.0f, 140.0f);
    addPackBuyButton(layout, 300.0f, 70.0f, 200.0f);
}

// The discount packs: the title, and three item panels in a row (pack i at x 100 + 200 (i - 1)), each with
// the widgets of one pack.
void addDiscountPackWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure1.png";
    layout.image("Title_Image").at(300.0f, 380.0f).size(200.0f, 30.0f);
    for (int i = 1; i <= 3; ++i) {
        engine::LayoutNodeBuilder item = layout.image("ItemBg_Image" + std::to_string(i))
                                             .at(100.0f + 200.0f * static_cast<float>(i - 1), 180.0f)
                                             .size(180.0f, 340.0f);
        item.image("Num_Image1").at(30.0f, 320.0f).size(30.0f, 40.0f);
        item.image("Num_Image2").at(60.0f, 320.0f).size(30.0f, 40.0f);
        item.atlas("Time_Label", "00:00:00", digits, 20, 28, "0").at(90.0f, 290.0f);
        engine::LayoutNodeBuilder gold = item.image("Show_Image1").at(90.0f, 240.0f).size(160.0f, 50.0f);
        gold.image("Coin_Image").at(30.0f, 25.0f).size(40.0f, 40.0f);
        gold.atlas("Num_Label1", "0", digits, 20, 28).at(90.0f, 25.0f);
        gold.image("Give_Image").at(140.0f, 25.0f).size(30.0f, 30.0f);
        engine::LayoutNodeBuilder diamonds = item.image("Show_Image2").at(90.0f, 180.0f).size(160.0f, 50.0f);
        diamonds.image("Diamond_Image").at(30.0f, 25.0f).size(40.0f, 40.0f);
        diamonds.atlas("Num_Label2", "0", digits, 20, 28).at(90.0f, 25.0f);
        item.label("Limit_Label", "", "describe.fnt").at(90.0f, 130.0f);
        item.label("Price_Label", "", "describe.fnt").at(90.0f, 100.0f);
        addPackBuyButton(item, 90.0f, 40.0f, 160.0f);
    }
}

// The small-price offer: its buy button and the amounts its layout shows.
void addOneYuanWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure1.png";
    layout.atlas("GoldNum", "10000", digits, 20, 28).at(200.0f, 220.0f);
    layout.atlas("DiamondNum", "60", digits, 20, 28).at(400.0f, 220.0f);
    layout.button("Charge_Button").at(300.0f, 70.0f).size(200.0f, 70.0f);
}

// The piggy bank: its texts, the break's price under "tipbg1", the two marks of a full pig and the three
// buttons.
void addPigWidgets(engine::LayoutBuilder& layout) {
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 380.0f);
    layout.label("FullDes", "", "describe.fnt").at(300.0f, 340.0f);
    layout.label("CurNum", "", "describe.fnt").at(300.0f, 290.0f);
    layout.label("LoseNum", "", "describe.fnt").at(300.0f, 250.0f);
    layout.label("Des", "", "describe.fnt").at(300.0f, 210.0f);
    layout.image("Lose").at(480.0f, 250.0f).size(60.0f, 30.0f);
    layout.image("FullBg").at(300.0f, 160.0f).size(200.0f, 40.0f);
    layout.image("tipbg1")
        .at(300.0f, 120.0f)
        .size(160.0f, 65.0f)
        .label("Charge_Label", "", "describe.fnt")
        .at(80.0f, 32.0f);
    layout.button("Charge_Button").at(300.0f, 50.0f).size(200.0f, 60.0f);
    layout.button("Describe_Button").at(60.0f, 350.0f).size(60.0f, 60.0f);
}

// The piggy bank's explanation: its texts and the Ok button with its label.
void addPigDescriptionWidgets(engine::LayoutBuilder& layout) {
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 380.0f);
    layout.label("Des", "", "describe.fnt").at(300.0f, 250.0f);
    addLabelledButton(layout, "Ok_Button", "Ok_Label", 300.0f, 70.0f, 200.0f, 70.0f);
}

// Day d's slot in a calendar's row: a picture 70 points wide at x 40 + 75 (d - 1), the day's picture at
// its top.
engine::LayoutNodeBuilder addDaySlot(engine::LayoutNodeBuilder& days, const std::string& name, int day,
                                     float y, float height) {
    engine::LayoutNodeBuilder slot = days.image(name + std::to_string(day))
                                         .at(40.0f + 75.0f * static_cast<float>(day - 1), y)
                                         .size(70.0f, height);
    slot.image("Num_Image").at(35.0f, height - 20.0f).size(40.0f, 20.0f);
    return slot;
}

// The seven-day calendar: its title, the seven day slots "SignItem1" to "SignItem7" in a row inside
// "Sign_Panel" (day d at x 40 + 75 (d - 1)), each with its cover, day picture, claimed mark, prize panel
// and amount (day 7: a gold and a diamond one), and the three claim buttons at y 50 (the plain
// "Charge_Button" at x 120, "Rec_Button" at 300, "Video_Button" at 480), their labels inside.
void addSignWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure5.png";
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 370.0f);
    engine::LayoutNodeBuilder days = layout.panel("Sign_Panel").at(0.0f, 120.0f).size(600.0f, 220.0f);
    for (int day = 1; day <= 7; ++day) {
        engine::LayoutNodeBuilder slot = addDaySlot(days, "SignItem", day, 110.0f, 200.0f);
        engine::LayoutNodeBuilder prize = slot.panel("Prize_Panel").at(0.0f, 60.0f).size(70.0f, 80.0f);
        if (day < 7) {
            prize.image("Prize_Image").at(35.0f, 40.0f).size(50.0f, 50.0f);
            slot.atlas("Num_Label", "0", digits, 22, 25).at(35.0f, 40.0f);
        } else {
            prize.image("Prize_Image1").at(20.0f, 40.0f).size(30.0f, 30.0f);
            prize.image("Prize_Image2").at(50.0f, 40.0f).size(30.0f, 30.0f);
            slot.atlas("Num_Label1", "0", digits, 22, 25).at(20.0f, 40.0f);
            slot.atlas("Num_Label2", "0", digits, 22, 25).at(50.0f, 40.0f);
        }
        slot.image("RecTab_Image").at(35.0f, 100.0f).size(60.0f, 60.0f);
        slot.image("Cover_Image").at(35.0f, 100.0f).size(70.0f, 200.0f);
    }
    addLabelledButton(layout, "Charge_Button", "NorRec_Label", 120.0f, 50.0f, 160.0f, 60.0f);
    addLabelledButton(layout, "Rec_Button", "Rec_Label", 300.0f, 50.0f, 160.0f, 60.0f);
    addLabelledButton(layout, "Video_Button", "DouRec_Label", 480.0f, 50.0f, 160.0f, 60.0f);
}

// The New Year calendar: its title, the lantern's place, and the seven day slots "SignBg_Image1" to
// "SignBg_Image7" in a row inside "Sign_Panel" (day d at x 40 + 75 (d - 1)), each with its day picture,
// packet count, claimed mark and "Rec_Button" (64 x 50, near the slot's foot) with "Rec_Label" inside.
void addNewYearSignWidgets(engine::LayoutBuilder& layout) {
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 370.0f);
    layout.node("Lantern_Node").at(520.0f, 330.0f);
    engine::LayoutNodeBuilder days = layout.panel("Sign_Panel").at(0.0f, 40.0f).size(600.0f, 260.0f);
    for (int day = 1; day <= 7; ++day) {
        engine::LayoutNodeBuilder slot = addDaySlot(days, "SignBg_Image", day, 130.0f, 240.0f);
        slot.atlas("Num_Label", "+0", "Number/figure5.png", 22, 25, "+").at(35.0f, 160.0f);
        slot.image("RecTab_Image").at(35.0f, 110.0f).size(60.0f, 60.0f);
        slot.button("Rec_Button")
            .at(35.0f, 40.0f)
            .size(64.0f, 50.0f)
            .label("Rec_Label", "", "describe.fnt")
            .at(32.0f, 25.0f);
    }
}

// The red-packet screen: its texts, close and rules buttons, the lantern's place, and the three kinds'
// items "ItemBg_Image1" to "ItemBg_Image3" in a row (kind k at x 100 + 200 (k - 1)), each with its prize
// list button, its count and its open button (120 x 50, near the item's foot) with "Rec_Label" inside.
void addRedPacketWidgets(engine::LayoutBuilder& layout) {
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 380.0f);
    layout.label("Des_FontLabel", "", "describe.fnt").at(300.0f, 350.0f);
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    layout.button("Decsribe_Button").at(50.0f, 350.0f).size(60.0f, 60.0f);
    layout.node("Lantern_Node").at(440.0f, 360.0f);
    for (int kind = 1; kind <= 3; ++kind) {
        engine::LayoutNodeBuilder item = layout.image("ItemBg_Image" + std::to_string(kind))
                                             .at(100.0f + 200.0f * static_cast<float>(kind - 1), 160.0f)
                                             .size(180.0f, 240.0f);
        item.button("Describe_Button").at(150.0f, 210.0f).size(40.0f, 40.0f);
        item.atlas("Num_Label", "0", "Number/figure1.png", 20, 28).at(90.0f, 140.0f);
        addLabelledButton(item, "Open_Button", "Rec_Label", 90.0f, 40.0f, 120.0f, 50.0f);
    }
}

// The two prize pop-ups of the red packets: the tap panel, the shine that "Rotate" turns (2 s), the prize
// picture and its number, and for an opened packet the currency's icon.
void addPacketPrizeWidgets(engine::LayoutBuilder& layout, bool icon) {
    layout.panel("Clicked_Panel").size(600.0f, 400.0f).touchEnabled(true);
    layout.image("Light_Image").at(300.0f, 220.0f).size(200.0f, 200.0f);
    layout.image("Prize_Image").at(300.0f, 220.0f).size(60.0f, 60.0f);
    if (icon) layout.image("Icon_Image").at(240.0f, 120.0f).size(40.0f, 40.0f);
    layout.atlas("Num_Label", "+0", "Number/figure5.png", 22, 25, "+").at(300.0f, 120.0f);
    layout.animation("Rotate", 0, 120);
    layout.track("Light_Image", engine::TimelineProperty::Rotation).key(0, 0).key(120, 360);
}

// The New Year pack offer: title, close button, the lantern's place and three items in a row (item i at
// x 100 + 200 (i - 1)), each with its amount and its buy button (price inside, no price picture); the first
// with its help button, the others with their discount.
void addNewYearOfferWidgets(engine::LayoutBuilder& layout) {
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 380.0f);
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    layout.node("Lantern_Node").at(440.0f, 360.0f);
    for (int i = 1; i <= 3; ++i) {
        engine::LayoutNodeBuilder item = layout.image("ItemBg_Image" + std::to_string(i))
                                             .at(100.0f + 200.0f * static_cast<float>(i - 1), 160.0f)
                                             .size(180.0f, 240.0f);
        item.atlas("Num_Label1", "0", "Number/figure1.png", 20, 28).at(90.0f, 140.0f);
        if (i == 1)
            item.button("Help_Button").at(150.0f, 210.0f).size(40.0f, 40.0f);
        else
            item.atlas("Tip_Label", "", "Number/figure5.png", 22, 25, "+").at(40.0f, 210.0f);
        item.button("Recharge_Button")
            .at(90.0f, 40.0f)
            .size(140.0f, 60.0f)
            .atlas("DollarNum_Label", "0", "Number/figure1.png", 20, 28, ".")
            .at(70.0f, 30.0f);
    }
}

// The found-packet prompt: the two kinds' pictures and numbers, kind 1 at x 230 and kind 2 at x 370.
void addFoundPacketWidgets(engine::LayoutBuilder& layout) {
    for (int kind = 1; kind <= 2; ++kind) {
        const float x = kind == 1 ? 230.0f : 370.0f;
        layout.image("RedPackage_Image" + std::to_string(kind)).at(x, 220.0f).size(100.0f, 120.0f);
        layout.atlas("Num_Label" + std::to_string(kind), "0", "Number/figure1.png", 20, 28).at(x, 120.0f);
    }
}

// The packets' prize list: its title (reading "as laid out"), its close button and eight slots in two rows
// of four, each a picture reading "layout.png" and a number reading "9".
void addPacketPrizeListWidgets(engine::LayoutBuilder& layout) {
    layout.label("Title_FontLabel", "as laid out", "title.fnt").at(300.0f, 380.0f);
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    for (int n = 1; n <= 8; ++n) {
        const float x = 75.0f + 130.0f * static_cast<float>((n - 1) % 4);
        const float y = n <= 4 ? 270.0f : 130.0f;
        layout.image("Material_Image" + std::to_string(n), "layout.png").at(x, y).size(50.0f, 50.0f);
        layout.atlas("Num_Label" + std::to_string(n), "9", "Number/figure1.png", 20, 28).at(x, y - 50.0f);
    }
}

// The New Year rules: three texts and the close button.
void addNewYearRulesWidgets(engine::LayoutBuilder& layout) {
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 380.0f);
    layout.label("Time_FontLabel", "", "describe.fnt").at(300.0f, 330.0f);
    layout.label("Describe_FontLabel", "", "describe.fnt").at(300.0f, 200.0f);
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
}

// The achievement list: its title and close button, the list panel hanging from "List_Node" (its top 20.53
// above it, so the list grows downwards) and the ad panel below it with its button.
void addAchieveWidgets(engine::LayoutBuilder& layout) {
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 380.0f);
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    layout.node("List_Node")
        .at(0.0f, 290.0f)
        .panel("TableList_Panel")
        .anchor(0.0f, 1.0f)
        .size(971.0f, 483.0f);
    engine::LayoutNodeBuilder ad = layout.panel("Ad_Panel").at(31.77f, 20.0f).size(971.0f, 140.0f);
    ad.image("Ad_Image").at(140.0f, 70.0f).size(260.0f, 130.0f);
    ad.systemText("Title_Text").at(600.0f, 110.0f);
    ad.systemText("Describe_Text").at(600.0f, 40.0f);
    ad.button("Ad_Button").at(850.0f, 70.0f).size(200.0f, 80.0f);
}

// One achievement (967 x 147): the background holding the stamp, the texts and the process panel (at x 520)
// with the reward, the bar's frame around the bar and the progress, and the claim button (at (320, 50) in
// the panel) with its caption.
void addAchieveItemWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure1.png";
    layout.size(967.0f, 147.0f);
    engine::LayoutNodeBuilder bg = layout.image("Bg_Image").at(483.5f, 73.5f).size(967.0f, 147.0f);
    bg.image("Finish_Image").at(830.0f, 73.0f).size(60.0f, 60.0f).visible(false);
    bg.label("Title_Label", "", "title.fnt").at(260.0f, 105.0f);
    bg.label("Describe_Label", "", "describe.fnt").at(260.0f, 50.0f);
    engine::LayoutNodeBuilder process = bg.panel("Process_Panel").at(520.0f, 0.0f).size(440.0f, 147.0f);
    process.image("Icon_Image").at(40.0f, 110.0f).size(50.0f, 50.0f);
    process.atlas("Num_Label1", "0", digits, 20, 28, "/").at(120.0f, 110.0f);
    process.atlas("Num_Label2", "0", digits, 20, 28, "/").at(220.0f, 110.0f);
    engine::LayoutNodeBuilder frame = process.image("ProcessBg_Image").at(170.0f, 45.0f).size(300.0f, 36.0f);
    frame.loadingBar("Process_LoadingBar").at(150.0f, 18.0f).size(290.0f, 30.0f).percent(100.0f);
    frame.atlas("Process_Label", "0/0", digits, 20, 28, "/").at(150.0f, 18.0f);
    addLabelledButton(process, "Rec_Button", "Rec_FontLabel", 320.0f, 50.0f, 200.0f, 80.0f);
}

// The daily tasks: title and close button, the countdown, the event's dates, the bonus row (two slots with
// their stamps, the condition, the claim button) and below it the task list (600 x 420, its top at y 250).
void addDailyTaskWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure1.png";
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 390.0f);
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    engine::LayoutNodeBuilder time = layout.image("TimeBg_Image").at(150.0f, 350.0f).size(260.0f, 40.0f);
    time.label("TimeDes_Label", "", "describe.fnt").at(60.0f, 20.0f);
    time.atlas("UpdateTime_Label", "00:00:00", digits, 20, 28).at(190.0f, 20.0f);
    layout.label("DurDec_Label", "as laid out", "describe.fnt").at(300.0f, 330.0f);
    engine::LayoutNodeBuilder prize = layout.image("PrizeBg_Image").at(300.0f, 280.0f).size(600.0f, 80.0f);
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        const float x = 50.0f + 150.0f * static_cast<float>(i - 1);
        prize.image("Prize_Image" + n).at(x, 40.0f).size(50.0f, 50.0f);
        prize.atlas("Num_Label" + n, "0", digits, 20, 28).at(x + 60.0f, 40.0f);
        prize.image("Finish_Image" + n).at(x, 40.0f).size(50.0f, 50.0f).visible(false);
    }
    prize.label("RecDec_Label", "", "describe.fnt").at(380.0f, 40.0f);
    addLabelledButton(prize, "Rec_Button", "Rec_FontLabel", 520.0f, 40.0f, 140.0f, 60.0f);
    layout.listView("Task_ListView").at(0.0f, -170.0f).size(600.0f, 420.0f).itemMargin(5.0f);
}

// One task (600 x 60 under "Item_Panel"): reward, texts, progress, stamp and the button with its caption
// (at (530, 30)).
void addTaskItemWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure1.png";
    engine::LayoutNodeBuilder item = layout.panel("Item_Panel").size(600.0f, 60.0f);
    item.image("Prize_Image").at(30.0f, 30.0f).size(40.0f, 40.0f);
    item.atlas("Num_Label", "0", digits, 20, 28).at(80.0f, 30.0f);
    item.label("PrizeDes_Label", "", "describe.fnt").at(30.0f, 52.0f);
    item.label("Title_Label", "as laid out", "title.fnt").at(220.0f, 42.0f);
    item.label("Describe_Label", "as laid out", "describe.fnt").at(220.0f, 18.0f);
    item.atlas("Process_Label", "0/0", digits, 20, 28, "/").at(400.0f, 30.0f);
    item.image("Finish_Image").at(530.0f, 30.0f).size(50.0f, 50.0f).visible(false);
    addLabelledButton(item, "Rec_Button", "Rec_FontLabel", 530.0f, 30.0f, 120.0f, 50.0f);
}

// The daily-task reveal: its tap panel, the light that "Rotate" turns (2 s), the prize and its amount.
void addDailyPrizeWidgets(engine::LayoutBuilder& layout) {
    layout.panel("Clicked_Panel").size(600.0f, 400.0f).touchEnabled(true);
    layout.image("Bg_Image").at(300.0f, 220.0f).size(200.0f, 200.0f);
    layout.image("Prize_Image").at(300.0f, 220.0f).size(60.0f, 60.0f);
    layout.atlas("Num_Label", "+0", "Number/figure5.png", 22, 25, "+").at(300.0f, 120.0f);
    layout.animation("Rotate", 0, 120);
    layout.track("Bg_Image", engine::TimelineProperty::Rotation).key(0, 0).key(120, 360);
}

// The lottery: under "CoinMachine"/"Bg_Panel" the two cabinets with their buttons and lights, the prices,
// free marks and countdown, the table with the close and rules buttons and four lights, three reels of five
// frames (each holding its symbol picture) and their stop buttons below them; the top bar
// "TiggerNavigation" above the machine.
void addLotteryWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure1.png";
    engine::LayoutNodeBuilder background =
        layout.node("CoinMachine").size(600.0f, 340.0f).panel("Bg_Panel").size(600.0f, 340.0f);
    struct Cabinet {
        const char *name, *button, *image, *light, *cost, *free;
        float x;
    };
    for (const Cabinet& c : {Cabinet{"LeftCabinet_Image", "Coupon_Button", "Coupon_Image", "LeftLight_Node",
                                     "CouponCost_Label", "Free_Label1", 60.0f},
                             Cabinet{"RightCabinet_Image", "Coin_Button", "Coin_Image", "RightLight_Node",
                                     "CoinCost_Label", "Free_Label2", 540.0f}}) {
        engine::LayoutNodeBuilder cabinet = background.image(c.name).at(c.x, 200.0f).size(100.0f, 200.0f);
        cabinet.button(c.button).at(50.0f, 40.0f).size(80.0f, 50.0f);
        cabinet.image(c.image).at(50.0f, 140.0f).size(40.0f, 40.0f);
        cabinet.node(c.light).at(50.0f, 190.0f);
        background.atlas(c.cost, "0", digits, 20, 28, "/").at(c.x, 70.0f);
        background.label(c.free, "", "describe.fnt").at(c.x, 70.0f);
    }
    background.label("Time_Label", "", "describe.fnt").at(300.0f, 40.0f);
    background.label("Describe_Label", "", "describe.fnt").at(300.0f, 20.0f);
    engine::LayoutNodeBuilder table = background.image("Table_Image").at(300.0f, 310.0f).size(300.0f, 60.0f);
    table.button("Close_Button").at(270.0f, 30.0f).size(50.0f, 50.0f);
    table.button("Describe_Button").at(30.0f, 30.0f).size(50.0f, 50.0f);
    for (const char* light : {"TLeftLight_Node", "TRightLight_Node", "TDownLight_Node", "TUpLight_Node"})
        table.node(light).at(150.0f, 30.0f);
    for (int reel = 1; reel <= 3; ++reel) {
        const float x = 140.0f + 110.0f * static_cast<float>(reel - 1);
        engine::LayoutNodeBuilder panel =
            background.panel("Item_Panel" + std::to_string(reel)).at(x, 150.0f).size(100.0f, 120.0f);
        for (int n = 1; n <= 5; ++n)
            panel.image("Item_Image" + std::to_string(n))
                .at(50.0f, 200.0f - 100.0f * static_cast<float>(n - 1))
                .size(80.0f, 80.0f)
                .image("Item_Image")
                .at(40.0f, 40.0f)
                .size(60.0f, 60.0f);
        background.button("Stop_Button" + std::to_string(reel)).at(x + 50.0f, 110.0f).size(80.0f, 40.0f);
    }
    engine::LayoutNodeBuilder bar = layout.node("TiggerNavigation").at(0.0f, 370.0f);
    engine::LayoutNodeBuilder experience = bar.node("ExpNode").at(100.0f, 0.0f);
    experience.loadingBar("Exp_LoadingBar").size(120.0f, 20.0f);
    experience.atlas("Exp_Label", "0/0", digits, 20, 28, "/");
    experience.atlas("LV_Label", "1", digits, 20, 28, "/").at(-80.0f, 0.0f);
    for (const char* node : {"ChargeNode1", "ChargeNode2"}) {
        const bool gold = std::string(node) == "ChargeNode1";
        engine::LayoutNodeBuilder charge = bar.node(node).at(gold ? 300.0f : 460.0f, 0.0f);
        charge.node(gold ? "Gold" : "Diamond").at(-40.0f, 0.0f);
        charge.atlas(gold ? "Gold_Label" : "Diamond_Label", "0", digits, 20, 28, "/");
        charge.button("Add_Button").at(60.0f, 0.0f).size(40.0f, 40.0f);
    }
}

// The activity centre: the close button, the title, the two tab buttons with their captions and arrows;
// the daily tab's list (three rows of 90 in 300) and its reward box on the left (countdown, bar, mark and
// the icon), the limited-time tab's left box and its page with the collect and sprint panels (400 x 170,
// their bottom at the y the code gives) and the caption below them.
void addCommonActivityWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure1.png";
    layout.button("Close_Button").at(570.0f, 370.0f).size(50.0f, 50.0f);
    layout.label("TitleLabel", "", "title.fnt").at(300.0f, 380.0f);
    for (int tab = 1; tab <= 2; ++tab) {
        const std::string n = std::to_string(tab);
        const float x = 60.0f + 120.0f * static_cast<float>(tab - 1);
        layout.button("Item_Button" + n).at(x, 330.0f).size(100.0f, 40.0f);
        layout.label("SwitchDesLab" + n, "", "describe.fnt").at(x, 300.0f);
        layout.image("SwitchArrow_Image" + n).at(x, 290.0f).size(20.0f, 10.0f);
    }
    engine::LayoutNodeBuilder reward = layout.image("LeftBgImage1").at(80.0f, 140.0f).size(150.0f, 260.0f);
    reward.label("LeftTime1", "", "describe.fnt").at(75.0f, 240.0f);
    reward.loadingBar("LeftProcess1").at(75.0f, 60.0f).size(130.0f, 20.0f).percent(50.0f);
    reward.image("LeftPrizeIcon1").at(75.0f, 140.0f).size(60.0f, 60.0f);
    reward.image("LeftFinish1").at(75.0f, 140.0f).size(60.0f, 60.0f).visible(false);
    layout.image("LeftBgImage2").at(80.0f, 140.0f).size(150.0f, 260.0f);
    layout.panel("Scroll_Panel1")
        .at(170.0f, 0.0f)
        .size(420.0f, 300.0f)
        .listView("ListView")
        .size(420.0f, 300.0f)
        .itemMargin(5.0f);

    engine::LayoutNodeBuilder page = layout.panel("Scroll_Panel2").at(170.0f, -150.0f).size(420.0f, 560.0f);
    engine::LayoutNodeBuilder collect =
        page.image("Bg_Image1").anchor(0.0f, 0.0f).at(10.0f, 0.0f).size(400.0f, 170.0f);
    collect.systemText("title1", "as laid out").at(100.0f, 150.0f);
    collect.label("des1", "as laid out", "describe.fnt").at(100.0f, 110.0f);
    collect.atlas("LeftTime1", "00:00:00", digits, 20, 28).at(300.0f, 150.0f);
    collect.loadingBar("Process1").at(150.0f, 60.0f).size(200.0f, 20.0f).percent(50.0f);
    collect.atlas("ProcessLab1", "0/0", digits, 20, 28, "/").at(150.0f, 60.0f);
    collect.image("Prize_Image1").at(300.0f, 90.0f).size(60.0f, 60.0f);
    addLabelledButton(collect, "Rec_Button1", "RecLab1", 340.0f, 30.0f, 100.0f, 40.0f);
    engine::LayoutNodeBuilder sprint =
        page.image("Bg_Image2").anchor(0.0f, 0.0f).at(10.0f, 0.0f).size(400.0f, 170.0f);
    sprint.label("title2", "as laid out", "title.fnt").at(100.0f, 150.0f);
    sprint.label("des2", "as laid out", "describe.fnt").at(100.0f, 110.0f);
    sprint.atlas("LeftTime2", "00:00:00", digits, 20, 28).at(300.0f, 150.0f);
    sprint.loadingBar("Process2").at(150.0f, 60.0f).size(200.0f, 20.0f).percent(50.0f);
    sprint.atlas("ProcessLab2", "0/0", digits, 20, 28, "/").at(150.0f, 60.0f);
    for (int tier = 1; tier <= 3; ++tier) {
        const std::string n = std::to_string(tier);
        const float x = 40.0f + 60.0f * static_cast<float>(tier - 1);
        sprint.image("Prize2_" + n).at(x, 25.0f).size(40.0f, 40.0f);
        sprint.image("Finish_Image2_" + n).at(x, 25.0f).size(20.0f, 20.0f).visible(false);
    }
    addLabelledButton(sprint, "Rec_Button2", "RecLab2", 340.0f, 30.0f, 100.0f, 40.0f);
    page.label("DesLab2", "as laid out", "describe.fnt").at(210.0f, 0.0f);
}

// One daily goal (400 x 90 under "Bg_Image"): bar and progress, the prize and its amount, the texts and the
// button (at (340, 45)) with its caption.
void addDailyItemWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure1.png";
    engine::LayoutNodeBuilder item = layout.image("Bg_Image").size(400.0f, 90.0f);
    item.loadingBar("Process").at(150.0f, 20.0f).size(200.0f, 16.0f).percent(50.0f);
    item.atlas("ProcessLab", "0/0", digits, 20, 28, "/").at(150.0f, 20.0f);
    item.image("Prize_Image").at(30.0f, 45.0f).size(40.0f, 40.0f);
    item.atlas("Num_Label", "0", digits, 20, 28).at(30.0f, 15.0f);
    item.label("title", "as laid out", "title.fnt").at(150.0f, 70.0f);
    item.label("des", "as laid out", "describe.fnt").at(150.0f, 45.0f);
    addLabelledButton(item, "Rec_Button", "Rec_FontLabel", 340.0f, 45.0f, 100.0f, 50.0f);
}

// The sprint challenge: its close button, the kind's icon and text, the countdown, the bar and progress,
// the three chests in a row with their targets and marks, and the main button with its caption.
void addSprintWidgets(engine::LayoutBuilder& layout) {
    const char* const digits = "Number/figure1.png";
    layout.button("CloseBtn").at(570.0f, 370.0f).size(50.0f, 50.0f);
    layout.image("Icon").at(60.0f, 330.0f).size(50.0f, 50.0f);
    layout.label("Describe_Label", "as laid out", "describe.fnt").at(250.0f, 330.0f);
    layout.atlas("TimeLab", "00:00:00", digits, 20, 28).at(450.0f, 330.0f);
    layout.loadingBar("Process").at(300.0f, 260.0f).size(400.0f, 20.0f).percent(50.0f);
    layout.label("ProcessLab", "0/0", "describe.fnt").at(300.0f, 260.0f);
    for (int tier = 1; tier <= 3; ++tier) {
        const std::string n = std::to_string(tier);
        const float x = 150.0f + 150.0f * static_cast<float>(tier - 1);
        layout.button("PrizeButton" + n).at(x, 180.0f).size(80.0f, 80.0f);
        layout.label("Target" + n, "0", "describe.fnt").at(x, 120.0f);
        layout.image("Finish_Image" + n).at(x + 30.0f, 160.0f).size(20.0f, 20.0f).visible(false);
    }
    addLabelledButton(layout, "Ok_Button", "Ok_Label", 300.0f, 50.0f, 160.0f, 60.0f);
}

// The widgets that views with code of their own look up.
void addWidgets(engine::LayoutBuilder& layout) {
    if (layout.key() == "TargetPrompt/TargetPrompt.csb") {
        layout.label("Title_Label", "", "title.fnt");
        layout.label("Descri_Label", "", "describe.fnt");
        layout.image("TargetIcon_Image");
        layout.atlas("TargetNum_Label", "0", "Number/figure1.png", 30, 40);
    } else if (layout.key() == "ThanksTargetPrompt/ThanksTargetPrompt.csb") {
        layout.label("Title_Label", "as laid out", "title.fnt");
        layout.label("Descri_Label", "as laid out", "describe.fnt");
    } else if (layout.key() == "TipPrompt/TipPrompt.csb") {
        layout.label("Decri_Label", "as laid out", "describe.fnt");
    } else if (layout.key() == "SettlementView/SettlementView.csb") {
        addSettlementWidgets(layout, false);
    } else if (layout.key() == "SettlementView/SettlementView_Ad.csb") {
        addSettlementWidgets(layout, true);
    } else if (layout.key() == "UpGradePrompt/UpGradePrompt.csb") {
        addLevelUpWidgets(layout);
    } else if (layout.key() == "UnLockShop/UnLockShop.csb") {
        addUnlockShopWidgets(layout);
    } else if (layout.key() == "CommonPrizeView/CommonPrizeView.csb") {
        addCommonPrizeWidgets(layout);
    } else if (layout.key() == "UpGradePrompt/HornLayer.csb") {
        addHornWidgets(layout);
    } else if (layout.key() == "SettlementView/PrizeBoxView.csb") {
        addPrizeBoxWidgets(layout);
    } else if (layout.key() == "OneArmBandit/OneArmBandit.csb") {
        addLotteryWidgets(layout);
    } else if (layout.key() == "OneArmBandit/PrizeView.csb") {
        addLotteryPrizeWidgets(layout, false);
    } else if (layout.key() == "DouPrizeView/DouPrizeView.csb") {
        addLotteryPrizeWidgets(layout, true);
    } else if (layout.key() == "OneArmBandit/PrizeDescribe.csb") {
        addPrizeDescribeWidgets(layout);
    } else if (layout.key() == "SettlementView/ShowInterstitialPrompt.csb") {
        addVideoPromptWidgets(layout, true);
    } else if (layout.key() == "VideoView/VideoView.csb") {
        addVideoPromptWidgets(layout, false);
    } else if (layout.key() == "ChargeShop/ChargeShopView.csb") {
        addChargeShopWidgets(layout);
    } else if (layout.key() == "GoChargeShopPrompt/GoChargeShopPrompt.csb") {
        addMoneyPromptWidgets(layout);
    } else if (layout.key() == "FailRechargePack/FailRechargePack1.csb" ||
               layout.key() == "FailRechargePack/FailRechargePack2.csb") {
        addFailPackWidgets(layout, layout.key() == "FailRechargePack/FailRechargePack1.csb");
    } else if (layout.key() == "FirstRechargePack/FirstRechargePack.csb") {
        addFirstPackWidgets(layout);
    } else if (layout.key() == "DailyRechargePack/DailyRechargePack.csb") {
        addDailyPackWidgets(layout);
    } else if (layout.key() == "PreferentialRechargePack/PreferentialRechargePack.csb") {
        addDiscountPackWidgets(layout);
    } else if (layout.key() == "OneYuan/OneYuan.csb") {
        addOneYuanWidgets(layout);
    } else if (layout.key() == "PigView/PigView.csb") {
        addPigWidgets(layout);
    } else if (layout.key() == "PigDesView/PigDesView.csb") {
        addPigDescriptionWidgets(layout);
    } else if (layout.key() == "SignView/SignView.csb") {
        addSignWidgets(layout);
    } else if (layout.key() == "NYSignView/NYSignView.csb") {
        addNewYearSignWidgets(layout);
    } else if (layout.key() == "NewYear/NYOpenPrizeView.csb") {
        addRedPacketWidgets(layout);
    } else if (layout.key() == "NewYear/NYPrizeView.csb") {
        addPacketPrizeWidgets(layout, true);
    } else if (layout.key() == "NewYear/NYActivityPrizeView.csb") {
        addPacketPrizeWidgets(layout, false);
    } else if (layout.key() == "NewYear/NYActivityPrompt.csb") {
        addNewYearOfferWidgets(layout);
    } else if (layout.key() == "NYPrizePrompt/NYPrizePrompt.csb") {
        addFoundPacketWidgets(layout);
    } else if (layout.key() == "NewYear/NYDescribe.csb") {
        addPacketPrizeListWidgets(layout);
    } else if (layout.key() == "NewYear/NYGameDescribe.csb") {
        addNewYearRulesWidgets(layout);
    } else if (layout.key() == "Achieve/AchieveView.csb") {
        addAchieveWidgets(layout);
    } else if (layout.key() == "Achieve/AchieveItem.csb") {
        addAchieveItemWidgets(layout);
    } else if (layout.key() == "DailyTask/DailyTask.csb") {
        addDailyTaskWidgets(layout);
    } else if (layout.key() == "DailyTask/TaskItem.csb") {
        addTaskItemWidgets(layout);
    } else if (layout.key() == "DailyTask/DailyPrizeView.csb") {
        addDailyPrizeWidgets(layout);
    } else if (layout.key() == "ChristmasPrizeView/ChristmasPrizeView.csb") {
        layout.node("Animation_Node").at(300.0f, 220.0f);
        layout.particle("Show_Particle").at(300.0f, 220.0f).active(false);
        engine::LayoutNodeBuilder diamonds = layout.node("Daimond_Node").at(300.0f, 220.0f);
        diamonds.image("Diamond_Image").size(60.0f, 60.0f);
        diamonds.atlas("DiamondNum_Label", "+0", "Number/figure5.png", 22, 25, "+").at(0.0f, -60.0f);
    } else if (layout.key() == "Recipes/RecipesView.csb") {
        addRecipesWidgets(layout, 9);
    } else if (layout.key() == "CommonActivity/CommonActivity.csb") {
        addCommonActivityWidgets(layout);
    } else if (layout.key() == "CommonActivity/DailItem.csb") {
        addDailyItemWidgets(layout);
    } else if (layout.key() == "CommonActivity/SprintView.csb") {
        addSprintWidgets(layout);
    }
    // Stand-ins that close by their own button.
    for (const char* closable :
         {"ChargeShop/ChargeShopView.csb", "FailRechargePack/FailRechargePack1.csb",
          "FailRechargePack/FailRechargePack2.csb", "FirstRechargePack/FirstRechargePack.csb",
          "DailyRechargePack/DailyRechargePack.csb", "PreferentialRechargePack/PreferentialRechargePack.csb",
          "OneYuan/OneYuan.csb", "PigView/PigView.csb", "Recipes/RecipesView.csb"}) {
        if (layout.key() == closable) layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    }
    addDialogWidgets(layout);
    addEventViewWidgets(layout);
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

void addRecipesWidgets(engine::LayoutBuilder& layout, int items) {
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 380.0f);
    engine::LayoutNodeBuilder list =
        layout.listView("Recipes_ListView").at(10.0f, 10.0f).size(520.0f, 340.0f);
    for (int k = 1; k <= items; ++k) {
        engine::LayoutNodeBuilder item = list.panel("Recipe_Item" + std::to_string(k)).size(500.0f, 60.0f);
        item.image("Product_Image").at(30.0f, 30.0f).size(50.0f, 40.0f);
        item.label("Title_Label", "as laid out", "describe.fnt").at(30.0f, 5.0f);
        for (int i = 1; i <= 5; ++i)
            item.image("Material_Image" + std::to_string(i)).at(80.0f + 70.0f * i, 30.0f).size(40.0f, 40.0f);
        for (int n = 1; n <= 4; ++n)
            item.image("Add_Image" + std::to_string(n)).at(115.0f + 70.0f * n, 30.0f).size(20.0f, 20.0f);
    }
}

}  // namespace testing_support
