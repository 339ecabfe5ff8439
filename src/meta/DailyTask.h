#pragma once

#include "screens/LayoutView.h"

// The daily tasks: [0 opened by the main map, 1 from its button].
class DailyTask : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
    void CloseCallBack() override;

private:
    int m_ngotaskid = -1;  // the task of the last go button tapped; -1 for none
};
