#pragma once

#include <string>

#include "events/newyear/NewYearView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class ImageView;
class Node;
class TextBMFont;
}  // namespace engine

// The seven-day sign-in of the New Year window, shown instead of the ordinary one and counting the same
// cycle; it reads no values. Each day's slot has its own button, only today's enabled, which pays the day's
// red packets (kinds 1 and 2) into the player row; the calendar closes 0.5 s after the claimed mark has
// popped in. No close button, and the back key leaves it open.
class NYSignView : public NewYearView {
public:
    static constexpr const char* kLayout = "NYSignView/NYSignView.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "NYSignView"; }

    void setUpUIWithData() {}
    void CloseCallBack() override;

private:
    void showDay(engine::Node* slot, int day, int today);
    // Today's button: the packets paid, the sign-in recorded, the mark popped in and the calendar closed.
    void signIn(engine::Button* button, engine::TextBMFont* label, engine::ImageView* mark);

    bool m_bsigned = false;
};
