#pragma once

#include "screens/LayoutView.h"

// The level result screen: [1 for the advertisement layout else 0, chapter position, stars, customers
// served, tips, bills, piggy-bank diamonds, collect items].
class SettlementView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
