#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "support/TestLevelScene.h"

namespace engine {
class ImageView;
class Node;
class Scene;
}  // namespace engine

namespace testing_support {

class MachineDouble;

// A restaurant whose stations are in the machine map, as from the pasta restaurant on: the test adds its
// stations (registered under their drag types and offered touches in the order added), drop targets of the
// scene's own, and the scene's handlers do what such a scene does with the base's building blocks: a touch
// goes to the stations, a move drags the food, a drop goes to the customers, the scene's targets and the
// trash (the Christmas visitor first when asked), a cancelled touch puts the food down. The trash lid and
// its zone stand below the operation panel, the lid's pictures are kTrashOpen and kTrashClosed.
class MachineLevelScene : public TestLevelScene {
public:
    static constexpr const char* kTrashOpen = "trash_open.png";
    static constexpr const char* kTrashClosed = "trash_closed.png";
    static const engine::Vec2 kTrashAt;  // the zone's centre, 120 x 120 points

    static engine::Scene* createSceneWithfile(const std::string& layoutPath);

    // Below the operation panel at its place, registered under type, and offered touches after the
    // stations added before it.
    void addStation(MachineDouble* machine, DragMaterialType type, bool keepOffset = true,
                    const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f));
    // Offered touches like a station, but left out of the machine map.
    void addUnregisteredStation(MachineDouble* machine, DragMaterialType type);
    // Asked after the customers and before the trash, in the order added.
    void addDropTarget(DropTarget target) { m_targets.push_back(std::move(target)); }
    void setVisitorFirst(bool first) { m_visitorFirst = first; }
    // The tutorial's gate refuses that food (while the chapter's tutorial is to do).
    void refuseInTutorial(int foodId) { m_refused = foodId; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void setUpApparatus() override;
    std::string getTrashImageopenName() override { return kTrashOpen; }
    std::string getTrashImagecloseName() override { return kTrashClosed; }
    bool touchbegin(int foodId) override;

private:
    struct Station {
        MachineDouble* machine;
        DragMaterialType type;
        bool keepOffset;
        engine::Vec2 anchor;
    };
    std::vector<Station> m_stations;
    std::vector<DropTarget> m_targets;
    bool m_visitorFirst = false;
    int m_refused = -1;
};

}  // namespace testing_support
