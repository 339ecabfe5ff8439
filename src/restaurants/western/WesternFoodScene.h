#pragma once

#include <string>

#include "level/StationScene.h"

namespace engine {
class Scene;
}

class ChickenOrigin;
class ChickenOven;
class RedWineMachine;
class SaladMachine;
class SaladSlaver;
class WestAccessories;
class WestFryingPan;
class WesternSlaver;

// The level scene of the western restaurant (shop 3), on the station template: the red-wine pourer, the
// salad machine, the plates, the steak pan and the oven when owned, the salad bowls, the ingredient shelf
// and the raw chicken always. Steaks and chickens reach their machines by taps, a tap on the salad machine
// makes a salad for the bowls; steaks, chickens, asparagus and soup go onto the plates; dishes, salads and
// the wine go to the customers. The trash takes nothing while the scene has no plates.
//
// Engine thread only.
class WesternFoodScene : public StationScene {
public:
    static constexpr const char* kClassName = "WesternFoodScene";

    // Its tables; the machines come with the level's set-up.
    WesternFoodScene();

    // Null when the level cannot be built (the selected level has no row).
    static WesternFoodScene* createWithfile(const std::string& layoutPath);
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    // The pick handlers, in the touch order; each takes the touch point in world space and is true when it
    // used the touch.
    bool touchWestAccessories(const engine::Vec2& point);
    bool touchChickenOrigin(const engine::Vec2& point);
    bool touchRedWineMachine(const engine::Vec2& point);
    // A tap that starts a salad; while a tutorial is pending, only at its step "Gt3_8_2".
    bool touchSaladMachine(const engine::Vec2& point);
    bool touchSaladSalver(const engine::Vec2& point);
    bool touchWesternSlaver(const engine::Vec2& point);
    bool touchWestFryingPan(const engine::Vec2& point);
    bool touchChickenOven(const engine::Vec2& point);
    // The dropped food onto a plate; true when one took it.
    bool touchendcheckWesternSlaver(const engine::Vec2& point, engine::ImageView* image);

protected:
    RedWineMachine* m_predwinemachine = nullptr;
    SaladMachine* m_psaladmachine = nullptr;
    SaladSlaver* m_psaladslaver = nullptr;
    WesternSlaver* m_pwesternslaver = nullptr;
    WestFryingPan* m_pwestfryingpan = nullptr;
    ChickenOven* m_pchickenoven = nullptr;
    WestAccessories* m_pwestaccessories = nullptr;
    ChickenOrigin* m_pchickenorigin = nullptr;

    // The pick rows of the handlers above.
    PickRow m_shelfrow;
    PickRow m_chickenrow;
    PickRow m_winerow;
    PickRow m_bowlsrow;
    PickRow m_platesrow;
    PickRow m_panrow;
    PickRow m_ovenrow;
};
