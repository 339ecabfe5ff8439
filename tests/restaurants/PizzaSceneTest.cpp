#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RestaurantSceneFixture.h"
#include "StationSceneTest.h"
#include "app/AudioManager.h"
#include "engine/base/Ref.h"
#include "engine/render/LabelAtlas.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "level/GameState.h"
#include "level/machines/MachineParking.h"
#include "restaurants/pizza/PizzaAccessories.h"
#include "restaurants/pizza/PizzaColaMachine.h"
#include "restaurants/pizza/PizzaKeepHot.h"
#include "restaurants/pizza/PizzaOven.h"
#include "restaurants/pizza/PizzaScene.h"
#include "restaurants/pizza/PizzaSlaver.h"
#include "restaurants/pizza/PlateOven.h"
#include "support/MachineDouble.h"

using namespace engine;
using testing_support::MachineDouble;

namespace {

constexpr int kShop = 9;
constexpr const char* kSceneLayout = "Scene/Pizza/PizzaScene.csb";
constexpr int kOven = 53;
constexpr int kRaw = PizzaSlaver::kRawPizza;
constexpr int kBurnt = PizzaScene::kBurntPizza;

// The oven until it joins the scene: items the test lays out (each with its hit box, one box shared by
// all), what each slot was made of, and whether it takes a plate; it notes every hook the scene calls
// ("openFreeOven", "closeFreeOven", "addMaterial 4703 [1201 1198]") beside the machine calls.
class OvenDouble : public MachineDouble, public PlateOven {
public:
    static OvenDouble* create() {
        return createAndInitWith<OvenDouble>(
            [](OvenDouble& oven) { return oven.initDouble(Items::Images, Boxes::Both); });
    }

    bool addMaterial(int /*shopId*/, int foodId, const VariantList& foods) override {
        std::string call = "addMaterial " + std::to_string(foodId) + " [";
        for (size_t i = 0; i < foods.size(); ++i) call += (i ? " " : "") + std::to_string(foods[i].asInt());
        noteCall(call + "]");
        return takes;
    }
    VariantList getMaterialVec(int slot) const override {
        auto found = contents.find(slot);
        return found == contents.end() ? VariantList() : found->second;
    }
    void openFreeOven() override { noteCall("openFreeOven"); }
    void closeFreeOven() override { noteCall("closeFreeOven"); }

    std::map<int, VariantList> contents;
    bool takes = true;
};

VariantList listOf(const std::vector<int>& ids) {
    VariantList list;
    for (int id : ids) list.emplace_back(id);
    return list;
}

}  // namespace

// The pizza scene with its members open to the tests and, unless a test takes it away or asks for the real
// oven, the oven's double in the oven's row: the burnt pizza on its one item, made of the base and the ham.
class TestPizzaScene : public OpenStationScene<PizzaScene> {
public:
    static bool s_withOven;
    static bool s_realOven;

    static Scene* createSceneWithfile(const std::string& layoutPath) {
        return createLevelScene<TestPizzaScene>(layoutPath);
    }

    TestPizzaScene() {
        if (s_realOven) return;
        Machine row = mapped<OvenDouble>(m_oven, "PizzaOven_Node", kOven, [] {
            if (!s_withOven) return static_cast<OvenDouble*>(nullptr);
            OvenDouble* oven = OvenDouble::create();
            oven->addItem(kBurnt, Vec2(60.0f, 60.0f));
            oven->contents[0] = listOf({PizzaSlaver::kBase, 1196});
            return oven;
        });
        auto keep = row.keep;
        row.keep = [this, keep](Node* made) {
            keep(made);
            m_poven = m_oven;
        };
        for (Machine& machine : m_tables.machines)
            if (machine.mapKind == kOven) machine = row;
    }

    OvenDouble* oven() const { return m_oven; }

    using BaseGameScene::m_mapmachine;
    using PizzaScene::m_paccessories;
    using PizzaScene::m_pcolamachine;
    using PizzaScene::m_pkeephot;
    using PizzaScene::m_poven;
    using PizzaScene::m_pslaver;

private:
    OvenDouble* m_oven = nullptr;
};

bool TestPizzaScene::s_withOven = true;
bool TestPizzaScene::s_realOven = false;

