#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RestaurantSceneFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Vec2.h"
#include "engine/ui/ImageView.h"
#include "support/MachineDouble.h"

// A station scene's level on the scene fixture, with the touch points and readings its tests share; Level
// is the test's open scene class. A helper reads only the members it names, so a scene whose shelf or
// plates go by other names keeps its own.
template <class Level>
class StationSceneTest : public RestaurantSceneFixture {
protected:
    using RestaurantSceneFixture::RestaurantSceneFixture;

    using Items = testing_support::MachineDouble::Items;
    using Boxes = testing_support::MachineDouble::Boxes;

    // A double with one item per food, in rows of four, 110 points apart from (60, 60) of its anchor.
    static testing_support::MachineDouble* station(testing_support::MachineDouble* machine,
                                                   const std::vector<int>& foods) {
        for (size_t i = 0; i < foods.size(); ++i)
            machine->addItem(foods[i], engine::Vec2(60.0f + 110.0f * static_cast<float>(i % 4),
                                                    60.0f + 110.0f * static_cast<float>(i / 4)));
        return machine;
    }

    // The level of the test's scene stepped into play, with no food event or guide key recorded yet.
    Level* enterPlaying(const std::map<int, int>& levels = {}, bool guided = false) {
        Level* level =
            RestaurantSceneFixture::enterPlaying<Level>(&Level::createSceneWithfile, levels, guided);
        m_foodEvents.clear();
        m_guideKeys.clear();
        return level;
    }

    // Shelf item n (from 1), plate i and item i of a double, at their hit boxes' centres.
    static engine::Vec2 shelfItem(Level* level, int n) {
        return centre(level->m_paccessories->getCollisionVec()->at(static_cast<size_t>(n - 1)));
    }
    static engine::Vec2 plate(Level* level, int i) {
        return centre(level->m_pslaver->getCollisionVec()->at(static_cast<size_t>(i)));
    }
    static int onPlate(Level* level, int i) {
        return level->m_pslaver->getOperateMaterialImgVec()->at(static_cast<size_t>(i))->getTag();
    }
    // The foods added to plate i, each of which the plate must take.
    void fill(Level* level, int i, const std::vector<int>& foods) const {
        for (int food : foods) ASSERT_TRUE(level->m_pslaver->addMaterial(shop(), food, i)) << food;
    }
    static engine::Vec2 itemOf(Level* level, int kind, size_t i = 0) {
        return centre(level->machine(kind)->box(i));
    }
    static engine::Vec2 trash(Level* level) { return centre(level->m_ptrashpanel); }
    // The tag of the dragged picture, -1 for none.
    static int dragged(Level* level) { return level->m_pdragimg ? level->m_pdragimg->getTag() : -1; }
    static size_t pictures(Level* level) { return level->m_pdragpanel->getChildren().size(); }
    static std::string lid(Level* level) { return level->m_ptrashimg->getPictureName(); }
    // How many times the sound was started.
    static int timesPlayed(const std::string& sound) {
        int count = 0;
        for (const engine::AudioEngine::Call& call : engine::AudioEngine::calls())
            count += call.operation == "play" && call.file == sound + ".ogg";
        return count;
    }

    // A tutorial gate row: at key, whether the food may be picked (or tapped into its machine) and the key
    // the touch posts (null: nothing).
    struct GateCase {
        const char* key;
        int food;
        bool passes;
        const char* posted;
    };
    // The food at its place touched and let go at kNowhere while the tutorial stands at the case's key (a
    // second stepped after when settle): it is picked or tapped exactly when the case passes, and the case's
    // key alone is posted. True when the food was tapped.
    bool expectGate(Level* level, const GateCase& c, const engine::Vec2& at, bool settle) {
        SCOPED_TRACE(std::string(c.key) + " food " + std::to_string(c.food));
        standAt(c.key);
        m_guideKeys.clear();
        m_foodEvents.clear();
        touchBegan(at);
        const bool picked = level->m_pdragimg != nullptr;
        touchEnded(kNowhere);
        if (settle) stepSeconds(1.0f);
        EXPECT_EQ(m_guideKeys, c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
        // A food tapped into its machine posts a food event instead of being dragged.
        const bool tapped = !m_foodEvents.empty();
        EXPECT_EQ(picked || tapped, c.passes);
        return tapped;
    }

    // What the lid and the trash answer for a food while the tutorial stands at key (null: the tutorial
    // done): both open exactly when the case does, the lid posts nothing and the trash the case's key.
    struct TrashGateCase {
        const char* key;
        int food;
        bool opens;
        const char* posted;
    };
    void expectTrashGate(Level* level, const TrashGateCase& c) {
        SCOPED_TRACE(std::string(c.key ? c.key : "done") + " food " + std::to_string(c.food));
        if (c.key)
            standAt(c.key);
        else
            finishTutorial();
        m_guideKeys.clear();
        EXPECT_EQ(level->touchmoveTrash(c.food), c.opens);
        EXPECT_TRUE(m_guideKeys.empty());
        EXPECT_EQ(level->touchToTrash(c.food), c.opens);
        EXPECT_EQ(m_guideKeys, c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
    }
};
