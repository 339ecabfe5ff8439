#include "meta/AboutUs.h"

#include <utility>

engine::Node* AboutUs::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"AboutUs", "AboutUs/AboutUs.csb",   nullptr,
                                     0,         {"Event_UICloseShowAd"}, {}};
    return build<AboutUs>(spec, std::move(values));
}
