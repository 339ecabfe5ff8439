#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// A picture shown in part, radially (a clock hand sweeping, clockwise unless reversed), from 0 to 100
// percent. Its content size is the picture's.
class ProgressTimer : public Node {
public:
    enum class Type { Radial };

    static ProgressTimer* create(Sprite* sprite);

    ProgressTimer() = default;
    ~ProgressTimer() override;
    std::string getDescription() const override { return "ProgressTimer"; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }
    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }
    // Kept between 0 and 100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

private:
    Sprite* m_sprite = nullptr;
    Type m_type = Type::Radial;
    bool m_reverse = false;
    float m_percentage = 0.0f;
};

}  // namespace engine
