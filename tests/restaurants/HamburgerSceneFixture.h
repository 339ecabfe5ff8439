#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "restaurants/hamburger/HamburgerScene.h"
#include "support/LevelTest.h"

class Customer;

namespace engine {
class Node;
struct Rect;
}  // namespace engine

// The hamburger scene with its members open to the tests.
class TestHamburgerScene : public HamburgerScene {
public:
    static engine::Scene* createSceneWithfile(const std::string& layoutPath) {
        return createLevelScene<TestHamburgerScene>(layoutPath);
    }

    using BaseGameScene::customerPayCallBack;
    using BaseGameScene::m_bcreatecustomer;
    using BaseGameScene::m_nchapterid;
    using BaseGameScene::m_ndragindex;
    using BaseGameScene::m_ndragtype;
    using BaseGameScene::m_ngamestate;
    using BaseGameScene::m_npaynum;
    using BaseGameScene::m_nservedfood;
    using BaseGameScene::m_ntipnum;
    using BaseGameScene::m_pdragimg;
    using BaseGameScene::m_pdragpanel;
    using BaseGameScene::m_poperationpanel;
    using BaseGameScene::m_ppersonpanel;
    using BaseGameScene::m_ptargetprompt;
    using BaseGameScene::m_ptrashimg;
    using BaseGameScene::m_ptrashpanel;
    using BaseGameScene::m_vcustomer;
    using BaseGameScene::m_vseatpos;
    using HamburgerScene::m_pfrygrillpot;
    using HamburgerScene::m_pfryingpan;
    using HamburgerScene::m_pkeephot;
    using HamburgerScene::m_pslaver;
    using HamburgerScene::m_vcolamachine;
    using HamburgerScene::m_vcoverimg;
    using HamburgerScene::m_vmaterialimg;
    using HamburgerScene::m_vmaterialpanel;
};

// Levels of the hamburger restaurant on the level fixture, over a data set of its own and the sample tree's
// station layouts. The scene's layout (kSceneLayout) is the level's panels plus the raw-stock panel at the
// bottom left (ingredient n's touch area 60 x 60 at x = 70 (n - 1), y 0; the trash zone 100 x 100 at
// (0, 100)) and "Cola_Panel" at (300, 500) below the operation panel.
//
// Shop 1 foods (price "sp" at level 0 in brackets):
// - raw stock: 1004 tap with "wt" -> 1040 to its "did" 2003 (the plates); 1006 "ct" 0; 1005 tap without
//   "wt" whose next stage 1041 has no "did"; 1000 tap without "wt", "did" 2004, whose next stage 1040 goes
//   to the plates; 1002 tap with "wt" -> 1010 onto the pan; 1003 drag (8); 1007 drag, not owned; 1008 drag
//   (20); 1009 drag (1).
// - on the pan: 1010 raw ("ct" 0, 5 s) -> 1011 cooked ("ct" 2, 20 s) -> 1012 burnt ("ct" 2); 1019 a pan
//   food without a picture to drag. The keep-warm tray takes 1011 and 1012.
// - 1018 chips portion of the chips tray (2008), 1028 chicken portion (2009); 1021 the cola poured, 1031
//   the full cup.
// - dishes (with pictures): the single foods 1003, 1008, 1009, 1011, 1012, 1018, 1028, 1031; the plate's
//   bun 1040; 4010 bun + patty [1040, 1011]; 4011 bun + chips [1040, 1018]; and 4012 [1040, 1012], which has
//   no picture.
// Machines 2002 to 2009 owned at level 0 (cola "lv" for levels 0 to 2), every food at level 0 but 1007.
// One role (1: wait 30, tip time 20, max tip 10, speed 200). Chapters 1 (with its tutorial, the guide
// below) and 2 (none), neither unlocks anything. The tutorial of (1, 1): sub-steps kGuideKeys, every
// rectangle the whole screen but "Gt1_6_1"'s, which is 100 x 100 at (1500, 0).
class HamburgerSceneTest : public testing_support::LevelTest {
public:
    static constexpr const char* kSceneLayout = "Scene/TestHamburger/TestHamburger.csb";
    static const std::vector<std::string> kGuideKeys;
    // The machines' table (a JSON list).
    static const char* const kFacilityRows;

protected:
    static constexpr int kShop = 1;
    static constexpr int kPlainChapter = 2;
    static constexpr int kGuidedChapter = 1;

    void SetUp() override;
    void TearDown() override;
    // Runs after the tables and files are written, before the game reads them.
    virtual void beforeStart() {}

    // The level built on kSceneLayout and running, in its target prompt (state 1 opens it on the first
    // tick); null when not built.
    TestHamburgerScene* enter(int chapter = kPlainChapter);
    // The same, and stepped until the prompt has closed and play has started.
    TestHamburgerScene* enterPlaying(int chapter = kPlainChapter);

    // The world centre of raw-stock position n (1 to 9) and of the trash zone.
    static engine::Vec2 rawStock(int n);
    static engine::Vec2 trash();
    // The world centre of a node's content.
    static engine::Vec2 centre(const engine::Node* node);
    static engine::Vec2 middle(const engine::Rect& rect);

    // A customer of role 1 ordering the foods, seated at seat and waiting with its order open.
    Customer* seatWaiting(TestHamburgerScene* level, const std::vector<int>& foods, int seat);
    // Frames until done holds; false when limitSeconds passed first.
    bool stepUntil(const std::function<bool()>& done, float limitSeconds = 10.0f);

    void setFoodLevel(int foodId, int level);
    void setEquipmentLevel(int equipmentId, int level);
    // The tutorial of (1, 1) started and standing at key, as if the sub-steps before it were done.
    void standAt(const std::string& key);

    int logLinesWith(const std::string& text) const;

    std::vector<std::string> m_guideKeys;
};
