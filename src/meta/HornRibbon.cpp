#include "meta/HornRibbon.h"

#include <utility>

engine::Node* HornRibbon::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"HornRibbon", "UpGradePrompt/HornLayer.csb", nullptr, 1, {},
                                     {},           BaseView::kEffectName};
    return build<HornRibbon>(spec, std::move(values));
}
