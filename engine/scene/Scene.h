#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a tree that the director runs. Its size is the design area; its lower-left corner sits at its
// position.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string getDescription() const override { return "Scene"; }

    // Transitions are scenes that show two others while the director swaps them.
    virtual bool isTransition() const { return false; }
};

}  // namespace engine
