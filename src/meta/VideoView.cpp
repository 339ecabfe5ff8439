#include "meta/VideoView.h"

#include <utility>

engine::Node* VideoView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"VideoView", "VideoView/VideoView.csb", nullptr,
                                     1,           {"Event_UICloseShowAd"},   {}};
    return build<VideoView>(spec, std::move(values));
}
