#include "meta/HornRibbon.h"

#include <utility>

engine::Node* HornRibbon::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"HornRibbon", "UpGradePrompt/HornLayer.csb", nullptr, 1, {},
                                         {},           BaseView::kEffectName};
    return build<HornRibbon>(traits, std::move(values));
}
