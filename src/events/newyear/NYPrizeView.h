#pragma once

#include "screens/LayoutView.h"

// The prize of one red packet: [packet kind, prize row].
class NYPrizeView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
