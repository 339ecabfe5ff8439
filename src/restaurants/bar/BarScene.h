#pragma once

#include <string>

#include "level/StationScene.h"

namespace engine {
class ImageView;
class Scene;
}  // namespace engine

class BarAccessories;
class BarBeerMachine;
class BarIceMachine;
class BarSlaver;
class BarWineMachine;

// The level scene of the bar (shop 7), on the template's machine-map form: its machines hang under the
// anchors named after them with "_Node" and are registered under their drag kinds (39 to 43). Touches go
// to the shelf, the ice machine, the mixer (its finished drinks, then its filling cups carried whole as the
// cocktail 4555), the plate (dragged by the bottom middle of its picture, keeping the finger's offset) and
// the beer taps; a drop goes to the Christmas visitor, the customers, the plate, the mix cups, then the
// trash, which prices a cocktail by what its cup holds; the visitor's state 3 counts as play throughout. No
// tap routes a food to a machine: the bar's stations take foods only by drops. Play starts every beer tap,
// then the ice machine.
//
// Engine thread only.
class BarScene : public StationScene {
public:
    static constexpr const char* kClassName = "BarScene";

    BarScene();

    // Null when the level cannot be built (the selected level has no row).
    static BarScene* createWithfile(const std::string& layoutPath);
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    // The touch steps, in the touch order; each takes the touch point in world space and is true when it
    // used the touch. A machine not in the map passes the touch on.
    bool touchBarAccessories(const engine::Vec2& point);
    bool touchBarIceMachine(const engine::Vec2& point);
    bool touchBarWineMachine(const engine::Vec2& point);
    bool touchBarSlaver(const engine::Vec2& point);
    bool touchBarBeerMachine(const engine::Vec2& point);

    // The plate and the mix cups as drop targets: true when they took the dragged food.
    bool touchendcheckBarSlaver(const engine::Vec2& point, engine::ImageView* image);
    bool touchendcheckBarWineMachine(const engine::Vec2& point, engine::ImageView* image);

protected:
    BarAccessories* m_paccessories = nullptr;
    BarBeerMachine* m_pbeermachine = nullptr;
    BarIceMachine* m_picemachine = nullptr;
    BarSlaver* m_pslaver = nullptr;
    BarWineMachine* m_pwinemachine = nullptr;

private:
    // Half of what a thrown food costs; a cocktail costs its cup's ingredients, 4 when they cost nothing.
    int penaltyOf(int foodId);

    ListTarget m_platetarget;
    ListTarget m_cuptarget;
    WholePick m_cuppick;
};
