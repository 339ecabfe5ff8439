/*
 * Answers a level's questions about a food list from two preset flags and notes each ask in the
 * call record inherited from MachineDouble, keeping both kinds of call in one order.
 */
#include "support/ListMachineDouble.h"

namespace testing_support {

ListMachineDouble* ListMachineDouble::create(Items items, Boxes boxes) {
    return engine::createAndInitWith<ListMachineDouble>(
        [items, boxes](ListMachineDouble& machine) { return machine.initDouble(items, boxes); });
}

// Growing the list can move it, so take the reference anew after asking for a higher item.
engine::VariantList& ListMachineDouble::contents(size_t item) {
    if (m_contents.size() <= item) m_contents.resize(item + 1);
    return m_contents[item];
}

bool ListMachineDouble::isUsefullMaterial(int /*shopId*/, int foodId, int index) {
    noteCall("isUsefullMaterial " + std::to_string(foodId) + " " + std::to_string(index));
    return m_useful;
}

bool ListMachineDouble::addMaterial(int /*shopId*/, int foodId, int index) {
    noteCall("addMaterial " + std::to_string(foodId) + " " + std::to_string(index));
    return m_takes;
}

}  // namespace testing_support
