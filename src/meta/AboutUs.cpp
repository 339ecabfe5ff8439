#include "meta/AboutUs.h"

#include <utility>

engine::Node* AboutUs::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"AboutUs", "AboutUs/AboutUs.csb",   nullptr,
                                         0,         {"Event_UICloseShowAd"}, {}};
    return build<AboutUs>(traits, std::move(values));
}
