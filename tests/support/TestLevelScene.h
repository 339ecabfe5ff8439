#pragma once

#include <map>
#include <string>
#include <vector>

#include "level/BaseGameScene.h"

namespace engine {
class Scene;
}

namespace testing_support {

// A restaurant level of no restaurant, for the tests of the level base and of what later builds on it. It is
// made as a restaurant makes its scene (createLevel), adds a restaurant's own "Event_TargetPromptClose"
// listener (the prompt's root forgotten, play starts in state 5), and records every virtual operation it
// receives before it runs the base's own. Tests read and set the base's members through the
// using-declarations below; add one when a new member is needed.
class TestLevelScene : public BaseGameScene {
public:
    static constexpr const char* kClassName = "TestLevelScene";

    // Null when the level cannot be built (no row); a fatal data error reaches the caller.
    static TestLevelScene* createWithfile(const std::string& layoutPath);
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    // The virtual operations and touch handlers received, in order: "initwithfile", "setUpApparatus", ...,
    // "onTouchBegan", "pauseMachine",
    // "putdownFood", "MachineAddMaterial 2003 1000" (arguments after the name where they say something).
    // The state updates are not listed, they are counted (updatesOf).
    const std::vector<std::string>& hooks() const { return m_hooks; }
    int hookCount(const std::string& entry) const;
    // Ticks that ran the update of that state.
    int updatesOf(GameState state) const;

    // What the base had done when setUpApparatus came: seedings of the random source so far, whether the
    // layout and the level's row were in, and the materials of the chapter already unlocked.
    struct SetUpSnapshot {
        int seedCount = -1;
        bool layoutLoaded = false;
        int targetGold = -1;
        bool unlockRead = false;
    };
    const SetUpSnapshot& setUpSnapshot() const { return m_snapshot; }

    // ---- The layer's touch handlers, recorded: "onTouchBegan", ... ----
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // ---- The base's own virtual operations, recorded ----
    bool initwithfile(std::string layoutPath) override;
    void setUpApparatus() override;
    void registerEventDispatcher() override;
    void registerGuideEventDispatcher() override;
    void registerGameSceneSystemKeyBoard() override;
    void UnlockStateUpdate(float dt) override;
    void ReadyStateUpdate(float dt) override;
    void ChristmasManStateUpdate(float dt) override;
    void ChristmasPrizeStateUpdate(float dt) override;
    void PlayingStateUpdate(float dt) override;
    void PauseStateUpdate(float dt) override;
    void EvaluteStateUpdate(float dt) override;
    void RedPackageStateUpdate(float dt) override;
    void SurprisePrizeBoxStateUpdate(float dt) override;
    void FinishStateUpdate(float dt) override;
    void FinishMenuStateUpdate(float dt) override;
    void CookBookStateUpdate(float dt) override;
    void MachineAddMaterial(int equipmentId, int foodId) override;
    void pauseMachine() override;
    void resumeMachine() override;
    bool touchMachineBegin(const engine::Vec2& point, BaseMachine* machine, DragMaterialType type,
                           bool keepOffset, const engine::Vec2& anchor) override;
    void putdownFood() override;
    float getfoodpickscale(int shopId, int foodId) override;
    std::string getTrashImageopenName() override;
    std::string getTrashImagecloseName() override;
    bool touchmovecheckTrash(const engine::Vec2& point, engine::ImageView* image) override;
    bool touchendcheckTrash(const engine::Vec2& point, engine::ImageView* image) override;
    bool touchendcheckChristmasMan(const engine::Vec2& point, engine::ImageView* image) override;
    bool touchendcheckCustomer(const engine::Vec2& point, engine::ImageView* image) override;
    void touchimgremove() override;
    void touchimgfalling() override;
    bool touchbegin(int foodId) override;
    bool touchmoveTrash(int foodId) override;
    bool touchToTrash(int foodId) override;

    // ---- The base's members and helpers, for tests ----
    using BaseGameScene::closeUnbuiltStateView;
    using BaseGameScene::configGroupRow;
    using BaseGameScene::levelSaveRow;
    using BaseGameScene::openStateView;
    using BaseGameScene::registerMachine;

