#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Shows the node at once.
class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;

protected:
    void execute() override;

private:
    Show() = default;
};

// Hides the node at once.
class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;

protected:
    void execute() override;

private:
    Hide() = default;
};

}  // namespace engine
