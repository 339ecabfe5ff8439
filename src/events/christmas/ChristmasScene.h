#pragma once

#include <string>

#include "level/EventScene.h"

namespace engine {
class ImageView;
class Scene;
}  // namespace engine

class ChmAccessories;
class ChmCandyMachine;
class ChmOven;
class ChmRedWineMachine;
class ChmSlaver;

// The level scene of the Christmas event restaurant (shop 14), reached through next-scene id 4: an event
// level on the machine-map form. Its five machines hang under their anchors and are registered under their
// drag kinds (77 to 81); touches go to the shelf, the candy machine, the red-wine cups, the oven and the
// plates in that order, all but the shelf keeping the finger's offset and the cups' glasses held by their
// foot; a drop goes to the customers, then the plates (never a dish of their own), then the trash. Roasts
// tapped on the shelf go to the oven (2104); the cups start pouring and the candy machine starts making
// when play begins. The settlement pays two diamonds per star besides the corn coupon and shows them.
//
// Engine thread only.
class ChristmasScene : public EventScene {
public:
    static constexpr const char* kClassName = "ChristmasScene";
    static constexpr const char* kLayoutPath = "Scene/Christmas/Christmas.csb";

    // Its tables; the machines come with the level's set-up.
    ChristmasScene();

    // Null when the level cannot be built (the selected level has no row).
    static ChristmasScene* create();
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createScene();
    std::string getDescription() const override { return kClassName; }

    // The drop on the plates: the first plate under the point that can use the food decides.
    bool touchendcheckChmSlaver(const engine::Vec2& point, engine::ImageView* image);

    // Each machine's pick at a touch point, as the touch order makes it: false when it takes nothing or is
    // absent.
    bool touchChmAccessories(const engine::Vec2& point);
    bool touchChmCandyMachine(const engine::Vec2& point);
    bool touchChmRedWineMachine(const engine::Vec2& point);
    bool touchChmOven(const engine::Vec2& point);
    bool touchChmSlaver(const engine::Vec2& point);

protected:
    ChmRedWineMachine* m_pchmredwine = nullptr;
    ChmCandyMachine* m_pchmcandy = nullptr;
    ChmSlaver* m_pchmslaver = nullptr;
    ChmAccessories* m_pchmaccessories = nullptr;
    ChmOven* m_pchmoven = nullptr;

private:
    // A roast for the oven, ignored (logged) while the oven is absent.
    void toOven(int foodId);

    ListTarget m_slavertarget;
};