// The pizza scene on the sample tree: chapter 1 of shop 9, its level rows without "unlock" lists, every
// food and machine of the shop owned at level 1 (both plates, two oven slots and three tray slots open); a
// tutorial of chapter 1 whose steps include "Gt9_1_7_1" and "Gt9_1_8", each sub-step's rectangle the whole
// screen; no customer comes.
class PizzaSceneTest : public StationSceneTest<TestPizzaScene> {
protected:
    PizzaSceneTest() : StationSceneTest(kShop, kSceneLayout) {}

    void SetUp() override {
        RestaurantSceneFixture::SetUp();
        eraseUnlocks();
        std::string steps;
        int n = 0;
        for (const char* key : {"Gt9_1_1", "Gt9_1_2", "Gt9_1_3", "Gt9_1_7_1", "Gt9_1_8", "Gt9_1_9"})
            steps +=
                std::string(n++ ? ", " : "") + R"({"event": ")" + key +
                R"(", "type": 0, "pause": 0, "lock": 0, "rectx": 0, "recty": 0, "rectwidth": 1664, "rectheight": 768})";
        addTableRows("guide", R"({"mainstep": 901, "sid": 9, "lv": 1, "substep": [)" + steps + "]}");
        TestPizzaScene::s_withOven = true;
        TestPizzaScene::s_realOven = false;
    }

    TestPizzaScene* enterPlaying(bool guided = false) {
        std::map<int, int> levels;
        for (int id : {2066, 2067, 2068}) levels[id] = 1;
        TestPizzaScene* level = RestaurantSceneFixture::enterPlaying<TestPizzaScene>(
            &TestPizzaScene::createSceneWithfile, levels, guided);
        m_guideKeys.clear();
        if (level && level->oven()) level->oven()->clearCalls();
        return level;
    }

    static Vec2 plate(TestPizzaScene* level, size_t i) {
        return centre(level->m_pslaver->getCollisionVec()->at(i));
    }
    static Vec2 shelfItem(TestPizzaScene* level, size_t i) {
        return centre(level->m_paccessories->getCollisionVec()->at(i));
    }
    static Vec2 traySlot(TestPizzaScene* level, size_t i) {
        return centre(level->m_pkeephot->getCollisionVec()->at(i));
    }
    static Vec2 oven(TestPizzaScene* level) { return centre(level->oven()->sharedBox()); }
    static std::vector<int> list(TestPizzaScene* level, int i) {
        std::vector<int> ids;
        for (const Variant& id : level->m_pslaver->getMaterialVec(i)) ids.push_back(id.asInt());
        return ids;
    }
};

TEST_F(PizzaSceneTest, TheMachinesHangUnderTheirAnchorsWithTheScenesLidAndMusic) {
    TestPizzaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    const std::map<std::string, std::string> anchors = {{"50", "PizzaAccessories_Node"},
                                                        {"51", "PizzaColaMachine_Node"},
                                                        {"52", "PizzaKeepHot_Node"},
                                                        {"53", "PizzaOven_Node"},
                                                        {"54", "PizzaSlaver_Node"}};
    ASSERT_EQ(level->m_mapmachine.size(), anchors.size());
    for (const auto& [key, anchor] : anchors) {
        SCOPED_TRACE(key);
        ASSERT_NE(level->m_mapmachine.at(key)->getParent(), nullptr);
        EXPECT_EQ(level->m_mapmachine.at(key)->getParent()->getName(), anchor);
    }
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/9/pizza30.png");
    EXPECT_EQ(AudioManager::shareManager()->getMusicName(), "res/AllRes/Music/backmusic/9");
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
}

