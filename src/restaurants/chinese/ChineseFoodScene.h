#pragma once

#include <string>

#include "level/StationScene.h"

namespace engine {
class ImageView;
class Scene;
}  // namespace engine

class ChFoodAccessories;
class ChFryingPan;
class ChMeatClipBuns;
class ChSlaver;
class ChTeaTable;

// The level scene of the Chinese restaurant (shop 10), on the template's machine-map form: the wok, the
// meat-bun maker, the plates, the shelf and the tea pots hang under the anchors named after them with
// "_Node" and are registered under their drag kinds (62, 63, 64, 61, 65). Touches go to the meat-bun maker,
// the tea pots, the wok, the plates and the shelf, each picture held by its middle at the finger but a
// plate's. A plate holding more than one entry is picked whole by the scene as the dish its list makes, or
// the generic dish 4846, drawn from 4846's layout with what the plate holds. The wok takes only the foods
// routed to equipment 2080 (lost while the wok is not there). A drop goes to the customers, the plates,
// then the trash: a generic dish costs half its plate's price (4 when that is 0; a 4846 from elsewhere 4),
// any other food half its own. When play begins the tea pots start, then the meat-bun maker.
//
// Engine thread only.
class ChineseFoodScene : public StationScene {
public:
    static constexpr const char* kClassName = "ChineseFoodScene";

    // Its tables; the machines come with the level's set-up.
    ChineseFoodScene();

    // Null when the level cannot be built (the selected level has no row).
    static ChineseFoodScene* createWithfile(const std::string& layoutPath);
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    // The engine's give-back: the machine the drag came from takes its picture back.
    void touchimgfalling() override;

    // The touch steps, in the touch order; each takes the touch point in world space and is true when it
    // used the touch. A machine not in the map passes the touch on.
    bool touchChMeatClipBuns(const engine::Vec2& point);
    bool touchChTeaTable(const engine::Vec2& point);
    bool touchChFryingPan(const engine::Vec2& point);
    bool touchChSlaver(const engine::Vec2& point);
    bool touchChFoodAccessories(const engine::Vec2& point);

    // The drop on the plates: true when a plate took the food.
    bool touchendcheckChSlaver(const engine::Vec2& point, engine::ImageView* image);

protected:
    ChFryingPan* m_pfryingpan = nullptr;
    ChMeatClipBuns* m_pmeatclipbuns = nullptr;
    ChSlaver* m_pslaver = nullptr;
    ChFoodAccessories* m_paccessories = nullptr;
    ChTeaTable* m_pteatable = nullptr;

private:
    WholePick m_platepick;
    ListTarget m_platetarget;
};
