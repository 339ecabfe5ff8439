#pragma once

#include <string>
#include <vector>

#include "meta/LotteryReels.h"
#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class ImageView;
class LoadingBar;
class Panel;
class SkeletonAnimation;
class TextAtlas;
class TextBMFont;
}  // namespace engine

class NumberCount;

// The slot-machine lottery; it reads no values. A draw costs the coupon price in lottery coupons (left
// cabinet) or the gold price (right cabinet), or nothing once a day while the advertisement gates allow a
// free one. The draw is decided and credited the moment it is paid, written together with the payment in
// one write group; the three reels then spin onto the decided symbols, the winning symbols pulse and a
// prize pop-up opens. Its own top bar shows experience, level, gold and diamonds, and its add buttons open
// the charge shop over the machine, which shrinks away meanwhile. While a draw is under way (spinning,
// highlighting, or its prize pop-up open) neither its buttons nor the back key close it or start another.
// Its close posts "Event_UICloseShowAd", then "Event_CloseOneArmBandit".
class OneArmBandit : public BaseView {
public:
    static constexpr const char* kLayout = "OneArmBandit/OneArmBandit.csb";
    static constexpr const char* kLightFolder = "AllRes/Spine/OneArmBandit/";
    static constexpr int kLights = 6;

    // The lights' states.
    enum LightStatus { kIdle = 0, kSpinningLights = 1, kWin = 2 };
    static const char* lightAnimation(int state);

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    ~OneArmBandit() override;
    std::string getDescription() const override { return "OneArmBandit"; }

    void initCoinMachine();
    void initNavigation();
    void setUpUIWithData();

    // Starts the draw the handler has just paid for (or found free).
    void LuckDraw();
    // Today's free draw taken: "FreeLotterytime" now, written.
    static void generateFreeLotteryTime();
    void updateFreeLottery();
    void updateCouponAndCoinValue();
    void updateUserDataUI();
    // Rolls the counter to the value (and the maximum, when not 0) in about a second.
    static void setNumCountData(NumberCount* counter, int value, int max);
    void changelightStatus(int state);
    // Pulses the winning symbols; the seconds until the prize pop-up.
    float playItemAnimation();
    void ShowPrize();
    void actionMenuHide();
    void actionMenuShow();
    void updateGameLogic(float dt);

    void registerEventDispatcher() override;
    void ShowCallback() override;
    bool CloseEnable() override;
    void CloseCallBack() override;

    bool isSpinning() const { return m_bspinning; }
    bool isPrizePending() const { return m_bprizepending; }
    bool isFreeSpin() const { return m_bfreespin; }
    int getPrizeKind() const { return m_nprizekind; }
    const std::vector<int>& getResult() const { return m_vresult; }
    const LotteryReels& getReels() const { return m_reels; }
    const std::vector<engine::SkeletonAnimation*>& getLights() const { return m_vlights; }

private:
    void tapCoupon();
    void tapCoin();
    void tapClose();
    void tapDescribe();
    void tapStop(engine::Button* button);
    void tapAdd(int tab);
    // A draw that costs nothing, from either cabinet.
    void freeDraw();
    bool isIdle() const { return !m_bspinning && !m_bprizepending; }
    void spinEnded();
    void addLight(const char* skeleton, engine::Node* parent);
    void bindReel(engine::Node* panel, int reel);
    void showNumbers(bool roll);

    std::vector<int> m_vresult;
    int m_nprizekind = -1;
    // The reels' records live with their motion (LotteryReels::getReelData).
    LotteryReels m_reels;
    int m_nspinsoundid = -1;
    bool m_bspinning = false;
    bool m_bprizepending = false;
    engine::Node* m_prootnode = nullptr;
    engine::Node* m_pcoinmachine = nullptr;
    engine::ImageView* m_pleftcabinet = nullptr;
    engine::Button* m_pcouponbtn = nullptr;
    engine::TextAtlas* m_pcouponcostlabel = nullptr;
    engine::TextBMFont* m_pfreelabel1 = nullptr;
    engine::ImageView* m_prightcabinet = nullptr;
    engine::Button* m_pcoinbtn = nullptr;
    engine::TextAtlas* m_pcoincostlabel = nullptr;
    engine::TextBMFont* m_pfreelabel2 = nullptr;
    engine::TextBMFont* m_ptimelabel = nullptr;
    engine::TextBMFont* m_pdescribelabel = nullptr;
    engine::Button* m_pclosebtn = nullptr;
    engine::Button* m_pdescribebtn = nullptr;
    // Retained, null where the layout lacks the widget.
    std::vector<engine::Panel*> m_vreelpanels;
    std::vector<engine::Button*> m_vstopbtns;
    std::vector<std::vector<engine::ImageView*>> m_vreelframes;
    std::vector<std::vector<engine::ImageView*>> m_vreelicons;
    std::vector<engine::SkeletonAnimation*> m_vlights;
    engine::Node* m_pexpnode = nullptr;
    engine::TextAtlas* m_pexplabel = nullptr;
    NumberCount* m_pexpcounter = nullptr;
    engine::LoadingBar* m_pexpbar = nullptr;
    engine::TextAtlas* m_plvlabel = nullptr;
    engine::Node* m_pgoldnode = nullptr;
    engine::TextAtlas* m_pgoldlabel = nullptr;
    NumberCount* m_pgoldcounter = nullptr;
    engine::Node* m_pdiamondnode = nullptr;
    engine::TextAtlas* m_pdiamondlabel = nullptr;
    NumberCount* m_pdiamondcounter = nullptr;
    int m_nshopid = 0;
    int m_nchapterpos = 0;
    bool m_bfreespin = false;
};
