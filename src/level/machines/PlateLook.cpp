/*
 * Scales plate pictures and moves plates between their lifted and standing states; lift and
 * putBack are a pair, and the caller has to keep the panel's home position between them.
 */
#include "level/machines/PlateLook.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "level/machines/MachineParking.h"

using namespace engine;

// With scales {0.8, 0.9}, plate 1 gives 0.9 and plate 2 gives 1.
float PlateLook::scaleOf(const std::vector<float>& scales, int plate) {
    return plate >= 0 && static_cast<size_t>(plate) < scales.size() ? scales[static_cast<size_t>(plate)]
                                                                    : 1.0f;
}

void PlateLook::popIn(Node* picture, float scale) {
    // The action grows from the current scale, so the small one is set first.
    picture->setScale(kPopInFrom);
    picture->runAction(EaseBackOut::create(ScaleTo::create(kPopInSeconds, scale)));
}

void PlateLook::lift(Node* foodNode, Node* panel) {
    foodNode->setVisible(false);
    MachineParking::park(panel);
}

void PlateLook::putBack(Node* foodNode, Node* panel, const Vec2& panelHome) {
    foodNode->setVisible(true);
    MachineParking::goHome(panel, panelHome);
}
