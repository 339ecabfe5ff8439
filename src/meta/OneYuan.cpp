#include "meta/OneYuan.h"

#include <utility>

engine::Node* OneYuan::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"OneYuan", "OneYuan/OneYuan.csb",   nullptr,
                                         0,         {"Event_UICloseShowAd"}, {}};
    return build<OneYuan>(traits, std::move(values));
}
