#pragma once

#include <vector>

#include "engine/actions/ActionComposite.h"

namespace engine {

// Runs its actions together; it lasts as long as the longest. Null entries are skipped.
class Spawn : public ActionComposite {
public:
    template <typename... Actions>
    static Spawn* create(Actions*... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void seekTo(double time) override;

private:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

    std::vector<bool> m_finished;
};

}  // namespace engine
