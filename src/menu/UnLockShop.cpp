#include "menu/UnLockShop.h"

#include <utility>

engine::Node* UnLockShop::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"UnLockShop", "UnLockShop/UnLockShop.csb", nullptr, 2, {}, {}};
    return build<UnLockShop>(spec, std::move(values));
}
