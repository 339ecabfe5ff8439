/*
 * Gives a node the design size as it is now; a later change of resolution does not resize it.
 */
#include "engine/scene/DesignArea.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

void coverDesignArea(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node.setContentSize(Director::getInstance()->getWinSize());
}

}  // namespace engine
