#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>

#include "engine/events/KeyCode.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class ImageView;
class LoadingBar;
class Scene;
class Texture2D;
class TextBMFont;
class Widget;
}  // namespace engine

// What a loading is for; fixed when it is created.
enum LoadingType : int {
    kLoadingFirstStart = 0,         // once per process, from the title screen: tables, save, pictures
    kLoadingSceneChange = 1,        // every later scene change
    kLoadingSceneChangeWithAd = 2,  // a scene change while the host has a native advertisement ready
};

// Every scene is reached through a loading. Its work runs on detached workers in waves of five, each of
// which raises a shared progress target when it ends; the bar moves towards that target and, at 100, the
// finishing step runs once and the scene factory's next scene replaces the loading.
//
// The first start runs three waves (tables and save database, then the table indexes, then the save rows)
// and waits for seven preloaded texture sheets; a scene change runs one wave, whose first worker reads the
// data file of the restaurant about to be played.
class LoadingScene : public engine::Layer {
public:
    static constexpr int kWorkersPerWave = 5;
    static constexpr int kPictureCount = 7;
    static constexpr const char* kLayoutPath = "LoadingScene.csb";
    static constexpr const char* kMainMusic = "res/AllRes/Music/backmusic/Main_BGM";
    // The preloads, in the order they are asked for (picture flag i is texture i).
    static const std::array<const char*, kPictureCount>& preloadTextures();

    // The scene holding the loading layer, named "rootlayer"; null when the layer cannot be set up. The
    // caller has set nextSceneId (and for a level the shop and chapter) in the save store first.
    static engine::Scene* createSceneWithType(LoadingType type);

    LoadingScene();
    ~LoadingScene() override;
    bool initwithType(LoadingType type);
    std::string getDescription() const override { return "LoadingScene"; }

    void update(float dt) override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // Starts the seven texture preloads of the first start.
    void addimgAsync();
    // The finishing step's data work, run by every loading.
    static void updateFinishData();
    // Every picture, every wave-1 worker, every wave-2 worker has reported (true for an empty list).
    bool loadimgOver() const;
    bool LoadData1Over() const;
    bool LoadData2Over() const;
    // The back key and every other key do nothing while a loading runs.
    void LoadingSceneonKeyPressed(engine::KeyCode key, engine::Event* event);

    // The workers' work, by index 0 to 4 (most indexes only report their share).
    static void LoadData1(int index);
    static void LoadData2(int index);
    static void LoadData3(int index);
    // Reads the restaurant's data file when the next scene is a restaurant (ids 1, 2, 4) of a known shop.
    static void ChangeSceneLoadData(int index, int nextSceneId, int shopId);

    LoadingType getLoadingType() const { return m_loadingType; }
    bool isFinished() const { return m_finished; }
    // Percent of the work reported done; 100 once every worker of this loading has reported.
    float getProgressTarget() const;
    float getBarPercent() const { return m_percent; }
    // Percent per second.
    float getBarSpeed() const;

private:
    // What the workers and the picture completions share with the scene. They hold it themselves, so a
    // worker that ends after the scene has gone still reports into live memory.
    struct Progress {
        mutable std::mutex lock;
        float target = 0.0f;
        std::array<bool, kWorkersPerWave> wave1{};
        std::array<bool, kWorkersPerWave> wave2{};
        std::array<bool, kPictureCount> pictures{};
    };
    enum class Wave { First, Second, Third, SceneChange };

    void initSystemData();
    void initSystemSchedule();
    void buildScreen();
    void fillScreen();
    void playLoadingTimeline();
    void rotateLandImage();
    void chooseTip();
    void applySwitchRule();
    void registerLoadingSceneSystemKeyBoard();
    void startWaves();
    void startWave(Wave wave);
    void finish();
    static void pictureArrived(const std::shared_ptr<Progress>& progress, int index,
                               engine::Texture2D* texture);
    static void loadspine(int index);

    LoadingType m_loadingType = kLoadingFirstStart;
    bool m_finished = false;
    bool m_wave1Started = false;
    bool m_wave2Started = false;
    bool m_wave3Started = false;
    bool m_sceneChangeStarted = false;
    float m_percent = 0.0f;  // what the bar shows
    std::shared_ptr<Progress> m_progress;

    engine::Node* m_rootNode = nullptr;
    engine::ImageView* m_landImage = nullptr;
    engine::ImageView* m_titleImage = nullptr;
    engine::Widget* m_adPanel = nullptr;
    engine::ImageView* m_adImage = nullptr;
    engine::ImageView* m_adlogoImage = nullptr;
    engine::Node* m_titleText = nullptr;
    engine::Node* m_describeText = nullptr;
    engine::Node* m_adFontLabel = nullptr;
    engine::LoadingBar* m_loadingBar = nullptr;
    engine::TextBMFont* m_tipLabel = nullptr;
    engine::Node* m_kefuTip = nullptr;
};
