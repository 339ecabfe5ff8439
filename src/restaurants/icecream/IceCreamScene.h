#pragma once

#include <string>
#include <vector>

#include "level/StationScene.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class Accessories;
class Cone;
class Cream;
class IceSlaver;
class JamMachine;
class TeaMilk;

// The level scene of the ice-cream restaurant (shop 2), on the station template. Its four single machines
// (the topping shelf, the cream pots, the sauce machine and the plates) always stand at fixed places of the
// operation panel; the milk-tea and cone pourers, one to three of each by their owned level, stand in their
// panels. Scoops, toppings and sauce cups go onto the plates; dishes, milk teas and cones go to the
// customers. A pourer's full cup is always dragged; a sauce switch is found in a box larger than itself.
// Nothing reaches a machine through MachineAddMaterial.
//
// Engine thread only. The single machines are owned by the operation panel, the pourers by their panels and
// the two lists, which retain them until the scene goes.
class IceCreamScene : public StationScene {
public:
    static constexpr const char* kClassName = "IceCreamScene";

    // Its tables; the machines come with the level's set-up.
    IceCreamScene();
    ~IceCreamScene() override;

    // Null when the level cannot be built (the selected level has no row).
    static IceCreamScene* createWithfile(const std::string& layoutPath);
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    void setUpApparatus() override;
    // The pourers of the equipment 2014 (milk tea) and 2015 (cone) in their panels, by their owned level.
    void setupTeaMilk();
    void setupCone();

    // The pick handlers, in the touch order; each takes the touch point in world space and is true when it
    // used the touch.
    bool touchAccessories(const engine::Vec2& point);
    bool touchTeaMilk(const engine::Vec2& point);
    bool touchCone(const engine::Vec2& point);
    bool touchCream(const engine::Vec2& point);
    // The switches first (a tap that starts a sauce), then the full cups.
    bool touchJamMachine(const engine::Vec2& point);
    bool touchIceSlaver(const engine::Vec2& point);
    // The dropped food onto a plate; true when one took it.
    bool touchendcheckIceSlaver(const engine::Vec2& point, engine::ImageView* image);

protected:
    Accessories* m_paccessories = nullptr;
    Cream* m_pcream = nullptr;
    JamMachine* m_pjammachine = nullptr;
    IceSlaver* m_piceslaver = nullptr;
    // In the order they were made, the n-th at the n-th place of its level's row; retained.
    std::vector<TeaMilk*> m_vteamilk;
    std::vector<Cone*> m_vcone;

    // The pick rows of the handlers above.
    PickRow m_accessoriesrow;
    PickRow m_teamilkrow;
    PickRow m_conerow;
    PickRow m_creamrow;
    PickRow m_jamrow;
    PickRow m_platesrow;
};
