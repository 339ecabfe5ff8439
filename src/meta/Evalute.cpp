#include "meta/Evalute.h"

#include <utility>

engine::Node* Evalute::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"Evalute", "Evaluate/Evaluate.csb", nullptr,
                                     1,         {"Event_EvaluteClose"},  {}};
    return build<Evalute>(spec, std::move(values));
}
