#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "level/machines/EquipmentLevel.h"

namespace engine {
class Node;
}

// What every station keeps of its creation, over the node kind it is (a plain node the scene calls by
// name, or a BaseMachine of a machine map): its shop, chapter and equipment, the player's level of the
// equipment, and its layout.
template <class Base>
class StationNode : public Base {
protected:
    // The node's own init, the ids and the equipment's level (the keys of its entry that the station
    // reads), then the layout added as a child: its root, or null when the station cannot run.
    engine::Node* setUpStation(int shopId, int chapterId, int equipmentId, const std::string& layout,
                               EquipmentLevel& level,
                               EquipmentLevel::Keys keys = EquipmentLevel::Keys::TimeAndNum);
    // The same with the layout named by the equipment's level; an empty name leaves the station unbuilt
    // (null, nothing loaded).
    engine::Node* setUpStationByLevel(int shopId, int chapterId, int equipmentId,
                                      const std::function<std::string(const EquipmentLevel&)>& layoutOf,
                                      EquipmentLevel& level,
                                      EquipmentLevel::Keys keys = EquipmentLevel::Keys::TimeAndNum);
    // The same for a station of no equipment (a supply shelf): the node's own init and the ids, then the
    // layout's root, or null when the layout cannot be loaded (logged). False when the node cannot init.
    bool setUpNode(int shopId, int chapterId, const std::string& layout, engine::Node*& root);
    // Whether item names one of count records; an item the station does not hold is logged.
    bool holdsItem(int item, size_t count, const char* operation) const;
    // The first slot whose picture is tagged -1 (free), -1 when none.
    template <typename T>
    static int firstFree(const std::vector<T*>& pictures) {
        for (size_t slot = 0; slot < pictures.size(); ++slot)
            if (pictures[slot]->getTag() == -1) return static_cast<int>(slot);
        return -1;
    }

    int m_nshopid = 0;
    int m_nchapterid = 0;  // kept, not used
    int m_nequipmentid = 0;
    int m_nmateriallv = -1;
};
