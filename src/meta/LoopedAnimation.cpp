/*
 * Loads the layout's time line and loops one of its animations on the given node.
 */
#include "meta/LoopedAnimation.h"

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"

using namespace engine;

bool LoopedAnimation::play(Node* root, const std::string& layoutFile, const std::string& animation) {
    if (!root) return false;
    ActionTimeline* timeline = LayoutLoader::createTimeline(layoutFile);
    // Tested before runAction, so a failed call leaves no new action on the root.
    if (!timeline || !timeline->isAnimationInfoExists(animation)) {
        Log::warn("Assets", "%s: no animation \"%s\"", layoutFile.c_str(), animation.c_str());
        return false;
    }
    root->runAction(timeline);
    timeline->play(animation, true);
    return true;
}
