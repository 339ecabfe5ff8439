#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Removes the node from its parent (with clean-up by default, which stops its other actions too).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override;

protected:
    void execute() override;

private:
    explicit RemoveSelf(bool cleanup) : m_cleanup(cleanup) {}

    bool m_cleanup;
};

}  // namespace engine
