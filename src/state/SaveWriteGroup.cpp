/*
 * Collects held writes in GlobalData's m_groupWrites and counts open groups in m_groupDepth. Each
 * group remembers the list's length at its start, so an exception cuts off just its own tail.
 */
#include "state/SaveWriteGroup.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"
#include "state/SaveWrites.h"

using namespace engine;

SaveWriteGroup::SaveWriteGroup()
    : m_store(GlobalData::shareGlobalData()),
      m_firstWrite(m_store->m_groupWrites.size()),
      m_exceptions(std::uncaught_exceptions()) {
    ++m_store->m_groupDepth;
}

SaveWriteGroup::~SaveWriteGroup() {
    std::vector<SaveWrite>& held = m_store->m_groupWrites;
    // Comparing counts, rather than testing for any exception, lets a group opened during stack
    // unwinding still finish normally.
    if (std::uncaught_exceptions() > m_exceptions && held.size() > m_firstWrite) {
        Log::error("DB", "%zu save writes of a change that did not finish were dropped",
                   held.size() - m_firstWrite);
        held.resize(m_firstWrite);
    }
    if (--m_store->m_groupDepth > 0 || held.empty()) return;
    std::vector<SaveWrite> writes;
    // Swapping empties the shared list, so the next outermost group starts at index 0.
    writes.swap(held);
    TaskPool::getInstance()->enqueueIO([writes = std::move(writes)] { SaveWrites::run(writes, true); });
}
