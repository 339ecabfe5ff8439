#include "screens/TipPrompt.h"

#include <utility>

engine::Node* TipPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"TipPrompt", "TipPrompt/TipPrompt.csb", nullptr,
                                     1,           {"Event_UICloseShowAd"},   {}};
    return build<TipPrompt>(spec, std::move(values));
}
