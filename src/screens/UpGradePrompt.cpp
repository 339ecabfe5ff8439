#include "screens/UpGradePrompt.h"

#include <utility>

engine::Node* UpGradePrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"UpGradePrompt",
                                         "UpGradePrompt/UpGradePrompt.csb",
                                         nullptr,
                                         3,
                                         {"Event_UICloseShowAd", "Event_UpGradeClose"},
                                         {}};
    return build<UpGradePrompt>(traits, std::move(values));
}

int UpGradePrompt::getUnlockShop() const {
    const ViewArgs& values = getValues();
    return values.size() > 3 ? values[3].asInt() : -1;
}
