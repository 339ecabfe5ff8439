#pragma once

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

    std::vector<FiniteTimeAction*> getActions() const { return {parts(), partsEnd()}; }

private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

    // Ends the parts that time has passed and starts the next ones.
    void seekAcrossParts(double time);
};

}  // namespace engine
