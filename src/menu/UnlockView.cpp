#include "menu/UnlockView.h"

#include <utility>

engine::Node* UnlockView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "UnlockView", "UnlockView/UnlockView.csb", nullptr, 2, {"Event_UnlockViewClose"}, {}};
    return build<UnlockView>(traits, std::move(values));
}
