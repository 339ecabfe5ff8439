#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Runs its actions together; it lasts as long as the longest. Null entries are skipped.
class Spawn : public ActionInterval {
public:
    template <typename... Actions>
    static Spawn* create(Actions*... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void seekTo(double time) override;
    void update(float progress) override;

private:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions, double duration);

    std::vector<FiniteTimeAction*> m_actions;
    std::vector<bool> m_finished;
};

}  // namespace engine
