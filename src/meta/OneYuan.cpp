#include "meta/OneYuan.h"

#include <utility>

engine::Node* OneYuan::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"OneYuan", "OneYuan/OneYuan.csb",   nullptr,
                                     0,         {"Event_UICloseShowAd"}, {}};
    return build<OneYuan>(spec, std::move(values));
}