    using BaseGameScene::m_bcreatecustomer;
    using BaseGameScene::m_bfilter;
    using BaseGameScene::m_bguidepause;
    using BaseGameScene::m_fcreatetime;
    using BaseGameScene::m_fcwt;
    using BaseGameScene::m_flefttime;
    using BaseGameScene::m_ftotaltime;
    using BaseGameScene::m_fttu;
    using BaseGameScene::m_ftu;
    using BaseGameScene::m_mapmachine;
    using BaseGameScene::m_nbgstate;
    using BaseGameScene::m_nchapterid;
    using BaseGameScene::m_nchristmasserved;
    using BaseGameScene::m_ndragindex;
    using BaseGameScene::m_ndragtype;
    using BaseGameScene::m_ngamestate;
    using BaseGameScene::m_nleftcustomer;
    using BaseGameScene::m_npaynum;
    using BaseGameScene::m_npiggem;
    using BaseGameScene::m_nprestate;
    using BaseGameScene::m_nservedfood;
    using BaseGameScene::m_nshopid;
    using BaseGameScene::m_nshowgold;
    using BaseGameScene::m_nstar;
    using BaseGameScene::m_ntargetgold;
    using BaseGameScene::m_ntipfoodid;
    using BaseGameScene::m_ntipnum;
    using BaseGameScene::m_ntotalcustomer;
    using BaseGameScene::m_nwavecustomer;
    using BaseGameScene::m_nwaveindex;
    using BaseGameScene::m_pchristmasman;
    using BaseGameScene::m_pchristmasprizeview;
    using BaseGameScene::m_pcustomernode;
    using BaseGameScene::m_pdragimg;
    using BaseGameScene::m_pdragpanel;
    using BaseGameScene::m_pevaluteview;
    using BaseGameScene::m_pexpbar;
    using BaseGameScene::m_pexplabel;
    using BaseGameScene::m_pexpnode;
    using BaseGameScene::m_pgameshopmenu;
    using BaseGameScene::m_pgoldbar;
    using BaseGameScene::m_pgoldlabel;
    using BaseGameScene::m_pgoldnode;
    using BaseGameScene::m_picklift;
    using BaseGameScene::m_plvimage;
    using BaseGameScene::m_plvlabel;
    using BaseGameScene::m_pmoneypanel;
    using BaseGameScene::m_pnumlabel;
    using BaseGameScene::m_poperationpanel;
    using BaseGameScene::m_ppausebutton;
    using BaseGameScene::m_ppauseview;
    using BaseGameScene::m_ppersonpanel;
    using BaseGameScene::m_pprizeboxview;
    using BaseGameScene::m_precipesview;
    using BaseGameScene::m_predpackageview;
    using BaseGameScene::m_prootnode;
    using BaseGameScene::m_psettlementview;
    using BaseGameScene::m_ptargetprompt;
    using BaseGameScene::m_ptimerlabel;
    using BaseGameScene::m_ptimernode;
    using BaseGameScene::m_ptrashimg;
    using BaseGameScene::m_ptrashpanel;
    using BaseGameScene::m_puipanel;
    using BaseGameScene::m_punlockview;
    using BaseGameScene::m_strstarempty;
    using BaseGameScene::m_strstarfull;
    using BaseGameScene::m_touchoffset;
    using BaseGameScene::m_vcustomer;
    using BaseGameScene::m_vmoneydata;
    using BaseGameScene::m_vmoneynode;
    using BaseGameScene::m_vreqdata;
    using BaseGameScene::m_vroleid;
    using BaseGameScene::m_vseatpos;
    using BaseGameScene::m_vstargold;
    using BaseGameScene::m_vstarimage;
    using BaseGameScene::m_vunlockmaterial;
    using BaseGameScene::m_vwavedata;

private:
    void record(const std::string& entry) { m_hooks.push_back(entry); }

    std::vector<std::string> m_hooks;
    std::map<int, int> m_updates;
    SetUpSnapshot m_snapshot;
};

}  // namespace testing_support
