#pragma once

#include <string>

#include "level/StationScene.h"

namespace engine {
class Scene;
}

class PaAccessories;
class PaCakeMachine;
class PaSodaMachine;
class PaFryingPan;
class PaSlaver;
class PaWaterTrap;

// The level scene of the pasta restaurant (shop 6), the first on the template's machine-map form: its
// machines hang under the anchors named after them and are registered under their drag kinds (33 to 38);
// touches go to them in the scene's order through the base's touchMachineBegin; a drop goes to the
// customers, then the scene's targets, then the trash, and a refusing customer passes it on; the dragged
// picture is not lifted. The plates are picked whole by the scene (a plate holding only its base stays):
// the drag carries the plate's id, drawn from its generic plate's layout with what it holds, and a generic
// plate thrown away costs half its list's price (4 when that is 0). The supply shelf, the cake maker, the
// soda machine, the plates, the drain tray and the noodle pot, which takes the foods routed to equipment
// 2048, are its machines so far; every soda slot, then the cake maker, start with play.
//
// Engine thread only.
class PastaScene : public StationScene {
public:
    static constexpr const char* kClassName = "PastaScene";

    // Its tables; the machines come with the level's set-up.
    PastaScene();

    // Null when the level cannot be built (the selected level has no row).
    static PastaScene* createWithfile(const std::string& layoutPath);
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    // The touch steps, in the touch order; each takes the touch point in world space and is true when it
    // used the touch. A machine not in the map passes the touch on.
    bool touchPaAccessories(const engine::Vec2& point);
    bool touchPaCakeMachine(const engine::Vec2& point);
    bool touchPaFryingPan(const engine::Vec2& point);
    bool touchPaSlaver(const engine::Vec2& point);
    bool touchPaSodaMachine(const engine::Vec2& point);
    bool touchPaWaterTrap(const engine::Vec2& point);

    // The drops on the plates and on the drain tray: true when they took the food.
    bool touchendcheckPaSlaver(const engine::Vec2& point, engine::ImageView* image);
    bool touchendcheckPaWaterTrap(const engine::Vec2& point, engine::ImageView* image);

protected:
    PaAccessories* m_paccessories = nullptr;
    PaCakeMachine* m_pcakemachine = nullptr;
    PaSodaMachine* m_psodamachine = nullptr;
    PaFryingPan* m_pfryingpan = nullptr;
    PaSlaver* m_pslaver = nullptr;
    PaWaterTrap* m_pwatertrap = nullptr;

private:
    WholePick m_platepick;
    ListTarget m_platetarget;
    ListTarget m_traytarget;
};
