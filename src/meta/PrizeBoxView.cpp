/*
 * Takes the box from the draw of its diamonds to a single close. The video button only sends a
 * request; a report event that matches this view's tag leads to showPrize, which pays, animates
 * the mark and schedules the close. The take button goes straight to the close. Both ways end in
 * askToClose, whose flag lets the first call through and also makes later taps do nothing.
 */
#include "meta/PrizeBoxView.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "meta/LoopedAnimation.h"
#include "meta/VideoOffer.h"
#include "meta/VideoTag.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

constexpr int kFewestDiamonds = 3;
constexpr int kMostDiamonds = 8;
constexpr float kMarkFade = 0.1f;
constexpr float kMarkRise = 0.5f;
constexpr float kMarkRiseBy = 200.0f;
constexpr float kMarkStay = 1.0f;

}  // namespace

Node* PrizeBoxView::createWithVec(ViewArgs /*values*/) {
    return ViewBuilder::build<PrizeBoxView>(
        kLayout, [](PrizeBoxView& view, Node* root) { return view.initwithWithVec(root); });
}

bool PrizeBoxView::initwithWithVec(Node* root) {
    m_prootnode = root;
    m_pprizeimg = UiManager::GetWidgetByName<ImageView>(root, "Prize_Image", kLayout);
    m_pdeslabel = UiManager::GetWidgetByName<TextBMFont>(root, "Des_Label", kLayout);
    m_pvideobtn = UiManager::GetWidgetByName<Button>(root, "Video_Button", kLayout);
    auto* videoLabel = UiManager::GetWidgetByName<TextBMFont>(root, "DouRec_Label", kLayout);
    m_pchargebtn = UiManager::GetWidgetByName<Button>(root, "Charge_Button", kLayout);
    auto* takeLabel = UiManager::GetWidgetByName<TextBMFont>(root, "NorRec_Label", kLayout);
    m_pnumbg = UiManager::GetWidgetByName<ImageView>(root, "NumBg_Image", kLayout);
    auto* amount = UiManager::GetWidgetByName<TextAtlas>(root, "Num_Label", kLayout);

    UiManager::setBMFontValue(m_pdeslabel, "text1055");
    UiManager::setBMFontValue(videoLabel, "text1004");
    UiManager::setBMFontValue(takeLabel, "text1054");

    // Fixed now: the amount shown is the amount paid.
    m_ndiamonds = CommonMethod::getRand(kFewestDiamonds, kMostDiamonds);
    WidgetLook::showGain(amount, m_ndiamonds);

    if (m_pchargebtn) m_pchargebtn->addClickEventListener([this](Ref*) { takeWithoutVideo(); });
    if (m_pvideobtn) m_pvideobtn->addClickEventListener([this](Ref*) { watchVideo(); });
    // Stays hidden until showPrize has paid and lets it rise.
    if (m_pnumbg) m_pnumbg->setVisible(false);
    VideoOffer::arrange(m_pchargebtn, m_pvideobtn);
    setUpUIWithData();
    return true;
}

void PrizeBoxView::setUpUIWithData() {
    LoopedAnimation::play(m_prootnode, kLayout, "Rotate");
}

void PrizeBoxView::registerEventDispatcher() {
    // A video watched or an interstitial clicked pays alike, but only for this view's tag.
    for (const char* report : VideoTag::kReports)
        listen(report, [this](EventCustom*) {
            if (VideoTag::take(kVideoTag)) showPrize();
        });
}

void PrizeBoxView::takeWithoutVideo() {
    if (m_bclosing) return;
    playTapSound();
    askToClose();
}

// Pays nothing by itself: the diamonds wait for a report event, so the box stays open and unpaid
// until one comes.
void PrizeBoxView::watchVideo() {
    if (m_bclosing) return;
    playTapSound();
    // The level asked the host whether a video was ready before it opened the box.
    VideoTag::request(kVideoTag);
}

void PrizeBoxView::showPrize() {
    // Done before paying, since the box stays on screen for another 1.5 s and the offer should not
    // be taken up again in that time.
    VideoOffer::disable(m_pchargebtn, m_pvideobtn);
    // Uses the number drawn in init, the same one the label has shown since then; the other two
    // amounts stay unchanged at 0.
    GlobalData::shareGlobalData()->updateUserData(0, m_ndiamonds, 0);
    if (m_pnumbg) {
        m_pnumbg->setVisible(true);
        // Starts fully transparent so that the fade has an effect: the mark is opaque after 0.1 s
        // and goes on rising until 0.5 s, 200 units up in all.
        m_pnumbg->setOpacity(0);
        m_pnumbg->runAction(
            Spawn::create(FadeIn::create(kMarkFade), MoveBy::create(kMarkRise, Vec2(0.0f, kMarkRiseBy))));
    }
    // Waits 0.5 s for the rise and 1 s more, 1.5 s together. The sequence runs on the view and not
    // on the mark, so the box closes even when the layout has no "NumBg_Image".
    runAction(Sequence::create(DelayTime::create(kMarkRise + kMarkStay),
                               CallFunc::create([this] { askToClose(); })));
}

void PrizeBoxView::askToClose() {
    // Once: a video reported while the box shrinks must not close the view that follows it.
    if (m_bclosing) return;
    // Set before CloseUI, so whatever that call sets off already finds the box closing.
    m_bclosing = true;
    UiManager::CloseUI(0.0f);
}

void PrizeBoxView::CloseCallBack() {
    postEvent("Event_ClosePrizeBoxView");
}
