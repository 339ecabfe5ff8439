/*
 * Runs start-ups of the game inside one test process. configureProcess() points the file layer at
 * an asset tree and a temporary writable folder and installs a fresh host, and endProcess() takes
 * the singletons down again. restartProcess() runs both in a row while m_assetRoot and m_writable
 * stay, so a second start finds the files of the first. Between the two, the loading helpers step
 * frames until the loading layer is gone, and the database helpers look at the save file from
 * outside the game.
 */
#include "StartTest.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "app/AppDelegate.h"
#include "app/AppEntry.h"
#include "app/AudioManager.h"
#include "app/LoadingScene.h"
#include "data/DBUtil.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/WorkerLauncher.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "state/GlobalData.h"

namespace app_start {

using namespace engine;

void StartTest::SetUp() {
    UiTest::SetUp();
    m_assetRoot = SW_TEST_ASSETS;
    configureProcess();
}

void StartTest::TearDown() {
    endProcess();
    UiTest::TearDown();
}

void StartTest::configureProcess() {
    FileUtils::getInstance()->setAssetRoot(m_assetRoot);
    FileUtils::getInstance()->setWritablePath(m_writable.path());
    // After useOwnAssets() the root differs from the sample tree, so a restart has to add the
    // sample folders again. On the first SetUp() the two are equal and nothing is added.
    if (m_assetRoot != SW_TEST_ASSETS) addSampleDataAndLayouts();
    m_host = std::make_shared<RecordingHost>();
    HostBridge::setBackend(m_host);
}

void StartTest::endProcess() {
    // The game's scene leaves while its singletons are still there; then nothing may still be working on
    // the singletons that go next.
    Director::getInstance()->runWithScene(Scene::create());
    step();
    WorkerLauncher::waitIdle();
    TextureCache::getInstance()->waitForAsyncLoads();
    TaskPool::getInstance()->drain();
    AppEntry::destroyDelegate();
    GlobalData::destroyGlobalData();
    DataManager::destroyInstance();
    DBUtil::closeDB();
    AudioManager::destroyInstance();
    AudioEngine::reset();
    TaskPool::destroyInstance();
    UserDefault::destroyInstance();
    // m_host still shares ownership of the host here, so the object lives on until
    // configureProcess() puts a new one in its place or the fixture goes.
    HostBridge::reset();
}

// Calls the base fixture's TearDown() and SetUp() rather than its own, because StartTest::SetUp()
// would set m_assetRoot back to the sample tree and lose the choice of useOwnAssets().
void StartTest::restartProcess() {
    endProcess();
    UiTest::TearDown();
    UiTest::SetUp();
    configureProcess();
}

void StartTest::launch() {
    AppEntry::init(nullptr);
    AppEntry::getDelegate()->applicationDidFinishLaunching();
    step();  // the splash replaces the fixture's empty scene
}

void StartTest::addStartUpSearchPaths() {
    for (const std::string& path : AppDelegate::searchPaths()) FileUtils::getInstance()->addSearchPath(path);
}

// A failed ASSERT leaves only this helper, not the test that called it. The check for a loading
// comes before the run because runLoadingToTheEnd() also answers true when none was there to begin
// with.
void StartTest::firstStartInline() {
    addStartUpSearchPaths();
    WorkerLauncher::setMode(WorkerLauncher::Mode::Inline);
    replaceWithLoading(kLoadingFirstStart);
    step();
    ASSERT_NE(loading(), nullptr);
    ASSERT_TRUE(runLoadingToTheEnd());
}

// The layer is looked up in the new scene itself: the old one still runs until the next frame
// ends, so loading() would not find it yet.
LoadingScene* StartTest::replaceWithLoading(int type) {
    Scene* next = LoadingScene::createSceneWithType(static_cast<LoadingType>(type));
    director()->replaceScene(next);
    return next ? dynamic_cast<LoadingScene*>(next->getChildByName("rootlayer")) : nullptr;
}

// The root is kept in m_assetRoot as well as handed to FileUtils, so that a later restartProcess()
// uses it again.
void StartTest::useOwnAssets() {
    m_assetRoot = assets().path();
    FileUtils::getInstance()->setAssetRoot(m_assetRoot);
    addSampleDataAndLayouts();
}

void StartTest::addSampleDataAndLayouts() {
    // Not the pictures, skeletons or sounds: those the test gives itself or leaves out.
    for (const char* folder : {"res/AllRes/Data", "res/AdviceScene", "res/RegisterScene", "res/LoadingScene",
                               "res/MainScene", "res/GameScene"})
        FileUtils::getInstance()->addSearchPath(std::string(SW_TEST_ASSETS) + "/" + folder);
}

Node* StartTest::rootLayer() const {
    Scene* running = scene();
    if (!running) return nullptr;
    // During a fade the running scene is the transition, which holds the two real scenes. Taking
    // the incoming one means that loading() turns null as soon as a fade out of the loading
    // begins, not when it ends.
    if (auto* fade = dynamic_cast<TransitionFade*>(running)) running = fade->getInScene();
    return running ? running->getChildByName("rootlayer") : nullptr;
}

std::string StartTest::sceneClass() const {
    Node* layer = rootLayer();
    return layer ? layer->getDescription() : "(none)";
}

LoadingScene* StartTest::loading() const {
    return dynamic_cast<LoadingScene*>(rootLayer());
}

bool StartTest::runLoadingToTheEnd(int frameBound) {
    // Frames that move the bar are counted against the bound. Frames that only wait for the workers, which
    // run in real time, are not: a loaded machine may need many of them, so they sleep and have a deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Only frames that changed the bar count: 500 moving frames and 10000 waiting ones use up 500
    // of a bound of 3000.
    int moving = 0;
    while (moving < frameBound && std::chrono::steady_clock::now() < deadline) {
        LoadingScene* current = loading();
        if (!current) return true;
        const float before = current->getBarPercent();
        step();
        // Fetched again because the step may have replaced the scene, and the old pointer must not
        // be used after that.
        current = loading();
        if (!current) return true;
        // The bar moves only from below the target (which never falls), so one frame's step at most.
        if (current->getBarPercent() > current->getProgressTarget() + kFrame * current->getBarSpeed())
            ++m_framesOverTarget;
        if (current->getBarPercent() != before)
            ++moving;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Reached when the bound or the deadline ended the loop. With a bound of 0 no frame is stepped
    // and the answer is just whether a loading runs.
    return loading() == nullptr;
}

std::vector<std::vector<std::string>> StartTest::dbRows(const std::string& query) const {
    std::vector<std::vector<std::string>> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(m_writable.file("Save.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << m_writable.file("Save.db");
        // SQLite usually hands out a handle even when opening fails, and it has to be closed too;
        // closing null does nothing.
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << query << ": " << sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // The text belongs to the statement and is valid only until the next step, so it
                // is copied into the row at once. SQL NULL comes back as a null pointer.
                const unsigned char* text = sqlite3_column_text(statement, column);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            out.push_back(std::move(row));
        }
    }
    // The statement goes before the connection, since sqlite3_close() refuses while one is open.
    // After a failed prepare it is null, which finalize accepts.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return out;
}

// Gives the first column of the first row. "<no row>" also comes back when the query failed, as
// dbRows() then returns an empty list besides recording the failure.
std::string StartTest::dbValue(const std::string& query) const {
    auto rows = dbRows(query);
    return rows.empty() || rows[0].empty() ? "<no row>" : rows[0][0];
}

bool StartTest::saveFileExists() const {
    struct stat info;
    return ::stat(m_writable.file("Save.db").c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace app_start
