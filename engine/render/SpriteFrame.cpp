/*
 * Couples a retained texture with the rectangle of one picture on it.
 */
#include "engine/render/SpriteFrame.h"

#include <new>

#include "engine/render/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated) {
    // With nothrow, a failed allocation gives null instead of an exception.
    auto* frame = new (std::nothrow) SpriteFrame();
    if (!frame) return nullptr;
    frame->m_texture = texture;
    if (texture) texture->retain();
    frame->m_rect = rect;
    frame->m_rotated = rotated;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    // Balances the retain in create.
    releaseAndClear(m_texture);
}

}  // namespace engine