TEST_F(PizzaSceneTest, APlateOfItsBaseAloneStaysAToppedOneIsCarriedAsARawPizzaOpeningTheOven) {
    TestPizzaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    touchBegan(plate(level, 0));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(plate(level, 0));
    EXPECT_EQ(level->oven()->callCount("openFreeOven"), 0);

    ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, 1198, 1));
    // A hidden plate is picked all the same: there is no visibility test.
    level->m_pslaver->getOperateMaterialImgVec()->at(1)->setVisible(false);
    const Vec2 at = plate(level, 1) + Vec2(20.0f, 10.0f);
    touchBegan(at);
    ASSERT_EQ(dragged(level), kRaw);
    EXPECT_EQ(level->m_ndragtype, 54);
    EXPECT_EQ(level->m_ndragindex, 1);
    // Drawn from the raw pizza's layout with what the plate holds: the base and the salami.
    EXPECT_EQ(level->m_pdragimg->getChildren().size(), 2u);
    EXPECT_EQ(level->oven()->callCount("openFreeOven"), 1);
    EXPECT_EQ(level->oven()->callCount("closeFreeOven"), 0);
}

TEST_F(PizzaSceneTest, ACarriedPlateNotTakenFliesBackAndClosesTheOvenAlsoWhenCancelled) {
    TestPizzaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, 1193, 0));
    struct Case {
        const char* where;
        std::function<Vec2()> at;
        bool cancelled;
    };
    const Case cases[] = {
        {"nowhere", [] { return kNowhere; }, false},
        {"the tray, which takes only what comes out of the oven", [level] { return traySlot(level, 0); },
         false},
        {"a cancel", [] { return kNowhere; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        level->oven()->clearCalls();
        touchBegan(plate(level, 0));
        ASSERT_EQ(dragged(level), kRaw);
        touchMoved(c.at());
        if (c.cancelled)
            touchCancelled(c.at());
        else
            touchEnded(c.at());
        EXPECT_EQ(level->m_pdragimg, nullptr);
        EXPECT_EQ(level->oven()->calls(), (std::vector<std::string>{"openFreeOven", "closeFreeOven"}));
        EXPECT_TRUE(level->m_pkeephot->getMachineisfree(0));
        stepSeconds(1.0f);
        EXPECT_EQ(level->m_pdragpanel->getChildren().size(), 0u);
        EXPECT_EQ(list(level, 0), (std::vector<int>{PizzaSlaver::kBase, 1193}));
        EXPECT_TRUE(level->m_pslaver->getOperateMaterialImgVec()->at(0)->isVisible());
        EXPECT_EQ(level->m_pslaver->getCombinationId(kShop, 0), kRaw);
    }
}

TEST_F(PizzaSceneTest, TheOvenTakesOnlyACarriedPlateWithACopyOfItsListAndTheTrayOnlyWhatTheOvenGives) {
    TestPizzaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    // A shelf food is not offered to the oven: no plate takes the chicken wings, so they go.
    touchBegan(shelfItem(level, 7));
    ASSERT_EQ(dragged(level), 1199);
    touchEnded(oven(level));
    EXPECT_EQ(level->oven()->calls(), std::vector<std::string>{});

    ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, 1198, 0));
    level->oven()->takes = false;
    touchBegan(plate(level, 0));
    touchEnded(oven(level));
    EXPECT_EQ(level->oven()->callCount("addMaterial 4703 [1201 1198]"), 1);
    EXPECT_EQ(level->oven()->callCount("closeFreeOven"), 1);
    EXPECT_EQ(list(level, 0), (std::vector<int>{PizzaSlaver::kBase, 1198}));
    stepSeconds(1.0f);

    level->oven()->takes = true;
    level->oven()->clearCalls();
    touchBegan(plate(level, 0));
    touchEnded(oven(level));
    EXPECT_EQ(level->oven()->callCount("addMaterial 4703 [1201 1198]"), 1);
    // Taken: the plate starts again, and the oven's doors are the oven's own business.
    EXPECT_EQ(level->oven()->callCount("closeFreeOven"), 0);
    EXPECT_EQ(list(level, 0), std::vector<int>{PizzaSlaver::kBase});
    EXPECT_EQ(level->m_pslaver->getCombinationId(kShop, 0), -1);
    EXPECT_EQ(level->m_pdragpanel->getChildren().size(), 0u);

    // What the oven hands out may go onto the tray; the burnt pizza is not in its "cids".
    touchBegan(oven(level));
    ASSERT_EQ(dragged(level), kBurnt);
    touchEnded(traySlot(level, 0));
    EXPECT_TRUE(level->m_pkeephot->getMachineisfree(0));
    EXPECT_EQ(level->oven()->callCount("fallingToMachine 0"), 1);
    level->oven()->item(0)->setTag(4647);
    touchBegan(oven(level));
    ASSERT_EQ(dragged(level), 4647);
    touchEnded(traySlot(level, 0));
    EXPECT_EQ(level->m_pkeephot->getOperateMaterialVec()->at(0)->getTag(), 4647);
    EXPECT_EQ(level->oven()->callCount("removeMaterial 0"), 1);
}

