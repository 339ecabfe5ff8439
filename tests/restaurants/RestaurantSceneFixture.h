#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SeatedCustomer.h"
#include "engine/base/Vec2.h"
#include "level/GameState.h"
#include "support/LevelTest.h"

#include "rapidjson/fwd.h"

class Customer;

namespace engine {
class Node;
class Scene;
struct Rect;
}  // namespace engine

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

    // The world centre of a node's box.
    static engine::Vec2 centre(const engine::Node* node);
    static engine::Vec2 middle(const engine::Rect& rect);

    int logLinesWith(const std::string& text) const;

    std::vector<std::pair<std::string, int>> m_foodEvents;
    std::vector<std::string> m_guideKeys;

private:
    engine::Node* buildLevel(Make make, const std::map<int, int>& levels, bool guided, int chapter);
    static void closeGuide();

    int m_shop;
    const char* m_sceneLayout;
};
