/*
 * Carries out the set-up shared by stations: the base node's init, then the ids, the equipment
 * level and the layout. Later look-ups and logs rely on the ids stored here.
 */
#include "level/machines/StationNode.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "level/BaseMachine.h"
#include "level/machines/StationLayout.h"

template <class Base>
engine::Node* StationNode<Base>::setUpStation(int shopId, int chapterId, int equipmentId,
                                              const std::string& layout, EquipmentLevel& level,
                                              EquipmentLevel::Keys keys) {
    return setUpStationByLevel(
        shopId, chapterId, equipmentId, [&layout](const EquipmentLevel&) { return layout; }, level, keys);
}

template <class Base>
engine::Node* StationNode<Base>::setUpStationByLevel(
    int shopId, int chapterId, int equipmentId,
    const std::function<std::string(const EquipmentLevel&)>& layoutOf, EquipmentLevel& level,
    EquipmentLevel::Keys keys) {
    // Init comes first; when it fails, the ids and the caller's level stay untouched.
    if (!Base::init()) return nullptr;
    m_nshopid = shopId;
    m_nchapterid = chapterId;
    m_nequipmentid = equipmentId;
    // Must come before layoutOf, which picks the layout from this level. The caller's level is
    // filled even when the layout then fails and the result is null.
    level = EquipmentLevel::read(shopId, equipmentId, keys);
    m_nmateriallv = level.level;
    const std::string layout = layoutOf(level);
    return layout.empty() ? nullptr : StationLayout::load(this, layout);
}

template <class Base>
bool StationNode<Base>::setUpNode(int shopId, int chapterId, const std::string& layout, engine::Node*& root) {
    // Cleared first, so the caller never reads an old root. True with a null root means that the
    // node is ready but its layout was not loaded.
    root = nullptr;
    if (!Base::init()) return false;
    m_nshopid = shopId;
    m_nchapterid = chapterId;
    root = StationLayout::load(this, layout);
    return true;
}

template <class Base>
bool StationNode<Base>::holdsItem(int item, size_t count, const char* operation) const {
    // With count 3, items 0 to 2 pass; -1 and 3 are logged and refused.
    if (item >= 0 && static_cast<size_t>(item) < count) return true;
    engine::Log::warn("Level", "station %d: %s of item %d, which it does not hold (%zu records)",
                      m_nequipmentid, operation, item, count);
    return false;
}

// The template bodies are in this source file, so a station over another base needs its own line
// here to link.
template class StationNode<engine::Node>;
template class StationNode<BaseMachine>;
