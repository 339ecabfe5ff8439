/*
 * Wraps a retained sprite together with the percentage of it to show.
 */
#include "engine/render/ProgressTimer.h"

#include "engine/base/Percent.h"
#include "engine/render/Sprite.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* timer = createAndInit<ProgressTimer>();
    if (!timer) return nullptr;
    timer->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    timer->setSprite(sprite);
    return timer;
}

ProgressTimer::~ProgressTimer() {
    releaseAndClear(m_sprite);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    // Setting the same sprite again does not refresh the content size, even if the sprite has been
    // resized since.
    if (sprite == m_sprite) return;
    assignRetained(m_sprite, sprite);
    // A null sprite drops the picture but leaves the last size in place.
    if (sprite) setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = clampPercent(percentage);
}

}  // namespace engine
