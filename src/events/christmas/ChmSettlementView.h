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

// The result screen of a Christmas play: [advertisement layout flag, level number, stars, customers
// served, tips, bills, diamonds]; fewer values raise the list's range error. It always shows its plain
// layout (the flag is read and set to 0). It rolls up the four numbers, brings in the stars (or cracks
// them), then the buttons: the video offer (while a rewarded video was ready at build; else it is withdrawn
// and Home and Replay move to the middle), Home (the main map) and Replay (another try while one is left,
// today's tries on its badge). Home and Replay leave the play without closing the view; nothing closes it
// but the view manager, and its close posts "Event_ChangeFinishMenuState". The video offer opens the video
// prompt, whose "Event_ShowInterstitialAd" spends it; the level's "Event_AddRewardTip" plays the banner
// with the amount shown at build.
class ChmSettlementView : public BaseView {
public:
    static constexpr const char* kLayout = "ChmSettlementView/ChmSettlementView.csb";
    static constexpr const char* kAdLayout = "ChmSettlementView/ChmSettlementView_Ad.csb";
    static constexpr const char* kVideoPrompt = "SettlementView/ShowInterstitialPrompt.csb";
    static constexpr float kHomeXWithoutVideo = 220.0f;
    static constexpr float kReplayXWithoutVideo = 605.0f;

    static engine::Node* createWithVec(ViewArgs values);
    ~ChmSettlementView() override;
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "ChmSettlementView"; }

    void registerEventDispatcher() override;
    // Starts the reveal; the view counts as open at once (0).
    float activeAction() override;
    void ShowCallback() override;
    void CloseCallBack() override;

    void initNormal();
    void initAd();
    void setUpUIWithData();
    void updatevideobtn();
    // The steps of the reveal; each gives the time its own motions take.
    float actionnumjumpaction();
    float activestaraction();
    float activebtnaction();
    void shakeEnd(engine::Node* node);
    void updateAddTip(int gold);
    // Selects the current restaurant's next chapter for the loading that follows, or the main map after
    // the last; nothing without a chapter selected. No button of this view calls it.
    static void generateNextChapterData();

    // The seven values as the view keeps them (value 0 always 0).
    ViewArgs getValues() const;
    int getViewType() const { return m_nviewtype; }
    const std::vector<NumberCount*>& getCounters() const { return m_vnumbercounts; }

private:
    const char* layoutKey() const;
    template <typename T>
    T* widget(engine::Node* parent, const std::string& name) const;
    // The nodes both layouts share; prizeParent names each prize row's holder ("PrizeBg_Image" or
    // "Prize_Panel") and whether it holds the row's icon.
    void initCommon(const char* prizeParent, bool icons);
    void buttonsArrived();
    void goHome();
    void replay();
    void videoSpent();

    engine::Node* m_prootnode = nullptr;
    int m_nviewtype = 0;
    engine::Node* m_padpanel = nullptr;
    int m_nchapternum = 0;
    int m_nstar = 0;
    int m_nservedcustomer = 0;
    int m_ntipnum = 0;
    int m_npaynum = 0;
    int m_ndiamondnum = 0;

    engine::Button* m_phomebutton = nullptr;
    engine::Button* m_preplaybutton = nullptr;
    engine::Button* m_pvideobutton = nullptr;
    engine::ImageView* m_pvideoimage = nullptr;
    engine::TextAtlas* m_pvideonumlabel = nullptr;
    engine::ParticleSystem* m_pbottomparticle = nullptr;
    engine::ImageView* m_ptipbg = nullptr;
    engine::TextAtlas* m_ptipnumlabel = nullptr;
    bool m_bvideoready = false;  // a rewarded video was ready when the view was built
    EventExit m_exit;            // Home and Replay leave once

    std::vector<engine::ImageView*> m_vstarimages;  // retained
    std::vector<engine::Vec2> m_vstarpositions;
    std::vector<engine::TextAtlas*> m_vprizelabels;  // retained
    std::vector<NumberCount*> m_vnumbercounts;       // retained
    std::vector<engine::Button*> m_vbuttons;         // retained, in the order they grow in
    SettlementReveal m_reveal;
};
