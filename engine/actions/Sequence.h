#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionComposite.h"

namespace engine {

// Runs its actions one after the other; each starts (reading its start values) when the previous one ends,
// and time left over in a frame goes on to the next one, so the sequence ends on the frame that the sum of
// the lengths gives. Null entries are skipped.
class Sequence : public ActionComposite {
public:
    template <typename... Actions>
    static Sequence* create(Actions*... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void seekTo(double time) override;

    const std::vector<FiniteTimeAction*>& getActions() const { return m_actions; }

private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

    // Ends the parts that time has passed and starts the next ones.
    void seekAcrossParts(double time);

    size_t m_current = 0;  // the position of the part under way or next
};

}  // namespace engine
