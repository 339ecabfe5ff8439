#pragma once

#include <string>

#include "level/EventScene.h"

namespace engine {
class ImageView;
class Scene;
}  // namespace engine

class ThsAccessories;
class ThsFrypan;
class ThsJuice;
class ThsKeepHot;
class ThsOven;
class ThsSlaver;

// The level scene of the Thanksgiving event restaurant (shop 13), reached through next-scene id 2: an event
// level on the machine-map form. Its machines hang under their anchors and are registered under their drag
// kinds (55 to 60); touches go to them in the scene's order through the base's touchMachineBegin, only the
// juice cups keeping the finger's offset; a drop goes to the customers, the plates (never a dish of their
// own), the keep-warm tray (never its own foods), then the trash, and a refusing customer passes it on.
// Foods for the frying pan (2072) and the oven (2074) are routed to them; every juice cup starts pouring
// when play begins.
//
// Engine thread only.
class ThanksScene : public EventScene {
public:
    static constexpr const char* kClassName = "ThanksScene";
    static constexpr const char* kLayoutPath = "Scene/ThanksGiving/ThanksGiving.csb";

    // Its tables; the machines come with the level's set-up.
    ThanksScene();

    // Null when the level cannot be built (the selected level has no row).
    static ThanksScene* create();
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createScene();
    std::string getDescription() const override { return kClassName; }

    // The drop on the plates: the first plate under the point that can use the food decides.
    bool touchendcheckThsSlaver(const engine::Vec2& point, engine::ImageView* image);
    // The drop on the tray: the slot under the point takes the food or nobody does.
    bool touchendcheckThsKeepHot(const engine::Vec2& point, engine::ImageView* image);

protected:
    ThsAccessories* m_paccessories = nullptr;
    ThsSlaver* m_pslaver = nullptr;
    ThsFrypan* m_pfrypan = nullptr;
    ThsJuice* m_pjuice = nullptr;
    ThsKeepHot* m_pkeephot = nullptr;
    ThsOven* m_poven = nullptr;

private:
    // A food for the pan or the oven: to the machine of kind, ignored (logged) while it is absent.
    void routeTo(int kind, int foodId);

    ListTarget m_slavertarget;
    ListTarget m_traytarget;
};
