#pragma once

#include <string>

#include "level/StationScene.h"

namespace engine {
class Scene;
}

class CakesMachine;
class CornFryingPan;
class CrabFryingPan;
class CrabSlaver;
class Juicer;
class SeaAccessoriesL;
class SeaAccessoriesR;
class ShrimpFryingPan;
class ShrimpSlaver;

// The level scene of the seafood restaurant (shop 5), on the station template: nine machines made whatever
// the player owns (the juice machine only when owned, which is the only one that can be absent). The right
// shelf's crab, shrimp and corn are tapped into their pots and pans; the left shelf's garnishes, cooked crabs
// and shrimps go onto the crab and shrimp plates; dishes, juices, puddings and corn go to the customers.
// The juice machine and the pudding maker start by themselves when play begins. The trash takes a food in
// play whatever the scene owns.
//
// Engine thread only.
class SeaFoodScene : public StationScene {
public:
    static constexpr const char* kClassName = "SeaFoodScene";

    // Its tables; the machines come with the level's set-up.
    SeaFoodScene();

    // Null when the level cannot be built (the selected level has no row).
    static SeaFoodScene* createWithfile(const std::string& layoutPath);
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    // The pick handlers, in the touch order; each takes the touch point in world space and is true when it
    // used the touch.
    bool touchSeaAccessoriesL(const engine::Vec2& point);
    bool touchSeaAccessoriesR(const engine::Vec2& point);
    bool touchJuicer(const engine::Vec2& point);
    // A touch anywhere on the maker's one panel takes its lowest finished slot.
    bool touchCakesMachine(const engine::Vec2& point);
    bool touchCrabFryingPan(const engine::Vec2& point);
    bool touchShrimpFryingPan(const engine::Vec2& point);
    bool touchCornFryingPan(const engine::Vec2& point);
    bool touchCrabSlaver(const engine::Vec2& point);
    bool touchShrimpSlaver(const engine::Vec2& point);
    // The dropped food onto a plate of each row; true when one took it. A crab from the pots (or a shrimp
    // from the shrimp pan) that a plate took leaves its pot (or place).
    bool touchendcheckCrabSlaver(const engine::Vec2& point, engine::ImageView* image);
    bool touchendcheckShrimpSlaver(const engine::Vec2& point, engine::ImageView* image);

protected:
    Juicer* m_pjuicer = nullptr;
    CakesMachine* m_pcakesmachine = nullptr;
    CrabSlaver* m_pcrabslaver = nullptr;
    ShrimpSlaver* m_pshrimpslaver = nullptr;
    SeaAccessoriesL* m_pseaaccessoriesl = nullptr;
    SeaAccessoriesR* m_pseaaccessoriesr = nullptr;
    CrabFryingPan* m_pcrabfryingpan = nullptr;
    ShrimpFryingPan* m_pshrimpfryingpan = nullptr;
    CornFryingPan* m_pcornfryingpan = nullptr;

    // The pick rows of the handlers above.
    PickRow m_leftshelfrow;
    PickRow m_rightshelfrow;
    PickRow m_juicerrow;
    PickRow m_puddingrow;
    PickRow m_crabrow;
    PickRow m_shrimprow;
    PickRow m_cornrow;
    PickRow m_crabplatesrow;
    PickRow m_shrimpplatesrow;

private:
    void fillMachines();
    void fillPicks();
    void fillDrops();
    void fillPause();
};
