/*
 * Shows a progress bar while workers load data, then replaces itself with the scene that
 * GameSceneManager builds. update() drives it frame by frame: it moves the bar towards the share
 * the workers have reported, finishes once everything is in, and starts the next work when it is
 * due. The first start runs three waves, each begun only after every worker of the one before has
 * reported, and loads pictures alongside; a scene change runs a single wave. Workers and picture
 * callbacks touch just the shared Progress, under its lock, and never the layer, so they may
 * outlive it.
 */
#include "app/LoadingScene.h"

#include <algorithm>
#include <cstdio>

#include "app/AudioManager.h"
#include "app/GameSceneManager.h"
#include "app/GlobalSchedule.h"
#include "data/DataManager.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/WorkerLauncher.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"
#include "host/SDKManager.h"
#include "screens/NativeAdArea.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/RootLayer.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Shares of the target each worker adds: 5 x 4 + 5 x 8 + 5 x 8 on the first start, 5 x 20 on a change.
constexpr float kFirstWaveShare = 4.0f;
constexpr float kLaterWaveShare = 8.0f;
// The shares of a loading's workers must add up to 100, because update() does not finish below
// that target. A change in the number of workers or in one share has to be balanced in the others.
// Being small whole numbers, they add up exactly in float.
constexpr float kSceneChangeShare = 20.0f;

// These three are positions in preloadTextures(), so reordering that list means changing them too.
constexpr int kFilteredPicture = 2;   // drawn scaled on the restaurant menu: smooth filtering
constexpr int kShopSkeletons = 4;     // its arrival also reads the restaurant buildings' skeletons
constexpr int kLotterySkeletons = 5;  // its arrival also reads the lottery lights' skeletons

// Takes no lock itself; the caller must hold the one that guards the flags.
template <size_t N>
bool allSet(const std::array<bool, N>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](bool set) { return set; });
}

// Gives null when the child is absent or of another type, which is why the widgets are checked
// before use.
template <class T>
T* findAs(Node* root, const char* name) {
    return dynamic_cast<T*>(UiManager::GetChildByName(root, name));
}

// A missing key counts as a first load. updateFinishData() stores false, so a first start that is
// broken off before its end counts as the first again next time.
bool isFirstLoad() {
    return UserDefault::getInstance()->getBoolForKey("isfirstload", true);
}

}  // namespace

// A sheet's position here is also its slot in the progress flags and the index its arrival is
// reported with.
const std::array<const char*, LoadingScene::kPictureCount>& LoadingScene::preloadTextures() {
    static const std::array<const char*, kPictureCount> textures = {
        "AllRes/Picture/MainScene/MainScene.png", "AllRes/Picture/Common/Common.png",
        "AllRes/Picture/ShopMenu/ShopMenu.png",   "AllRes/Picture/CircleShop/S117.png",
        "AllRes/Spine/shops/jianzhu1.png",        "AllRes/Picture/OneArmBandit/OneArmBandit.png",
        "AllRes/Picture/NewYear/NewYear.png",
    };
    return textures;
}

// The loading type has to be known during initialisation, so it travels in the lambda instead of
// being set afterwards.
Scene* LoadingScene::createSceneWithType(LoadingType type) {
    return sceneWithRootLayer(
        createAndInitWith<LoadingScene>([type](LoadingScene& layer) { return layer.initwithType(type); }));
}

// Held by shared_ptr because each worker and picture callback keeps its own reference; the last
// one to let go frees it.
LoadingScene::LoadingScene() : m_progress(std::make_shared<Progress>()) {}

LoadingScene::~LoadingScene() = default;

bool LoadingScene::initwithType(LoadingType type) {
    if (!Layer::init()) return false;
    SDKManager::hideBanner();
    m_loadingType = type;
    if (type == kLoadingFirstStart) initSystemData();
    // The workers reach these singletons; making them here keeps their creation on the engine thread.
    DataManager::shareDataManager();
    GlobalData::shareGlobalData();
    // Finds the widgets that fillScreen() then shows or hides, so the order of these two is fixed.
    buildScreen();
    fillScreen();
    registerLoadingSceneSystemKeyBoard();
    return true;
}

