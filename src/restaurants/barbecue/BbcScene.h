#pragma once

#include <string>

#include "level/StationScene.h"

namespace engine {
class ImageView;
class Scene;
}  // namespace engine

class BbcAccessories;
class BbcFryingPan;
class BbcSkillet;
class BbcSlaver;

// The level scene of the barbecue restaurant (shop 11), on the template's machine-map form: its machines
// hang under their anchors and are registered under their drag kinds (66 to 71); touches go to them in
// the scene's order through the base's touchMachineBegin, the shelf's picked centred on the finger; a drop
// goes to the customers, the plates (never a dish of their own), then the trash, and a refusing customer
// passes it on; the dragged picture is not lifted. A tapped food goes to the grill pan or the skillet, as
// its "did" says. The supply shelf, the plates and the two pans are its machines so far.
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

protected:
    BbcAccessories* m_paccessories = nullptr;
    BbcFryingPan* m_pfryingpan = nullptr;
    BbcSkillet* m_pskillet = nullptr;
    BbcSlaver* m_pslaver = nullptr;

private:
    ListTarget m_slavertarget;
};
