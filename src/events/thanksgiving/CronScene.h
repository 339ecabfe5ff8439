#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Event;
class LoadingBar;
class Node;
class ParticleSystem;
class Scene;
class TextAtlas;
class Touch;
enum class KeyCode : int;
}  // namespace engine

enum CornGameState : int {
    kCornGameReady = 0,
    kCornGamePlaying = 1,
    kCornGamePause = 2,
    kCornGameFinish = 3,
    kCornGameGuide = 4,
};

// The corn mini-game, reached through next-scene id 3 once a coupon was spent: the player husks cobs by
// touching or swiping over their grains against the clock; every cob counted adds seconds and is one
// diamond at the end. Its own layer ("rootlayer", where the views go) with a state machine on a 0.1 s tick.
//
// Engine thread only.
class CronScene : public engine::Layer {
public:
    static constexpr const char* kClassName = "CronScene";
    static constexpr const char* kLayoutPath = "Scene/CornScene/CornScene.csb";

    ~CronScene() override;

    // The layer as "rootlayer" of a new scene; null when the layer cannot be set up.
    static engine::Scene* createScene();
    static CronScene* create();
    bool init() override;
    std::string getDescription() const override { return kClassName; }

    virtual void registerEventDispatcher();
    virtual void registerGuideEventDispatcher() {}
    virtual void registerGameSceneSystemKeyBoard();

    void onEnterTransitionDidFinish() override;
    void cleanup() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void GameSceneonKeyPressed(engine::KeyCode key, engine::Event* event);

protected:
    // False when the layout cannot be loaded: without it there is nothing to play.
    bool registerUI();
    void setUpUIWithData();
    void updateGameLogic(float dt);
    void ChangeGameState(CornGameState state);

    void ReadyStateUpdate();
    void PlayingStateUpdate(float dt);
    void PauseStateUpdate();
    void FinishStateUpdate();
    void GuideStateUpdate();

    void checkfinishparticle(float dt);
    void checkGrainfinish(engine::Touch* touch);
    void voiceEndCallback(int audioId, const std::string& path);

    int m_ncornstate = kCornGameReady;
    int m_nbackstate = 0;
    float m_ffinishtime = 0.0f;
    float m_ftotaltime = 0.0f;
    float m_finittime = 0.0f;
    float m_fremaintime = 0.0f;
    int m_ncorncount = 0;
    int m_nhuskcount = 0;
    float m_faddtime = 0.0f;
    int m_nvoiceid = -1;
    bool m_btouchlock = false;
    bool m_bguide = false;
    engine::Node* m_prootnode = nullptr;
    engine::LoadingBar* m_ptimebar = nullptr;
    engine::TextAtlas* m_pcountlabel = nullptr;
    engine::ParticleSystem* m_pdiamondparticle = nullptr;
    engine::Node* m_pcornnode = nullptr;
    std::vector<engine::Node*> m_vgrains;  // every child of the four panels, whatever its kind
    std::vector<engine::ParticleSystem*> m_vgrainparticles;  // null where the descriptor was missing
    std::vector<engine::ParticleSystem*> m_vfinishparticles;
    engine::Node* m_ppauseview = nullptr;
    engine::Node* m_preadyprompt = nullptr;
    engine::Node* m_pendview = nullptr;
    engine::Node* m_pguidehand = nullptr;
    // The state a pause came from, which the menu's closing returns to.
    int m_npausedfrom = kCornGamePlaying;

private:
    void listen(const char* eventName, void (CronScene::*effect)());
    void enterPause();
    void onTargetPromptClose();
    void onResumeGame();
    void onGoBackGround();
    void onGoForeGround();
    void finishCob();
    void showTime();
};