// Runs on the first start only, so the random seed and the one-second clock are set up once and
// later loadings go on with them.
void LoadingScene::initSystemData() {
    setKeypadEnabled(true);
    CommonMethod::SetRandomSeed();
    initSystemSchedule();
}

void LoadingScene::initSystemSchedule() {
    // The result is not needed: asking for the schedule creates it, and that starts its tick.
    GlobalSchedule::shareGlobalSchedule();
}

void LoadingScene::buildScreen() {
    m_finished = false;
    m_wave1Started = m_wave2Started = m_wave3Started = m_sceneChangeStarted = false;
    {
        std::lock_guard<std::mutex> lock(m_progress->lock);
        m_progress->target = 0.0f;
    }
    m_percent = 0.0f;

    // The screen works without its layout: the widgets then stay null, and the loading goes on
    // with no visible bar.
    m_rootNode = LayoutLoader::createNode(kLayoutPath);
    if (m_rootNode) addChild(m_rootNode);
    m_landImage = findAs<ImageView>(m_rootNode, "Land_Image");
    m_titleImage = findAs<ImageView>(m_rootNode, "Title_Image");
    m_adPanel = findAs<Widget>(m_rootNode, "Ad_Panel");
    // The ad's parts are looked up below the panel, so the panel has to be found first.
    m_adImage = findAs<ImageView>(m_adPanel, "Ad_Image");
    m_adlogoImage = findAs<ImageView>(m_adPanel, "Adlogo_Image");
    m_titleText = UiManager::GetChildByName(m_adPanel, "Title_Text");
    m_describeText = UiManager::GetChildByName(m_adPanel, "Describe_Text");
    m_adFontLabel = UiManager::GetChildByName(m_adPanel, "Ad_FontLabel");
    m_loadingBar = findAs<LoadingBar>(m_rootNode, "Process_LoadingBar");
    m_tipLabel = findAs<TextBMFont>(m_rootNode, "Tip_Label");
    m_kefuTip = UiManager::GetChildByName(m_rootNode, "KeFu_Tip");
    if (m_adPanel) m_adPanel->addClickEventListener([](Ref*) { SDKManager::clicknative(); });
    if (m_loadingBar) m_loadingBar->setPercent(m_percent);
    if (m_titleImage) m_titleImage->setUnifySizeEnabled(true);
    // The worker waves are started from update(), so without this no data would load and the
    // screen would never end.
    scheduleUpdate();
}

// Sets what each type of loading shows. The ad panel starts hidden in all of them, and
// onEnterTransitionDidFinish() deals with the ad later.
void LoadingScene::fillScreen() {
    if (m_adPanel) m_adPanel->setVisible(false);
    switch (m_loadingType) {
        case kLoadingFirstStart:
            // Pictures are asked for only on the first start; scene changes do not wait for any.
            addimgAsync();
            playLoadingTimeline();
            if (isFirstLoad()) {
                if (m_tipLabel) {
                    m_tipLabel->setVisible(true);
                    UiManager::setBMFontValueManual(m_tipLabel, 0);
                    m_tipLabel->setColor(Color3B(255, 0, 0));
                    // One cycle takes 0.6 + 0.6 = 1.2 seconds, fading down to an opacity of 50 and
                    // back up to 255, and repeats as long as the label lives.
                    m_tipLabel->runAction(RepeatForever::create(
                        Sequence::create(FadeTo::create(0.6f, 50), FadeTo::create(0.6f, 255))));
                }
                if (m_kefuTip) m_kefuTip->setVisible(false);
            } else {
                if (m_tipLabel) m_tipLabel->setVisible(false);
                applySwitchRule();
            }
            rotateLandImage();
            break;
        case kLoadingSceneChange:
            playLoadingTimeline();
            rotateLandImage();
            chooseTip();
            applySwitchRule();
            break;
        case kLoadingSceneChangeWithAd:
            playLoadingTimeline();
            chooseTip();
            if (m_landImage) m_landImage->setVisible(false);
            applySwitchRule();
            break;
    }
}

// Node and timeline come from the same layout path. A missing timeline costs just the animation.
void LoadingScene::playLoadingTimeline() {
    if (!m_rootNode) return;
    ActionTimeline* timeline = LayoutLoader::createTimeline(kLayoutPath);
    if (!timeline) return;
    m_rootNode->runAction(timeline);
    timeline->play("loading", true);
}

