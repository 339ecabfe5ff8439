/*
 * Steps through a list of prizes, one a second, then asks to be closed. initwithWithVec keeps its
 * own copy of the list and shows entry 0. ShowCallback then starts one timer for each entry, and
 * each timer calls showNextPrize, which advances m_nprizeindex and swaps the next entry in. The
 * last timer, like a tap after the end, goes through askToClose.
 */
#include "meta/CommonPrizeView.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextAtlas.h"
#include "meta/LoopedAnimation.h"
#include "screens/ViewBuilder.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

// The two halves take 0.6 seconds and must fit within kSecondsPerPrize, or the next swap would
// start on a picture still moving.
constexpr float kSwapHalf = 0.3f;  // shrinking, then growing back
constexpr float kShrunk = 0.1f;
constexpr float kSecondsPerPrize = 1.0f;

}  // namespace

Node* CommonPrizeView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<CommonPrizeView>(
        kLayout, [&values](CommonPrizeView& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool CommonPrizeView::initwithWithVec(Node* root, const ViewArgs& values) {
    m_prootnode = root;
    m_nprizeindex = 0;
    m_vprizelist = values;
    m_pprizeimg = UiManager::GetWidgetByName<ImageView>(root, "Prize_Image", kLayout);
    m_pnumlabel = UiManager::GetWidgetByName<TextAtlas>(root, "Num_Label", kLayout);
    if (m_vprizelist.empty()) {
        // Nothing to read as entry 0: no amount is shown, and the view closes as soon as it has opened.
        Log::warn("UI", "%s: opened without a prize; it closes by itself", kLayout);
        if (m_pprizeimg) m_pprizeimg->setVisible(false);
        if (m_pnumlabel) m_pnumlabel->setVisible(false);
    } else {
        showPrize(0, true);
    }
    if (auto* panel = UiManager::GetWidgetByName<Panel>(root, "Clicked_Panel", kLayout)) {
        panel->addClickEventListener([this](Ref*) {
            // While an entry is on show a tap neither skips it nor shortens the sequence.
            if (m_nprizeindex >= static_cast<int>(m_vprizelist.size())) askToClose();
        });
    }
    setUpUIWithData();
    return true;
}

void CommonPrizeView::setUpUIWithData() {
    LoopedAnimation::play(m_prootnode, kLayout, "Rotate");
}

void CommonPrizeView::showPrize(size_t index, bool atStart) {
    // The entry is read before the widgets are tested, so a bad entry raises its error even
    // without a picture. A type other than the two known ones keeps the previous picture but still
    // shows its amount.
    const PrizeEntry prize = PrizeEntry::fromVariant(m_vprizelist.at(index), index);
    if (m_pprizeimg) {
        m_pprizeimg->setUnifySizeEnabled(true);
        const char* picture = prize.type == PrizeEntry::kGold       ? kGoldPicture
                              : prize.type == PrizeEntry::kDiamonds ? kDiamondPicture
                                                                    : nullptr;
        if (picture) {
            // Later entries arrive in the middle of a swap, where the running action owns the
            // scale.
            if (atStart) m_pprizeimg->setScale(1.0f);
            m_pprizeimg->loadTexture(picture, PictureSource::Frame);
        }
    }
    WidgetLook::showGain(m_pnumlabel, prize.num);
}

void CommonPrizeView::ShowCallback() {
    if (m_vprizelist.empty()) {
        askToClose();
        return;
    }
    // With three entries the timers fire at 1, 2 and 3 seconds: the first two bring entries 1 and
    // 2, the third finds index 3 past the end and closes.
    for (size_t i = 0; i < m_vprizelist.size(); ++i)
        runAction(Sequence::create(DelayTime::create(kSecondsPerPrize * static_cast<float>(i + 1)),
                                   CallFunc::create([this] { showNextPrize(); })));
}

void CommonPrizeView::showNextPrize() {
    ++m_nprizeindex;
    if (m_nprizeindex >= static_cast<int>(m_vprizelist.size())) {
        askToClose();
        return;
    }
    if (!m_pprizeimg) {
        showPrize(static_cast<size_t>(m_nprizeindex), false);
        return;
    }
    const size_t index = static_cast<size_t>(m_nprizeindex);
    // Picture and amount change together at the smallest size, halfway through the swap, so the
    // change of picture is hardly seen.
    m_pprizeimg->runAction(EaseBackInOut::create(Sequence::create(
        ScaleTo::create(kSwapHalf, kShrunk), CallFunc::create([this, index] { showPrize(index, false); }),
        ScaleTo::create(kSwapHalf, 1.0f))));
}

// The flag is never cleared, so the close is asked for once however many taps and timers arrive.
void CommonPrizeView::askToClose() {
    // The panel stays on the stack while it shrinks: a tap then must not close the view below.
    if (m_bclosing) return;
    m_bclosing = true;
    UiManager::CloseUI(0.0f);
}

void CommonPrizeView::CloseCallBack() {
    postEvent("Event_CloseCommonPrizeView");
}
