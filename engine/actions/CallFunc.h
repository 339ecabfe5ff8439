#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// Calls a function once, when reached.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;

protected:
    void execute() override;

private:
    explicit CallFunc(std::function<void()> function) : m_function(std::move(function)) {}

    std::function<void()> m_function;
};

// Calls a function with the action's node, once, when reached.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    CallFuncN* clone() const override;

protected:
    void execute() override;

private:
    explicit CallFuncN(std::function<void(Node*)> function) : m_function(std::move(function)) {}

    std::function<void(Node*)> m_function;
};

}  // namespace engine