void LoadingScene::rotateLandImage() {
    // Ten degrees a second, so a full turn takes 36 seconds.
    if (m_landImage) m_landImage->runAction(RepeatForever::create(RotateBy::create(1.0f, 10.0f)));
}

void LoadingScene::chooseTip() {
    char key[16];
    // The random number is added to the first key: a draw of 3 gives "text975".
    std::snprintf(key, sizeof(key), "text%d", 972 + CommonMethod::getRand(0, 6));
    if (m_tipLabel) UiManager::setBMFontValue(m_tipLabel, key, "", "");
}

// Shows either the service notice or the tip, never both. It runs after chooseTip(), which sets
// the tip's text and leaves its visibility alone.
void LoadingScene::applySwitchRule() {
    const bool serviceNotice = SDKManager::getswichState(2);
    if (m_kefuTip) m_kefuTip->setVisible(serviceNotice);
    if (m_tipLabel) m_tipLabel->setVisible(!serviceNotice);
}

void LoadingScene::registerLoadingSceneSystemKeyBoard() {
    EventListenerKeyboard* listener = EventListenerKeyboard::create();
    // Captures the bare this pointer, so the listener must not outlive the layer.
    listener->onKeyPressed = [this](KeyCode key, Event* event) { LoadingSceneonKeyPressed(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Empty: this handler does nothing with a key pressed during loading.
void LoadingScene::LoadingSceneonKeyPressed(KeyCode, Event*) {}

// In percent per second. The bar thus needs at least 100 / 20 = 5 seconds, or 100 / 15, about 6.7,
// with an ad, however fast the workers are.
float LoadingScene::getBarSpeed() const {
    return m_loadingType == kLoadingSceneChangeWithAd ? 15.0f : 20.0f;
}

float LoadingScene::getProgressTarget() const {
    std::lock_guard<std::mutex> lock(m_progress->lock);
    return m_progress->target;
}

// Takes the lock, which is not recursive, so neither this nor the other progress getters may be
// called while holding it.
bool LoadingScene::loadimgOver() const {
    std::lock_guard<std::mutex> lock(m_progress->lock);
    return allSet(m_progress->pictures);
}

bool LoadingScene::LoadData1Over() const {
    std::lock_guard<std::mutex> lock(m_progress->lock);
    return allSet(m_progress->wave1);
}

bool LoadingScene::LoadData2Over() const {
    std::lock_guard<std::mutex> lock(m_progress->lock);
    return allSet(m_progress->wave2);
}

void LoadingScene::update(float dt) {
    // Read once, before any wave is started below, so the whole frame works with one value, and
    // shares reported during this call count from the next frame.
    const float target = getProgressTarget();
    // The bar only moves while it is behind the share reported so far, and may pass it within a frame;
    // only the finishing step waits for all of the work.
    if (m_percent < target) {
        // At 20 a second, a frame of 0.05 seconds adds 1 point. The cap makes a long last frame
        // end on exactly 100.
        m_percent = std::min(m_percent + dt * getBarSpeed(), 100.0f);
        if (m_loadingBar) m_loadingBar->setPercent(m_percent);
    }
    // A target of 100 means every worker has reported. Pictures add no share, so the first start
    // has to ask for them separately. m_finished keeps later frames from finishing a second time
    // while the scenes change.
    if (m_percent >= 100.0f && !m_finished && target >= 100.0f &&
        (m_loadingType != kLoadingFirstStart || loadimgOver()))
        finish();

    if (m_loadingType == kLoadingFirstStart) {
        startWaves();
    } else if (!m_sceneChangeStarted) {
        // Set before the launch, so the single wave starts in the first frame and never again.
        m_sceneChangeStarted = true;
        startWave(Wave::SceneChange);
    }
}

// Called every frame; the flags make each wave start once. With inline workers a wave is complete
// when startWave() returns, so all three can run through in a single call.
void LoadingScene::startWaves() {
    if (!m_wave1Started) {
        m_wave1Started = true;
        startWave(Wave::First);
    }
    if (!m_wave2Started && LoadData1Over()) {
        m_wave2Started = true;
        startWave(Wave::Second);
    }
    // The third wave needs the tables, the save database and the indexes, so it waits for the
    // whole second wave. Its own end shows only in the target, as no step follows it.
    if (!m_wave3Started && LoadData2Over()) {
        m_wave3Started = true;
        startWave(Wave::Third);
    }
}

void LoadingScene::startWave(Wave wave) {
    // The workers capture this local copy instead of the layer, and the load functions they call
    // use no member of it.
    std::shared_ptr<Progress> progress = m_progress;
    {
        std::lock_guard<std::mutex> lock(progress->lock);
        // Cleared before the first launch, since an inline worker sets its flag before the loop
        // goes on.
        if (wave == Wave::First) progress->wave1.fill(false);
        if (wave == Wave::Second) progress->wave2.fill(false);
    }
    // Read here, on the engine thread, so the worker never races a later change of the selection.
    GlobalData* data = GlobalData::shareGlobalData();
    const int nextSceneId = data->nextSceneId;
    const int shopId = data->curShopId;
    // The lock is not held while launching: an inline worker runs, and reports, inside launch().
    for (int index = 0; index < kWorkersPerWave; ++index) {
        WorkerLauncher::launch([progress, wave, index, nextSceneId, shopId] {
            float share = kLaterWaveShare;
            switch (wave) {
                case Wave::First:
                    LoadData1(index);
                    share = kFirstWaveShare;
                    break;
                case Wave::Second:
                    LoadData2(index);
                    break;
                case Wave::Third:
                    LoadData3(index);
                    break;
                case Wave::SceneChange:
                    ChangeSceneLoadData(index, nextSceneId, shopId);
                    share = kSceneChangeShare;
                    break;
            }
            // Taken after the loading is done, so workers do not block each other or the frame
            // while they read. Flag and share change under one lock, and whoever sees them through
            // the same lock also sees the data loaded before.
            std::lock_guard<std::mutex> lock(progress->lock);
            if (wave == Wave::First) progress->wave1[index] = true;
            if (wave == Wave::Second) progress->wave2[index] = true;
            progress->target += share;
        });
    }
}

// The tables and the save database do not wait for each other, so two workers handle them side by
// side. The other three have nothing to load but still report their share, which moves the target
// on.
void LoadingScene::LoadData1(int index) {
    if (index == 0) {
        DataManager* tables = DataManager::shareDataManager();
        tables->readAllTables();
        Log::info("Loading", "configuration tables read");
    } else if (index == 1) {
        GlobalData::shareGlobalData()->createDB();
        Log::info("Loading", "save database ready");
    }
}

// One worker builds the indexes over the tables that the first wave has read; the rest just
// report.
void LoadingScene::LoadData2(int index) {
    if (index != 2) return;
    DataManager* tables = DataManager::shareDataManager();
    tables->initAllKeyData();
    Log::info("Loading", "configuration indexes built");
}

// Fills the game state from the save, which needs the database made in the first wave.
void LoadingScene::LoadData3(int index) {
    if (index != 0) return;
    GlobalData::shareGlobalData()->initDBData();
    Log::info("Loading", "save loaded into memory");
}

// Gets the ids as arguments instead of reading the store from a worker thread. Only
// restaurant-like scenes with a selected shop have data to read; for the main map, the corn game
// or shop -1 the worker goes straight to its report.
void LoadingScene::ChangeSceneLoadData(int index, int nextSceneId, int shopId) {
    if (index != 0) return;
    const bool restaurant = nextSceneId == kSceneRestaurant || nextSceneId == kSceneThanksGiving ||
                            nextSceneId == kSceneChristmas;
    if (restaurant && shopId != -1) DataManager::shareDataManager()->readFromPsdFile(shopId);
}

// The lock is released before the requests go out, because the callback takes it too and would
// block if it ran at once.
void LoadingScene::addimgAsync() {
    std::shared_ptr<Progress> progress = m_progress;
    {
        std::lock_guard<std::mutex> lock(progress->lock);
        progress->pictures.fill(false);
    }
    TextureCache* cache = TextureCache::getInstance();
    for (int index = 0; index < kPictureCount; ++index) {
        cache->addImageAsync(preloadTextures()[index], [progress, index](Texture2D* texture) {
            pictureArrived(progress, index, texture);
        });
    }
}

void LoadingScene::pictureArrived(const std::shared_ptr<Progress>& progress, int index, Texture2D* texture) {
    // A missing sheet still counts as arrived: the start-up never waits for ever on a picture.
    if (index == kFilteredPicture && texture) texture->setAntiAliasTexParameters();
    // Done before the flag is set, so the finish also waits for the skeletons. They are read even
    // when the texture is missing.
    if (index == kShopSkeletons || index == kLotterySkeletons) loadspine(index);
    std::lock_guard<std::mutex> lock(progress->lock);
    progress->pictures[index] = true;
}

// An index other than kShopSkeletons takes the lottery branch, so callers must pass one of the two
// constants.
void LoadingScene::loadspine(int index) {
    SkeletonDataCache* cache = SkeletonDataCache::getInstance();
    char key[32];
    char skeleton[96];
    char atlas[96];
    if (index == kShopSkeletons) {
        // Twelve buildings, each with its own skeleton, share one atlas: n = 3 files kuai3.json
        // under "shop3".
        for (int n = 1; n <= 12; ++n) {
            std::snprintf(key, sizeof(key), "shop%d", n);
            std::snprintf(skeleton, sizeof(skeleton), "res/AllRes/Spine/shops/kuai%d.json", n);
            cache->addSkeletonData(key, skeleton, "res/AllRes/Spine/shops/jianzhu1.atlas", 1.0f);
        }
        return;
    }
    // Six lights use five skeletons: "light3" and "light4" both read d1, each under its own key.
    static const char* const kLights[] = {"d4", "d3", "d1", "d1", "d5", "d2"};
    for (int n = 1; n <= 6; ++n) {
        std::snprintf(key, sizeof(key), "light%d", n);
        std::snprintf(skeleton, sizeof(skeleton), "AllRes/Spine/OneArmBandit/%s.json", kLights[n - 1]);
        std::snprintf(atlas, sizeof(atlas), "AllRes/Spine/OneArmBandit/%s.atlas", kLights[n - 1]);
        cache->addSkeletonData(key, skeleton, atlas, 1.0f);
    }
}

// Brings the game state up to date before the next scene is built, since that scene may read it.
// The scene id is taken from the store at this moment, not from the value the workers were given.
void LoadingScene::finish() {
    GlobalData* data = GlobalData::shareGlobalData();
    if (m_loadingType == kLoadingFirstStart) data->setupNotification();
    updateFinishData();
    m_finished = true;
    if (Scene* next = GameSceneManager::getSceneById(static_cast<SCENEID>(data->nextSceneId)))
        Director::getInstance()->replaceScene(next);
}

// Runs at the end of every loading, scene changes included, so what it calls has to bear being
// repeated.
void LoadingScene::updateFinishData() {
    GlobalData* data = GlobalData::shareGlobalData();
    // From here on the per-second update of the game state runs.
    if (!data->isDataLoaded) data->isDataLoaded = true;
    SDKManager::checkPayRestore();
    data->updateActivityData();
    data->updateRegisterData();
    data->updateIsFromOld();
    // Starts again from zero with each loading, not just the first.
    data->secondsSinceLoad = 0.0f;
    data->initComActTimeData();
    if (isFirstLoad()) {
        UserDefault::getInstance()->setBoolForKey("isfirstload", false);
        // Written out at once, so the mark does not depend on a later save of the settings.
        UserDefault::getInstance()->flush();
    }
}

// Waits for the transition to end before clearing the UI and placing the ad over its panel. Music
// that is already playing under the same name goes on without a restart.
void LoadingScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    UiManager::clearUI();
    if (m_loadingType == kLoadingSceneChangeWithAd && m_adPanel) NativeAdArea::showOver(m_adPanel, 2);
    AudioManager::shareManager()->PlayBackgroundmusic(kMainMusic);
}

void LoadingScene::onExitTransitionDidStart() {
    // No picture that lands later may reach them.
    m_adImage = nullptr;
    m_adlogoImage = nullptr;
    Layer::onExitTransitionDidStart();
    // Also called after a plain scene change, which shows no ad of its own; only the first start
    // skips it.
    if (m_loadingType != kLoadingFirstStart) SDKManager::hideNative();
}
