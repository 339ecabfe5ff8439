#include "meta/VideoView.h"

#include <utility>

engine::Node* VideoView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"VideoView", "VideoView/VideoView.csb", nullptr,
                                         1,           {"Event_UICloseShowAd"},   {}};
    return build<VideoView>(traits, std::move(values));
}
