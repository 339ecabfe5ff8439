/*
 * Builds the shared node animations out of small timed actions and, except in GetActionByIndex,
 * starts them on the node at once. The shakes and the wobble share one swing. The functions return
 * before their animation has played, so work that must follow it belongs in the callback.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {
// rotate to angle, to 0, to -angle, to 0
Sequence* swing(float duration, float angle) {
    // Takes four durations and ends upright, so that repeats join without a jump.
    return Sequence::create(RotateTo::create(duration, angle), RotateTo::create(duration, 0.0f),
                            RotateTo::create(duration, -angle), RotateTo::create(duration, 0.0f));
}
}  // namespace

void CommonMethod::PlayfoodPickAction(Node* node, float scale, const Node* reference) {
    float start = 0.1f;
    if (reference) {
        float width = node->getBoundingBox().size.width;
        // A zero width must not divide, and a zero quotient would hide the node, so both keep 0.1.
        // A reference 50 wide over a node 200 wide starts at 0.25.
        float quotient = width == 0.0f ? 0.0f : reference->getBoundingBox().size.width / width;
        if (quotient != 0.0f) start = quotient;
    }
    node->setScale(start);
    node->runAction(Sequence::create(ScaleTo::create(0.1f, scale), ScaleTo::create(0.05f, scale - 0.09f),
                                     ScaleTo::create(0.05f, scale)));
}

void CommonMethod::PlayShake(Node* node, int times, float swingDuration, int angle, int delaySeconds,
                             FiniteTimeAction* callback) {
    const float degrees = static_cast<float>(angle);
    const float delay = static_cast<float>(delaySeconds);
    if (times >= 1) {
        node->runAction(Sequence::create(Repeat::create(swing(swingDuration, degrees), times),
                                         DelayTime::create(delay), callback));
        return;
    }
    node->runAction(RepeatForever::create(
        Sequence::create(Repeat::create(swing(swingDuration, degrees), 3), DelayTime::create(delay))));
}

void CommonMethod::PlayBadgeShake(Node* node) {
    // A finite count is needed here, since the endless form of PlayShake drops the callback that
    // starts the next round. One round takes 3 swings * 4 steps * 0.04 s + 2 s = 2.48 s. The stop
    // before it also ends other actions running on the node.
    PlayShake(node, 3, 0.04f, 20, 2, CallFuncN::create([](Node* shaken) {
                  shaken->stopAllActions();
                  PlayBadgeShake(shaken);
              }));
}

void CommonMethod::PlayPopOutAndIn(Node* node, int times, float stepDuration, float scale) {
    // Each pulse returns to scale 1, not to the scale the node had before. A round takes four
    // steps.
    auto* pulse = Sequence::create(ScaleTo::create(stepDuration, scale), ScaleTo::create(stepDuration, 1.0f),
                                   ScaleTo::create(stepDuration, scale), ScaleTo::create(stepDuration, 1.0f));
    if (times >= 1)
        node->runAction(Repeat::create(pulse, times));
    else
        node->runAction(RepeatForever::create(pulse));
}

void CommonMethod::PlayUpDown(Node* node, int times, float delay, float moveDuration, const Vec2& offset,
                              FiniteTimeAction* callback) {
    // The snap back reads the position when it happens, so the node ends where it began.
    auto* hop =
        Sequence::create(MoveBy::create(moveDuration, offset),
                         CallFuncN::create([offset](Node* n) { n->setPosition(n->getPosition() - offset); }));
    FiniteTimeAction* hops = times >= 1 ? Repeat::create(hop, times) : nullptr;
    node->runAction(Sequence::create(DelayTime::create(delay), hops, callback));
}

void CommonMethod::ShowUIWithAnimation(Node* node, const NodeCallback& callback) {
    node->setOpacity(0);
    node->setScale(0.0f);
    // The callback runs as the view starts to appear, not once it is fully shown.
    node->runAction(
        Spawn::create(CallFuncN::create(callback), FadeIn::create(0.16f), ScaleTo::create(0.16f, 1.0f)));
}

void CommonMethod::HidUIWithAnimation(Node* node, const NodeCallback& callback) {
    // Here the callback comes last. The node stays in the tree, invisible, unless the callback
    // removes it.
    node->runAction(Sequence::create(Spawn::create(FadeOut::create(0.16f), ScaleTo::create(0.16f, 0.0f)),
                                     CallFuncN::create(callback)));
}

Action* CommonMethod::GetActionByIndex(int index) {
    switch (index) {
        case 0:
            return RepeatForever::create(swing(0.2f, 20.0f));
        case 1:
            // One blink takes 1.5 s: half a second at rest, then half a second each for dimming
            // and brightening.
            return RepeatForever::create(Sequence::create(DelayTime::create(0.5f), FadeTo::create(0.5f, 50),
                                                          FadeTo::create(0.5f, 255)));
        case 2:
            return RepeatForever::create(RotateBy::create(3.0f, 360.0f));
        default:
            return nullptr;
    }
}
