/*
 * Sets up the scene the view tests run in and swaps built views for recorders, which log each call
 * made on them and answer from a ViewCalls entry. A test shows a view, passes its root to
 * record(), steps time and reads the log through the returned reference. The base SetUp must run
 * before a view is shown and TearDown undoes it. GameViewTest puts a reset of the game state
 * around the same steps, before and after.
 */
#include "ViewFixture.h"

#include <algorithm>
#include <new>

#include "data/DataManager.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "state/GlobalData.h"
#include "support/GameStart.h"
#include "support/GameTables.h"
#include "support/ViewLayouts.h"

using namespace engine;

int ViewCalls::count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

RecordingView* RecordingView::create(ViewCalls* calls) {
    // The nothrow form gives null on a failed allocation, so one check covers that and a failed
    // init(); deleting null does nothing.
    auto* view = new (std::nothrow) RecordingView();
    if (!view || !view->init()) {
        delete view;
        return nullptr;
    }
    // The overrides use m_calls unchecked, so the entry must be non-null and outlive the recorder.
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

void ViewTest::SetUp() {
    UiTest::SetUp();
    addFrame("AllRes/Picture/Common/S220.png", 8.0f, 8.0f);
    addFrame("AllRes/Picture/Common/S121.png", 40.0f, 40.0f);
    addFrame("AllRes/Picture/Common/S123.png", 44.0f, 36.0f);
    m_rootLayer = Layer::create();
    m_rootLayer->setName("rootlayer");
    scene()->addChild(m_rootLayer);
    testing_support::registerViewLayouts();
    director()->getEventDispatcher()->setCustomEventObserver(
        [this](const EventCustom& event, bool) { m_events.push_back(event.getEventName()); });
}

void ViewTest::TearDown() {
    // The observer captures this, so it goes first: later tear-down steps can then no longer write
    // to m_events.
    director()->getEventDispatcher()->setCustomEventObserver(nullptr);
    // Balances the retain() in record().
    for (Node* view : m_replaced) view->release();
    m_replaced.clear();
    DataManager::destroyInstance();
    GlobalData::destroyGlobalData();
    UiTest::TearDown();
}

ViewCalls& ViewTest::record(Node* root, const char* name) {
    // A deque keeps references to its elements valid when it grows at the end, so a test can hold
    // several ViewCalls at once.
    m_recorded.emplace_back();
    ViewCalls& calls = m_recorded.back();
    if (Node* built = root->getChildByName(name)) {
        // Retained before it is detached, since its parent may hold the last reference.
        built->retain();
        m_replaced.push_back(built);
        built->removeFromParent();
    }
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
    // {{"A", "2"}, {"B", ""}} becomes [{"name": "row1", "Chinese": "A", "Type": "2"},{"name":
    // "row2", "Chinese": "B"}]. Texts go in as they are, so they must already be valid inside a
    // JSON string.
    std::string json = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i) json += ",";
        json += "{\"name\": \"row" + std::to_string(i + 1) + "\", \"Chinese\": \"" + rows[i].first + "\"";
        if (!rows[i].second.empty()) json += ", \"Type\": \"" + rows[i].second + "\"";
        json += "}";
    }
    writeAsset("res/AllRes/Data/Language.json", json + "]");
    FileUtils::getInstance()->addSearchPath("res/AllRes/Data");
    // Dropped first so that the table is read into a new manager.
    DataManager::destroyInstance();
    DataManager* data = DataManager::shareDataManager();
    data->readDataFromFile("Language");
    data->initTableDataKey("Language");
    GlobalData::shareGlobalData()->setcurLanguage("Chinese");
}

void GameViewTest::SetUp() {
    testing_support::resetGame();
    ViewTest::SetUp();
    // The writable folder and the tables are in place before startGame() runs.
    FileUtils::getInstance()->setWritablePath(m_writable.path());
    testing_support::GameTables::copyInto(assets().path());
    GlobalData* store = testing_support::startGame();
    store->isDataLoaded = true;
    store->curShopId = 1;
}

void GameViewTest::TearDown() {
    ViewTest::TearDown();
    testing_support::resetGame();
}
