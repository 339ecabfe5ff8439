#include "meta/DailyPrizeView.h"

#include <cstdio>
#include <iterator>

#include "app/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextAtlas.h"
#include "meta/LoopedAnimation.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

constexpr float kFirstSwap = 1.0f;  // entry 0 stays this long before the first swap starts
constexpr float kSwapHalf = 0.2f;   // hiding, then showing
constexpr float kShownFor = 1.0f;   // each later entry stays this long fully shown
constexpr float kHidden = 0.01f;    // scale while swapped
constexpr int kHiddenOpacity = 50;
constexpr float kActivePerEntry = 2.0f;
const char* const kRewardSound = "voice/Reward";

}  // namespace

Node* DailyPrizeView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<DailyPrizeView>(
        kLayout, [&values](DailyPrizeView& view, Node* root) { return view.initwithWithVec(root, values); });
}

std::string DailyPrizeView::pictureOf(size_t position) {
    char name[96];
    std::snprintf(name, sizeof name, kPictureFormat, kPictures[position]);
    return name;
}

bool DailyPrizeView::initwithWithVec(Node* root, const ViewArgs& values) {
    m_prootnode = root;
    m_pbgimg = UiManager::GetWidgetByName<ImageView>(root, "Bg_Image", kLayout);
    m_pprizeimg = UiManager::GetWidgetByName<ImageView>(root, "Prize_Image", kLayout);
    m_pnumlabel = UiManager::GetWidgetByName<TextAtlas>(root, "Num_Label", kLayout);

    m_nprizecount = 0;
    m_nprizeindex = 0;
    // Only the three positions have a picture; the callers pass exactly three values.
    for (size_t i = 0; i < values.size() && i < std::size(kPictures); ++i) {
        const int amount = values[i].asInt();
        if (amount <= 0) continue;
        m_vprizepics.push_back(pictureOf(i));
        m_vprizenums.push_back(amount);
        ++m_nprizecount;
    }
    if (m_nprizecount == 0) {
        // Nothing to read as entry 0: no picture, no amount and no sound; the opener's timer closes the view.
        Log::warn("UI", "%s: opened without an amount above 0; it shows nothing", kLayout);
        if (m_pprizeimg) m_pprizeimg->setVisible(false);
        if (m_pnumlabel) m_pnumlabel->setVisible(false);
    } else {
        showPrize(0);
        runAction(Sequence::create(DelayTime::create(kFirstSwap),
                                   CallFunc::create([this] { actionshowcallback(); })));
        playRewardSound();
    }
    // Taps on the view neither skip an entry nor close it.
    if (auto* panel = UiManager::GetWidgetByName<Panel>(root, "Clicked_Panel", kLayout))
        panel->addClickEventListener([](Ref*) {});
    setUpUIWithData();
    return true;
}

void DailyPrizeView::setUpUIWithData() {
    LoopedAnimation::play(m_prootnode, kLayout, "Rotate");
}

float DailyPrizeView::activeAction() {
    return kActivePerEntry * static_cast<float>(m_nprizecount);
}

float DailyPrizeView::getActiveDuration() {
    return kActivePerEntry * static_cast<float>(m_nprizecount);
}

void DailyPrizeView::showPrize(size_t index) {
    WidgetLook::showSized(m_pprizeimg, m_vprizepics[index]);
    WidgetLook::showGain(m_pnumlabel, m_vprizenums[index]);
}

void DailyPrizeView::playRewardSound() {
    m_nrewardsoundid = AudioManager::shareManager()->PlayVoiceEffect(kRewardSound, false);
}

void DailyPrizeView::actionshowcallback() {
    ++m_nprizeindex;
    if (m_nprizeindex >= m_nprizecount) return;
    if (m_pbgimg) m_pbgimg->runAction(looks(kHidden, kHiddenOpacity));
    afterPrizeLooks(looks(kHidden, kHiddenOpacity), [this] { swapIn(); });
}

void DailyPrizeView::swapIn() {
    // Restarted, not layered: one reward sound plays at a time.
    AudioManager::shareManager()->stopVoiceEffect(m_nrewardsoundid);
    playRewardSound();
    showPrize(static_cast<size_t>(m_nprizeindex));
    if (m_pbgimg) m_pbgimg->runAction(looks(1.0f, 255));
    afterPrizeLooks(looks(1.0f, 255), [this] {
        runAction(Sequence::create(DelayTime::create(kShownFor),
                                   CallFunc::create([this] { actionshowcallback(); })));
    });
}

FiniteTimeAction* DailyPrizeView::looks(float scale, int opacity) {
    return Spawn::create(ScaleTo::create(kSwapHalf, scale),
                         FadeTo::create(kSwapHalf, static_cast<uint8_t>(opacity)));
}

void DailyPrizeView::afterPrizeLooks(FiniteTimeAction* change, const std::function<void()>& then) {
    // The prize picture's change times the reveal; without the picture the view keeps the same time.
    if (m_pprizeimg)
        m_pprizeimg->runAction(Sequence::create(change, CallFunc::create(then)));
    else
        runAction(Sequence::create(DelayTime::create(kSwapHalf), CallFunc::create(then)));
}
