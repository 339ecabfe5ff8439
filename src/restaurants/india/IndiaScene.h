#pragma once

#include <string>

#include "level/StationScene.h"

namespace engine {
class ImageView;
class Scene;
}  // namespace engine

class IndiaAccessories;
class IndiaBakingPan;
class IndiaFryingPan;
class IndiaMilkTea;
class IndiaSalver;

// The level scene of the Indian restaurant (shop 12), on the template's machine-map form: its machines hang
// under their anchors and are registered under their drag kinds (72 to 76); a touch goes to the baking pan,
// the milk-tea taps, the curry pan, the plates and the shelf in that order, every picked food centred on the
// finger but a whole plate, which keeps the finger's offset. A plate is picked whole (an empty one stays):
// the drag carries its dish, or its generic id (5017 with the bread base, else 4958), drawn from the generic
// layout with what it holds. A drop goes to the customers, the plates, then the trash, and a refusing
// customer passes it on; the dragged picture is not lifted. A generic plate thrown away costs half its
// list's price, 4 when that is 0. Foods routed to a pan that was not made are dropped, logged. Play's start
// pours every open tap of the milk tea.
//
// Engine thread only.
class IndiaScene : public StationScene {
public:
    static constexpr const char* kClassName = "IndiaScene";

    // Its tables; the machines come with the level's set-up.
    IndiaScene();

    // Null when the level cannot be built (the selected level has no row).
    static IndiaScene* createWithfile(const std::string& layoutPath);
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    // The pick of a whole plate at a point (world space): true when the touch was used.
    bool touchSpecialMachineBegin(const engine::Vec2& point);
    // The drop on the plates: the first plate under the point that can use the food decides.
    bool touchendcheckIndiaSalver(const engine::Vec2& point, engine::ImageView* image);

protected:
    IndiaFryingPan* m_pfryingpan = nullptr;
    IndiaBakingPan* m_pbakingpan = nullptr;
    IndiaAccessories* m_paccessories = nullptr;
    IndiaSalver* m_pslaver = nullptr;
    IndiaMilkTea* m_pmilktea = nullptr;

private:
    void dropForMissingPan(int food, int equipment) const;

    WholePick m_platepick;
    ListTarget m_platetarget;
};