TEST_F(PizzaSceneTest, APizzaThrownAwayCostsHalfWhatItIsMadeOfADishHalfItsOwnPrice) {
    TestPizzaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    // At level 0: the cheese 0, the tomato 3, the sausage 5, the ham 6; the sausage pizza [1201, 1192,
    // 1193, 1197] 8.
    ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, 1192, 0));
    ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, 1193, 1));
    ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, 1197, 1));
    ASSERT_TRUE(level->m_pkeephot->addMaterial(kShop, 4647, 2));
    struct Case {
        const char* what;
        std::function<Vec2()> from;
        const char* shown;
    };
    const Case cases[] = {
        {"a raw pizza of nothing that costs", [level] { return plate(level, 0); }, "-2"},
        {"a raw pizza of the tomato and the sausage", [level] { return plate(level, 1); }, "-4"},
        {"a burnt pizza of the ham, by its oven slot", [level] { return oven(level); }, "-3"},
        {"a sausage pizza, by its own price", [level] { return traySlot(level, 2); }, "-4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        level->m_npaynum = 20;
        touchBegan(c.from());
        ASSERT_NE(level->m_pdragimg, nullptr);
        touchMoved(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/9/pizza30_0.png");
        touchEnded(trash(level));
        LabelAtlas* shown = penaltyPrompt(level->m_poperationpanel);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getString(), c.shown);
        EXPECT_EQ(level->m_npaynum, 20 + std::stoi(c.shown));
        stepSeconds(1.0f);
    }
    // Thrown away, a plate starts again from its base.
    EXPECT_EQ(list(level, 1), std::vector<int>{PizzaSlaver::kBase});
}

TEST_F(PizzaSceneTest, AtGt9_1_7_1OnlyTheBurntPizzaIsPickedAndThrownAwayPostingGt9_1_8) {
    TestPizzaScene* level = enterPlaying(true);
    ASSERT_NE(level, nullptr);
    standAt("Gt9_1_7_1");
    m_guideKeys.clear();
    touchBegan(shelfItem(level, 0));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(shelfItem(level, 0));
    touchBegan(oven(level));
    ASSERT_EQ(dragged(level), kBurnt);
    touchMoved(trash(level));
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/9/pizza30_0.png");
    touchEnded(trash(level));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt9_1_8"});
    EXPECT_EQ(level->oven()->callCount("removeMaterial 0"), 1);
    // No pick of the scene's own posts anything, whatever the step lets through.
    standAt("Gt9_1_2");
    m_guideKeys.clear();
    touchBegan(shelfItem(level, 5));
    EXPECT_EQ(dragged(level), 1198);
    touchEnded(kNowhere);
    EXPECT_TRUE(m_guideKeys.empty());
}

TEST_F(PizzaSceneTest, WithoutTheOvenAPlateIsStillCarriedAndFliesBack) {
    TestPizzaScene::s_withOven = false;
    TestPizzaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_poven, nullptr);
    EXPECT_EQ(level->m_mapmachine.count("53"), 0u);
    ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, 1194, 0));
    touchBegan(plate(level, 0));
    ASSERT_EQ(dragged(level), kRaw);
    touchEnded(kNowhere);
    stepSeconds(1.0f);
    EXPECT_EQ(level->m_pdragpanel->getChildren().size(), 0u);
    EXPECT_EQ(list(level, 0), (std::vector<int>{PizzaSlaver::kBase, 1194}));
}

