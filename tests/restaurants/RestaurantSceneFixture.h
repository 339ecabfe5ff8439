#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SeatedCustomer.h"
#include "engine/base/Vec2.h"
#include "level/GameState.h"
#include "support/LevelTest.h"
#include "support/ListMachineDouble.h"
#include "support/MachineDouble.h"

#include "rapidjson/fwd.h"

class Customer;

namespace engine {
class LabelAtlas;
class Node;
class Scene;
class ImageView;
class SkeletonAnimation;
struct Rect;
}  // namespace engine

class BaseGameScene;

// A restaurant scene with the template's and the level's members open to the tests; a test's scene class
// derives from it and opens its machines.
template <class Scene>
class OpenStationScene : public Scene {
public:
    using Scene::customerLeaveCallBack;
    using Scene::customerPayCallBack;
    using Scene::generateCustomerZorder;
    using Scene::m_bcreatecustomer;
    using Scene::m_nchapterid;
    using Scene::m_ndragindex;
    using Scene::m_ndragtype;
    using Scene::m_ngamestate;
    using Scene::m_npaynum;
    using Scene::m_nservedfood;
    using Scene::m_ntipnum;
    using Scene::m_pdragimg;
    using Scene::m_pdragpanel;
    using Scene::m_picklift;
    using Scene::m_poperationpanel;
    using Scene::m_ppersonpanel;
    using Scene::m_ptrashimg;
    using Scene::m_ptrashpanel;
    using Scene::m_vcustomer;
    using Scene::m_vseatpos;
};

// A station scene whose machines of the map a test replaces by doubles, each under its anchor: a kind the
// test names in real keeps the scene's own machine; any other's row gives way to a double made by the
// test's make for that kind (none: that machine is absent). m_doubles keeps each double by kind.
template <class Scene>
class DoubledStationScene : public Scene {
public:
    using Makes = std::map<int, std::function<testing_support::MachineDouble*()>>;

    testing_support::MachineDouble* machine(int kind) const { return m_doubles.at(kind); }

    // What the test states before the level is built: each kind's make, and the kinds that keep the scene's
    // own machine. A test's TearDown clears them.
    static inline Makes s_doubles;
    static inline std::set<int> s_real;

protected:
    struct Anchor {
        const char* node;
        int kind;
    };

    void replaceByDoubles(std::initializer_list<Anchor> anchors, const Makes& makes,
                          const std::set<int>& real) {
        using Machine = typename Scene::Machine;
        auto& machines = this->m_tables.machines;
        for (const Anchor& anchor : anchors) {
            const int kind = anchor.kind;
            if (real.count(kind)) continue;
            machines.erase(std::remove_if(machines.begin(), machines.end(),
                                          [kind](const Machine& m) { return m.mapKind == kind; }),
                           machines.end());
            const Makes* from = &makes;
            machines.push_back(Scene::template mapped<testing_support::MachineDouble>(
                m_doubles[kind], anchor.node, kind, [from, kind] {
                    auto found = from->find(kind);
                    return found == from->end() ? nullptr : found->second();
                }));
        }
    }

    // The list double of kind takes drops after the scene's other targets, never its own foods.
    void dropOnTrayDouble(int kind) {
        m_trayTarget.kind = kind;
        m_trayTarget.add = [this, kind](int food, int slot) {
            return static_cast<testing_support::ListMachineDouble*>(m_doubles.at(kind))
                ->addMaterial(this->m_nshopid, food, slot);
        };
        m_trayTarget.refusesOwnDrags = true;
        this->m_tables.targets.push_back([this](const engine::Vec2& point, engine::ImageView* image) {
            return this->dropOnList(m_trayTarget, point, image);
        });
    }

    std::map<int, testing_support::MachineDouble*> m_doubles;

private:
    typename Scene::ListTarget m_trayTarget;
};

// A restaurant's level scene on the level fixture, over the sample tree: its tables, its scene and machine
// layouts, sheets, skeletons and the customers' and coin piles' layouts. Every custom event's int payload
// is recorded for "Event_AddFood" and "Event_FinishFoodJump", and every key posted with
// "Event_UpdateGuideData"; the log is captured.
class RestaurantSceneFixture : public testing_support::LevelTest {
protected:
    RestaurantSceneFixture(int shop, const char* sceneLayout) : m_shop(shop), m_sceneLayout(sceneLayout) {}

    void SetUp() override;
    void TearDown() override;

