/*
 * Creates scenes, passing each to coverDesignArea once the base Node::init has succeeded.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/DesignArea.h"

namespace engine {

Scene* Scene::create() {
    return createAndInit<Scene>();
}

bool Scene::init() {
    if (!Node::init()) return false;
    coverDesignArea(*this);
    return true;
}

}  // namespace engine