// The taps start when play begins, after the tutorial is set up: under "Gt9_1_1" every pour runs at the
// tutorial's speed (the whole seconds of a 2 s pour). A full cup is the first step of the touch order,
// dragged by its middle, and flies back full when nothing takes it.
TEST_F(PizzaSceneTest, PlayStartsEveryColaTapUnderTheTutorialAndAFullCupIsTheFirstTouch) {
    TestPizzaScene* level = enterPlaying(true);
    ASSERT_NE(level, nullptr);
    PizzaColaMachine* taps = level->m_pcolamachine;
    ASSERT_NE(taps, nullptr);
    const std::vector<SkeletonAnimation*>& cups = *taps->getOperateAnivec();
    ASSERT_EQ(cups.size(), 2u);
    for (SkeletonAnimation* cup : cups) {
        EXPECT_EQ(cup->getCurrent(0)->getAnimationName(), "play");
        EXPECT_EQ(cup->getTag(), 1190);
        EXPECT_TRUE(cup->isVisible());
        EXPECT_FLOAT_EQ(cup->getTimeScale(), 2.0f);
    }
    stepSeconds(1.1f);
    ASSERT_EQ(cups[0]->getTag(), 1191);

    const Vec2 at = centre(taps->getCollisionVec()->at(0)) + Vec2(15.0f, 10.0f);
    touchBegan(at);
    ASSERT_EQ(dragged(level), 1191);
    EXPECT_EQ(level->m_ndragtype, 51);
    EXPECT_EQ(level->m_ndragindex, 0);
    EXPECT_FALSE(cups[0]->isVisible());
    EXPECT_EQ(taps->getCollisionVec()->at(0)->getPosition(), MachineParking::parkingPoint());
    touchMoved(kNowhere);
    touchEnded(kNowhere);
    stepSeconds(1.0f);
    EXPECT_TRUE(cups[0]->isVisible());
    EXPECT_EQ(cups[0]->getTag(), 1191);
    EXPECT_EQ(cups[0]->getCurrent(0)->getAnimationName(), "daiji");
}

// With the real oven: a carried plate opens the first free door and a fly-back closes it; a plate thrown
// away leaves it open; a plate dropped on the oven goes in, its door closes on the pizza, the plate starts
// again and the next carried plate opens the next free door.
TEST_F(PizzaSceneTest, TheRealOvensFreeDoorOpensWhileAPlateIsCarried) {
    TestPizzaScene::s_realOven = true;
    TestPizzaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    auto* oven = dynamic_cast<PizzaOven*>(level->m_poven);
    ASSERT_NE(oven, nullptr);
    EXPECT_EQ(level->m_mapmachine.at("53"), oven);
    const SlotDoors& doors = oven->look().doors();
    auto isOpen = [&](int slot) {
        return doors.openDoor(slot)->isVisible() && !doors.closedDoor(slot)->isVisible();
    };
    auto isClosed = [&](int slot) {
        return !doors.openDoor(slot)->isVisible() && doors.closedDoor(slot)->isVisible();
    };
    EXPECT_TRUE(isClosed(0));

    ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, 1198, 0));
    touchBegan(plate(level, 0));
    ASSERT_EQ(dragged(level), kRaw);
    EXPECT_TRUE(isOpen(0));
    touchEnded(kNowhere);
    EXPECT_TRUE(isClosed(0));
    stepSeconds(1.0f);

    touchBegan(plate(level, 0));
    touchMoved(trash(level));
    touchEnded(trash(level));
    EXPECT_EQ(list(level, 0), std::vector<int>{PizzaSlaver::kBase});
    EXPECT_TRUE(isOpen(0)) << "a plate thrown away leaves the door open";
    stepSeconds(1.0f);

    ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, 1198, 0));
    touchBegan(plate(level, 0));
    touchEnded(centre(oven->getCollision()));
    ASSERT_EQ(oven->getMeatData().size(), 1u);
    EXPECT_EQ(oven->getMaterialVec(0), listOf({PizzaSlaver::kBase, 1198}));
    EXPECT_TRUE(isClosed(0));
    EXPECT_EQ(list(level, 0), std::vector<int>{PizzaSlaver::kBase});
    EXPECT_EQ(level->m_pdragpanel->getChildren().size(), 0u);

    ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, 1198, 1));
    touchBegan(plate(level, 1));
    EXPECT_TRUE(isOpen(1));
    EXPECT_TRUE(isClosed(0));
    touchEnded(kNowhere);
    EXPECT_TRUE(isClosed(1));
}
