#include "menu/UnlockView.h"

#include <utility>

engine::Node* UnlockView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "UnlockView", "UnlockView/UnlockView.csb", nullptr, 2, {"Event_UnlockViewClose"}, {}};
    return build<UnlockView>(spec, std::move(values));
}
