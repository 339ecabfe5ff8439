#include "screens/TipPrompt.h"

#include <utility>

engine::Node* TipPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"TipPrompt", "TipPrompt/TipPrompt.csb", nullptr,
                                         1,           {"Event_UICloseShowAd"},   {}};
    return build<TipPrompt>(traits, std::move(values));
}
