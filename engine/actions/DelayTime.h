#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Does nothing for a while (in a sequence: a pause).
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
