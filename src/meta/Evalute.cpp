#include "meta/Evalute.h"

#include <utility>

engine::Node* Evalute::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"Evalute", "Evaluate/Evaluate.csb", nullptr,
                                         1,         {"Event_EvaluteClose"},  {}};
    return build<Evalute>(traits, std::move(values));
}
