#pragma once

#include "screens/LayoutView.h"

// The Christmas pack offer; it reads no values. Opened under the key "Christmas/ChmActicityPrompt.csb".
class ChmActivityPrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
