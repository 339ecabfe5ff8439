#pragma once

#include <string>

#include "level/StationScene.h"

namespace engine {
class ImageView;
class Scene;
}  // namespace engine

class BbcAccessories;
class BbcFryingPan;
class BbcKeepHot;
class BbcSkillet;
class BbcSlaver;
class BbcWineMachine;

// The level scene of the barbecue restaurant (shop 11), on the template's machine-map form: its machines
// hang under their anchors and are registered under their drag kinds (66 to 71); touches go to them in
// the scene's order through the base's touchMachineBegin, the shelf's picked centred on the finger; a drop
// goes to the customers, the plates (never a dish of their own), the keep-warm tray (never a food of its
// own), then the trash, and a refusing customer
// passes it on; the dragged picture is not lifted. A tapped food goes to the grill pan or the skillet, as
// its "did" says. When play begins every cup of the wine dispenser starts pouring; a level without the
// dispenser (not owned) plays on without it.
//
// Engine thread only.
class BbcScene : public StationScene {
public:
    static constexpr const char* kClassName = "BbcScene";

    // Its tables; the machines come with the level's set-up.
    BbcScene();

    // Null when the level cannot be built (the selected level has no row).
    static BbcScene* createWithfile(const std::string& layoutPath);
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    // The drop on the plates: the first plate under the point that can use the food decides.
    bool touchendcheckBbcSlaver(const engine::Vec2& point, engine::ImageView* image);
    // The drop on the keep-warm tray: the first slot under the point decides; never a food of its own.
    bool touchendcheckBbcKeepHot(const engine::Vec2& point, engine::ImageView* image);

protected:
    BbcAccessories* m_paccessories = nullptr;
    BbcFryingPan* m_pfryingpan = nullptr;
    BbcKeepHot* m_pkeephot = nullptr;
    BbcSkillet* m_pskillet = nullptr;
    BbcSlaver* m_pslaver = nullptr;
    BbcWineMachine* m_pwinemachine = nullptr;

private:
    ListTarget m_slavertarget;
    ListTarget m_keephottarget;
};
