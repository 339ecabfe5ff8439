#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

// One picture of a sprite sheet: its texture, where it lies on it and its size in points.
class SpriteFrame : public Ref {
public:
    // Autoreleased; the frame keeps a reference to its texture.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    // The size the picture shows at (a rotated frame lies turned on its sheet, not on screen).
    Size getOriginalSize() const { return m_rect.size; }

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

private:
    SpriteFrame() = default;

    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rotated = false;
    std::string m_name;
};

}  // namespace engine
