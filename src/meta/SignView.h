#pragma once

#include <string>
#include <vector>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class ImageView;
class Node;
}  // namespace engine

// The seven-day sign-in calendar of gold and diamonds; it reads no values. Today's reward is claimed once:
// plainly (after an interstitial, place 4, when one is ready) or doubled by a rewarded video (tag "signin");
// the common prize pop-up shows what was paid, and its closing closes the calendar. No close button, and
// the back key leaves it open.
class SignView : public BaseView {
public:
    static constexpr const char* kLayout = "SignView/SignView.csb";
    static constexpr const char* kTag = "signin";

    static engine::Node* createWithVec(ViewArgs values);
    ~SignView() override;
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "SignView"; }

    void setUpUIWithData() {}
    // Pays today's reward (doubled with 1) and records the sign-in; at most once per calendar.
    void signInClicked(int doubled);

    void registerEventDispatcher() override;
    void CloseCallBack() override;

private:
    // Today's prize, the claimed marks and the labels of one day's slot.
    void showDay(engine::Node* slot, int day, int today);
    void showButtons(int today);
    void claimPlainly();
    void claimDoubled();
    // The prize pop-up with what was paid; its closing closes the calendar.
    void showPrize(int gold, int diamonds);
    void askToClose();

    engine::Node* m_prootnode = nullptr;
    engine::Button* m_pchargebtn = nullptr;
    engine::Button* m_precbtn = nullptr;
    engine::Button* m_pvideobtn = nullptr;
    // The claimed marks in day order (null for a slot the layout lacks), retained.
    std::vector<engine::ImageView*> m_vrectabs;
    bool m_brewarded = false;  // claimed, the prize pop-up not yet closed
    bool m_bclosing = false;
};
