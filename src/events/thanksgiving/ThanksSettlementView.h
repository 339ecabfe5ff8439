#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "events/EventExit.h"
#include "screens/SettlementReveal.h"
#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

class NumberCount;

namespace engine {
class Button;
class ImageView;
class ParticleSystem;
class TextAtlas;
}  // namespace engine

// The result screen of a Thanksgiving level, opened with [native ad flag, chapter, stars 0 to 3, customers
// served, tips, bills, corn coupons earned] (fewer than seven raise the list's error); the flag is read and
// dropped, the plain layout always shows. It credits nothing: it rolls up the four numbers, flies in the
// stars or cracks them, then grows in its buttons. Home, Replay (another try) and Corn (a corn game) leave
// the scene; a ready rewarded video is offered through the video prompt.
class ThanksSettlementView : public BaseView {
public:
    static constexpr const char* kLayout = "ThanksSettlementView/ThanksSettlementView.csb";
    static constexpr const char* kVideoPrompt = "SettlementView/ShowInterstitialPrompt.csb";

    static engine::Node* createWithVec(ViewArgs values);
    ~ThanksSettlementView() override;
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "ThanksSettlementView"; }

    void registerEventDispatcher() override;
    // Starts the reveal; the view counts as open at once (0).
    float activeAction() override;
    void ShowCallback() override;
    void CloseCallBack() override;

    void initNormal();
    void updatevideobtn();
    void setUpUIWithData();
    // The steps of the reveal; each gives the time its own motions take.
    float actionnumjumpaction();
    float activestaraction();
    void activebtnaction();
    void shakeEnd(engine::Node* node);
    void updateAddTip(int amount);

    // The seven values as the view keeps them (value 0 always 0).
    ViewArgs getValues() const;
    const std::vector<engine::Button*>& getButtons() const { return m_vbuttons; }
    const std::vector<NumberCount*>& getCounters() const { return m_vnumcounters; }

private:
    template <typename T>
    T* widget(engine::Node* parent, const std::string& name) const;
    void buttonsArrived();
    void offerVideo();
    void goHome();
    void leave(bool (*enter)());

    engine::Node* m_prootnode = nullptr;
    engine::Button* m_phomebutton = nullptr;
    engine::Button* m_preplaybutton = nullptr;
    engine::Button* m_pvideobutton = nullptr;
    engine::Button* m_pcornbutton = nullptr;
    engine::ImageView* m_pvideoimg = nullptr;
    engine::TextAtlas* m_pvideonum = nullptr;
    engine::ParticleSystem* m_pbottomparticle = nullptr;
    std::vector<engine::ImageView*> m_vstars;      // retained
    std::vector<engine::TextAtlas*> m_vnumlabels;  // retained
    std::vector<engine::Button*> m_vbuttons;       // retained, in the order they grow in
    std::vector<engine::Vec2> m_vstarpos;
    std::vector<NumberCount*> m_vnumcounters;  // retained
    engine::ImageView* m_ptipbg = nullptr;
    engine::TextAtlas* m_ptipnum = nullptr;
    engine::Node* m_pbuttonpanel = nullptr;
    int m_nchapter = 0;
    int m_nstars = 0;
    int m_nserved = 0;
    int m_ntips = 0;
    int m_npay = 0;
    int m_ncoupons = 0;

    bool m_bvideoready = false;  // a rewarded video was ready when the view was built
    SettlementReveal m_reveal;
    EventExit m_exit;
};
