/*
 * Builds the layouts, skeletons, particles and sprite sheets of the sample asset tree and checks
 * that they hold the nodes the game looks up, by name, by type and often by parent. A test usually
 * adds search paths, builds a root with LayoutLoader::createNode, finds nodes with
 * UiManager::GetChildByName and casts them; some tests open a whole view through
 * UiManager::createUi and read the log instead. SampleLayoutsTest starts with the single search
 * path "res", while SampleSheetsTest takes the app's own list and empties the sprite-frame cache
 * before each build. Search paths and sprite frames live in shared singletons, so the order of
 * these calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "app/AppDelegate.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"
#include "mainmap/CircleShop.h"
#include "menu/ShopMenu.h"
#include "menu/UnLockShop.h"
#include "meta/LotteryPrize.h"
#include "screens/MaterialKind.h"
#include "state/GlobalData.h"
#include "support/EngineTest.h"
#include "support/GameStart.h"
#include "support/TempDir.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// The sample asset tree, found as the game finds it.
class SampleLayoutsTest : public testing_support::EngineTest {
protected:
    // The base fixture is set up first, then the asset root, then the search path below it.
    // SW_TEST_ASSETS has to be defined by the build as the tree's folder. With "res" as the path,
    // a key such as "SetView/SetView.csb" is found below that folder, and tests that use shorter
    // keys add their own paths on top.
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils* files = FileUtils::getInstance();
        files->setAssetRoot(SW_TEST_ASSETS);
        files->addSearchPath("res");
    }
};

// True only when a node of that name is found and is a T or derived from it: dynamic_cast gives
// null both for a null pointer and for another type, so a missing node and one of the wrong class
// look the same in a failure. GetChildByName hands back a single node, so only that one is tested
// even if the name occurs again. With Node as T the test is for presence alone.
template <typename T>
bool has(Node* root, const std::string& name) {
    return dynamic_cast<T*>(UiManager::GetChildByName(root, name)) != nullptr;
}

// A pourer's cup skeleton of each level (name + "1" to "3") has a box and the pour cycle's three animations.
void expectCupSkeletons(const std::string& name) {
    // The level number is appended straight to the name, so "milktea/naichabei" gives
    // "milktea/naichabei1" to "milktea/naichabei3", each with a ".json" and an ".atlas" of the
    // same stem. A folder with a closing slash works too: "cola/" gives "cola/1".
    for (int level = 1; level <= 3; ++level) {
        const std::string file = name + std::to_string(level);
        SCOPED_TRACE(file);
        SkeletonAnimation* cup = SkeletonAnimation::createWithJsonFile(file + ".json", file + ".atlas");
        // The assertion leaves this helper, not the test that called it: the remaining levels of
        // this cup are skipped, while the caller goes on with its next check.
        ASSERT_NE(cup, nullptr);
        // A duration above zero shows more than the presence of the name: the animation also has
        // to contain time to play. The width below likewise requires that the skeleton has
        // something with an extent.
        for (const char* animation : {"play", "daiji", "play1"})
            EXPECT_GT(cup->getAnimationDuration(animation), 0.0f);
        EXPECT_GT(cup->getSkeletonBounds().size.width, 0.0f);
    }
}

// One table drives the check for all simple views: each row is built once, its widgets are
// searched from the root, and its animation is looked up in the timeline of the same key. The
// blocks after the loop cover what a row cannot express, such as a required parent, a second
// animation, or effects and skeletons that are not part of a layout.
TEST_F(SampleLayoutsTest, TheViewsAndTipsHoldTheWidgetsTheirCodeLooksUp) {
    struct Named {
        const char* name;
        // Each kind stands for one widget class, matched in the switch further down: BMFont is a
        // TextBMFont, Atlas a TextAtlas, Image an ImageView, Bar a LoadingBar, List a ListView and
        // Field a TextField. The enumerators sit inside the struct, so they do not hide the engine
        // classes of the same names in the rest of the test.
        enum Kind {
            BMFont,
            Atlas,
            Image,
            Panel,
            Particle,
            Node,
            Button,
            Slider,
            Text,
            Bar,
            List,
            Field
        } kind;
    };
    // A row may have no widgets at all and only an animation, as "Guide/GuideClick.csb" does with
    // "Clicked"; then the root and the timeline are what is tested. The animation pointer is read
    // without a null check, so each row has to give a string.
    struct LayoutCase {
        const char* key;
        std::vector<Named> widgets;
        const char* animation;  // empty: none needed
    };
    // The kind belongs to the single name, not to a naming scheme: in the activity view "title1"
    // is a Text while "title2" is a TextBMFont. A name listed as Node, such as "Chapter_ListView",
    // accepts a widget of any class. All names are searched from the root, so a row says nothing
    // about where in the tree a widget hangs.
    const LayoutCase cases[] = {
        {"TipPrompt/TipPrompt.csb", {{"Decri_Label", Named::BMFont}}, ""},
        {"Evaluate/Evaluate.csb",
         {{"Close_Button", Named::Button},
          {"Descri_Label", Named::BMFont},
          {"DiamondNum_Label", Named::Atlas},
          {"Evaluate_Button", Named::Button},
          {"UpGrate_Label", Named::BMFont}},
         ""},
        {"ExitPrompt/ExitPrompt.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Cancel_Button", Named::Button},
          {"Cancel_Label", Named::BMFont},
          {"Confirm_Button", Named::Button},
          {"Confirm_Label", Named::BMFont}},
         ""},
        {"AboutUs/AboutUs.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Email_Label", Named::BMFont},
          {"EmailNum_Label", Named::BMFont},
          {"Phone_Label", Named::BMFont},
          {"PhoneNum_Label", Named::BMFont},
          {"Official_Label", Named::BMFont},
          {"OfficialNum_Label", Named::BMFont},
          {"Close_Button", Named::Button}},
         ""},
        {"ThanksGiving/ThanksGamePrompt.csb",
         {{"Close_Button", Named::Button},
          {"Title_Label", Named::BMFont},
          {"Describe_Label", Named::BMFont},
          {"MainScene_Button", Named::Button},
          {"Start_Button", Named::Button},
          {"Start_Image", Named::Image},
          {"ThanksBg_Image", Named::Image},
          {"ThanksNum_Label", Named::Atlas}},
         ""},
        {"Christmas/ChmGamePrompt.csb",
         {{"Close_Button", Named::Button},
          {"Title_Label", Named::BMFont},
          {"Describe_Label", Named::BMFont},
          {"Start_Button", Named::Button},
          {"Start_Image", Named::Image},
          {"ChmBg_Image", Named::Image},
          {"ChmNum_Label", Named::Atlas}},
         ""},
        {"ChmPauseView/ChmPauseView.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Close_Button", Named::Button},
          {"Effect_Button", Named::Button},
          {"Effect_Image", Named::Image},
          {"Effect_Slider", Named::Slider},
          {"Music_Button", Named::Button},
          {"Music_Image", Named::Image},
          {"Music_Slider", Named::Slider},
          {"MainScene_Button", Named::Button},
          {"Replay_Button", Named::Button},
          {"Replay_Image", Named::Image},
          {"ThanksBg_Image", Named::Image},
          {"ThanksNum_Label", Named::Atlas},
          {"Resume_Button", Named::Button}},
         ""},
        {"ChmSettlementView/ChmSettlementView.csb",
         {{"ColourBar_Image", Named::Image},  {"Star_Image1", Named::Image},
          {"Star_Image2", Named::Image},      {"Star_Image3", Named::Image},
          {"Chapter_Label", Named::BMFont},   {"Home_Button", Named::Button},
          {"Replay_Button", Named::Button},   {"Replay_Image", Named::Image},
          {"ThanksBg_Image", Named::Image},   {"ThanksNum_Label", Named::Atlas},
          {"Video_Button", Named::Button},    {"Video_Image", Named::Image},
          {"VideoNum_Label", Named::Atlas},   {"PrizeBg_Image3", Named::Image},
          {"PrizeIcon_Image3", Named::Image}, {"Prize_Label4", Named::BMFont},
          {"PrizeNum_Label4", Named::Atlas},  {"TipBg_Image", Named::Image},
          {"TipNum_Label", Named::Atlas},     {"Bottom_Particle", Named::Particle}},
         "tip"},
        {"ChmSettlementView/ChmSettlementView_Ad.csb",
         {{"ColourBar_Image", Named::Image},
          {"Star_Image3", Named::Image},
          {"Chapter_Label", Named::BMFont},
          {"ChaperNum_Label", Named::Atlas},
          {"Home_Button", Named::Button},
          {"Replay_Button", Named::Button},
          {"ThanksNum_Label", Named::Atlas},
          {"Video_Button", Named::Button},
          {"Prize_Panel4", Named::Panel},
          {"Prize_Label4", Named::BMFont},
          {"PrizeNum_Label4", Named::Atlas},
          {"TipBg_Image", Named::Image},
          {"TipNum_Label", Named::Atlas},
          {"Bottom_Particle", Named::Particle},
          {"Ad_Panel", Named::Panel}},
         "tip"},
        {"ThanksGiving/ThanksCornPrompt.csb",
         {{"Close_Button", Named::Button},
          {"Title_Label", Named::BMFont},
          {"Describe_Label", Named::BMFont},
          {"MainScene_Button", Named::Button},
          {"Start_Button", Named::Button},
          {"Start_Image", Named::Image},
          {"CornBg_Image", Named::Image},
          {"CornNum_Label", Named::Atlas}},
         ""},
        {"ThanksPauseView/ThanksPauseView.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Close_Button", Named::Button},
          {"Effect_Button", Named::Button},
          {"Effect_Image", Named::Image},
          {"Effect_Slider", Named::Slider},
          {"Music_Button", Named::Button},
          {"Music_Image", Named::Image},
          {"Music_Slider", Named::Slider},
          {"MainScene_Button", Named::Button},
          {"Replay_Button", Named::Button},
          {"Replay_Image", Named::Image},
          {"ThanksBg_Image", Named::Image},
          {"ThanksNum_Label", Named::Atlas},
          {"Corn_Button", Named::Button},
          {"Corn_Image", Named::Image},
          {"CornBg_Image", Named::Image},
          {"CornNum_Label", Named::Atlas},
          {"Resume_Button", Named::Button}},
         ""},
        {"CornPauseView/CornPauseView.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Close_Button", Named::Button},
          {"Effect_Button", Named::Button},
          {"Effect_Image", Named::Image},
          {"Effect_Slider", Named::Slider},
          {"Music_Button", Named::Button},
          {"Music_Image", Named::Image},
          {"Music_Slider", Named::Slider},
          {"MainScene_Button", Named::Button},
          {"Replay_Button", Named::Button},
          {"Replay_Image", Named::Image},
          {"CornBg_Image", Named::Image},
          {"CornNum_Label", Named::Atlas},
          {"ThanksGame_Button", Named::Button},
          {"ThanksGame_Image", Named::Image},
          {"ThanksBg_Image", Named::Image},
          {"ThanksNum_Label", Named::Atlas},
          {"Resume_Button", Named::Button}},
         ""},
        {"GameScene/Scene/CornScene/CornScene.csb",
         {{"Pause_Button", Named::Button},
          {"FinishParticle_1", Named::Particle},
          {"FinishParticle_2", Named::Particle},
          {"FinishParticle_3", Named::Particle},
          {"FinishParticle_4", Named::Particle},
          {"FinishParticle_5", Named::Particle},
          {"FinishParticle_6", Named::Particle},
          {"LoadingBg_Image", Named::Image},
          {"LoadingBar", Named::Bar},
          {"Cur_Label", Named::Atlas},
          {"Diamond_Particle", Named::Particle},
          {"Corn_Node", Named::Node},
          {"CornModel", Named::Node},
          {"Panel1", Named::Node},
          {"Panel2", Named::Node},
          {"Panel3", Named::Node},
          {"Panel4", Named::Node}},
         ""},
        {"ThanksGiving/ThanksActivityPrompt.csb",
         {{"Close_Button", Named::Button},
          {"Title_Image", Named::Image},
          {"ItemBg_Image1", Named::Image},
          {"ItemBg_Image2", Named::Image},
          {"ItemBg_Image3", Named::Image},
          {"Show_Image1", Named::Image},
          {"Num_Label1", Named::Atlas},
          {"Diamond_Image1", Named::Image},
          {"Show_Image2", Named::Image},
          {"Num_Label2", Named::Atlas},
          {"Diamond_Image2", Named::Image},
          {"Give_Image", Named::Image},
          {"Num_Label", Named::Atlas},
          {"Recharge_Button", Named::Button},
          {"Dollar_Image", Named::Image},
          {"DollarNum_Label", Named::Atlas}},
         ""},
        {"SetView/SetView.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Effect_Button", Named::Button},
          {"Effect_Image", Named::Image},
          {"Effect_Slider", Named::Slider},
          {"Music_Button", Named::Button},
          {"Music_Image", Named::Image},
          {"Music_Slider", Named::Slider},
          {"About_Button", Named::Button},
          {"About_Label", Named::BMFont},
          {"Exchange_Button", Named::Button},
          {"Exchange_Label", Named::BMFont},
          {"Close_Button", Named::Button}},
         ""},
        {"ExchangeCenter/ExchangeCenter.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Input_TextField", Named::Field},
          {"Exchange_Button", Named::Button},
          {"Exchange_Label", Named::BMFont},
          {"PromptBg_Image", Named::Image},
          {"Decscribe_Label1", Named::BMFont},
          {"Decscribe_Label2", Named::BMFont},
          {"Decscribe_Label3", Named::BMFont},
          {"Decscribe_Label4", Named::BMFont},
          {"Copy_Button", Named::Button},
          {"Copy_Label", Named::BMFont},
          {"Close_Button", Named::Button}},
         ""},
        {"RealNamePrize/RealNamePrize.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Des", Named::BMFont},
          {"Num1", Named::BMFont},
          {"Num2", Named::BMFont},
          {"Close_Button", Named::Button},
          {"Charge_Button", Named::Button},
          {"Charge_Label", Named::BMFont}},
         ""},
        {"RealNameTip/RealNameTip.csb",
         {{"Title_FontLabel", Named::BMFont}, {"Des", Named::BMFont}, {"Close_Button", Named::Button}},
         ""},
        {"TargetPrompt/TargetPrompt.csb",
         {{"Title_Label", Named::BMFont},
          {"Descri_Label", Named::BMFont},
          {"TargetIcon_Image", Named::Image},
          {"TargetNum_Label", Named::Atlas}},
         ""},
        {"CommonPrizeView/CommonPrizeView.csb",
         {{"Prize_Image", Named::Image}, {"Num_Label", Named::Atlas}, {"Clicked_Panel", Named::Panel}},
         "Rotate"},
        {"SettlementView/PrizeBoxView.csb",
         {{"Prize_Image", Named::Image},
          {"Des_Label", Named::BMFont},
          {"Video_Button", Named::Button},
          {"DouRec_Label", Named::BMFont},
          {"Charge_Button", Named::Button},
          {"NorRec_Label", Named::BMFont},
          {"NumBg_Image", Named::Image},
          {"Num_Label", Named::Atlas}},
         "Rotate"},
        {"OneArmBandit/PrizeView.csb",
         {{"Prize_Image", Named::Image}, {"Num_Label", Named::Atlas}, {"Clicked_Panel", Named::Panel}},
         "Rotate"},
        {"NewYear/NYPrizeView.csb",
         {{"Prize_Image", Named::Image},
          {"Icon_Image", Named::Image},
          {"Num_Label", Named::Atlas},
          {"Clicked_Panel", Named::Panel}},
         "Rotate"},
        {"NewYear/NYActivityPrizeView.csb",
         {{"Prize_Image", Named::Image}, {"Num_Label", Named::Atlas}, {"Clicked_Panel", Named::Panel}},
         "Rotate"},
        {"NYPrizePrompt/NYPrizePrompt.csb",
         {{"RedPackage_Image1", Named::Image},
          {"RedPackage_Image2", Named::Image},
          {"Num_Label1", Named::Atlas},
          {"Num_Label2", Named::Atlas}},
         ""},
        {"NewYear/NYGameDescribe.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Time_FontLabel", Named::BMFont},
          {"Describe_FontLabel", Named::BMFont},
          {"Close_Button", Named::Button}},
         ""},
        {"DouPrizeView/DouPrizeView.csb",
         {{"Prize_Image", Named::Image},
          {"Num_Label", Named::Atlas},
          {"Video_Button", Named::Button},
          {"DouRec_Label", Named::BMFont},
          {"Charge_Button", Named::Button},
          {"NorRec_Label", Named::BMFont},
          {"DoubleParticle", Named::Particle}},
         "Rotate"},
        {"OneArmBandit/PrizeDescribe.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Close_Button", Named::Button},
          {"Describe_ScrollView", Named::Panel}},
         ""},
        {"SettlementView/ShowInterstitialPrompt.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Cancel_Button", Named::Button},
          {"Cancel_Label", Named::BMFont},
          {"Confirm_Button", Named::Button},
          {"Confirm_Label", Named::BMFont}},
         ""},
        {"VideoView/VideoView.csb",
         {{"Title_Label", Named::BMFont},
          {"Watch_Button", Named::Button},
          {"Watch_FontLabel", Named::BMFont}},
         ""},
        {"SettlementView/AddRewardTip.csb",
         {{"Num_Label", Named::Atlas}, {"Icon_Image", Named::Image}},
         "tip"},
        {"SettlementView/AddRewardTipMulti.csb",
         {{"Num_Label1", Named::Atlas},
          {"Num_Label2", Named::Atlas},
          {"Icon_Image", Named::Image},
          {"Diamond_Image", Named::Image}},
         "tip"},
        {"PauseView/PauseView.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Effect_Button", Named::Button},
          {"Effect_Image", Named::Image},
          {"Effect_Slider", Named::Slider},
          {"Music_Button", Named::Button},
          {"Music_Image", Named::Image},
          {"Music_Slider", Named::Slider},
          {"MainScene_Button", Named::Button},
          {"Resume_Button", Named::Button},
          {"Replay_Button", Named::Button},
          {"Close_Button", Named::Button}},
         ""},
        {"PauseView/PauseView_Ad.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Ad_Panel", Named::Panel},
          {"Ad_Image", Named::Image},
          {"Adlogo_Image", Named::Image},
          {"Title_Text", Named::Text},
          {"Describe_Text", Named::Text},
          {"Ad_FontLabel", Named::BMFont},
          {"MainScene_Button", Named::Button},
          {"Resume_Button", Named::Button},
          {"Replay_Button", Named::Button},
          {"Close_Button", Named::Button}},
         ""},
        {"Guide/Guide.csb",
         {{"Person_Image", Named::Image}, {"Dialogue_Label", Named::BMFont}, {"Next_Label", Named::BMFont}},
         ""},
        {"Guide/GuideClick.csb", {}, "Clicked"},
        {"Achieve/AchieveView.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Close_Button", Named::Button},
          {"Ad_Panel", Named::Panel},
          {"Ad_Button", Named::Button},
          {"Ad_Image", Named::Image},
          {"Title_Text", Named::Text},
          {"Describe_Text", Named::Text},
          {"TableList_Panel", Named::Panel}},
         ""},
        {"Achieve/AchieveItem.csb",
         {{"Bg_Image", Named::Image},
          {"Finish_Image", Named::Image},
          {"Title_Label", Named::BMFont},
          {"Describe_Label", Named::BMFont},
          {"Process_Panel", Named::Panel},
          {"Icon_Image", Named::Image},
          {"Num_Label1", Named::Atlas},
          {"Num_Label2", Named::Atlas},
          {"ProcessBg_Image", Named::Image},
          {"Process_Label", Named::Atlas},
          {"Process_LoadingBar", Named::Bar},
          {"Rec_Button", Named::Button},
          {"Rec_FontLabel", Named::BMFont}},
         ""},
        {"DailyTask/DailyTask.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Close_Button", Named::Button},
          {"TimeBg_Image", Named::Image},
          {"TimeDes_Label", Named::BMFont},
          {"UpdateTime_Label", Named::Atlas},
          {"DurDec_Label", Named::BMFont},
          {"PrizeBg_Image", Named::Image},
          {"Prize_Image1", Named::Image},
          {"Prize_Image2", Named::Image},
          {"Num_Label1", Named::Atlas},
          {"Num_Label2", Named::Atlas},
          {"Finish_Image1", Named::Image},
          {"Finish_Image2", Named::Image},
          {"RecDec_Label", Named::BMFont},
          {"Rec_Button", Named::Button},
          {"Rec_FontLabel", Named::BMFont},
          {"Task_ListView", Named::List}},
         ""},
        {"DailyTask/TaskItem.csb",
         {{"Item_Panel", Named::Panel},
          {"Prize_Image", Named::Image},
          {"Num_Label", Named::Atlas},
          {"PrizeDes_Label", Named::BMFont},
          {"Title_Label", Named::BMFont},
          {"Describe_Label", Named::BMFont},
          {"Rec_Button", Named::Button},
          {"Rec_FontLabel", Named::BMFont},
          {"Finish_Image", Named::Image},
          {"Process_Label", Named::Atlas}},
         ""},
        {"DailyTask/DailyPrizeView.csb",
         {{"Bg_Image", Named::Image},
          {"Prize_Image", Named::Image},
          {"Num_Label", Named::Atlas},
          {"Clicked_Panel", Named::Panel}},
         "Rotate"},
        {"ChristmasPrizeView/ChristmasPrizeView.csb",
         {{"Animation_Node", Named::Node},
          {"Show_Particle", Named::Particle},
          {"Daimond_Node", Named::Node},
          {"Diamond_Image", Named::Image},
          {"DiamondNum_Label", Named::Atlas}},
         ""},
        {"ChristmasMan/ChristmasMan.csb",
         {{"Role_Node", Named::Node},
          {"Clock_Node", Named::Node},
          {"Process_Node", Named::Node},
          {"DemandBg_Image", Named::Image},
          {"Food_Panel", Named::Node}},
         "popout"},
        {"Recipes/RecipesView.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Close_Button", Named::Button},
          {"Recipes_ListView", Named::List}},
         ""},
        {"CommonActivity/CommonActivity.csb",
         {{"Close_Button", Named::Button},
          {"TitleLabel", Named::BMFont},
          {"Item_Button1", Named::Button},
          {"Item_Button2", Named::Button},
          {"SwitchDesLab1", Named::BMFont},
          {"SwitchDesLab2", Named::BMFont},
          {"SwitchArrow_Image1", Named::Image},
          {"SwitchArrow_Image2", Named::Image},
          {"Scroll_Panel1", Named::Panel},
          {"ListView", Named::List},
          {"Scroll_Panel2", Named::Panel},
          {"LeftBgImage1", Named::Image},
          {"LeftTime1", Named::BMFont},
          {"LeftFinish1", Named::Image},
          {"LeftProcess1", Named::Bar},
          {"LeftPrizeIcon1", Named::Image},
          {"LeftBgImage2", Named::Image},
          {"Bg_Image1", Named::Image},
          {"title1", Named::Text},
          {"des1", Named::BMFont},
          {"Process1", Named::Bar},
          {"ProcessLab1", Named::Atlas},
          {"Prize_Image1", Named::Image},
          {"Rec_Button1", Named::Button},
          {"RecLab1", Named::BMFont},
          {"Bg_Image2", Named::Image},
          {"title2", Named::BMFont},
          {"des2", Named::BMFont},
          {"LeftTime2", Named::Atlas},
          {"Process2", Named::Bar},
          {"ProcessLab2", Named::Atlas},
          {"Prize2_1", Named::Image},
          {"Prize2_2", Named::Image},
          {"Prize2_3", Named::Image},
          {"Finish_Image2_1", Named::Image},
          {"Finish_Image2_2", Named::Image},
          {"Finish_Image2_3", Named::Image},
          {"Rec_Button2", Named::Button},
          {"RecLab2", Named::BMFont},
          {"DesLab2", Named::BMFont}},
         ""},
        {"CommonActivity/DailItem.csb",
         {{"Bg_Image", Named::Image},
          {"Process", Named::Bar},
          {"ProcessLab", Named::Atlas},
          {"Prize_Image", Named::Image},
          {"Num_Label", Named::Atlas},
          {"title", Named::BMFont},
          {"des", Named::BMFont},
          {"Rec_Button", Named::Button},
          {"Rec_FontLabel", Named::BMFont}},
         ""},
        {"CommonActivity/SprintView.csb",
         {{"CloseBtn", Named::Button},
          {"Icon", Named::Image},
          {"Describe_Label", Named::BMFont},
          {"TimeLab", Named::Atlas},
          {"Process", Named::Bar},
          {"ProcessLab", Named::BMFont},
          {"PrizeButton1", Named::Button},
          {"PrizeButton2", Named::Button},
          {"PrizeButton3", Named::Button},
          {"Target1", Named::BMFont},
          {"Target2", Named::BMFont},
          {"Target3", Named::BMFont},
          {"Finish_Image1", Named::Image},
          {"Finish_Image2", Named::Image},
          {"Finish_Image3", Named::Image},
          {"Ok_Button", Named::Button},
          {"Ok_Label", Named::BMFont}},
         ""},
        {"ChargeShop/ChargeShopView.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Close_Button", Named::Button},
          {"Gold_Button", Named::Button},
          {"Diamond_Button", Named::Button},
          {"Arrow_Image", Named::Image},
          {"Goods_Panel", Named::Panel},
          {"Num_Label7", Named::Atlas},
          {"Goods_Image", Named::Image},
          {"HotBg_Image", Named::Image},
          {"Hot_Image", Named::Image},
          {"Popular_Image", Named::Image},
          {"Charge_Button", Named::Button},
          {"DollarNum_Label", Named::Atlas},
          {"Descri_Label", Named::BMFont},
          {"LimitTime_Label", Named::Atlas},
          {"Extern_Label", Named::BMFont},
          {"Percent_AtlasLabel", Named::Atlas}},
         ""},
        {"GoChargeShopPrompt/GoChargeShopPrompt.csb",
         {{"HotBg_Image", Named::Image},
          {"Tip_FontLabel1", Named::BMFont},
          {"Tip_FontLabel2", Named::BMFont},
          {"Discount_FontLabel", Named::BMFont},
          {"Cancel_Button", Named::Button},
          {"Cancel_Label", Named::BMFont},
          {"Confirm_Button", Named::Button},
          {"Confirm_Label", Named::BMFont}},
         ""},
        {"FailRechargePack/FailRechargePack1.csb",
         {{"Close_Button", Named::Button},
          {"Give_Image", Named::Image},
          {"Diamond_Image1", Named::Image},
          {"Diamond_Image2", Named::Image},
          {"Num_Label1", Named::Atlas},
          {"Num_Label2", Named::Atlas},
          {"Recharge_Button", Named::Button},
          {"Dollar_Image", Named::Image},
          {"DollarNum_Label", Named::Atlas}},
         ""},
        {"FailRechargePack/FailRechargePack2.csb",
         {{"Close_Button", Named::Button},
          {"Num_Image1", Named::Image},
          {"Num_Image2", Named::Image},
          {"Show_Image", Named::Image},
          {"Diamond_Image", Named::Image},
          {"Num_Label", Named::Atlas},
          {"Price_Label", Named::BMFont},
          {"Recharge_Button", Named::Button},
          {"Dollar_Image", Named::Image},
          {"DollarNum_Label", Named::Atlas}},
         ""},
        {"FirstRechargePack/FirstRechargePack.csb",
         {{"Close_Button", Named::Button},
          {"Title_Image", Named::Image},
          {"Des_Image", Named::Image},
          {"Give_Image", Named::Image},
          {"Num_Label1", Named::Atlas},
          {"Num_Label2", Named::Atlas},
          {"Recharge_Button", Named::Button},
          {"Recharge_Label", Named::BMFont}},
         ""},
        {"OneYuan/OneYuan.csb",
         {{"Close_Button", Named::Button},
          {"Charge_Button", Named::Button},
          {"GoldNum", Named::Atlas},
          {"DiamondNum", Named::Atlas}},
         ""},
        {"DailyRechargePack/DailyRechargePack.csb",
         {{"Close_Button", Named::Button},
          {"Num_Image1", Named::Image},
          {"Num_Image2", Named::Image},
          {"Time_Label", Named::Atlas},
          {"Show_Image", Named::Image},
          {"Diamond_Image", Named::Image},
          {"Num_Label", Named::Atlas},
          {"Limit_Label", Named::BMFont},
          {"Price_Label", Named::BMFont},
          {"Recharge_Button", Named::Button},
          {"Dollar_Image", Named::Image},
          {"DollarNum_Label", Named::Atlas}},
         ""},
        {"PreferentialRechargePack/PreferentialRechargePack.csb",
         {{"Close_Button", Named::Button}, {"Title_Image", Named::Image},
          {"ItemBg_Image1", Named::Image}, {"ItemBg_Image2", Named::Image},
          {"ItemBg_Image3", Named::Image}, {"Num_Image1", Named::Image},
          {"Num_Image2", Named::Image},    {"Time_Label", Named::Atlas},
          {"Show_Image1", Named::Image},   {"Coin_Image", Named::Image},
          {"Num_Label1", Named::Atlas},    {"Give_Image", Named::Image},
          {"Show_Image2", Named::Image},   {"Diamond_Image", Named::Image},
          {"Num_Label2", Named::Atlas},    {"Limit_Label", Named::BMFont},
          {"Price_Label", Named::BMFont},  {"Recharge_Button", Named::Button},
          {"Dollar_Image", Named::Image},  {"DollarNum_Label", Named::Atlas}},
         ""},
        {"PigView/PigView.csb",
         {{"Close_Button", Named::Button},
          {"Title_FontLabel", Named::BMFont},
          {"FullDes", Named::BMFont},
          {"CurNum", Named::BMFont},
          {"LoseNum", Named::BMFont},
          {"Des", Named::BMFont},
          {"Charge_Label", Named::BMFont},
          {"tipbg1", Named::Image},
          {"Lose", Named::Image},
          {"FullBg", Named::Image},
          {"Charge_Button", Named::Button},
          {"Describe_Button", Named::Button}},
         ""},
        {"PigDesView/PigDesView.csb",
         {{"Title_FontLabel", Named::BMFont},
          {"Des", Named::BMFont},
          {"Ok_Button", Named::Button},
          {"Ok_Label", Named::BMFont}},
         ""},
        {"ShopMenu/ChapterMenu/ChapterList.csb", {{"Chapter_ListView", Named::Node}}, ""},
        {"ShopMenu/ChapterMenu/ChapterGroup.csb",
         {{"Group_Panel", Named::Panel},
          {"Item_Button5", Named::Button},
          {"Gift_Image", Named::Image},
          {"Collect_Image", Named::Image},
          {"StarFrame_Image", Named::Image},
          {"Star_Image3", Named::Image},
          {"Allstar_Image", Named::Image},
          {"Num_Image1", Named::Image},
          {"Num_Image2", Named::Image}},
         ""},
        {"ShopMenu/MaterialMenu/MaterialItem.csb",
         {{"Item_Button", Named::Button},
          {"Select_Image", Named::Image},
          {"Item_Label", Named::BMFont},
          {"Lock_Image", Named::Image},
          {"Hot_Image", Named::Image},
          {"LvDot_Image4", Named::Image},
          {"Dot_Image4", Named::Image}},
         ""},
        {"GameShopMenu/GameMaterialMenu.csb",
         {{"Attribute3", Named::Node},
          {"Cur_Label", Named::Atlas},
          {"Change_Label", Named::Atlas},
          {"Color_Image", Named::Image},
          {"Flag_Image", Named::Image},
          {"Attributepercent3", Named::Node},
          {"Block_Image9", Named::Image}},
         ""},
        {"MTopNavigation/TrophyBlink.csb", {}, "TrophyBlink"},
        {"MTopNavigation/GlodBlink.csb", {}, "GlodBlink"},
        {"MTopNavigation/DiamondBlink.csb", {}, "DiamondBlink"},
        {"SettlementView/SettlementView.csb",
         {{"ColourBar_Image", Named::Image},   {"Star_Image1", Named::Image},
          {"Star_Image2", Named::Image},       {"Star_Image3", Named::Image},
          {"Chapter_Label", Named::BMFont},    {"Home_Button", Named::Button},
          {"Replay_Button", Named::Button},    {"Next_Button", Named::Button},
          {"Video_Button", Named::Button},     {"Video_Image", Named::Image},
          {"VideoNum_Label", Named::Atlas},    {"PrizeBg_Image3", Named::Image},
          {"PrizeIcon_Image3", Named::Image},  {"Prize_Label1", Named::BMFont},
          {"Prize_Label2", Named::BMFont},     {"Prize_Label3", Named::BMFont},
          {"PrizeNum_Label1", Named::Atlas},   {"PrizeNum_Label2", Named::Atlas},
          {"PrizeNum_Label3", Named::Atlas},   {"PrizeNum_Label4", Named::Atlas},
          {"PrizeNum_Label5", Named::Atlas},   {"TotalGetGold_Label", Named::BMFont},
          {"UserGold_Label", Named::BMFont},   {"TipBg_Image", Named::Image},
          {"TipNum_Label", Named::Atlas},      {"PigBg_Image", Named::Image},
          {"PigDes", Named::BMFont},           {"PigNum_Label", Named::Atlas},
          {"CollectBg_Image", Named::Image},   {"CollectIcon", Named::Image},
          {"CollectDes", Named::BMFont},       {"CollectNum_Label", Named::Atlas},
          {"Bottom_Particle", Named::Particle}},
         "tip"},
        {"SettlementView/SettlementView_Ad.csb",
         {{"ColourBar_Image", Named::Image},
          {"Star_Image1", Named::Image},
          {"Star_Image2", Named::Image},
          {"Star_Image3", Named::Image},
          {"Chapter_Label", Named::BMFont},
          {"ChaperNum_Label", Named::Atlas},
          {"Home_Button", Named::Button},
          {"Replay_Button", Named::Button},
          {"Next_Button", Named::Button},
          {"Video_Button", Named::Button},
          {"Video_Image", Named::Image},
          {"VideoNum_Label", Named::Atlas},
          {"Prize_Label1", Named::BMFont},
          {"Prize_Label4", Named::BMFont},
          {"Prize_Label5", Named::BMFont},
          {"PrizeNum_Label1", Named::Atlas},
          {"PrizeNum_Label5", Named::Atlas},
          {"TipBg_Image", Named::Image},
          {"TipNum_Label", Named::Atlas},
          {"PigBg_Image", Named::Image},
          {"PigDes", Named::BMFont},
          {"PigNum_Label", Named::Atlas},
          {"CollectBg_Image", Named::Image},
          {"CollectIcon", Named::Image},
          {"CollectDes", Named::BMFont},
          {"CollectNum_Label", Named::Atlas},
          {"Bottom_Particle", Named::Particle},
          {"Ad_Panel", Named::Panel},
          {"Ad_Image", Named::Image},
          {"Adlogo_Image", Named::Image},
          {"Title_Text", Named::Text},
          {"Describe_Text", Named::Text},
          {"Ad_FontLabel", Named::BMFont}},
         "tip"},
        {"UpGradePrompt/UpGradePrompt.csb",
         {{"Title_Label", Named::BMFont},
          {"Prize_Label", Named::BMFont},
          {"PrizeBg_Image", Named::Image},
          {"Prize_Image1", Named::Image},
          {"Prize_Image2", Named::Image},
          {"PrizeNum_Label1", Named::Atlas},
          {"PrizeNum_Label2", Named::Atlas},
          {"LvNum_Label", Named::Atlas},
          {"Decri_Label", Named::BMFont},
          {"Particle_Node", Named::Node},
          {"Amassment_Particle", Named::Particle},
          {"Explode_Particle", Named::Particle}},
         ""},
        {"UnLockShop/UnLockShop.csb",
         {{"Close_Button", Named::Button},
          {"ShopPreview_Image", Named::Image},
          {"Unlock_Button", Named::Button},
          {"Unlock_FontLabel", Named::BMFont},
          {"Condition_Label", Named::BMFont},
          {"Level_Label", Named::BMFont},
          {"Gold_Label", Named::BMFont},
          {"Diamond_Label", Named::BMFont}},
         ""},
        {"Spotlight/Spotlight.csb", {}, "Rotate"},
        {"UpGradePrompt/HornLayer.csb",
         {{"LeftHorn_Node", Named::Node},
          {"RightHorn_Node", Named::Node},
          {"UpWin_Particle", Named::Particle}},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Node* root = LayoutLoader::createNode(c.key);
        // A layout that cannot be built ends the whole test here, as nothing could be searched in
        // it. The widget checks below use EXPECT instead, so one run reports all the widgets a
        // layout lacks.
        ASSERT_NE(root, nullptr);
        // The trace adds the widget's name to the key already traced, because the expression
        // printed by a failing check reads the same for each row.
        for (const auto& w : c.widgets) {
            SCOPED_TRACE(w.name);
            // The template argument of has must be known when compiling, so the kind stored in the
            // row is turned into a class by this switch. There is no default branch: a new kind
            // needs its own case, otherwise rows that use it pass without being looked up.
            switch (w.kind) {
                case Named::BMFont:
                    EXPECT_TRUE(has<TextBMFont>(root, w.name));
                    break;
                case Named::Atlas:
                    EXPECT_TRUE(has<TextAtlas>(root, w.name));
                    break;
                case Named::Image:
                    EXPECT_TRUE(has<ImageView>(root, w.name));
                    break;
                case Named::Panel:
                    EXPECT_TRUE(has<engine::Panel>(root, w.name));
                    break;
                case Named::Particle:
                    EXPECT_TRUE(has<ParticleSystem>(root, w.name));
                    break;
                // Each widget is also a Node, so this branch asks only whether the name exists.
                // Rows use it for anchors and for nodes whose exact class does not matter to the
                // check.
                case Named::Node:
                    EXPECT_TRUE(has<engine::Node>(root, w.name));
                    break;
                case Named::Button:
                    EXPECT_TRUE(has<engine::Button>(root, w.name));
                    break;
                case Named::Slider:
                    EXPECT_TRUE(has<engine::Slider>(root, w.name));
                    break;
                case Named::Text:
                    EXPECT_TRUE(has<engine::Text>(root, w.name));
                    break;
                case Named::Bar:
                    EXPECT_TRUE(has<LoadingBar>(root, w.name));
                    break;
                case Named::List:
                    EXPECT_TRUE(has<ListView>(root, w.name));
                    break;
                case Named::Field:
                    EXPECT_TRUE(has<engine::TextField>(root, w.name));
                    break;
            }
        }
        // The first character decides whether a timeline is asked for. The timeline is loaded
        // under the same key as the layout, apart from the node tree built above.
        if (*c.animation) {
            ActionTimeline* timeline = LayoutLoader::createTimeline(c.key);
            ASSERT_NE(timeline, nullptr);
            EXPECT_TRUE(timeline->isAnimationInfoExists(c.animation));
        }
    }
    // The stars are the star bar's own; the settlement's bursts are effects of the sample tree.
    for (const char* key : {"SettlementView/SettlementView.csb", "SettlementView/SettlementView_Ad.csb"}) {
        SCOPED_TRACE(key);
        // The table searched the stars from the root and would accept them anywhere in the view.
        // Here each one is asked of the bar itself, so a star moved out of "ColourBar_Image" fails
        // although the table still finds it.
        Node* bar = UiManager::GetChildByName(LayoutLoader::createNode(key), "ColourBar_Image");
        ASSERT_NE(bar, nullptr);
        for (const char* star : {"Star_Image1", "Star_Image2", "Star_Image3"})
            EXPECT_NE(bar->getChildByName(star), nullptr) << star;
    }
    // The bursts are named without a folder, so their folder has to be a search path before they
    // are created. The later particles are written out from "AllRes/" and are found through "res".
    FileUtils::getInstance()->addSearchPath("res/AllRes/Partical");
    for (const char* burst : {"bomb_01.plist", "bomb_02.plist"}) {
        ParticleSystem* particle = ParticleSystem::create(burst);
        ASSERT_NE(particle, nullptr) << burst;
        // A positive duration is the sign of an effect that runs for a limited time, which is what
        // a burst has to do.
        EXPECT_GT(particle->getDuration(), 0.0f);
    }
    // The lottery's sheet holds the picture of every lottery prize (the common pop-up shows two of them).
    for (int kind = 0; kind < LotteryPrize::kKinds; ++kind) {
        // No sheet is loaded here: the frames must already be in the shared cache, where the
        // layouts built above put theirs. Prize kinds are numbered from 0 to kKinds - 1, and the
        // frame name is taken from the prize itself, so a new kind is covered without a change
        // here.
        const std::string prize = LotteryPrize::ofKind(kind)->picturePath();
        EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame(prize)) << prize;
    }
    ParticleSystem* doubled = ParticleSystem::create("AllRes/Partical/double.plist");
    ASSERT_NE(doubled, nullptr);
    EXPECT_GT(doubled->getDuration(), 0.0f);
    // The ribbon's bursts and large particle end by themselves; its skeleton fires three bursts.
    for (const char* burst : {"AllRes/Partical/caidai_1.plist", "AllRes/Partical/caidai_2.plist",
                              "AllRes/Partical/caidai_3.plist", "AllRes/Partical/upwin.plist"}) {
        // Four separate effect files are tested, and the name is printed with a failure because
        // they share one loop. A file that cannot be read ends the test, since its duration could
        // not be asked.
        ParticleSystem* particle = ParticleSystem::create(burst);
        ASSERT_NE(particle, nullptr) << burst;
        EXPECT_GT(particle->getDuration(), 0.0f);
    }
    // From here on skeleton files are named relative to the Spine folder, so
    // "shengdan/shengdan.json" is found without its full path. The path stays in force for the
    // rest of the test.
    FileUtils::getInstance()->addSearchPath("res/AllRes/Spine");
    // The Christmas visitor's figure and his prize's reward animation.
    const std::pair<const char*, std::vector<const char*>> figures[] = {
        {"shengdan/shengdan.json", {"move", "daiji", "kaixin"}},
        {"jiangli/jiangli.json", {"chuxian", "daiji"}}};
    // Each file comes with its own list of animations, as the two figures share only "daiji".
    // hasAnimation asks for the name alone, while the cup checks also want a duration above zero.
    for (const auto& [file, animations] : figures) {
        SkeletonAnimation* figure = SkeletonAnimation::createWithJsonFile(file, "");
        ASSERT_NE(figure, nullptr) << file;
        for (const char* animation : animations) EXPECT_TRUE(figure->hasAnimation(animation)) << animation;
    }
    ActionTimeline* visitorLine = LayoutLoader::createTimeline("ChristmasMan/ChristmasMan.csb");
    ASSERT_NE(visitorLine, nullptr);
    // A row of the table has room for one animation, and the visitor's row asks for "popout". The
    // opposite movement is in the same timeline and is checked here.
    EXPECT_TRUE(visitorLine->isAnimationInfoExists("popin"));
    SkeletonAnimation* ribbon = SkeletonAnimation::createWithJsonFile("pencaidai/pencaidai.json", "");
    ASSERT_NE(ribbon, nullptr);
    EXPECT_TRUE(ribbon->hasAnimation("daiji"));
    // The names are gathered in the order in which the animation stores its events and compared as
    // a whole list. A missing event, an additional one or a changed order therefore fails, which a
    // search for each single name would not show.
    std::vector<std::string> fired;
    for (const auto& event : ribbon->getSkeletonData()->findAnimation("dianji")->events)
        fired.push_back(event.name);
    EXPECT_EQ(fired, (std::vector<std::string>{"fashe_01", "fashe_02", "fashe_03"}));
    // Each cannon holds the cannon that moves and its three bursts.
    Node* horns = LayoutLoader::createNode("UpGradePrompt/HornLayer.csb");
    // Both sides use the same names for their children. Each child is therefore asked of its own
    // side; a search from the root could find the left cannon's burst twice and say nothing about
    // the right one.
    for (const char* side : {"LeftHorn_Node", "RightHorn_Node"}) {
        SCOPED_TRACE(side);
        Node* node = UiManager::GetChildByName(horns, side);
        EXPECT_NE(node->getChildByName("Horn_Node"), nullptr);
        // The template argument makes the lookup typed: the child has to be a ParticleSystem, not
        // just a node called "Particle_1".
        for (const char* burst : {"Particle_1", "Particle_2", "Particle_3"})
            EXPECT_NE(node->getChildByName<ParticleSystem*>(burst), nullptr);
    }
}

TEST_F(SampleLayoutsTest, TheTutorialOverlayHasItsSheetFrameAndHandPress) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // The frames below are known to the cache only once their sheet has been read, so the loading
    // comes first and ends the test if it fails.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("AllRes/Picture/Guide/Guide.plist"));
    EXPECT_TRUE(frames->hasSpriteFrame("AllRes/Picture/Guide/S197.png"));
    EXPECT_TRUE(frames->hasSpriteFrame("AllRes/Picture/Guide/S198.png"));
    // This picture is checked as a file on disk rather than as a frame of the sheet. An empty path
    // is the answer for a file that no search path leads to.
    EXPECT_FALSE(FileUtils::getInstance()->fullPathForFilename("AllRes/Picture/Guide/S277.png").empty());
    ActionTimeline* hand = LayoutLoader::createTimeline("Guide/GuideClick.csb");
    ASSERT_NE(hand, nullptr);
    // The widget table asks the same timeline for "Clicked"; this is the second animation the hand
    // needs, the press itself.
    EXPECT_TRUE(hand->isAnimationInfoExists("clickeddown"));
}

// The upgrade screen on the sample tree and tables finds every widget it looks up, with the restaurant's
// material sheet.
TEST_F(SampleLayoutsTest, TheUpgradeScreenFindsItsWidgetsInTheSampleTree) {
    // The widgets are not listed here. The real view is created instead, does its own lookups, and
    // the test reads from the log whether one of them found nothing. This keeps the check in step
    // with the view's code without a second list of names.
    FileUtils* files = FileUtils::getInstance();
    // The game tables lie in this folder and are read by bare file name, so the path has to be set
    // before the game is started. The layouts are still found through "res".
    files->addSearchPath("res/AllRes/Data");
    // The game gets a temporary folder as its writable path before it starts, so nothing it saves
    // lands in the sample tree or in a player's real data. The object has to live until the game
    // is reset at the end.
    testing_support::TempDir writable;
    files->setWritablePath(writable.path());
    // The shop is made current before the view is created, since the view is built inside the
    // createUi call below and would otherwise start with another shop.
    testing_support::startGame()->curShopId = 1;
    // The capture encloses only the creation of the view. It is stopped before the root is
    // asserted, so a failed assertion does not leave the log captured for later tests.
    Log::startCapture();
    Node* root = UiManager::createUi("GameShopMenu/GameShopMenu.csb", {Variant(0), Variant(1)});
    const std::vector<std::string> lines = Log::stopCapture();
    ASSERT_NE(root, nullptr);
    // A lookup that finds nothing is recognised by "no widget" in a log line. That text has to
    // stay the same as the logged message, or this loop has nothing to match. The whole line is
    // printed with a failure, as it tells which widget was meant.
    for (const std::string& line : lines) EXPECT_EQ(line.find("no widget"), std::string::npos) << line;
    // This sheet is not loaded by the test, so the frame being known shows that creating the
    // screen brought it in.
    EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame("AllRes/Picture/Material/Counter.png"));
    EXPECT_NE(UiManager::GetChildByName(root, "Material_ListView"), nullptr);
    // Ends what startGame began. The four tests that start a game all finish with this call, while
    // their temporary folder still exists.
    testing_support::resetGame();
}

// The restaurant menu and the new-food notice of each new food of the hamburger
// restaurant find every widget they look up in the sample tree.
TEST_F(SampleLayoutsTest, TheRestaurantMenuAndTheNewFoodNoticeFindTheirWidgetsInTheSampleTree) {
    // Two kinds of view are opened with the same game: the menu once and the notice once per food.
    // Both run the real view code and are judged by their log lines, as in the upgrade screen's
    // test.
    FileUtils* files = FileUtils::getInstance();
    files->addSearchPath("res/AllRes/Data");
    // The pictures of foods are layouts of their own below this folder. The notice loads them by
    // short key, so without this path it would log that it has no picture layout.
    files->addSearchPath("res/Material");
    testing_support::TempDir writable;
    files->setWritablePath(writable.path());
    testing_support::startGame();
    Log::startCapture();
    Node* menu = UiManager::createUi("ShopMenu/ShopMenu.csb", {Variant(0)});
    ASSERT_NE(menu, nullptr);
    // createUi returns the layout's root, and the view object hangs below it under the fixed name
    // kViewName. The typed lookup shows that this layout key is tied to the ShopMenu class and not
    // to another view.
    EXPECT_NE(menu->getChildByName<ShopMenu*>(BaseView::kViewName), nullptr);
    std::vector<std::string> lines = Log::stopCapture();
    for (const std::string& line : lines) EXPECT_EQ(line.find("no widget"), std::string::npos) << line;
    // The list belongs to a layout of its own, "ShopMenu/ChapterMenu/ChapterList.csb", so finding
    // it below the menu shows that the chapter tab was filled in while the view was being opened.
    EXPECT_NE(UiManager::GetChildByName(menu, "Chapter_ListView"), nullptr);
    // The upgrade panel's frame, shown by tabs 2 to 4.
    EXPECT_NE(
        UiManager::GetChildByName(LayoutLoader::createNode(ShopMenu::kMaterialLayout), "Material_ListView"),
        nullptr);

    // These are the ids of foods whose notice is opened in turn. Each round starts a fresh
    // capture, so a line is reported under the food traced here and not under a later one.
    for (int food : {1002, 1004, 1008}) {
        SCOPED_TRACE(food);
        Log::startCapture();
        Node* notice = UiManager::createUi("UnlockView/UnlockView.csb", {Variant(1), Variant(food)});
        lines = Log::stopCapture();
        ASSERT_NE(notice, nullptr);
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("no widget"), std::string::npos) << line;
            // Besides a failed widget lookup the notice can fail to find the food's picture. That
            // leaves the widgets intact and shows up only as this second message, so it is
            // searched for separately.
            EXPECT_EQ(line.find("no picture layout"), std::string::npos) << line;
        }
        // One child means that the picture was added and added just once. A count of 0 would be an
        // empty frame, and 2 would be one picture lying over another.
        EXPECT_EQ(UiManager::GetChildByName(notice, "Material_Node")->getChildrenCount(), 1u);
    }
    testing_support::resetGame();
}

// The Thanksgiving and corn result screens find every widget they look up in the sample tree, and the
// Thanksgiving one's reward tip has its animation.
TEST_F(SampleLayoutsTest, TheEventResultScreensFindTheirWidgetsInTheSampleTree) {
    // The folder with the game tables is added before the game is started, as the tables are read
    // by bare name. The writable path then goes to a temporary folder, so that results written by
    // these screens stay out of the tree.
    FileUtils* files = FileUtils::getInstance();
    files->addSearchPath("res/AllRes/Data");
    testing_support::TempDir writable;
    files->setWritablePath(writable.path());
    testing_support::startGame();
    // The arguments are positional, and each screen has its own list: seven values for the first
    // and two for the second. They must match in number and order what the view reads, so a
    // changed view needs a changed row.
    const std::pair<const char*, ViewArgs> screens[] = {
        {"ThanksSettlementView/ThanksSettlementView.csb", {0, 1, 2, 10, 5, 200, 2}},
        {"CornSettlementView/CornSettlementView.csb", {3, 10}},
    };
    for (const auto& [key, values] : screens) {
        SCOPED_TRACE(key);
        // Capturing starts anew for each screen and ends right after it is built, so a line found
        // below belongs to the key in the trace.
        Log::startCapture();
        Node* root = UiManager::createUi(key, values);
        const std::vector<std::string> lines = Log::stopCapture();
        ASSERT_NE(root, nullptr);
        for (const std::string& line : lines) EXPECT_EQ(line.find("no widget"), std::string::npos) << line;
    }
    // The views are judged by their lookups, but an animation that is absent would not appear
    // there as a widget. The timeline is therefore loaded by itself and asked for "tip".
    ActionTimeline* tip = LayoutLoader::createTimeline("ThanksSettlementView/ThanksSettlementView.csb");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isAnimationInfoExists("tip"));
    testing_support::resetGame();
}

// Each listed food and machine of the hamburger restaurant has a picture layout per level, as the upgrade
// screen's panel names them ("%d/%s/%d.csb": shop, "name", level + 1, below res/Material).
TEST_F(SampleLayoutsTest, TheHamburgerRestaurantsItemsHaveAPictureLayoutPerLevel) {
    // The keys are not written down but derived from the game's own tables, so a food or a level
    // added to the tables needs its layout in the tree without any change here.
    FileUtils* files = FileUtils::getInstance();
    files->addSearchPath("res/AllRes/Data");
    // The keys below begin with the shop number, for example "1/" followed by the item's name, so
    // the folder that holds the shops' folders has to be a search path.
    files->addSearchPath("res/Material");
    testing_support::TempDir writable;
    files->setWritablePath(writable.path());
    testing_support::startGame();
    // The loops below depend on tables. If those came out empty, no check would run and the test
    // would pass, so the layouts are counted and the count must end above zero.
    int layouts = 0;
    for (int theme : {1, 2}) {
        // Each theme has its own set of ids and its own table. shownIds gives the ids listed for
        // shop 1, and config then gives the row for one of them, so both calls have to use the
        // same shop.
        const MaterialKind* kind = MaterialKind::ofTheme(theme);
        for (const Variant& id : *kind->shownIds(1)) {
            const VariantMap& row = *kind->config(1, id.asInt());
            // The length of the row's "lv" list is the number of levels. An item with three
            // entries needs "1.csb", "2.csb" and "3.csb" in the folder of its name; counting
            // starts at 1 because the file names do.
            const size_t levels = row.at("lv").asList().size();
            for (size_t level = 1; level <= levels; ++level) {
                const std::string key =
                    "1/" + row.at("name").asString() + "/" + std::to_string(level) + ".csb";
                SCOPED_TRACE(key);
                EXPECT_NE(LayoutLoader::createNode(key), nullptr);
                ++layouts;
            }
        }
    }
    EXPECT_GT(layouts, 0);
    testing_support::resetGame();
}

// The recipe book's list holds the nine dish items, each with its picture, name, five ingredients and four
// plus signs.
TEST_F(SampleLayoutsTest, TheRecipeBookListsNineDishItemsWithTheirWidgets) {
    // The cast covers two cases at once: the list is not in the layout, or the name belongs to
    // another widget. The assertion then ends the test before the items are read.
    auto* list = dynamic_cast<ListView*>(
        UiManager::GetChildByName(LayoutLoader::createNode("Recipes/RecipesView.csb"), "Recipes_ListView"));
    ASSERT_NE(list, nullptr);
    // The exact number is required before the items are walked through, so an empty list cannot
    // pass by having nothing to check.
    ASSERT_EQ(list->getItems().size(), 9u);
    for (Node* item : list->getItems()) {
        // The items share their inner names, so the item's own name is traced to tell which of the
        // nine lacks a widget.
        SCOPED_TRACE(item->getName());
        // The search starts at the item, not at the list. From the list, "Product_Image" would
        // find a single dish and the other eight would go unchecked.
        EXPECT_NE(dynamic_cast<ImageView*>(UiManager::GetChildByName(item, "Product_Image")), nullptr);
        EXPECT_NE(dynamic_cast<TextBMFont*>(UiManager::GetChildByName(item, "Title_Label")), nullptr);
        for (int i = 1; i <= 5; ++i)
            EXPECT_NE(dynamic_cast<ImageView*>(
                          UiManager::GetChildByName(item, "Material_Image" + std::to_string(i))),
                      nullptr);
        // Five ingredients in a row have four gaps between them, hence one plus sign fewer than
        // there are pictures.
        for (int n = 1; n <= 4; ++n)
            EXPECT_NE(
                dynamic_cast<ImageView*>(UiManager::GetChildByName(item, "Add_Image" + std::to_string(n))),
                nullptr);
    }
}

// Every view a level opens has a layout in the sample tree, so a level plays through on the desktop host.
TEST_F(SampleLayoutsTest, EveryViewOfALevelHasASampleLayout) {
    // Only the building of each layout is tested here, not its content. The same keys partly
    // appear in the widget table; this list is kept by what a level opens, so a view added to a
    // level belongs here as well.
    for (const char* key :
         {"UnlockView/UnlockView.csb", "TargetPrompt/TargetPrompt.csb", "PauseView/PauseView.csb",
          "PauseView/PauseView_Ad.csb", "Evaluate/Evaluate.csb", "NYPrizePrompt/NYPrizePrompt.csb",
          "SettlementView/PrizeBoxView.csb", "Recipes/RecipesView.csb", "SettlementView/SettlementView.csb",
          "ChristmasPrizeView/ChristmasPrizeView.csb", "SettlementView/SettlementView_Ad.csb",
          "GameShopMenu/GameShopMenu.csb", "UpGradePrompt/UpGradePrompt.csb"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(LayoutLoader::createNode(key), nullptr);
    }
}

TEST_F(SampleLayoutsTest, TheSampleRewardTipLivesForItsAnimation) {
    // The tip is shown on a layer that the test has to provide. It must bear the name "rootlayer"
    // and be in the running scene before the tip is requested, so that the tip has a place to go
    // and its animation advances with the frames.
    Layer* rootLayer = Layer::create();
    rootLayer->setName("rootlayer");
    scene()->addChild(rootLayer);
    Node* tip = UiManager::ShowAddRewardTip(20, 1);
    ASSERT_NE(tip, nullptr);
    // The first argument is the amount, and the label shows it with a plus sign: 20 becomes "+20".
    EXPECT_EQ(dynamic_cast<TextAtlas*>(UiManager::GetChildByName(tip, "Num_Label"))->getString(), "+20");
    // The tip has to last exactly 60 frames, one second. After 59 it is still the layer's only
    // child, and the next frame removes it. Checking both sides of the limit catches a tip that
    // goes too early as well as one that stays.
    step(59);
    EXPECT_EQ(rootLayer->getChildrenCount(), 1u);
    step(1);
    EXPECT_EQ(rootLayer->getChildrenCount(), 0u);
}

// Both machines are built from their layouts alone, without a level running. For the fryer a table
// gives each node with its parent, because names repeat between its two sides; the cola machine
// has one cup and is searched from its root.
TEST_F(SampleLayoutsTest, TheFryerAndTheColaPourerHoldTheNodesTheirCodeLooksUp) {
    // The keys of scenes and machines begin with "Scene/", which lies below this folder. The Spine
    // path is for the cup skeletons that are checked last.
    FileUtils::getInstance()->addSearchPath("res/GameScene");
    FileUtils::getInstance()->addSearchPath("res/AllRes/Spine");
    Node* fryer = LayoutLoader::createNode("Scene/HamburgerScene/FryGrillPot/FryGrillPot.csb");
    ASSERT_NE(fryer, nullptr);
    // Each side's nodes, below the parent its code looks them up in ("%d": 1 and 2).
    struct Below {
        // Parent and nodes may both hold "%d", and the same number is put into both. A parent
        // without it is shared by the two sides and is simply searched twice.
        const char* parent;
        std::vector<const char*> nodes;
    };
    // For side 2 the row of "ChipsOil_Image%d" means that "ChipEffect2", "Chips_Image2" and
    // "Particle_2" lie below "ChipsOil_Image2". "Particle_%d" occurs for the chips and for the
    // chicken alike, so only the parent tells the two apart.
    const Below below[] = {
        {"Chip_Panel",
         {"ChipsGrill_Image", "ChipsOil_Image%d", "ChipFinish_Image%d", "ChipCollision_Panel%d"}},
        {"ChipsOil_Image%d", {"ChipEffect%d", "Chips_Image%d", "Particle_%d"}},
        {"ChipsGrill_Image", {"ChipsOilCover_Image%d"}},
        {"Chicken_Panel", {"ChickenGrill_Image", "ChickenFinish_Image%d", "ChickenCollision_Panel%d"}},
        {"ChickenGrill_Image", {"ChickenImage%d", "ChickenCover_Image%d", "Chicken_Effect%d", "Particle_%d"}},
    };
    // Replaces the first "%d" by the number and leaves a name without one as it is:
    // "Chips_Image%d" with 2 gives "Chips_Image2", while "Chip_Panel" stays "Chip_Panel". It is a
    // plain text replacement of two characters, so other format marks would remain in the name.
    auto named = [](const char* pattern, int n) {
        std::string name = pattern;
        const size_t at = name.find("%d");
        if (at != std::string::npos) name.replace(at, 2, std::to_string(n));
        return name;
    };
    for (const Below& b : below) {
        for (int n = 1; n <= 2; ++n) {
            Node* parent = UiManager::GetChildByName(fryer, named(b.parent, n));
            // Without the parent the search for its nodes has no starting point, so the test ends
            // here and prints the name with its number filled in.
            ASSERT_NE(parent, nullptr) << named(b.parent, n);
            for (const char* node : b.nodes) {
                SCOPED_TRACE(named(node, n));
                // The expected class is read off the node's name, so the table needs no column for
                // it. Names with none of the three words, such as "ChipEffect1" or
                // "Chicken_Effect1", need only be present. A node added to the table is therefore
                // judged by how it is called.
                const bool picture = std::string(node).find("Image") != std::string::npos;
                const bool panel = std::string(node).find("Panel") != std::string::npos;
                const bool particle = std::string(node).find("Particle") != std::string::npos;
                if (picture)
                    EXPECT_TRUE(has<ImageView>(parent, named(node, n)));
                else if (panel)
                    EXPECT_TRUE(has<engine::Panel>(parent, named(node, n)));
                else if (particle)
                    EXPECT_TRUE(has<ParticleSystem>(parent, named(node, n)));
                else
                    EXPECT_TRUE(has<Node>(parent, named(node, n)));
            }
        }
    }
    // The frying effect is a layout of its own with its own timeline, so finding the node
    // "ChipEffect1" in the fryer does not show that its animation exists.
    ActionTimeline* chipFry =
        LayoutLoader::createTimeline("Scene/HamburgerScene/FryGrillPot/ChipEffect/ChipEffect.csb");
    ASSERT_NE(chipFry, nullptr);
    EXPECT_TRUE(chipFry->isAnimationInfoExists("ChipFry"));

    Node* pourer = LayoutLoader::createNode("Scene/HamburgerScene/ColaMachine/ColaMachine.csb");
    ASSERT_NE(pourer, nullptr);
    // The cup and flow nodes are places where the code hangs things, so presence is enough. The
    // picture and the hit panel are used as widgets and must have their class.
    EXPECT_TRUE(has<Node>(pourer, "Cup_Node"));
    EXPECT_TRUE(has<Node>(pourer, "Flow_Node"));
    EXPECT_TRUE(has<ImageView>(pourer, "Dot_Image"));
    EXPECT_TRUE(has<engine::Panel>(pourer, "Collision_Panel"));
    expectCupSkeletons("cola/");
}

// Every layout of the single-cup pourers of shops 2 and 3 holds the nodes their code looks up, and each
// level's cup skeleton has the three animations of the pour cycle.
TEST_F(SampleLayoutsTest, TheSingleCupPourersHoldTheNodesAndSkeletonsTheirCodeLooksUp) {
    // Three machines follow the same plan and differ in the name of the cup's node, in whether
    // there is smoke, and in how many layouts they have. The table holds these differences, and
    // the loop below holds what they have in common.
    FileUtils::getInstance()->addSearchPath("res/GameScene");
    FileUtils::getInstance()->addSearchPath("res/AllRes/Spine");
    const struct {
        std::vector<const char*> layouts;
        const char* cupNode;
        // Says whether the smoke effect must be there or must be absent; it is not an optional
        // extra. Only the milk tea has it.
        bool smoke;
        const char* skeleton;
    } pourers[] = {
        {{"IceCream/MilkTea/MilkTea1", "IceCream/MilkTea/MilkTea2", "IceCream/MilkTea/MilkTea3"},
         "Cup_Node",
         true,
         "milktea/naichabei"},
        {{"IceCream/Cone/Cone"}, "Cone_Node", false, "cone/tiantong"},
        {{"WesternFood/RedWineMachine/RedWineMachine1", "WesternFood/RedWineMachine/RedWineMachine2",
          "WesternFood/RedWineMachine/RedWineMachine3"},
         "Cup_Node",
         false,
         "RedWine/hongjiu"},
    };
    for (const auto& pourer : pourers) {
        for (const char* layout : pourer.layouts) {
            // The table leaves out what all keys share: "IceCream/Cone/Cone" becomes
            // "Scene/IceCream/Cone/Cone.csb". The full key is then used for the trace too.
            const std::string key = std::string("Scene/") + layout + ".csb";
            SCOPED_TRACE(key);
            Node* root = LayoutLoader::createNode(key);
            ASSERT_NE(root, nullptr);
            EXPECT_TRUE(has<Node>(root, pourer.cupNode));
            EXPECT_TRUE(has<Node>(root, "Flow_Node"));
            EXPECT_TRUE(has<ImageView>(root, "Dot_Image"));
            EXPECT_TRUE(has<engine::Panel>(root, "Collision_Panel"));
            // The two truth values are compared, so the check works in both directions: it fails
            // for a milk tea machine without smoke and also for a cone or wine machine that has
            // some.
            EXPECT_EQ(has<ParticleSystem>(root, "Smoke_Particle"), pourer.smoke);
        }
        // The skeletons are checked once per machine, outside the loop over layouts. The cone
        // machine has a single layout but still needs three cup skeletons, one for each level.
        expectCupSkeletons(pourer.skeleton);
    }
}

// The sauce and juice machines' layouts hold every station's nodes below the panel their code looks them
// up in, each making effect its looped "Make", and each cup skeleton of each level the pour cycle's
// animations and the empty cup's.
TEST_F(SampleLayoutsTest, TheSauceAndJuiceMachinesHoldTheNodesAndSkeletonsTheirCodeLooksUp) {
    // Both machines have four stations whose nodes are told apart by a number at the end of the
    // name. The jam machine keeps each sort of node in a panel of its own, while the juicer has
    // one layout per level and is searched from the root.
    FileUtils::getInstance()->addSearchPath("res/GameScene");
    FileUtils::getInstance()->addSearchPath("res/AllRes/Spine");
    // These cups need a check of their own: their file names carry the station after the level, as
    // in "guojiangbei2_3", and they have a fourth animation, "play2". The assertion leaves only
    // this function, so the other cups are still checked.
    auto expectCup = [](const std::string& file) {
        SCOPED_TRACE(file);
        SkeletonAnimation* cup = SkeletonAnimation::createWithJsonFile(file + ".json", file + ".atlas");
        ASSERT_NE(cup, nullptr);
        for (const char* animation : {"play", "daiji", "play1", "play2"})
            EXPECT_GT(cup->getAnimationDuration(animation), 0.0f) << animation;
        EXPECT_GT(cup->getSkeletonBounds().size.width, 0.0f);
    };

    Node* jam = LayoutLoader::createNode("Scene/IceCream/JamMachine/JamMachine.csb");
    ASSERT_NE(jam, nullptr);
    // The names are given without the station number, which is added in the loop. So
    // "Station_Panel" with "Flow_Node" and "Cup_Node" asks for "Flow_Node1" to "Flow_Node4" and
    // likewise for the cups, all below that panel.
    const struct {
        const char* panel;
        std::vector<const char*> nodes;
    } panels[] = {{"OriginalMaterial_Panel", {"Material_Image"}},
                  {"MaterialEnd_Panel", {"MaterialEnd_Image"}},
                  {"MaterialEffect_Panel", {"MaterialEffect"}},
                  {"Cover_Panel", {"Cover_Image"}},
                  {"Light_Panel", {"Light_Image"}},
                  {"Station_Panel", {"Flow_Node", "Cup_Node"}},
                  {"Lid_Panel", {"Lid_Image", "Collision_Panel"}},
                  {"Switch_Panel", {"Switch_Image"}}};
    // The order is the order of the stations: station 1 takes the first name and station 4 the
    // last, read with n - 1. Changing the order would not fail here as long as all four files
    // exist.
    const char* const effects[] = {"Chocolates", "Strawberry", "Blueberry", "Apple"};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const std::string number = std::to_string(n);
        for (const auto& p : panels) {
            // The panels are shared by the four stations and are found again in each round. The
            // node is then searched below its panel, so one that lies in the wrong panel is
            // reported even though the layout contains it.
            Node* panel = UiManager::GetChildByName(jam, p.panel);
            ASSERT_NE(panel, nullptr) << p.panel;
            for (const char* name : p.nodes) {
                const std::string node = name + number;
                // The class follows from the name before the number is added, and it is the node's
                // name that counts, not the panel's: "Collision_Panel" below "Lid_Panel" must be a
                // panel, and "Lid_Image" beside it a picture. "MaterialEffect" has neither word
                // and need only exist.
                if (std::string(name).find("Image") != std::string::npos)
                    EXPECT_TRUE(has<ImageView>(panel, node)) << node;
                else if (std::string(name).find("Panel") != std::string::npos)
                    EXPECT_TRUE(has<engine::Panel>(panel, node)) << node;
                else
                    EXPECT_TRUE(has<Node>(panel, node)) << node;
            }
        }
        // Folder and file bear the same name, so the fourth station loads
        // "Scene/IceCream/JamMachine/Apple/Apple.csb". Its "Make" must last longer than zero,
        // since an effect without length would show nothing while the sauce is made.
        const std::string effect = effects[n - 1];
        ActionTimeline* making =
            LayoutLoader::createTimeline("Scene/IceCream/JamMachine/" + effect + "/" + effect + ".csb");
        ASSERT_NE(making, nullptr);
        EXPECT_GT(making->getAnimationDuration("Make"), 0.0f);
        // Each station has its own cup at each of the three levels, so this makes twelve skeletons
        // for the whole machine, from "guojiangbei1_1" to "guojiangbei3_4".
        for (int level = 1; level <= 3; ++level)
            expectCup("JamMachine/guojiangbei" + std::to_string(level) + "_" + number);
    }

    // Unlike the jam machine, the juicer has a separate layout for each level, so the level is the
    // outer loop here and each layout has to hold all four stations.
    for (int level = 1; level <= 3; ++level) {
        const std::string key = "Scene/SeaFood/Juicer/Juicer" + std::to_string(level) + ".csb";
        SCOPED_TRACE(key);
        Node* juicer = LayoutLoader::createNode(key);
        ASSERT_NE(juicer, nullptr);
        for (int n = 1; n <= 4; ++n) {
            const std::string number = std::to_string(n);
            EXPECT_TRUE(has<Node>(juicer, "Cup_Node" + number));
            EXPECT_TRUE(has<Node>(juicer, "Flow_Node" + number));
            EXPECT_TRUE(has<engine::Panel>(juicer, "Collision_Panel" + number));
            EXPECT_TRUE(has<ImageView>(juicer, "Cover_Image" + number));
            EXPECT_TRUE(has<ImageView>(juicer, "Light_Image" + number));
            // The station appears twice in the name, in the folder and at the end of the file,
            // with the level between them: level 2 at station 3 is "Juicer3/yinliao2_3".
            expectCup("Juicer" + number + "/yinliao" + std::to_string(level) + "_" + number);
        }
    }
}

TEST_F(SampleLayoutsTest, TheHamburgerSceneHoldsItsRawStockTrashAndPourerPanelWithItsPictures) {
    // The scene's layout is found below this folder. The second path is for the pictures, whose
    // frames are tested at the end of the test.
    FileUtils::getInstance()->addSearchPath("res/GameScene");
    FileUtils::getInstance()->addSearchPath("res/AllRes/Picture");
    Node* scene = LayoutLoader::createNode("Scene/HamburgerScene/HamburgerScene.csb");
    ASSERT_NE(scene, nullptr);
    // The search narrows step by step, from the scene to the operation panel and from there to the
    // raw stock. Each step is asserted, as the next one starts from its result.
    Node* operation = UiManager::GetChildByName(scene, "Operation_Panel");
    ASSERT_NE(operation, nullptr);
    EXPECT_NE(UiManager::GetChildByName(operation, "Cola_Panel"), nullptr);
    Node* rawStock = UiManager::GetChildByName(operation, "RawStock_Panel");
    ASSERT_NE(rawStock, nullptr);
    EXPECT_TRUE(has<ImageView>(rawStock, "Trash_Image"));
    auto* trash = dynamic_cast<engine::Panel*>(UiManager::GetChildByName(rawStock, "TrashClick_Panel"));
    ASSERT_NE(trash, nullptr);
    // A panel with no width would be found by name and still have no area to touch. The same is
    // asked of the nine stock panels below.
    EXPECT_GT(trash->getContentSize().width, 0.0f);
    // Each of the nine places has a picture, a cover and a touch area with the same number. All
    // three are searched below the raw stock panel, so equal names elsewhere in the scene do not
    // count.
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const std::string number = std::to_string(n);
        EXPECT_TRUE(has<ImageView>(rawStock, "Material_Image" + number));
        EXPECT_TRUE(has<ImageView>(rawStock, "Cover_Image" + number));
        auto* area =
            dynamic_cast<engine::Panel*>(UiManager::GetChildByName(rawStock, "Material_Panel" + number));
        ASSERT_NE(area, nullptr);
        EXPECT_GT(area->getContentSize().width, 0.0f);
    }
    // The layout brings the sheets of the pictures the level shows: lids, bars, the raw stock and the
    // pieces a dish picture is drawn from.
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // The test loads no sheet by itself, so building the scene above has to come first. The frames
    // come from two groups, "Gameshop/1" for what is cooked and served and "Material/1" for other
    // pictures, and the list holds samples of each.
    for (const char* frame :
         {"AllRes/Picture/Gameshop/1/dp8.png", "AllRes/Picture/Gameshop/1/dp9.png",
          "AllRes/Picture/Gameshop/1/dp73.png", "AllRes/Picture/Gameshop/1/dp57.png",
          "AllRes/Picture/Gameshop/1/BunBottom1.png", "AllRes/Picture/Gameshop/1/Patty3.png",
          "AllRes/Picture/Gameshop/1/BurntPatty1.png", "AllRes/Picture/Gameshop/1/Cola1.png",
          "AllRes/Picture/Material/1/dp54.png", "AllRes/Picture/Material/1/dp95.png"}) {
        EXPECT_TRUE(frames->hasSpriteFrame(frame)) << frame;
    }
}

}  // namespace

// The main map's layout holds every node its scene looks up, each below the node the scene searches from.
TEST_F(SampleLayoutsTest, TheMainMapHoldsEveryNodeItsSceneLooksUp) {
    // The map's layout and its twinkle are named without a folder, so the folder they lie in must
    // be a search path. The Spine path is added as well, although the skeleton at the end is
    // written out from "AllRes/".
    FileUtils::getInstance()->addSearchPath("res/MainScene");
    FileUtils::getInstance()->addSearchPath("res/AllRes/Spine");
    Node* root = LayoutLoader::createNode("MainScene.csb");
    ASSERT_NE(root, nullptr);
    // These enumerators stand directly in the test's scope and hide the engine classes of the same
    // names. That is why the casts below have to write engine::Button, engine::Text and
    // engine::Panel. Plain means that only presence is checked.
    enum Kind { Plain, Button, Image, Text, Atlas, Font, Bar, Panel };
    // A parent is itself searched from the root, so it may lie at any depth. What a row proves is
    // that its nodes lie somewhere below that parent, not that they are its direct children.
    struct Below {
        const char* parent;  // "": the root
        std::vector<std::pair<const char*, Kind>> nodes;
    };
    // Several names occur more than once on the map: "Add_Button" is in both charge nodes and
    // "Activity_Button" is both on the map and in the activity panel. Rows with a parent are what
    // makes sure that each of them is there.
    const Below below[] = {
        {"",
         {{"BackGround", Plain},
          {"TopNavigation", Plain},
          {"Button_Panel", Plain},
          {"AirBoat", Plain},
          {"CircleShopNode", Plain},
          {"OneArmBandit_Button", Button},
          {"LuckyDot_Image", Image},
          {"Video_Button", Button},
          {"NewPlayer_Button", Button},
          {"Activity_Button", Button},
          {"ThanksActivity_Button", Button},
          {"ThanksGame_Button", Button},
          {"Corn_Button", Button},
          {"ChristmasActivity_Button", Button},
          {"ChristmasGame_Button", Button},
          {"NewYearActivity_Button", Button},
          {"OpenNewYear_Button", Button},
          {"DailyTask_Button", Button},
          {"UpdateTime_Label", Atlas},
          {"Evaluate_Button", Button},
          {"OneYuan_Button", Button},
          {"Pig_Button", Button},
          {"RealName_Button", Button},
          {"Left_Panel", Panel},
          {"CommonActivity_Panel", Panel}}},
        {"TopNavigation",
         {{"TrophyNavigation", Plain},
          {"ExpNode", Plain},
          {"ChargeNode1", Plain},
          {"ChargeNode2", Plain},
          {"Set_Button", Button}}},
        {"TrophyNavigation", {{"Trophy_Button", Button}, {"Trophy", Plain}, {"RedDot_Image", Image}}},
        {"RedDot_Image", {{"UnRec_Label", Text}}},
        {"ExpNode", {{"Exp_LoadingBar", Bar}, {"Exp_Label", Atlas}, {"LV_Label", Atlas}}},
        {"ChargeNode1", {{"Add_Button", Button}, {"Gold", Plain}, {"Gold_Label", Atlas}}},
        {"ChargeNode2", {{"Add_Button", Button}, {"Diamond", Plain}, {"Diamond_Label", Atlas}}},
        {"OneArmBandit_Button", {{"Luck_Node", Plain}}},
        {"ThanksGame_Button", {{"ThanksBg_Image", Image}, {"ThanksNum_Label", Atlas}}},
        {"Corn_Button", {{"CornBg_Image", Image}, {"CornNum_Label", Atlas}}},
        {"ChristmasGame_Button", {{"ChristmasBg_Image", Image}, {"ChristmasNum_Label", Atlas}}},
        {"Pig_Button", {{"Num_Label", Font}, {"TipDot", Image}, {"PigLight", Image}}},
        {"RealName_Button", {{"TipDot", Image}, {"RealNameLight", Image}}},
        {"CommonActivity_Panel",
         {{"Activity_Button", Button},
          {"titleImage", Image},
          {"activitydes", Text},
          {"Time_Label", Font},
          {"reddot", Image}}},
        {"AirBoat",
         {{"Car_Panel", Panel},
          {"Ad_Panel", Panel},
          {"Light_Image", Image},
          {"Ad_Image1", Image},
          {"Ad_Image2", Image},
          {"Ad_Image3", Image}}},
        {"Ad_Panel", {{"Ad_Image", Image}}},
        {"Car_Panel", {{"Car_Image1", Image}, {"Car_Image2", Image}, {"Car_Image3", Image}}},
    };
    for (const Below& b : below) {
        // The first row has no parent name and uses the root itself. The other rows look their
        // parent up, and a parent that is not found ends the test, since its row could not be
        // searched.
        Node* parent = *b.parent ? UiManager::GetChildByName(root, b.parent) : root;
        ASSERT_NE(parent, nullptr) << b.parent;
        for (const auto& [name, kind] : b.nodes) {
            // The trace joins parent and name, as in "ChargeNode2/Add_Button", because the name
            // alone would not tell which of the two buttons is meant.
            SCOPED_TRACE(std::string(b.parent) + "/" + name);
            // The node is looked up once and then cast by kind. A missing node and one of the
            // wrong class therefore give different failures here, which the has helper cannot tell
            // apart.
            Node* node = UiManager::GetChildByName(parent, name);
            ASSERT_NE(node, nullptr);
            // The kind is known only while the test runs, and a cast needs its class when
            // compiling, so each kind has its own branch. A kind added to the enum needs a branch
            // as well, or its nodes are checked for presence only.
            switch (kind) {
                case Plain:
                    break;
                case Button:
                    EXPECT_NE(dynamic_cast<engine::Button*>(node), nullptr);
                    break;
                case Image:
                    EXPECT_NE(dynamic_cast<ImageView*>(node), nullptr);
                    break;
                case Text:
                    EXPECT_NE(dynamic_cast<engine::Text*>(node), nullptr);
                    break;
                case Atlas:
                    EXPECT_NE(dynamic_cast<TextAtlas*>(node), nullptr);
                    break;
                case Font:
                    EXPECT_NE(dynamic_cast<TextBMFont*>(node), nullptr);
                    break;
                case Bar:
                    EXPECT_NE(dynamic_cast<LoadingBar*>(node), nullptr);
                    break;
                case Panel:
                    EXPECT_NE(dynamic_cast<engine::Panel*>(node), nullptr);
                    break;
            }
        }
    }
    // The offer button is the first "Activity_Button" a search of the whole tree finds, not the panel's.
    EXPECT_EQ(UiManager::GetChildByName(root, "Activity_Button")->getParent()->getName(), "Button_Panel");
    // The column shares one parent, so its slots are positions in one space; the wheel lies behind it (it
    // claims every touch that reaches it).
    for (const char* name : {"Activity_Button", "OneArmBandit_Button", "Video_Button", "OneYuan_Button"})
        EXPECT_EQ(UiManager::GetChildByName(root, name)->getParent()->getName(), "Button_Panel") << name;
    // Only the root's direct children are in this list, in the order the engine keeps them. It is
    // held by reference, so the root has to stay as it is until the comparisons below are done.
    const auto& children = root->getChildren();
    // Gives the position of the first direct child with this name. A name that is not among them
    // gives the number of children, one past the last position, so a wheel that is not a direct
    // child comes out behind every front node and fails the comparison.
    auto at = [&children](const char* name) {
        return std::find_if(children.begin(), children.end(),
                            [name](Node* n) { return n->getName() == name; }) -
               children.begin();
    };
    // An earlier position means lying further back. With the wheel at position 2 and the buttons
    // at 5 the check holds; the other way round the wheel would take the touches meant for the
    // buttons. Each node in front is compared with the wheel, not with the others.
    for (const char* front :
         {"Button_Panel", "TopNavigation", "Left_Panel", "AirBoat", "CommonActivity_Panel"})
        EXPECT_LT(at("CircleShopNode"), at(front)) << front;

    ActionTimeline* twinkle = LayoutLoader::createTimeline("StartTwinkle.csb");
    ASSERT_NE(twinkle, nullptr);
    // The twinkle is a separate file that the map's layout does not show by itself, so it is
    // loaded and asked for its animation here.
    EXPECT_TRUE(twinkle->isAnimationInfoExists("Twinkle"));
    SkeletonAnimation* tiger = SkeletonAnimation::createWithJsonFile("AllRes/Spine/OneArmBandit/laohu.json",
                                                                     "AllRes/Spine/OneArmBandit/laohu.atlas");
    ASSERT_NE(tiger, nullptr);
    EXPECT_TRUE(tiger->hasAnimation("zhuan"));
}

// The lottery's widgets, each below the one its code looks it up in; every reel has five frames with their
// symbol pictures; the lights' skeletons play the three animations of the machine's states.
TEST_F(SampleLayoutsTest, TheLotteryHoldsItsMachineReelsTopBarAndLights) {
    // With this path the light skeletons can be named from "Spine/". The lottery's layout is
    // reached through the paths in force as well.
    FileUtils::getInstance()->addSearchPath("res/AllRes");
    Node* root = LayoutLoader::createNode("OneArmBandit/OneArmBandit.csb");
    ASSERT_NE(root, nullptr);
    // The rows form a chain: "CoinMachine" holds "Bg_Panel", which holds the cabinets, which hold
    // the buttons and lights. A name that appears as a child in one row is the parent in another.
    // The rows test position only; the classes are tested after the loop.
    const struct {
        const char* parent;
        std::vector<std::string> names;
    } nested[] = {
        {"CoinMachine", {"Bg_Panel"}},
        {"Bg_Panel",
         {"LeftCabinet_Image", "CouponCost_Label", "Free_Label1", "RightCabinet_Image", "CoinCost_Label",
          "Free_Label2", "Time_Label", "Describe_Label", "Table_Image", "Item_Panel1", "Item_Panel2",
          "Item_Panel3", "Stop_Button1", "Stop_Button2", "Stop_Button3"}},
        {"LeftCabinet_Image", {"Coupon_Button", "Coupon_Image", "LeftLight_Node"}},
        {"RightCabinet_Image", {"Coin_Button", "Coin_Image", "RightLight_Node"}},
        {"Table_Image",
         {"Close_Button", "Describe_Button", "TLeftLight_Node", "TRightLight_Node", "TDownLight_Node",
          "TUpLight_Node"}},
        {"TiggerNavigation", {"ExpNode", "ChargeNode1", "ChargeNode2"}},
        {"ExpNode", {"Exp_LoadingBar", "Exp_Label", "LV_Label"}},
        {"ChargeNode1", {"Add_Button", "Gold", "Gold_Label"}},
        {"ChargeNode2", {"Add_Button", "Diamond", "Diamond_Label"}},
    };
    for (const auto& group : nested) {
        // Each parent is searched from the root and asserted, so an absent parent ends the test
        // with its own name and not with a string of failures for its children.
        Node* parent = UiManager::GetChildByName(root, group.parent);
        ASSERT_NE(parent, nullptr) << group.parent;
        for (const std::string& name : group.names)
            EXPECT_NE(UiManager::GetChildByName(parent, name), nullptr) << group.parent << "/" << name;
    }
    // From here on the classes matter. Only widgets that the code uses as such are listed; for the
    // others being in the right place is enough.
    EXPECT_TRUE(has<engine::Panel>(root, "Bg_Panel"));
    EXPECT_TRUE(has<LoadingBar>(root, "Exp_LoadingBar"));
    // The costs and counters are digit labels, while the free, time and describe texts in the next
    // loop are bitmap-font labels. The two classes do not stand in for each other, so they are
    // checked in separate loops.
    for (const char* atlas : {"CouponCost_Label", "CoinCost_Label", "Exp_Label", "LV_Label", "Gold_Label"})
        EXPECT_TRUE(has<TextAtlas>(root, atlas)) << atlas;
    for (const char* label : {"Free_Label1", "Free_Label2", "Time_Label", "Describe_Label"})
        EXPECT_TRUE(has<TextBMFont>(root, label)) << label;
    // The three reels and their stop buttons are told apart by a number from 1 to 3. The button is
    // searched from the root, because it lies beside the reel's panel and not inside it.
    for (int reel = 1; reel <= 3; ++reel) {
        Node* panel = UiManager::GetChildByName(root, "Item_Panel" + std::to_string(reel));
        ASSERT_TRUE(dynamic_cast<engine::Panel*>(panel)) << reel;
        EXPECT_TRUE(has<engine::Button>(root, "Stop_Button" + std::to_string(reel)));
        for (int n = 1; n <= 5; ++n) {
            // The names "Item_Image1" to "Item_Image5" are the same in each reel, so the frame is
            // searched in the reel's own panel. Three reels of five frames make fifteen.
            auto* frame =
                dynamic_cast<ImageView*>(UiManager::GetChildByName(panel, "Item_Image" + std::to_string(n)));
            ASSERT_NE(frame, nullptr) << reel << "/" << n;
            // The symbol inside the frame has the same name without a number. It is searched below
            // the frame, so each of the fifteen frames must bring its own.
            EXPECT_TRUE(has<ImageView>(frame, "Item_Image")) << reel << "/" << n;
        }
    }
    for (const char* light : {"d1", "d2", "d3", "d4", "d5"}) {
        // Skeleton and atlas share the stem, so it is built once and used for both file names.
        const std::string file = std::string("Spine/OneArmBandit/") + light;
        SkeletonAnimation* skeleton = SkeletonAnimation::createWithJsonFile(file + ".json", file + ".atlas");
        ASSERT_NE(skeleton, nullptr) << light;
        // Each light must know all three animations, because the lights change state together with
        // the machine. A skeleton that lacks one is printed with the animation's name.
        for (const char* animation : {"daiji", "kaishi", "zhongjiang"})
            EXPECT_TRUE(skeleton->hasAnimation(animation)) << light << " " << animation;
    }
}

// Brings together everything the wheel needs from the tree: its layout and geometry, the sheet
// with its frames, the buildings' skeletons, the preview pictures and the tutorial's rows. The
// parts do not build on each other, but an assertion that fails in one of them ends the rest too.
TEST_F(SampleLayoutsTest, TheWheelsLayoutBuildingsPicturesAndTutorialAreInTheSampleTree) {
    FileUtils* files = FileUtils::getInstance();
    // Three folders are added because the layout, the skeletons and the guide table are each named
    // without their folder further down.
    for (const char* folder : {"res/MainScene", "res/AllRes/Spine", "res/AllRes/Data"})
        files->addSearchPath(folder);
    Node* root = LayoutLoader::createNode(CircleShop::kLayout);
    ASSERT_NE(root, nullptr);
    // The rings and the buildings' panel share their size and centre: the wheel's centre, the layer's origin.
    for (const char* ring : {"LightPanel", "HousePanel", "TreePanel"}) {
        SCOPED_TRACE(ring);
        Node* panel = UiManager::GetChildByName(root, ring);
        ASSERT_NE(panel, nullptr);
        // Each ring is 1300 wide and high, so (650,650) is its middle. Converted to world space
        // that must be the zero point. Rings with this size and this middle lie exactly over one
        // another and can turn about the same point.
        EXPECT_EQ(panel->getContentSize(), Size(1300.0f, 1300.0f));
        EXPECT_EQ(panel->convertToWorldSpace(Vec2(650.0f, 650.0f)), Vec2::ZERO);
    }
    // The shop parts are asked for one level at a time with getChildByName, and each step is
    // asserted because the next one is called on its result.
    Node* shopNode = root->getChildByName("Shop_Node");
    ASSERT_NE(shopNode, nullptr);
    Node* shopPanel = shopNode->getChildByName("ShopPanel");
    ASSERT_NE(shopPanel, nullptr);
    EXPECT_NE(shopNode->getChildByName("NewYearPanel"), nullptr);
    EXPECT_NE(shopPanel->getChildByName("ShopAni_Panel"), nullptr);
    // The buildings' panel has to share the rings' middle. If it were moved, the buildings would
    // circle about a different point than the ground they stand on.
    EXPECT_EQ(shopPanel->convertToWorldSpace(Vec2(650.0f, 650.0f)), Vec2::ZERO);

    // The sheet is read by its constant from CircleShop, so the test follows the code if the sheet
    // is renamed. It must be loaded before the frames are asked for.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(CircleShop::kSheet));
    for (const char* frame : {"S116", "S101", "S102", "S110", "S111", "S112", "S113"})
        EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame(std::string("AllRes/Picture/MainScene/") +
                                                                    frame + ".png"))
            << frame;
    // One building per sample row, named as the rows name them; the opening says "open" on the way.
    for (int n = 1; n <= 14; ++n) {
        // The fourteen buildings have a skeleton each but share one atlas, CircleShop::kAtlas. The
        // number runs from 1 without gaps, so "shop1.json" to "shop14.json" must all be there.
        const std::string file = "shop" + std::to_string(n) + ".json";
        SCOPED_TRACE(file);
        SkeletonAnimation* building = SkeletonAnimation::createWithJsonFile(file, CircleShop::kAtlas);
        ASSERT_NE(building, nullptr);
        // All four animations are needed on each building, since any building can be in any of the
        // states they show.
        for (const char* animation : {"jiesuo", "goumai", "weijiesuo", "dianji"})
            EXPECT_TRUE(building->hasAnimation(animation)) << animation;
        const SkeletonData::Animation* opening = building->getSkeletonData()->findAnimation("dianji");
        // Exactly one event is required, and the assertion also protects the reads of the first
        // element below. A second event would make the opening report twice.
        ASSERT_EQ(opening->events.size(), 1u);
        EXPECT_EQ(opening->events[0].name, "open");
        // The event comes half a second into the animation. The time is compared as well as the
        // name, so an event moved to the start or the end is noticed.
        EXPECT_FLOAT_EQ(opening->events[0].time, 0.5f);
    }
    // Subtracting 324 turns the picture numbers 324 to 335 into the indices 0 to 11, so twelve
    // previews are tested. The path comes from previewFor, and the picture number serves only to
    // label a failure.
    for (int n = 324; n <= 335; ++n) EXPECT_TRUE(files->isFileExist(UnLockShop::previewFor(n - 324))) << n;

    // The first level's tutorial: the wheel's tap, the menu, the level.
    rapidjson::Document guides;
    JsonReader::Error error;
    // The text is parsed into guides, and the row found below points into it, so the document has
    // to outlive that pointer. A parse error ends the test and prints the reader's own message.
    ASSERT_TRUE(JsonReader::readDocument(files->getStringFromFile("guide.json"), guides, error))
        << error.text;
    // Stays null unless a row has both shop 0 and level 0, and the assertion after the loop tells
    // these cases apart. The loop does not stop at a match, so with several such rows the last one
    // would be used.
    const rapidjson::Value* first = nullptr;
    for (const auto& row : guides.GetArray())
        if (row["sid"].GetInt() == 0 && row["lv"].GetInt() == 0) first = &row;
    ASSERT_NE(first, nullptr);
    std::vector<std::string> keys;
    // The step keys are collected in the order of the table and compared as one list, because the
    // order is the course of the tutorial. An additional step fails just as a missing one does.
    for (const auto& step : (*first)["substep"].GetArray()) keys.push_back(step["event"].GetString());
    EXPECT_EQ(keys, (std::vector<std::string>{"Gt0_0_1", "Gt0_0_2", "Gt0_0_3"}));
}

// Every stand-in view the main map opens has a sample layout with a title and its close button (the views
// built in full are in the widget table above).
TEST_F(SampleLayoutsTest, TheViewsTheMainMapOpensHaveATitleAndACloseButton) {
    // These views are judged by a common minimum and not by their full set of widgets, so one loop
    // with two names is enough for all of them.
    for (const char* key : {"FailRechargePack/FailRechargePack1.csb",
                            "FailRechargePack/FailRechargePack2.csb", "OneArmBandit/OneArmBandit.csb"}) {
        SCOPED_TRACE(key);
        Node* root = LayoutLoader::createNode(key);
        ASSERT_NE(root, nullptr);
        // The title must be a bitmap-font label under the common name "Title_Label". It is
        // asserted because its text is read on the next line.
        auto* title = dynamic_cast<TextBMFont*>(UiManager::GetChildByName(root, "Title_Label"));
        ASSERT_NE(title, nullptr);
        // A label without text would satisfy the search by name, so the text itself is tested too;
        // which words it holds does not matter here.
        EXPECT_FALSE(title->getString().empty());
        EXPECT_NE(dynamic_cast<engine::Button*>(UiManager::GetChildByName(root, "Close_Button")), nullptr);
    }
}

// The Christmas pack offer: its title picture, close button and four packs, each with its amount, its tip
// and its buy button with the price picture and the price; the first pack also with its gold.
TEST_F(SampleLayoutsTest, TheChristmasPackOfferHoldsFourPacksWithTheirBuyButtons) {
    // The title and the close button are searched from the root. All else belongs to a pack and is
    // searched inside it, because the four packs use the same names.
    Node* root = LayoutLoader::createNode("Christmas/ChmActivityPrompt.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(has<ImageView>(root, "Title_Image"));
    EXPECT_TRUE(has<engine::Button>(root, "Close_Button"));
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        Node* pack = UiManager::GetChildByName(root, "ItemBg_Image" + std::to_string(n));
        // The pointer itself is tested: null, whether from an absent node or from another class,
        // ends the test before anything is searched below the pack.
        ASSERT_TRUE(dynamic_cast<ImageView*>(pack));
        EXPECT_TRUE(has<TextAtlas>(pack, "Num_Label1"));
        // The comparison with n == 1 works both ways. The first pack must have the second amount,
        // and packs 2 to 4 must not have it.
        EXPECT_EQ(has<TextAtlas>(pack, "Num_Label2"), n == 1);
        EXPECT_TRUE(has<TextAtlas>(pack, "Tip_Label"));
        // The price is searched below the button and not below the pack. A price lying beside the
        // button would be in the pack but would not belong to what is pressed.
        Node* buy = UiManager::GetChildByName(pack, "Recharge_Button");
        ASSERT_TRUE(dynamic_cast<engine::Button*>(buy));
        EXPECT_TRUE(has<ImageView>(buy, "Dollar_Image"));
        EXPECT_TRUE(has<TextAtlas>(buy, "DollarNum_Label"));
    }
}

// Both sign-in calendars: the title, the seven day slots inside "Sign_Panel" with what each day shows, the
// claim buttons with their labels; the New Year's lantern skeleton plays "play".
TEST_F(SampleLayoutsTest, TheSignInCalendarsHoldTheirSevenDaySlotsAndTheirButtons) {
    // The two calendars are built first and then walked through day by day in one loop. They
    // differ in structure: the first has its claim buttons once for the whole view, the New Year
    // one has a button and label in each day.
    Node* sign = LayoutLoader::createNode("SignView/SignView.csb");
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(has<TextBMFont>(sign, "Title_FontLabel"));
    // Button and label are given as pairs because the label's name does not follow from the
    // button's: "Charge_Button" carries "NorRec_Label". The label must lie inside its button, so
    // the search starts there.
    for (const auto& [button, label] :
         {std::pair{"Charge_Button", "NorRec_Label"}, std::pair{"Rec_Button", "Rec_Label"},
          std::pair{"Video_Button", "DouRec_Label"}}) {
        SCOPED_TRACE(button);
        Node* found = UiManager::GetChildByName(sign, button);
        ASSERT_TRUE(dynamic_cast<engine::Button*>(found));
        EXPECT_TRUE(has<TextBMFont>(found, label));
    }
    Node* newYear = LayoutLoader::createNode("NYSignView/NYSignView.csb");
    ASSERT_NE(newYear, nullptr);
    EXPECT_TRUE(has<TextBMFont>(newYear, "Title_FontLabel"));
    EXPECT_TRUE(has<engine::Node>(newYear, "Lantern_Node"));
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        // The slot is searched inside "Sign_Panel", not from the root, so a slot outside the panel
        // does not count. The day is part of its name, "SignItem1" to "SignItem7".
        Node* slot = UiManager::GetChildByName(UiManager::GetChildByName(sign, "Sign_Panel"),
                                               "SignItem" + std::to_string(day));
        ASSERT_NE(slot, nullptr);
        for (const char* image : {"Cover_Image", "Num_Image", "RecTab_Image"})
            EXPECT_TRUE(has<ImageView>(slot, image)) << image;
        Node* prize = UiManager::GetChildByName(slot, "Prize_Panel");
        ASSERT_TRUE(dynamic_cast<engine::Panel*>(prize));
        // Days 1 to 6 show a single prize with plain names; the seventh shows two, numbered 1 and
        // 2. Both sides of the choice are spelled out as vectors because the operator needs one
        // common type, which bare braces would not give.
        const std::vector<std::pair<const char*, const char*>> shown =
            day < 7 ? std::vector<std::pair<const char*, const char*>>{{"Prize_Image", "Num_Label"}}
                    : std::vector<std::pair<const char*, const char*>>{{"Prize_Image1", "Num_Label1"},
                                                                       {"Prize_Image2", "Num_Label2"}};
        for (const auto& [image, amount] : shown) {
            // The picture must be inside the prize panel, while the amount may be anywhere in the
            // day's slot. The two searches therefore start from different nodes.
            EXPECT_TRUE(has<ImageView>(prize, image)) << image;
            EXPECT_TRUE(has<TextAtlas>(slot, amount)) << amount;
        }

        // The same day in the New Year calendar. Its panel is also called "Sign_Panel", but it is
        // searched in its own layout and its slots are named "SignBg_Image1" to "SignBg_Image7".
        Node* packets = UiManager::GetChildByName(UiManager::GetChildByName(newYear, "Sign_Panel"),
                                                  "SignBg_Image" + std::to_string(day));
        ASSERT_NE(packets, nullptr);
        EXPECT_TRUE(has<ImageView>(packets, "RecTab_Image"));
        EXPECT_TRUE(has<ImageView>(packets, "Num_Image"));
        EXPECT_TRUE(has<TextAtlas>(packets, "Num_Label"));
        // Each day has its own claim button and label here, so both are searched in the slot and
        // are needed seven times.
        EXPECT_TRUE(has<engine::Button>(packets, "Rec_Button"));
        EXPECT_TRUE(has<TextBMFont>(packets, "Rec_Label"));
    }
    // Only the lantern needs this path, so it is added just before the skeleton is created. The
    // layouts above were found without it.
    FileUtils::getInstance()->addSearchPath("res/AllRes/Spine");
    SkeletonAnimation* lantern = SkeletonAnimation::createWithJsonFile("Lantern/denglong.json", "");
    ASSERT_NE(lantern, nullptr);
    EXPECT_TRUE(lantern->hasAnimation("play"));
}

// The New Year screens with items: the red-packet screen's three kinds and the pack offer's three packs,
// each with what its code looks up inside it, and the prize list's eight slots.
TEST_F(SampleLayoutsTest, TheNewYearScreensHoldTheirItemsAndSlots) {
    // Three layouts are checked: the packets, the offer and the prize list. The first two both
    // number their items 1 to 3 under the same names, so they share one loop, each searched in its
    // own root.
    Node* packets = LayoutLoader::createNode("NewYear/NYOpenPrizeView.csb");
    ASSERT_NE(packets, nullptr);
    EXPECT_TRUE(has<TextBMFont>(packets, "Title_FontLabel"));
    EXPECT_TRUE(has<TextBMFont>(packets, "Des_FontLabel"));
    EXPECT_TRUE(has<engine::Button>(packets, "Close_Button"));
    // The name is written as the layout and the code have it. A lookup compares the exact text, so
    // changing the spelling here means changing it in both other places.
    EXPECT_TRUE(has<engine::Button>(packets, "Decsribe_Button"));
    EXPECT_TRUE(has<engine::Node>(packets, "Lantern_Node"));
    Node* offer = LayoutLoader::createNode("NewYear/NYActivityPrompt.csb");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(has<TextBMFont>(offer, "Title_FontLabel"));
    EXPECT_TRUE(has<engine::Button>(offer, "Close_Button"));
    EXPECT_TRUE(has<engine::Node>(offer, "Lantern_Node"));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // Both layouts call their items "ItemBg_Image1" to "ItemBg_Image3". The root the search
        // starts from decides whether a packet or a pack is found.
        Node* kind = UiManager::GetChildByName(packets, "ItemBg_Image" + std::to_string(i));
        ASSERT_NE(kind, nullptr);
        EXPECT_TRUE(has<engine::Button>(kind, "Describe_Button"));
        EXPECT_TRUE(has<TextAtlas>(kind, "Num_Label"));
        EXPECT_TRUE(has<TextBMFont>(kind, "Rec_Label"));
        EXPECT_TRUE(has<engine::Button>(kind, "Open_Button"));
        Node* pack = UiManager::GetChildByName(offer, "ItemBg_Image" + std::to_string(i));
        ASSERT_NE(pack, nullptr);
        EXPECT_TRUE(has<TextAtlas>(pack, "Num_Label1"));
        // The price must lie inside the buy button, so the button is found and asserted first and
        // the label is then searched below it.
        Node* buy = UiManager::GetChildByName(pack, "Recharge_Button");
        ASSERT_TRUE(dynamic_cast<engine::Button*>(buy));
        EXPECT_TRUE(has<TextAtlas>(buy, "DollarNum_Label"));
        // The help button belongs to the first pack only and the tip to the second and third only.
        // Both lines also fail if the widget appears in a pack that should not have it.
        EXPECT_EQ(has<engine::Button>(pack, "Help_Button"), i == 1);
        EXPECT_EQ(has<TextAtlas>(pack, "Tip_Label"), i > 1);
    }
    Node* list = LayoutLoader::createNode("NewYear/NYDescribe.csb");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(has<TextBMFont>(list, "Title_FontLabel"));
    EXPECT_TRUE(has<engine::Button>(list, "Close_Button"));
    // The prize list has its picture and amount directly under numbered names, with no slot node
    // around them, so both are searched from the root for each of the eight numbers.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_TRUE(has<ImageView>(list, "Material_Image" + std::to_string(n))) << n;
        EXPECT_TRUE(has<TextAtlas>(list, "Num_Label" + std::to_string(n))) << n;
    }
}

namespace {

// The sprite frames a layout file names (pictures read from files aside), its included layouts' not counted.
std::vector<std::string> framesNamedBy(const std::string& text) {
    // Works on the layout's text and not on built nodes, so it tells what the layout asks for,
    // apart from what was actually loaded. A frame that is named twice appears twice in the
    // result, which does no harm to a check for presence.
    rapidjson::Document layout;
    JsonReader::Error error;
    // The order of these tests matters: a failed parse leaves nothing to ask, and HasMember may be
    // called only on an object. In each of these cases the result is an empty list, so a text
    // without a root counts as naming no pictures.
    if (!JsonReader::readDocument(text, layout, error) || !layout.IsObject() || !layout.HasMember("root"))
        return {};
    std::vector<std::string> frames;
    // A stack of nodes still to be visited, starting with the root, takes the place of a recursive
    // function. The pointers lead into the parsed document, which lives until the function
    // returns.
    std::vector<const rapidjson::Value*> nodes = {&layout["root"]};
    while (!nodes.empty()) {
        // The reference is taken before the entry is removed. That is sound because it refers to
        // the value in the document and not to the stack's own element, so pushing the children
        // later does not disturb it either.
        const rapidjson::Value& node = *nodes.back();
        nodes.pop_back();
        const auto source = node.FindMember("source");
        // A node whose "source" is "file" reads its pictures from single files, so none of its
        // pictures is expected in a sheet. This concerns that node alone: its children are still
        // visited and judged by their own "source".
        const bool fromFile = source != node.MemberEnd() && source->value == "file";
        // These members can each name a picture: the plain image, a button's pressed and disabled
        // looks, and the parts of bars and sliders. A new member that names a picture has to be
        // added here, or its frames are not checked.
        for (const char* member : {"image", "pressed", "disabled", "progress", "ball"}) {
            const auto picture = node.FindMember(member);
            // The member has to be present before its value is read, which is why the comparison
            // with MemberEnd comes before IsString. Values of another type and empty names are
            // passed over.
            if (!fromFile && picture != node.MemberEnd() && picture->value.IsString() &&
                picture->value.GetStringLength() > 0)
                frames.emplace_back(picture->value.GetString());
        }
        // Children are put on the stack whatever the parent contributed. The last one pushed is
        // visited first, so the frames do not come out in the order of the file. Each child has to
        // be a JSON object, as FindMember is called on it.
        const auto children = node.FindMember("children");
        if (children != node.MemberEnd() && children->value.IsArray())
            for (const auto& child : children->value.GetArray()) nodes.push_back(&child);
    }
    return frames;
}

class SampleSheetsTest : public testing_support::EngineTest {
protected:
    // Takes the search paths from AppDelegate in the order the app uses them, instead of adding
    // folders by hand. What is found here is thus found by the same paths as in the game, and a
    // changed list reaches these tests without an edit.
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils* files = FileUtils::getInstance();
        files->setAssetRoot(SW_TEST_ASSETS);
        for (const std::string& path : AppDelegate::searchPaths()) files->addSearchPath(path);
    }

    // Builds the layout from an empty sprite-frame cache: what it loads is what its sheet list brings.
    static Node* buildAlone(const std::string& key) {
        // The cache is shared by all layouts. Without emptying it, a sheet brought in by an
        // earlier layout would hide that this one does not list it, and the result would depend on
        // the order of building.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        return LayoutLoader::createNode(key);
    }
};

// Every layout of the sample tree, built alone, finds each picture it names in the sheets it lists.
TEST_F(SampleSheetsTest, EveryLayoutListsTheSheetsOfThePicturesItNames) {
    // The layouts are found by walking the folder, so a new file is tested without being listed
    // anywhere. Each is built with an empty cache, and the frames named in its text are then
    // looked up in what the build has loaded.
    const std::filesystem::path res = std::filesystem::path(SW_TEST_ASSETS) / "res";
    const std::string suffix = ".csb.json";
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(res)) {
        // The path is made relative to "res" and written with forward slashes on each platform,
        // because it becomes the key the layout is loaded by.
        const std::string file = entry.path().lexically_relative(res).generic_string();
        // The length is tested before the ending is compared. These sizes are unsigned, so
        // subtracting the suffix from a shorter name would wrap round to a huge position. A name
        // that is nothing but the suffix is passed over as well.
        if (!entry.is_regular_file() || file.size() <= suffix.size() ||
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // Only ".json" is cut off, not the whole suffix: "PauseView/PauseView.csb.json" on disk is
        // the key "PauseView/PauseView.csb".
        const std::string key = file.substr(0, file.size() - std::string(".json").size());
        SCOPED_TRACE(key);
        // The build must come before the frames are asked for, since it fills the cache. A layout
        // that cannot be built ends the walk here, with its key in the trace.
        ASSERT_NE(buildAlone(key), nullptr);
        ++layouts;
        // The text is read again from the entry's own path, not through the key, and gives the
        // names to look for. Pictures of included layouts are not among them; those files are met
        // on the walk and tested by themselves.
        for (const std::string& frame :
             framesNamedBy(FileUtils::getInstance()->getStringFromFile(entry.path().string())))
            EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame(frame)) << frame;
    }
    // Guards against a walk that finds little or nothing, for example with a wrong folder, where
    // no check would run and the test would pass. At least 101 layouts must have been built.
    EXPECT_GT(layouts, 100);
}

// The pictures the code shows on a screen, beside those its layout names, come with the screen's layout:
// the dimmed panel behind every view over the map and the restaurants, the level's stars, the ads, the
// customers' rings and check mark, the tabs, chapter digits and material items, the sign-in calendars'
// prizes, days and buttons, the rewards of the achievements and the daily tasks.
TEST_F(SampleSheetsTest, ThePicturesTheCodeShowsComeWithTheLayoutOfTheirScreen) {
    // All frame names begin with this folder, so the table leaves it out and the loop puts it in
    // front: "Common/S220.png" is looked up as "AllRes/Picture/Common/S220.png".
    const std::string pictures = "AllRes/Picture/";
    // These names cannot be read from a layout's text, because the code sets the pictures while
    // the screen is running. The list therefore has to be kept by hand: a picture that the code
    // newly shows on a screen belongs in the row of that screen's layout.
    const struct {
        const char* key;
        std::vector<std::string> frames;
    } cases[] = {
        {"MainScene/MainScene.csb",
         {"Common/S220.png", "MainScene/S195.png", "MainScene/S196.png", "MainScene/S233.png",
          "MainScene/gift30.png", "MainScene/gift31.png", "MainScene/Thg1.png", "MainScene/Thg4.png",
          "CommonActivity/CommonAcitivty6.png", "CommonActivity/CommonAcitivty7.png"}},
        {"GameScene/Scene/HamburgerScene/HamburgerScene.csb",
         {"Common/S220.png", "Common/null.png", "Gameshop/public/S147.png", "Gameshop/public/S148.png"}},
        {"GameScene/Scene/ChineseFood/ChineseFoodScene.csb",
         {"Common/S220.png", "Common/null.png", "Gameshop/public/S147.png", "Gameshop/public/S148.png"}},
        {"Customer/Customer.csb", {"Common/S139.png", "Common/S288.png", "Common/S290.png"}},
        {"PauseView/PauseView.csb", {"Common/S50.png", "Common/S51.png", "Common/S55.png", "Common/S56.png"}},
        {"SetView/SetView.csb", {"Common/S50.png", "Common/S51.png", "Common/S55.png", "Common/S56.png"}},
        {"ThanksGiving/ThanksGamePrompt.csb",
         {"Common/S18.png", "Common/S173.png", "ThankGiving/Thg31.png", "ThankGiving/Thg32.png"}},
        {"ThanksGiving/ThanksCornPrompt.csb",
         {"Common/S18.png", "Common/S173.png", "ThankGiving/Thg25.png", "ThankGiving/Thg26.png"}},
        {"ThanksGiving/ThanksActivityPrompt.csb",
         {"ThankGiving/Thg11.png", "ThankGiving/Thg12.png", "ThankGiving/Thg13.png", "ThankGiving/Thg14.png",
          "ThankGiving/Thg17.png", "ThankGiving/Thg18.png", "ThankGiving/Thg19.png", "ThankGiving/Thg20.png",
          "ThankGiving/Thg21.png"}},
        {"ThanksPauseView/ThanksPauseView.csb",
         {"Common/S50.png", "Common/S51.png", "Common/S55.png", "Common/S56.png", "Common/S19.png",
          "Common/S293.png", "ThankGiving/Thg31.png", "ThankGiving/Thg32.png", "ThankGiving/Thg33.png",
          "ThankGiving/Thg34.png", "ThankGiving/Thg25.png", "ThankGiving/Thg26.png"}},
        {"CornPauseView/CornPauseView.csb",
         {"Common/S50.png", "Common/S51.png", "Common/S55.png", "Common/S56.png", "Common/S19.png",
          "Common/S293.png", "ThankGiving/Thg25.png", "ThankGiving/Thg26.png", "ThankGiving/Thg29.png",
          "ThankGiving/Thg30.png", "ThankGiving/Thg31.png", "ThankGiving/Thg32.png"}},
        {"SettlementView/SettlementView.csb",
         {"Common/S17.png", "Common/S45.png", "Common/S188.png", "Common/S192.png", "Common/S215.png",
          "CommonActivity/CommonAcitivty35.png", "CommonActivity/CommonAcitivty44.png"}},
        {"GameShopMenu/GameShopMenu.csb",
         {"ShopMenu/S145.png", "ShopMenu/S204.png", "ShopMenu/S235.png", "ShopMenu/S209.png",
          "ShopMenu/null.png"}},
        {"ShopMenu/ChapterMenu/ChapterGroup.csb",
         {"ShopMenu/S73.png", "ShopMenu/S221.png", "ShopMenu/S230.png", "ShopMenu/NY72.png",
          "ShopMenu/NY74.png", "CommonActivity/CommonAcitivty44.png"}},
        {"ShopMenu/MaterialMenu/MaterialItem.csb",
         {"ShopMenu/S79.png", "ShopMenu/S80.png", "ShopMenu/null.png"}},
        {"SignView/SignView.csb",
         {"Common/S45.png", "Common/S136.png", "Common/S44.png", "Common/S36.png", "Common/S43.png",
          "Common/S42.png", "Common/S41.png", "Common/S34.png", "Common/S158.png", "Common/S159.png",
          "Common/S160.png", "Common/S161.png", "Common/S162.png", "Common/S163.png", "Common/S164.png"}},
        {"NYSignView/NYSignView.csb",
         {"NewYear/NY3.png", "NewYear/NY4.png", "NewYear/NY5.png", "NewYear/NY6.png", "Common/S158.png",
          "Common/S164.png"}},
        {"GameShopMenu/GameMaterialMenu.csb",
         {"ShopMenu/S63.png", "ShopMenu/S69.png", "ShopMenu/S86.png", "Common/S121.png", "Common/S123.png"}},
        {"ChargeShop/ChargeShopView.csb",
         {"Common/S33.png", "Common/S34.png", "Common/S35.png", "Common/S36.png", "Common/S37.png",
          "Common/S38.png", "Common/S39.png", "Common/S40.png", "Common/S41.png", "Common/S42.png",
          "Common/S43.png", "Common/S44.png", "Common/S45.png", "Common/S46.png", "Common/S336.png",
          "Common/S337.png"}},
        {"FailRechargePack/FailRechargePack1.csb",
         {"Common/S34.png", "Common/S35.png", "Common/S36.png", "Common/S283.png",
          "GiftsActivities/gift14.png", "GiftsActivities/gift15.png", "GiftsActivities/gift16.png",
          "GiftsActivities/gift17.png"}},
        {"FailRechargePack/FailRechargePack2.csb",
         {"Common/S34.png", "Common/S35.png", "Common/S36.png", "Common/S283.png",
          "GiftsActivities/gift40.png", "GiftsActivities/gift45.png", "GiftsActivities/gift49.png"}},
        {"FirstRechargePack/FirstRechargePack.csb",
         {"GiftsActivities/gift4.png", "GiftsActivities/gift5.png", "GiftsActivities/gift6.png",
          "GiftsActivities/gift7.png", "GiftsActivities/gift8.png", "GiftsActivities/gift9.png",
          "GiftsActivities/gift10.png", "GiftsActivities/gift11.png", "GiftsActivities/gift14.png",
          "GiftsActivities/gift15.png", "GiftsActivities/gift17.png", "GiftsActivities/gift50.png",
          "GiftsActivities/gift51.png"}},
        {"DailyRechargePack/DailyRechargePack.csb",
         {"Common/S34.png", "Common/S35.png", "Common/S36.png", "Common/S283.png",
          "GiftsActivities/gift40.png", "GiftsActivities/gift49.png"}},
        {"PreferentialRechargePack/PreferentialRechargePack.csb",
         {"Common/S34.png", "Common/S35.png", "Common/S36.png", "Common/S41.png", "Common/S42.png",
          "Common/S43.png", "Common/S166.png", "Common/S283.png", "GiftsActivities/gift14.png",
          "GiftsActivities/gift15.png", "GiftsActivities/gift16.png", "GiftsActivities/gift17.png",
          "GiftsActivities/gift19.png", "GiftsActivities/gift20.png", "GiftsActivities/gift21.png",
          "GiftsActivities/gift22.png", "GiftsActivities/gift40.png", "GiftsActivities/gift49.png",
          "GiftsActivities/gift52.png"}},
        {"Achieve/AchieveItem.csb", {"Common/S121.png", "Common/S123.png"}},
        {"DailyTask/DailyTask.csb", {"Common/S121.png", "Common/S123.png", "DailyTask/S305.png"}},
        {"DailyTask/TaskItem.csb", {"Common/S121.png", "Common/S123.png", "DailyTask/S305.png"}},
        {"DailyTask/DailyPrizeView.csb",
         {"OneArmBandit/S252.png", "OneArmBandit/S245.png", "OneArmBandit/S241.png"}},
        {"Recipes/RecipesView.csb",
         {"Common/ssf187.png", "Gameshop/4/ssf30.png", "Gameshop/4/ssf31.png", "Gameshop/4/ssf32.png",
          "Gameshop/4/ssf33.png", "Gameshop/4/ssf34.png", "Gameshop/4/ssf35.png", "Gameshop/4/ssf36.png",
          "Gameshop/4/ssf37.png", "Gameshop/4/ssf38.png", "Gameshop/4/ssf161.png"}},
        {"NewYear/NYOpenPrizeView.csb", {"Common/S128.png", "Common/S295.png"}},
        {"NewYear/NYPrizeView.csb",
         {"NewYear/NY51.png", "NewYear/NY52.png", "NewYear/NY54.png", "NewYear/NY55.png", "NewYear/NY56.png",
          "NewYear/NY57.png", "NewYear/NY58.png", "NewYear/NY59.png", "NewYear/NY60.png", "NewYear/NY61.png",
          "NewYear/NY62.png", "NewYear/NY63.png", "NewYear/NY64.png", "NewYear/NY65.png",
          "NewYear/NY66.png"}},
        {"NewYear/NYActivityPrizeView.csb", {"NewYear/NY31.png", "NewYear/NY32.png"}},
        {"NewYear/NYDescribe.csb", {"NewYear/NY51.png", "NewYear/NY52.png"}},
        {"CommonActivity/CommonActivity.csb",
         {"CommonActivity/CommonAcitivty31.png", "CommonActivity/CommonAcitivty32.png",
          "CommonActivity/CommonAcitivty33.png", "CommonActivity/CommonAcitivty34.png"}},
        {"CommonActivity/DailItem.csb", {"Common/S45.png", "Common/S39.png"}},
        {"CommonActivity/SprintView.csb",
         {"CommonActivity/CommonAcitivty21.png", "CommonActivity/CommonAcitivty22.png",
          "CommonActivity/CommonAcitivty25.png", "CommonActivity/CommonAcitivty31.png",
          "CommonActivity/CommonAcitivty32.png", "CommonActivity/CommonAcitivty33.png",
          "CommonActivity/CommonAcitivty34.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each row starts from an empty cache. Many rows ask for the same "Common/" frames, and
        // without this the first layout to bring that sheet would satisfy all the rows after it.
        ASSERT_NE(buildAlone(c.key), nullptr);
        // A missing frame is reported without ending the row, so one run lists everything a
        // layout's sheets do not bring.
        for (const std::string& frame : c.frames)
            EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame(pictures + frame)) << frame;
    }
    // The lottery's prize pop-ups show any prize's picture.
    for (const char* key : {"OneArmBandit/PrizeView.csb", "DouPrizeView/DouPrizeView.csb"}) {
        SCOPED_TRACE(key);
        // The cache is emptied again for each of the two pop-ups, so each must bring the prizes'
        // sheet on its own and cannot borrow it from the other.
        ASSERT_NE(buildAlone(key), nullptr);
        for (int kind = 0; kind < LotteryPrize::kKinds; ++kind) {
            // Here the prize gives the whole frame name, so the picture folder is not put in
            // front. All kinds from 0 to kKinds - 1 are asked for, because either pop-up may have
            // to show any of them.
            const std::string prize = LotteryPrize::ofKind(kind)->picturePath();
            EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame(prize)) << prize;
        }
    }
}

}  // namespace

// The supply shelves' layouts of shops 2, 3 and 5 hold every node their code looks up, each below the panel
// it is looked up in; each pot has its spoon and each item layout its animation.
TEST_F(SampleLayoutsTest, TheSupplyShelvesHoldTheNodesTheirCodeLooksUp) {
    // The shelves differ in the panel their items lie in, in whether they have covers and in how
    // the items are named. The table describes these differences; the loop then asks for an item,
    // its hit panel and its cover for each place on the shelf.
    FileUtils::getInstance()->addSearchPath("res/GameScene");
    struct ShelfCase {
        const char* key;
        const char* items;   // "": the root
        const char* covers;  // "": no covers
        // Holds either one pattern that serves all places or one name per place. The longer form
        // is needed where some places are a Node and others an Image, so that a single pattern
        // would not fit.
        std::vector<std::string> nodes;
        // The number of places on the shelf. If nodes has more than one entry, it must have at
        // least this many, because they are read by place number.
        int count;
    };
    // The cream row has no cover panel but four places, and the chicken row has neither panel and
    // a single place. These two rows are the ones that use the special branches in the loop below.
    const ShelfCase cases[] = {
        {"Scene/IceCream/Accessories/Accessories.csb",
         "OriginalMaterial_Panel",
         "Cover_Panel",
         {"Material_Image%d"},
         4},
        {"Scene/IceCream/Cream/Cream.csb", "Cream_Panel", "", {"Cream_Node%d"}, 4},
        {"Scene/WesternFood/WestAccessories/WestAccessories.csb",
         "OriginalMaterial_Panel",
         "Cover_Panel",
         {"Material_Image1", "Material_Image2", "Material_Node3", "Material_Image4", "Material_Image5",
          "Material_Image6"},
         6},
        {"Scene/WesternFood/ChickenOrigin/ChickenOrigin.csb", "", "", {"Material_Image"}, 1},
        {"Scene/SeaFood/SeaAccessoriesL/SeaAccessoriesL.csb",
         "OriginalMaterial_Panel",
         "Cover_Panel",
         {"Material_Image1", "Material_Node2", "Material_Image3"},
         3},
        {"Scene/SeaFood/SeaAccessoriesR/SeaAccessoriesR.csb",
         "OriginalMaterial_Panel",
         "Cover_Panel",
         {"Material_Image1", "Material_Image2", "Material_Image3"},
         3},
        {"Scene/SuShi/SuShiAccessories/SuShiAccessories.csb",
         "OriginalMaterial_Panel",
         "Cover_Panel",
         {"Material_Image1", "Material_Image2", "Material_Node3", "Material_Image4", "Material_Image5",
          "Material_Node6", "Material_Image7", "Material_Image8", "Material_Image9"},
         9},
    };
    // Takes its pattern by value, because the copy is changed and returned. "Cover_Image%d" with 3
    // gives "Cover_Image3"; a name without the mark, such as "Material_Node3", comes back
    // unchanged.
    auto numbered = [](std::string pattern, int n) {
        const size_t at = pattern.find("%d");
        if (at != std::string::npos) pattern.replace(at, 2, std::to_string(n));
        return pattern;
    };
    for (const ShelfCase& c : cases) {
        SCOPED_TRACE(c.key);
        Node* root = LayoutLoader::createNode(c.key);
        ASSERT_NE(root, nullptr);
        // A row without a panel searches its items from the root. Otherwise the panel is found
        // first, and the assertion below covers both ways.
        Node* items = *c.items ? UiManager::GetChildByName(root, c.items) : root;
        ASSERT_NE(items, nullptr);
        for (int n = 1; n <= c.count; ++n) {
            // With a single entry the pattern is used for each place and the number filled in:
            // "Cream_Node%d" gives "Cream_Node1" to "Cream_Node4". With several entries place n
            // takes entry n - 1, so place 2 of the left seafood shelf is "Material_Node2".
            const std::string node = numbered(c.nodes.size() == 1 ? c.nodes[0] : c.nodes[n - 1], n);
            SCOPED_TRACE(node);
            // The name tells the class: a place called Image must be a picture, while a Node is an
            // anchor for an item with its own layout and may be of any class.
            if (node.find("Image") != std::string::npos) {
                EXPECT_TRUE(has<ImageView>(items, node));
            } else {
                EXPECT_TRUE(has<Node>(items, node));
            }
            // A shelf with one place has a hit panel without a number, the others have one per
            // place. It is searched in the same panel as the items, since the code does so too.
            EXPECT_TRUE(has<engine::Panel>(
                items, c.count == 1 ? "Collision_Panel" : numbered("Collision_Panel%d", n)));
            // Three cases are told apart. Shelves with a cover panel have a numbered cover for
            // each place, the shelf with a single place has one "Cover_Image" below the root, and
            // the cream shelf meets neither condition, so no cover is asked for.
            if (*c.covers) {
                EXPECT_TRUE(
                    has<ImageView>(UiManager::GetChildByName(root, c.covers), numbered("Cover_Image%d", n)));
            } else if (c.count == 1) {
                EXPECT_TRUE(has<ImageView>(root, "Cover_Image"));
            }
        }
    }
    // The cream layout is built once more to look deeper into it: each place holds an empty pot,
    // and that pot has its own background picture.
    Node* pots = LayoutLoader::createNode("Scene/IceCream/Cream/Cream.csb");
    for (int n = 1; n <= 4; ++n) {
        // The place and the empty pot carry the same number, and the pot is searched inside its
        // place. "NullPot3" below "Cream_Node2" would therefore not be accepted.
        Node* empty = UiManager::GetChildByName(
            UiManager::GetChildByName(pots, "Cream_Node" + std::to_string(n)), "NullPot" + std::to_string(n));
        ASSERT_NE(empty, nullptr) << n;
        EXPECT_TRUE(has<ImageView>(empty, "PotBg_Image"));
    }
    // Four foods with three levels each make twelve pot layouts. The food's id is the folder and
    // the level the file, as in "Scene/IceCream/Cream/1030/2.csb".
    for (int food : {1030, 1031, 1032, 1033}) {
        for (int level = 1; level <= 3; ++level) {
            const std::string key =
                "Scene/IceCream/Cream/" + std::to_string(food) + "/" + std::to_string(level) + ".csb";
            SCOPED_TRACE(key);
            Node* pot = UiManager::GetChildByName(LayoutLoader::createNode(key), "PotBg_Image");
            ASSERT_NE(dynamic_cast<ImageView*>(pot), nullptr);
            // The spoon is searched below the pot's picture and not from the root, so it has to
            // belong to the pot and move along with it.
            EXPECT_TRUE(has<ImageView>(pot, "Spoon_Image"));
        }
    }
    for (const char* item : {"WesternFood/WestAccessories/1052", "SeaFood/SeaAccessoriesL/1085",
                             "SuShi/SuShiAccessories/1078", "SuShi/SuShiAccessories/1070"}) {
        for (int level = 1; level <= 3; ++level) {
            // These keys start one folder higher, with "GameScene/", and are found through "res".
            // The same files could be reached as "Scene/..." by the path added above, but the
            // longer form is what is tested here.
            const std::string key =
                std::string("GameScene/Scene/") + item + "/" + std::to_string(level) + ".csb";
            SCOPED_TRACE(key);
            EXPECT_NE(LayoutLoader::createNode(key), nullptr);
            // The node tree and the timeline are loaded separately from the same key, so both are
            // asked for. The item needs its "play" animation at each of the three levels.
            ActionTimeline* timeline = LayoutLoader::createTimeline(key);
            ASSERT_NE(timeline, nullptr);
            EXPECT_TRUE(timeline->isAnimationInfoExists("play"));
        }
    }
}

// The assembly plates' layouts of shops 2, 3, 5, 6 and 11: per plate its lock, food anchor and hit panel; the
// ice plates' anchors sit on their plate pictures.
TEST_F(SampleLayoutsTest, TheAssemblyPlatesHoldTheNodesTheirCodeLooksUp) {
    // All plate layouts are searched from the root, since plates are told apart by their number.
    // The table gives the count, the name of the lock and whether the plates have pictures of
    // their own.
    FileUtils::getInstance()->addSearchPath("res/GameScene");
    const struct {
        const char* key;
        int plates;
        // True only for the ice plates. It decides two checks: whether "Plate_Image" must exist
        // for each plate, and where the food anchor has to lie.
        bool plateImages;
        // The lock's name without its number. One layout calls it "Lock" and the others
        // "Lock_Image", so the name is part of the row.
        const char* lock;
    } cases[] = {
        {"Scene/IceCream/IceSalver/IceSalver.csb", 6, true, "Lock_Image"},
        {"Scene/WesternFood/WesternSlaver/WesternSlaver.csb", 4, false, "Lock_Image"},
        {"Scene/SeaFood/CrabSlaver/CrabSlaver.csb", 3, false, "Lock_Image"},
        {"Scene/SeaFood/ShrimpSlaver/ShrimpSlaver.csb", 3, false, "Lock_Image"},
        {"Scene/BbcScene/BbcSlaver/BbcSlaver.csb", 6, false, "Lock"},
        {"Scene/Pasta/PaSlaver/PaSlaver.csb", 4, false, "Lock_Image"},
        {"Scene/Pizza/PizzaSlaver/PizzaSlaver.csb", 2, false, "Lock_Image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Node* root = LayoutLoader::createNode(c.key);
        ASSERT_NE(root, nullptr);
        for (int n = 1; n <= c.plates; ++n) {
            const std::string number = std::to_string(n);
            SCOPED_TRACE(n);
            EXPECT_TRUE(has<ImageView>(root, c.lock + number));
            EXPECT_TRUE(has<engine::Panel>(root, "Collision_Panel" + number));
            // This may be null without being an error, because most of these layouts have no plate
            // pictures. Whether it should be there is decided by the comparison on the next line.
            Node* plate = UiManager::GetChildByName(root, "Plate_Image" + number);
            EXPECT_EQ(dynamic_cast<ImageView*>(plate) != nullptr, c.plateImages);
            // With a plate picture the anchor must lie below it, so the food follows the plate. In
            // all other cases, also when an expected picture was not found, the root is searched,
            // so the check never starts from a null plate.
            EXPECT_TRUE(has<Node>(c.plateImages && plate ? plate : root, "FoodNode" + number));
        }
        // Makes the count exact: with six plates there must be no "Lock_Image7". Without this, a
        // layout with more plates than the row says would pass.
        EXPECT_FALSE(has<Node>(root, c.lock + std::to_string(c.plates + 1)));
    }
}

// The sushi stations' layouts hold what their code looks up, each below the node it is looked up in, and
// their making animations the three named animations; each dessert layout holds its level's desserts.
TEST_F(SampleLayoutsTest, TheSushiStationsAndDessertShelfHoldTheNodesTheirCodeLooksUp) {
    // Two kinds of layout are checked. The three sushi stations have one layout each with the same
    // nodes and an animation file of their own; the dessert shelf has one layout for each state
    // and is checked by how many desserts it holds.
    FileUtils::getInstance()->addSearchPath("res/GameScene");
    for (int n = 1; n <= 3; ++n) {
        const std::string key = "Scene/SuShi/SuShiSlaver/SuShiSlaver" + std::to_string(n) + ".csb";
        SCOPED_TRACE(key);
        Node* root = LayoutLoader::createNode(key);
        ASSERT_NE(root, nullptr);
        // The button, the circle, the lock and the two anchors are searched from the root of the
        // station. What is cut or laid on the board follows further down and is searched below its
        // panel.
        EXPECT_TRUE(has<Button>(root, "Make_Button"));
        EXPECT_TRUE(has<ImageView>(root, "Circle_Image"));
        EXPECT_TRUE(has<ImageView>(root, "Lock_Image"));
        EXPECT_TRUE(has<Node>(root, "Process_TimerNode"));
        EXPECT_TRUE(has<Node>(root, "Effect_Node"));
        // The cutting panel is the starting point for the hit panel, the food anchor and the
        // materials. It must be a panel itself, and the cast is asserted before anything is
        // searched in it.
        Node* cut = UiManager::GetChildByName(root, "Cut_Panel");
        ASSERT_NE(dynamic_cast<engine::Panel*>(cut), nullptr);
        EXPECT_TRUE(has<engine::Panel>(cut, "Collision_Panel"));
        EXPECT_TRUE(has<Node>(cut, "Food_Node"));
        Node* materials = UiManager::GetChildByName(cut, "Material_Panel");
        ASSERT_NE(materials, nullptr);
        // Nine material positions are needed at each station, as the accessories shelf also has
        // nine places. They are searched below the material panel inside the cutting panel.
        for (int position = 1; position <= 9; ++position)
            EXPECT_TRUE(has<ImageView>(materials, "Material_Image" + std::to_string(position))) << position;
        const std::string animation =
            "Scene/SuShi/SuShiSlaver/Animation/SuShiAni" + std::to_string(n) + ".csb";
        // The animation is in a separate folder and file with the station's number, so a correct
        // station layout does not prove that it exists.
        ActionTimeline* timeline = LayoutLoader::createTimeline(animation);
        ASSERT_NE(timeline, nullptr);
        EXPECT_TRUE(timeline->isAnimationInfoExists("stopstaus"));
        // Making and making again must both last exactly one second, not merely exist. For
        // "stopstaus" only the name matters, so its length is not asked.
        EXPECT_FLOAT_EQ(timeline->getAnimationDuration("Make"), 1.0f);
        EXPECT_FLOAT_EQ(timeline->getAnimationDuration("remake"), 1.0f);
    }
    // Indexed by the layout's number, so it reads: no dessert in layout 0, then 2, 3 and 4. The
    // step from nothing to two is intended by the table and must be matched by the layouts.
    const int desserts[] = {0, 2, 3, 4};
    for (int number = 0; number <= 3; ++number) {
        const std::string key = "Scene/SuShi/Dessert/Dessert" + std::to_string(number) + ".csb";
        SCOPED_TRACE(key);
        Node* root = LayoutLoader::createNode(key);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(has<engine::Panel>(root, "Collision_Panel"));
        // Compares presence with the expected count for numbers 1 to 5. In layout 1 the first two
        // pictures must exist and 3 to 5 must not; number 5 is one beyond the fullest shelf and
        // must always be absent.
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(has<ImageView>(root, "DessertImage" + std::to_string(n)), n <= desserts[number]) << n;
    }
}

// Each played restaurant's scene layout holds the level's panels and head-up widgets and, below the panels
// its scene looks them up in, the nodes its machines hang under and the trash.
TEST_F(SampleLayoutsTest, EachRestaurantSceneHoldsTheNodesItsSceneLooksUp) {
    // The restaurants share the level's panels, labels and stars, which the loop asks of each.
    // What differs is the list of nodes that their machines hang under, and this is what the table
    // holds.
    FileUtils::getInstance()->addSearchPath("res/GameScene");
    struct SceneNodes {
        const char* layout;
        std::vector<const char*> counter;  // below "OperateBg_Panel"; none: the layout has no counter
        // Nodes that have to lie below "Operation_Panel". They are anchors for machines that have
        // layouts of their own, so the check asks for presence and not for a class.
        std::vector<const char*> operation;
    };
    // Only two of the restaurants have nodes on the counter. For the others the empty list is
    // itself a statement: their layout must not contain "OperateBg_Panel".
    const SceneNodes scenes[] = {
        {"Scene/IceCream/IceCreamScene.csb", {}, {"MilkTea_Panel", "Cone_Panel"}},
        {"Scene/WesternFood/WesternFoodScene.csb",
         {"Accessories_Node", "ChickenOrigin_Node", "SaladMachine_Node"},
         {"RedWineMachine_Node", "SaladSlaver_Node", "WesternSlaver_Node", "WestFryingPan_Node",
          "ChickenOven_Node"}},
        {"Scene/SeaFood/SeaFoodScene.csb",
         {"SeaAccessoriesR_Node", "SeaAccessoriesL_Node"},
         {"Juicer_Node", "CakesMachine_Node", "CrabSlaver_Node", "ShrimpSlaver_Node", "CornFryingPan_Node",
          "ShrimpFryingPan_Node", "CrabFryingPan_Node"}},
        {"Scene/SuShi/SuShiScene.csb",
         {},
         {"AlcoholMachine_Node", "AlcoholTray_Node", "Dessert_Node", "SuShiKeepHot_Node", "SuShiSlaver_Node",
          "SuShiAccessories_Node"}},
        {"Scene/BarScene/BarScene.csb",
         {},
         {"BarAccessories_Node", "BarBeerMachine_Node", "BarIceMachine_Node", "BarSlaver_Node",
          "BarWineMachine_Node"}},
        {"Scene/BbcScene/BbcScene.csb",
         {},
         {"BbcAccessories_Node", "BbcFryingPan_Node", "BbcKeepHot_Node", "BbcSkillet_Node", "BbcSlaver_Node",
          "BbcWineMachine_Node"}},
        {"Scene/ThanksGiving/ThanksGiving.csb",
         {},
         {"ThsAccessories_Node", "ThsFrypan_Node", "ThsJuice_Node", "ThsKeepHot_Node", "ThsOven_Node",
          "ThsSlaver_Node"}},
        {"Scene/India/IndiaScene.csb",
         {},
         {"IndiaAccessories_Node", "IndiaBakingPan_Node", "IndiaFryingPan_Node", "IndiaMilkTea_Node",
          "IndiaSalver_Node"}},
    };
    for (const SceneNodes& scene : scenes) {
        SCOPED_TRACE(scene.layout);
        Node* root = LayoutLoader::createNode(scene.layout);
        ASSERT_NE(root, nullptr);
        // These names are the same in each restaurant, so they are written once in the loop and
        // not in the table. A widget that all levels come to need belongs in one of these lists.
        for (const char* name : {"Person_Panel", "Money_Panel", "Operation_Panel", "Drag_Panel", "Ui_Panel"})
            EXPECT_TRUE(has<engine::Panel>(root, name)) << name;
        // Numbers that change during a level, such as the timer and the gold, are digit labels and
        // must have that class. Being text under the right name is not enough.
        for (const char* name : {"Num_Label", "Exp_Label", "LV_Label", "GoldNum_Label", "Timer_Label"})
            EXPECT_TRUE(has<TextAtlas>(root, name)) << name;
        for (const char* name : {"Star_Image1", "Star_Image2", "Star_Image3", "LV_Image"})
            EXPECT_TRUE(has<ImageView>(root, name)) << name;
        EXPECT_TRUE(has<Button>(root, "Pause_Button"));
        Node* counter = UiManager::GetChildByName(root, "OperateBg_Panel");
        // The counter must exist exactly when the row lists nodes for it. A counter in a
        // restaurant without such a list fails here too, so the row has to be extended when a
        // layout gains one.
        EXPECT_EQ(counter != nullptr, !scene.counter.empty());
        // With an empty list the loop does not run, so no search is made in a counter that is
        // rightly absent.
        for (const char* name : scene.counter) EXPECT_TRUE(has<Node>(counter, name)) << name;
        // The trash and the machine anchors are searched from this panel and not from the root.
        // Its presence as a panel was already checked with the other shared panels above.
        Node* operation = UiManager::GetChildByName(root, "Operation_Panel");
        for (const char* name : scene.operation) EXPECT_TRUE(has<Node>(operation, name)) << name;
        // The trash has three parts: its picture, the cover and a separate panel that takes the
        // click. This panel is called "TrashClicked_Panel" here, while the hamburger scene names
        // its own "TrashClick_Panel".
        EXPECT_TRUE(has<ImageView>(operation, "Trash_Image"));
        EXPECT_TRUE(has<ImageView>(operation, "TrashCover_Image"));
        EXPECT_TRUE(has<engine::Panel>(operation, "TrashClicked_Panel"));
    }
    // The sushi scene's recipe-book button is a panel that takes touches.
    Node* sushi = LayoutLoader::createNode("Scene/SuShi/SuShiScene.csb");
    ASSERT_NE(sushi, nullptr);
    // The book is opened by a panel and not by a button, so the cast is to Panel. It is asserted
    // because the touch flag is read from it.
    auto* menu = dynamic_cast<engine::Panel*>(UiManager::GetChildByName(sushi, "MenuClicked_Panel"));
    ASSERT_NE(menu, nullptr);
    // A panel can be present and still let touches pass, so the flag is tested too. Without it the
    // area would be in the right place but would not react.
    EXPECT_TRUE(menu->isTouchEnabled());
}
