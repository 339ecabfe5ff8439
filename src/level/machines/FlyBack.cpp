/*
 * Animates a dropped picture back to its place and then tells the station. The three entry points
 * narrow down to startToWidth, which works out target, duration and scale, runs move and scale
 * side by side, and ends in a callback that removes the picture before calling landed.
 */
#include "level/machines/FlyBack.h"

#include <memory>

#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "ui/CommonMethod.h"

using namespace engine;

void FlyBack::start(Node* dragged, const Node* homeSpace, const Vec2& home, const Node* widthOf, Ref* owner,
                    std::function<void()> landed) {
    startToWidth(dragged, homeSpace, home, widthOf->getBoundingBox().size.width, owner, std::move(landed));
}

// Without an item landed is not called and the owner is not retained.
void FlyBack::toItem(Node* dragged, const Node* item, Ref* owner, std::function<void()> landed) {
    if (!item) {
        dragged->removeFromParent();
        return;
    }
    start(dragged, item->getParent(), item->getPosition(), item, owner, std::move(landed));
}

void FlyBack::startToWidth(Node* dragged, const Node* homeSpace, const Vec2& home, float width, Ref* owner,
                           std::function<void()> landed) {
    // MoveTo works in the space of the picture's parent, so the home point is converted into it;
    // the picture must therefore have a parent here.
    const Vec2 target = CommonMethod::getInNodePoint(homeSpace, home, dragged->getParent());
    // The speed is constant, so the time grows with the distance: 1500 points take 0.5 s.
    const float duration = CommonMethod::GetDistanceInPoints(dragged->getPosition(), target) / kSpeed;
    const float draggedWidth = dragged->getBoundingBox().size.width;
    // A picture without width cannot be measured against the item; it keeps its scale.
    const float scale = draggedWidth > 0.0f ? width / draggedWidth : dragged->getScale();

    // One reference is taken here and given back when the last copy of keep goes, also when the
    // action is destroyed before its callback ran.
    owner->retain();
    std::shared_ptr<Ref> keep(owner, [](Ref* ref) { ref->release(); });
    dragged->runAction(
        Sequence::create(Spawn::create(MoveTo::create(duration, target), ScaleTo::create(duration, scale)),
                         CallFunc::create([dragged, keep, landed = std::move(landed)] {
                             // Removing the picture stops this very action: what runs after must not live in
                             // it.
                             std::shared_ptr<Ref> station = keep;
                             std::function<void()> putBack = landed;
                             dragged->removeFromParent();
                             putBack();
                         })));
}
