/*
 * Shows a lottery prize that the draw has already paid out and lets the player leave with it or
 * double it. Setup keeps the prize kind and the widgets, then wires two buttons: one ends in
 * takePrize, the other asks for a video and waits for a report event that leads to doublePrize.
 * Both endings share m_bclosing, which keeps the view from being closed twice.
 */
#include "meta/DouPrizeView.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "meta/LoopedAnimation.h"
#include "meta/LotteryPrize.h"
#include "meta/PrizeView.h"
#include "meta/VideoOffer.h"
#include "meta/VideoTag.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kVideoPlace = 0;
constexpr float kDoubledShown = 1.0f;  // seconds the doubled amount stays before the view closes

}  // namespace

// The lambda holds values by reference, so it has to run before this function returns; keeping it
// for later would leave the reference dangling.
Node* DouPrizeView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<DouPrizeView>(
        kLayout, [&values](DouPrizeView& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool DouPrizeView::initwithWithVec(Node* root, const ViewArgs& values) {
    m_nprizekind = values.at(0).asInt();
    m_prootnode = root;
    m_pprizeimg = UiManager::GetWidgetByName<ImageView>(root, "Prize_Image", kLayout);
    m_pnumlabel = UiManager::GetWidgetByName<TextAtlas>(root, "Num_Label", kLayout);
    PrizeView::showPrize(m_pprizeimg, m_pnumlabel, m_nprizekind, 1, kLayout);

    m_pvideobtn = UiManager::GetWidgetByName<Button>(root, "Video_Button", kLayout);
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "DouRec_Label", kLayout),
                              "text1052");
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "NorRec_Label", kLayout),
                              "text1053");
    m_pchargebtn = UiManager::GetWidgetByName<Button>(root, "Charge_Button", kLayout);
    m_pdoubleparticle = UiManager::GetWidgetByName<ParticleSystem>(root, "DoubleParticle", kLayout);
    if (m_pdoubleparticle) m_pdoubleparticle->stopSystem();

    if (m_pchargebtn) m_pchargebtn->addClickEventListener([this](Ref*) { takePrize(); });
    if (m_pvideobtn) m_pvideobtn->addClickEventListener([this](Ref*) { watchVideo(); });
    VideoOffer::arrange(m_pchargebtn, m_pvideobtn);
    setUpUIWithData();
    return true;
}

void DouPrizeView::setUpUIWithData() {
    LoopedAnimation::play(m_prootnode, kLayout, "Rotate");
}

void DouPrizeView::registerEventDispatcher() {
    // A video watched or an interstitial clicked doubles alike, but only for this view's tag.
    for (const char* report : VideoTag::kReports)
        listen(report, [this](EventCustom*) {
            if (VideoTag::take(kVideoTag)) doublePrize();
        });
}

void DouPrizeView::takePrize() {
    if (m_bclosing) return;
    playTapSound();
    // The lottery's top bar now shows what the draw credited.
    postEvent("Event_UserDataUpdate");
    // Raised before the close begins, so another tap on either button during the closing returns
    // at once.
    m_bclosing = true;
    UiManager::CloseUI(0.0f);
}

void DouPrizeView::watchVideo() {
    if (m_bclosing) return;
    playTapSound();
    if (SDKManager::hasAwardAd(kVideoPlace)) {
        VideoTag::request(kVideoTag, kVideoPlace);
    } else {
        // No video is requested on this path, so the tag is written directly. The view stays open
        // and the player can tap again later.
        GlobalData::shareGlobalData()->videoSourceTag = kVideoTag;
        UiManager::ShowWavePrompt("text1056");
    }
}

// Pays one more share, not two, because the draw paid the first: a prize of 50 gets another 50
// here while the label shows 100. There is no m_bclosing test at the top, so a report that arrives
// while the view is closing still pays; the flag then only skips the second close.
void DouPrizeView::doublePrize() {
    VideoOffer::disable(m_pchargebtn, m_pvideobtn);
    const LotteryPrize* prize = LotteryPrize::ofKind(m_nprizekind);
    // A kind without a prize entry adds nothing, yet the steps below still run and the view
    // closes.
    if (prize) prize->addTo(GlobalData::shareGlobalData()->getPlayerData());
    GlobalData::shareGlobalData()->FlushUserData(true);
    if (m_pdoubleparticle) m_pdoubleparticle->resetSystem();
    PrizeView::showPrize(m_pprizeimg, m_pnumlabel, m_nprizekind, 2, kLayout);
    postEvent("Event_UserDataUpdate");
    // Once: the take button is off now, and a second report finds the tag cleared.
    if (m_bclosing) return;
    m_bclosing = true;
    UiManager::CloseUI(kDoubledShown);
}

void DouPrizeView::CloseCallBack() {
    postEvent("Event_CloseDouPrizeView");
}
