#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Vec2.h"

namespace engine {

// Sets the node's position at once.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    Place* clone() const override;

protected:
    void execute() override;

private:
    explicit Place(const Vec2& position) : m_position(position) {}

    Vec2 m_position;
};

}  // namespace engine
