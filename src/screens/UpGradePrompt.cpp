#include "screens/UpGradePrompt.h"

#include <utility>

engine::Node* UpGradePrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"UpGradePrompt",
                                     "UpGradePrompt/UpGradePrompt.csb",
                                     nullptr,
                                     4,
                                     {"Event_UICloseShowAd", "Event_UpGradeClose"},
                                     {}};
    return build<UpGradePrompt>(spec, std::move(values));
}
