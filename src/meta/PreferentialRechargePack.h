#pragma once

#include "screens/LayoutView.h"

// The discount packs: [opening source].
class PreferentialRechargePack : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
