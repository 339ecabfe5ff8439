/*
 * Keeps a composite's parts retained and turns progress back into time; moving the parts is left
 * to subclasses.
 */
#include "engine/actions/ActionComposite.h"

namespace engine {

ActionComposite::ActionComposite(const std::vector<FiniteTimeAction*>& parts)
    : ActionInterval(0.0), m_partIndex(0), m_partSeeksByProgress(0) {
    size_t count = 0;
    for (FiniteTimeAction* part : parts)
        if (part) ++count;
    m_partCount = static_cast<uint32_t>(count);
    // Only non-null parts count: 8 still fit inline, 9 go to the heap.
    FiniteTimeAction** kept =
        count <= kInlineParts ? m_inlineParts : (m_heapParts = new FiniteTimeAction*[count]);
    for (FiniteTimeAction* part : parts) {
        if (!part) continue;
        part->retain();
        *kept++ = part;
    }
}

ActionComposite::~ActionComposite() {
    for (FiniteTimeAction* const* part = parts(); part != partsEnd(); ++part) (*part)->release();
    // Up to the inline limit the union holds the parts themselves, so there is no array to delete.
    if (m_partCount > kInlineParts) delete[] m_heapParts;
}

void ActionComposite::update(float progress) {
    // A subclass must override seekTo: the inherited one calls update, and the two would recurse
    // endlessly.
    seekTo(static_cast<double>(progress) * m_duration);
}

std::vector<FiniteTimeAction*> ActionComposite::cloneParts() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(m_partCount);
    for (FiniteTimeAction* const* part = parts(); part != partsEnd(); ++part)
        copies.push_back((*part)->clone());
    return copies;
}

}  // namespace engine
