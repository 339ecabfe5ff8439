#include "menu/UnLockShop.h"

#include <utility>

engine::Node* UnLockShop::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"UnLockShop", "UnLockShop/UnLockShop.csb", nullptr, 2, {}, {}};
    return build<UnLockShop>(traits, std::move(values));
}
