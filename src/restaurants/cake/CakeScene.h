#pragma once

#include <string>

#include "level/StationScene.h"

namespace engine {
class ImageView;
class Scene;
}  // namespace engine

class CakeAccessories;
class CakeFryPot;
class CakeOven;
class CakeKeepHot;
class CakeSlaver;
class CakeTeaTable;

// The level scene of the cake shop (shop 8), on the template's machine-map form: its machines hang under
// the anchors named after them with "_Node" and are registered under their drag kinds (44 to 49). Every
// touch goes through the base's touchMachineBegin, in the order shelf, fryer, keep-warm tray, oven,
// plates, tea maker, each picture held by its middle and all but the shelf's keeping the finger's offset;
// a plate is dragged as its cake's picture. A drop goes to the customers, the plates, the tray (neither
// ever takes a food dragged from itself), then the trash, which costs half the food's price. Play starts
// the tea maker only. A tapped batter goes to the fryer or the oven, as its "did" says.
//
// Engine thread only.
class CakeScene : public StationScene {
public:
    static constexpr const char* kClassName = "CakeScene";

    CakeScene();

    // Null when the level cannot be built (the selected level has no row).
    static CakeScene* createWithfile(const std::string& layoutPath);
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    // The touch steps, in the touch order; each takes the touch point in world space and is true when it
    // used the touch. A machine not in the map passes the touch on.
    bool touchCakeAccessories(const engine::Vec2& point);
    bool touchCakeFryPot(const engine::Vec2& point);
    bool touchCakeKeepHot(const engine::Vec2& point);
    bool touchCakeOven(const engine::Vec2& point);
    bool touchCakeSlaver(const engine::Vec2& point);
    bool touchCakeTeaTable(const engine::Vec2& point);

    // The plates and the tray as drop targets: true when they took the dragged food.
    bool touchendcheckCakeSlaver(const engine::Vec2& point, engine::ImageView* image);
    bool touchendcheckCakeKeepHot(const engine::Vec2& point, engine::ImageView* image);

protected:
    CakeAccessories* m_paccessories = nullptr;
    CakeFryPot* m_pfrypot = nullptr;
    CakeKeepHot* m_pkeephot = nullptr;
    CakeOven* m_poven = nullptr;
    CakeSlaver* m_pslaver = nullptr;
    CakeTeaTable* m_pteatable = nullptr;

private:
    ListTarget m_platetarget;
    ListTarget m_traytarget;
};
