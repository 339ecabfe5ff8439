#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

// One finger on the screen, in design (world) coordinates.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previousLocation; }
    Vec2 getStartLocation() const { return m_startLocation; }
    Vec2 getDelta() const { return m_location - m_previousLocation; }

    // A move: the current location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    Touch(int id, const Vec2& location);

    int m_id = 0;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_startLocation;
};

}  // namespace engine
