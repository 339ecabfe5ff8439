#include "ViewFixture.h"

#include <algorithm>
#include <new>

#include "data/DataManager.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "state/GlobalData.h"

using namespace engine;

int ViewCalls::count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

RecordingView* RecordingView::create(ViewCalls* calls) {
    auto* view = new (std::nothrow) RecordingView();
    if (!view || !view->init()) {
        delete view;
        return nullptr;
    }
    view->m_calls = calls;
    view->autorelease();
    return view;
}

float RecordingView::activeAction() {
    m_calls->calls.push_back("activeAction");
    return m_calls->activeLength;
}

void RecordingView::ShowCallback() {
    m_calls->calls.push_back("ShowCallback");
}

bool RecordingView::CloseEnable() {
    m_calls->calls.push_back("CloseEnable");
    return m_calls->allowClose;
}

float RecordingView::closeAction() {
    m_calls->calls.push_back("closeAction");
    return m_calls->closeLength;
}

void RecordingView::CloseCallBack() {
    m_calls->calls.push_back("CloseCallBack");
}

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

void ViewTest::SetUp() {
    UiTest::SetUp();
    addFrame("AllRes/Picture/Common/S220.png", 8.0f, 8.0f);
    addFrame("AllRes/Picture/Common/S121.png", 40.0f, 40.0f);
    addFrame("AllRes/Picture/Common/S123.png", 44.0f, 36.0f);
    m_rootLayer = Layer::create();
    m_rootLayer->setName("rootlayer");
    scene()->addChild(m_rootLayer);
    // Each layout root holds a node named after its file, so a test can tell which file a view loaded.
    for (const std::string& file : viewLayoutFiles()) {
        LayoutBuilder layout(file);
        layout.size(600.0f, 400.0f);
        layout.node(file);
        layout.registerLayout();
    }
    director()->getEventDispatcher()->setCustomEventObserver(
        [this](const EventCustom& event, bool) { m_events.push_back(event.getEventName()); });
}

void ViewTest::TearDown() {
    director()->getEventDispatcher()->setCustomEventObserver(nullptr);
    DataManager::destroyInstance();
    GlobalData::destroyGlobalData();
    UiTest::TearDown();
}

ViewCalls& ViewTest::record(Node* root, const char* name) {
    m_recorded.emplace_back();
    ViewCalls& calls = m_recorded.back();
    if (Node* built = root->getChildByName(name)) built->removeFromParent();
    RecordingView* recorder = RecordingView::create(&calls);
    recorder->setName(name);
    root->addChild(recorder);
    return calls;
}

Button* ViewTest::addButtonBelow(const std::string& name) {
    Button* button = Button::create();
    button->setName(name);
    button->setContentSize(Size(200.0f, 100.0f));
    button->setPosition(Vec2(832.0f, 384.0f));
    button->addClickEventListener([this](Ref*) { ++m_belowClicks; });
    m_rootLayer->addChild(button);
    return button;
}

void ViewTest::loadTexts(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string json = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i) json += ",";
        json += "{\"name\": \"row" + std::to_string(i + 1) + "\", \"Chinese\": \"" + rows[i].first + "\"";
        if (!rows[i].second.empty()) json += ", \"Type\": \"" + rows[i].second + "\"";
        json += "}";
    }
    writeAsset("res/AllRes/Data/Language.json", json + "]");
    FileUtils::getInstance()->addSearchPath("res/AllRes/Data");
    DataManager::destroyInstance();
    DataManager* data = DataManager::shareDataManager();
    data->readDataFromFile("Language");
    data->initTableDataKey("Language");
    GlobalData::shareGlobalData()->setcurLanguage("Chinese");
}