    // The level of the chapter built by make and running in its target prompt: every machine and food of
    // the restaurant owned at level 0 but those levels names (equipment or food ids); its first chapter's
    // tutorial pending when guided, else done. No customer comes unless a test seats one. Null when the
    // level is not built.
    using Make = engine::Scene* (*)(const std::string& layoutPath);
    template <class Level>
    Level* enterLevel(Make make, const std::map<int, int>& levels, bool guided, int chapter = 1) {
        auto* level = dynamic_cast<Level*>(buildLevel(make, levels, guided, chapter));
        if (level) level->m_bcreatecustomer = false;
        return level;
    }
    // The same, stepped into play; a tutorial's first overlay is closed.
    template <class Level>
    Level* enterPlaying(Make make, const std::map<int, int>& levels, bool guided, int chapter = 1) {
        Level* level = enterLevel<Level>(make, levels, guided, chapter);
        if (!level || !stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }, 5.0f))
            return nullptr;
        if (guided) closeGuide();
        return level;
    }

    // The restaurant's level rows without their "unlock" lists, so that each test says what the player owns.
    void eraseUnlocks();
    // Guide rows of later chapters whose steps a scene holds, as those chapters have them, so that a test can
    // stand at them: steps sub-steps "Gt<shop>_<chapter>_1" on, each a dialogue.
    void addTutorials(const std::vector<int>& chapters, int steps);

    // The chapter's level as the scene factory builds it after the restaurant's loading, running; null when
    // it is not built.
    template <class Level>
    Level* enterFactoryLevel(int chapter) {
        return dynamic_cast<Level*>(buildFactoryLevel(chapter));
    }
    // The level stepped into play until its first customer waits with its order open; null when none does.
    Customer* firstWaitingCustomer(BaseGameScene* level);
    // The player's gold in the save file.
    int playerGold() const;
    // The game read afresh, with the tables as the test left them; the running level goes first.
    void restartGame();

    // A food picked from a source and dropped where nothing takes it.
    struct DropCase {
        const char* source;
        engine::Vec2 at;
        int food;
        bool fliesBack;              // else its picture goes at once (an endless source's)
        std::function<int()> shown;  // the tag the source shows once the food is back
    };
    // The food picked at its point and dropped at kNowhere: its picture gone or on its way back, and a
    // second later none left and the source showing the food again.
    template <class Level>
    void dropNowhere(Level* level, const DropCase& c) {
        SCOPED_TRACE(c.source);
        touchBegan(c.at);
        ASSERT_NE(level->m_pdragimg, nullptr);
        EXPECT_EQ(level->m_pdragimg->getTag(), c.food);
        touchMoved(kNowhere);
        touchEnded(kNowhere);
        EXPECT_EQ(level->m_pdragimg, nullptr);
        EXPECT_EQ(level->m_pdragpanel->getChildren().size(), c.fliesBack ? 1u : 0u);
        stepSeconds(1.0f);
        EXPECT_EQ(level->m_pdragpanel->getChildren().size(), 0u);
        EXPECT_EQ(c.shown(), c.food);
    }
    // A point over neither a machine, a customer nor the trash.
    static const engine::Vec2 kNowhere;

    // A member of a food row set to a whole number, added when the row has none.
    static void setMember(rapidjson::Value& row, rapidjson::Document& table, const char* key, int value);
    // The rising number of the last trash penalty over the operation panel, or null.
    static engine::LabelAtlas* penaltyPrompt(const engine::Node* operationPanel);

    // The food rows of the restaurant's tables before the game reads them (each row a JSON object).
    void editFoods(
        const std::function<void(int id, rapidjson::Value& row, rapidjson::Document& table)>& edit);
    // The scene's layout written again with the node's position changed (the node's parent space).
    void moveInSceneLayout(const std::string& name, const engine::Vec2& position);

    void setFoodLevel(int foodId, int level);
    void setEquipmentLevel(int equipmentId, int level);
    // The tutorial of the key's chapter ("Gt<shop>_<chapter>_<n>") started and standing at key, the overlay
    // of the sub-step after it current but not shown, as if the sub-steps before it were done; a key outside
    // the row has no current sub-step.
    void standAt(const std::string& key);
    void finishTutorial();

    // A customer of role 1 ordering the foods, seated at seat and waiting with its order open.
    template <class Level>
    Customer* seatWaiting(Level* level, const std::vector<int>& foods, int seat) {
        Customer* customer = seatCustomer(level, m_shop, foods, seat);
        if (!customer || !stepUntil([customer] { return customer->isWaiting(); }, 5.0f)) return nullptr;
        return customer;
    }
    bool stepUntil(const std::function<bool()>& done, float limitSeconds = 10.0f);
    // Stepped until the tutorial has posted count keys in all.
    bool keysUpTo(size_t count, float limitSeconds = 20.0f) {
        return stepUntil([this, count] { return m_guideKeys.size() >= count; }, limitSeconds);
    }
    // Item n (from 0) of a machine of the running level's layout, under its anchor, at its hit box's centre.
    engine::Vec2 itemOf(const char* anchor, int n);
    // What a level came to when it finished.
    struct WonLevel {
        int bill = 0;
        int tip = 0;
    };
    // The level stepped until it is finished (20 s at most), its bills those expected and a star at least,
    // and then until its settlement view is up (5 s more); a fatal failure where it does not get there.
    void playToSettlement(BaseGameScene* level, int expectedBill, WonLevel& won);
    // The settlement's reveal waited out, then Next: the upgrade screen opens and the level is in its finish
    // menu; a fatal failure where the screen does not come.
    void leaveSettlementByNext(BaseGameScene* level);
    // The save after the level's first chapter was won: the player's gold goldBefore and the earned gold,
    // the chapter's stars those the level has.
    void expectFirstChapterBooked(BaseGameScene* level, int goldBefore, int earned);
    // A full cup (its skeleton showing the food full) dragged from at while play pauses: the pause puts it
    // down on its first tick, it flies back still full, and play goes on where it was once the pause closes.
    void expectPauseFliesCupBackFull(BaseGameScene* level, engine::SkeletonAnimation* cup,
                                     const engine::Vec2& at, int full);
    // The host told of the restaurant's first chapter started, finished and won with earned gold, and of no
    // failure.
    void expectFirstChapterWonReported(int earned);

    // The world centre of a node's box.
    static engine::Vec2 centre(const engine::Node* node);
    static engine::Vec2 middle(const engine::Rect& rect);

    int logLinesWith(const std::string& text) const;
    // The restaurant's shop id.
    int shop() const { return m_shop; }

    std::vector<std::pair<std::string, int>> m_foodEvents;
    std::vector<std::string> m_guideKeys;

private:
    engine::Node* buildLevel(Make make, const std::map<int, int>& levels, bool guided, int chapter);
    engine::Node* buildFactoryLevel(int chapter);
    static void closeGuide();

    int m_shop;
    const char* m_sceneLayout;
};
