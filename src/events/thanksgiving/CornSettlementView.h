#pragma once

#include <string>
#include <vector>

#include "events/EventExit.h"
#include "screens/SettlementReveal.h"
#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

class NumberCount;

namespace engine {
class Button;
class TextAtlas;
}  // namespace engine

// The corn game's end screen, opened with [cobs husked, cobs counted] (fewer raise the list's error): it
// rolls both numbers up, then grows in Home, a Thanksgiving try and another corn game, which answer once
// the last has arrived. Every button leaves the scene; nothing closes the screen (its close, when the view
// manager closes it, posts "Event_UICloseShowAd").
class CornSettlementView : public BaseView {
public:
    static constexpr const char* kLayout = "CornSettlementView/CornSettlementView.csb";

    static engine::Node* createWithVec(ViewArgs values);
    ~CornSettlementView() override;
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "CornSettlementView"; }

    // Starts the rolls and the buttons; gives the time after which the last button starts to settle (1.8 s).
    float activeAction() override;
    void ShowCallback() override;
    void CloseCallBack() override;

    int getHuskCount() const { return m_nhuskcount; }
    int getCornCount() const { return m_ncorncount; }
    const std::vector<NumberCount*>& getCounters() const { return m_vnumcounters; }

private:
    void goHome();
    void leave(bool (*enter)());

    engine::Node* m_prootnode = nullptr;
    std::vector<engine::TextAtlas*> m_vnumlabels;  // retained
    std::vector<NumberCount*> m_vnumcounters;      // retained
    std::vector<engine::Button*> m_vbuttons;       // retained: home, Thanksgiving, replay
    int m_nhuskcount = 0;
    int m_ncorncount = 0;

    SettlementReveal m_reveal;
    EventExit m_exit;
};
