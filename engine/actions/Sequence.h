#pragma once

#include <vector>

#include "engine/actions/ActionComposite.h"

namespace engine {

// Runs its actions one after the other; each starts (reading its start values) when the previous one ends,
// and time left over in a frame goes on to the next one, so the sequence ends on the frame that the sum of
// the lengths gives. Null entries are skipped.
class Sequence final : public ActionComposite {
public:
    template <typename... Actions>
    static Sequence* create(Actions*... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void seekTo(double time) override { seekInline(time); }
    // seekTo for callers that know they hold a sequence: a frame inside the part under way makes one
    // virtual call (the part's update when it seeks by progress), the same arithmetic as through seekTo.
    void seekInline(double time) {
        if (m_part && time < m_duration) {
            const double local = time - m_partStart;
            if (local < m_part->getExactDuration()) {
                if (m_partSeeksByProgress)
                    static_cast<ActionInterval*>(m_part)->seekByProgress(local);
                else
                    m_part->seekTo(local);
                return;
            }
        }
        seekAcrossParts(time);
    }

    std::vector<FiniteTimeAction*> getActions() const { return {parts(), partsEnd()}; }

private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

    // Ends the parts that time has passed and starts the next ones.
    void seekAcrossParts(double time);
};

}  // namespace engine
