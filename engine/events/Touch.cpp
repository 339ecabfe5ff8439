/*
 * Creates autoreleased touches whose three locations start out equal.
 */
#include "engine/events/Touch.h"

namespace engine {

Touch::Touch(int id, const Vec2& location)
    : m_id(id), m_location(location), m_previousLocation(location), m_startLocation(location) {}

Touch* Touch::create(int id, const Vec2& location) {
    return autoreleased(new Touch(id, location));
}

void Touch::moveTo(const Vec2& location) {
    // Saved before the overwrite: a move from x 10 to 14 gives delta 4.
    m_previousLocation = m_location;
    m_location = location;
}

}  // namespace engine
