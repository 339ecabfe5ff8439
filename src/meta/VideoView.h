#pragma once

#include "screens/LayoutView.h"

// The main map's rewarded-video prompt: [a value the prompt reads].
class VideoView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
