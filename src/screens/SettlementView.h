#pragma once

#include <string>
#include <vector>

#include "engine/base/VariantMap.h"
#include "engine/base/Vec2.h"
#include "screens/NativeAdArea.h"
#include "screens/SettlementReveal.h"
#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

class NumberCount;

namespace engine {
class Button;
class ImageView;
class ParticleSystem;
class TextAtlas;
class TextBMFont;
}  // namespace engine

// The result screen of a level, opened by the level's settlement with [1 when a native ad is ready else 0,
// position of the chapter in its restaurant, stars 0 to 3, customers served, tips, bills, diamonds added to
// the piggy bank, collect items earned]. It rolls up five numbers, brings in the stars, then the buttons
// and the reward banners. Home and Replay leave the level without closing it; Next closes it (its close
// posts "Event_ChangeFinishMenuState"); the video button asks for one rewarded video, whose payment the
// level reports with "Event_FinishSettleAd" and "Event_AddRewardTip".
class SettlementView : public BaseView {
public:
    static constexpr const char* kLayout = "SettlementView/SettlementView.csb";
    static constexpr const char* kAdLayout = "SettlementView/SettlementView_Ad.csb";

    static engine::Node* createWithVec(ViewArgs values);
    ~SettlementView() override;
    // Fewer than eight values raise the list's range error.
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "SettlementView"; }

    void registerEventDispatcher() override;
    // Starts the reveal; the view counts as open at once (0).
    float activeAction() override;
    void ShowCallback() override;
    void CloseCallBack() override;

    void setUpUIWithData();
    void updatevideobtn();
    // The steps of the reveal; each gives the time its own motions take.
    float actionnumjumpaction();
    float activestaraction();
    float activebtnaction();
    float activePigAction();
    float activeCollectResAction(float delay);
    void shakeEnd(engine::Node* node);
    void updateAddTip();
    // Fills the ad layout's own ad area from the host's texts ("eventkey", "key1" to "key6"); acts only for
    // "eventkey" "end".
    void updatenativead(const engine::VariantMap& texts);
    // Selects the restaurant's next chapter for the loading that follows, or the main map after the last.
    static void generateNextChapterData();

    // The eight values the view was opened with, in their order (value 0 as 1 or 0).
    ViewArgs getValues() const;
    int getStar() const { return m_nstar; }
    bool isAdLayout() const { return m_nadlayout == 1; }
    // The five rolling counters in the order served, tips, bills, their sum, balance.
    const std::vector<NumberCount*>& getCounters() const { return m_vnumcount; }

private:
    const char* layoutKey() const;
    template <typename T>
    T* widget(engine::Node* parent, const std::string& name) const;
    static void keep(engine::Node* node);

    void initNormal();
    void initAd();
    // The nodes both layouts share, before each layout's own.
    void initCommon();
    void bindButtons();
    void buttonsArrived();
    // The banner's slide in, stay and slide out after delay; false when the layout has no banner.
    bool slideBanner(engine::Node* banner, float delay);

    void goHome();
    void replay();
    void next();
    void watchVideo();
    void finishVideo();

    engine::Node* m_proot = nullptr;

    int m_nadlayout = 0;
    int m_nchapterno = 0;
    int m_nstar = 0;
    int m_nservednum = 0;
    int m_ntipnum = 0;
    int m_npaynum = 0;
    int m_npigreward = 0;
    int m_ncollectnum = 0;

    std::vector<engine::ImageView*> m_vstarimg;  // retained
    std::vector<engine::Vec2> m_vstarpos;
    std::vector<engine::TextAtlas*> m_vnumlabel;  // retained
    std::vector<NumberCount*> m_vnumcount;        // retained
    std::vector<engine::Button*> m_vbtn;          // retained, in the order they grow in

    bool m_bvideoready = false;  // a rewarded video was ready when the view was built
    engine::ImageView* m_pcolourbar = nullptr;
    engine::Button* m_phomebtn = nullptr;
    engine::Button* m_preplaybtn = nullptr;
    engine::Button* m_pnextbtn = nullptr;
    engine::Button* m_pvideobtn = nullptr;
    engine::ImageView* m_pvideoimg = nullptr;
    engine::TextAtlas* m_pvideonum = nullptr;
    engine::ImageView* m_ptipbg = nullptr;
    engine::TextAtlas* m_ptipnum = nullptr;
    engine::ImageView* m_ppigbg = nullptr;
    engine::TextBMFont* m_ppigdes = nullptr;
    engine::TextAtlas* m_ppignum = nullptr;
    engine::ImageView* m_pcollectbg = nullptr;
    engine::ImageView* m_pcollecticon = nullptr;
    engine::TextBMFont* m_pcollectdes = nullptr;
    engine::TextAtlas* m_pcollectnum = nullptr;
    engine::ParticleSystem* m_pbottomparticle = nullptr;
    NativeAdArea m_padarea;
    SettlementReveal m_reveal;
};
