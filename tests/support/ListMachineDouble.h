#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "support/MachineDouble.h"

namespace testing_support {

// A machine double that holds a list of foods per item and takes foods by index, as plates, trays and mix
// cups do: whether an index can use a food and whether it takes it are the test's answers, and each ask is
// noted beside the double's other calls ("isUsefullMaterial 1130 0", "addMaterial 1130 0").
class ListMachineDouble : public MachineDouble {
public:
    static ListMachineDouble* create(Items items, Boxes boxes);
    std::string getDescription() const override { return "ListMachineDouble"; }

    // What item i holds; empty until the test fills it.
    engine::VariantList& contents(size_t item);
    // The answers to every ask from now on.
    void answer(bool useful, bool takes) {
        m_useful = useful;
        m_takes = takes;
    }

    bool isUsefullMaterial(int shopId, int foodId, int index);
    bool addMaterial(int shopId, int foodId, int index);

private:
    std::vector<engine::VariantList> m_contents;
    bool m_useful = true;
    bool m_takes = true;
};

}  // namespace testing_support
