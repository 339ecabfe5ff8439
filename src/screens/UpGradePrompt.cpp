#include "screens/UpGradePrompt.h"

#include <utility>

engine::Node* UpGradePrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"UpGradePrompt",
                                         "UpGradePrompt/UpGradePrompt.csb",
                                         nullptr,
                                         4,
                                         {"Event_UICloseShowAd", "Event_UpGradeClose"},
                                         {}};
    return build<UpGradePrompt>(traits, std::move(values));
}
