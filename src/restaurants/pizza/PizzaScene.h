#pragma once

#include <string>

#include "level/StationScene.h"

namespace engine {
class ImageView;
class Scene;
}  // namespace engine

class BaseMachine;
class PizzaAccessories;
class PizzaColaMachine;
class PizzaKeepHot;
class PizzaSlaver;
class PlateOven;

// The level scene of the pizza restaurant (shop 9), on the template's machine-map form: its machines hang
// under the anchors named after them with "_Node" and are registered under their drag kinds (50 to 54).
// Touches go to the cola taps, the oven, the keep-warm tray, the plates and the shelf, each picture held by
// its middle at the finger; a plate holding more than its one base is picked whole by the scene as a raw
// pizza, 4703, drawn from that layout with what the plate holds, and while it is carried the oven shows a
// free place open, closed again when the plate flies back (a pause's cancel too). A drop goes to the
// customers, the plates, the oven (only a carried plate), the tray (only a food from the oven), then the
// trash: a raw or burnt pizza costs half its contents' price (the plate's or the oven slot's; 4 when they
// cost nothing), any other food half its own. No food is routed to a machine. When play begins every cola
// tap starts to pour. The oven, made only while it is owned, is asked through PlateOven.
//
// Engine thread only.
class PizzaScene : public StationScene {
public:
    static constexpr const char* kClassName = "PizzaScene";
    static constexpr int kBurntPizza = 4704;

    PizzaScene();

    // Null when the level cannot be built (the selected level has no row).
    static PizzaScene* createWithfile(const std::string& layoutPath);
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    // A carried plate closes the oven's open place before it flies back.
    void touchimgfalling() override;

    // The touch steps, in the touch order; each takes the touch point in world space and is true when it
    // used the touch. A machine not in the map passes the touch on.
    bool touchPizzaColaMachine(const engine::Vec2& point);
    bool touchPizzaOven(const engine::Vec2& point);
    bool touchPizzaKeepHot(const engine::Vec2& point);
    bool touchPizzaSlaver(const engine::Vec2& point);
    bool touchPizzaAccessories(const engine::Vec2& point);

    // The drop targets: true when they took the dragged food.
    bool touchendcheckPizzaSlaver(const engine::Vec2& point, engine::ImageView* image);
    bool touchendcheckPizzaOven(const engine::Vec2& point, engine::ImageView* image);
    bool touchendcheckPizzaKeepHot(const engine::Vec2& point, engine::ImageView* image);

protected:
    PizzaColaMachine* m_pcolamachine = nullptr;
    // The oven as the scene asks it; null while it is absent.
    PlateOven* m_poven = nullptr;
    PizzaKeepHot* m_pkeephot = nullptr;
    PizzaAccessories* m_paccessories = nullptr;
    PizzaSlaver* m_pslaver = nullptr;

    // The oven's machine row: made only while it is owned, asked through PlateOven.
    Machine ovenRow();

private:
    // What a raw or burnt pizza thrown away was made of: the oven slot's or the plate's list it was dragged
    // from, else nothing.
    engine::VariantList pizzaContents() const;

    WholePick m_platepick;
    ListTarget m_platetarget;
    ListTarget m_traytarget;
};
