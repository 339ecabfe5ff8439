/*
 * Draws seven day slots and the claim buttons, then turns one tap into a payment and a recorded
 * sign-in. A plain or doubled claim may first pass through an advertisement, whose report comes
 * back as an event and is matched by tag; either way it ends in signInClicked. That method pays,
 * records the day and hands the amounts to showPrize, and the closing of the prize pop-up leads on
 * to askToClose. m_brewarded and m_bclosing, shared by these steps, keep a second claim out while
 * a prize is pending or the view is closing.
 */
#include "meta/SignView.h"

#include <cstdio>

#include "app/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "meta/CommonPrizeView.h"
#include "meta/SignInRecord.h"
#include "meta/VideoOffer.h"
#include "meta/VideoTag.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

constexpr int kInterstitialPlace = 4;
constexpr int kVideoPlace = 0;
constexpr int kGoldBonusSource = 6;
constexpr int kDiamondBonusSource = 8;
constexpr float kLaterDayDrop = 30.0f;  // a day still to come sits lower
constexpr float kPulseStep = 0.7f;      // as the video offer's
// Above 1, so the pulsing button grows; it is passed to VideoOffer::arrange in place of that
// class's default of 0.8.
constexpr float kPulseScale = 1.2f;

// The prize of days 1 to 6; day 7 shows gold and diamonds side by side.
const char* const kPrizePictures[SignInRecord::kDayCount - 1] = {
    "AllRes/Picture/Common/S45.png", "AllRes/Picture/Common/S136.png", "AllRes/Picture/Common/S44.png",
    "AllRes/Picture/Common/S36.png", "AllRes/Picture/Common/S43.png",  "AllRes/Picture/Common/S42.png",
};
const char* const kWeekGoldPicture = "AllRes/Picture/Common/S41.png";
const char* const kWeekDiamondPicture = "AllRes/Picture/Common/S34.png";

// A null parent gives a null widget, so a panel or slot the layout lacks passes quietly down to
// its children's look-ups, and callers test the result before use.
template <typename T>
T* widget(Node* parent, const std::string& name) {
    return parent ? UiManager::GetWidgetByName<T>(parent, name, SignView::kLayout) : nullptr;
}

void showAmount(TextAtlas* label, int amount, bool later) {
    if (!label) return;
    char text[24];
    std::snprintf(text, sizeof text, "%d", amount);
    label->setString(text);
    // The drop is relative to the label's present height, so a second call for the same label
    // would lower it by another 30.
    if (later) label->setPositionY(label->getPositionY() - kLaterDayDrop);
}

}  // namespace

Node* SignView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<SignView>(
        kLayout, [&values](SignView& view, Node* root) { return view.initwithWithVec(root, values); });
}

SignView::~SignView() {
    // Balances the retain in showDay; null entries stand for slots without a mark.
    for (ImageView* mark : m_vrectabs)
        if (mark) mark->release();
}

bool SignView::initwithWithVec(Node* root, const ViewArgs& /*values*/) {
    m_prootnode = root;
    SDKManager::hideNative();
    m_brewarded = false;
    UiManager::setBMFontValue(widget<TextBMFont>(root, "Title_FontLabel"), "text1");

    const int today = SignInRecord::getSignDayIndex();
    Node* days = widget<Node>(root, "Sign_Panel");
    for (int day = 1; day <= SignInRecord::kDayCount; ++day) {
        char name[24];
        std::snprintf(name, sizeof name, "SignItem%d", day);
        showDay(widget<Node>(days, name), day, today);
    }

    m_pchargebtn = widget<Button>(root, "Charge_Button");
    m_precbtn = widget<Button>(root, "Rec_Button");
    m_pvideobtn = widget<Button>(root, "Video_Button");
    UiManager::setBMFontValue(widget<TextBMFont>(m_pchargebtn, "NorRec_Label"), "text1053");
    UiManager::setBMFontValue(widget<TextBMFont>(m_precbtn, "Rec_Label"), "text178");
    UiManager::setBMFontValue(widget<TextBMFont>(m_pvideobtn, "DouRec_Label"), "text1052");
    showButtons(today);
    // No tap sound on any of them.
    for (Button* plain : {m_precbtn, m_pchargebtn})
        if (plain) plain->addClickEventListener([this](Ref*) { claimPlainly(); });
    if (m_pvideobtn) m_pvideobtn->addClickEventListener([this](Ref*) { claimDoubled(); });
    setUpUIWithData();
    return true;
}

void SignView::showDay(Node* slot, int day, int today) {
    const bool later = day > today;
    // The amounts are required before the slot is looked at, so a missing configuration row is
    // fatal even for a day the layout does not show.
    const int gold = SignInRecord::dayValue(day, "gold");
    const int diamonds = SignInRecord::dayValue(day, "diamond");
    ImageView* mark = widget<ImageView>(slot, "RecTab_Image");
    if (mark) mark->retain();
    // Pushed even when null, and before the early return, so that index day - 1 always belongs to
    // that day. Without slot 3, m_vrectabs[2] is null and day 4 still sits at index 3.
    m_vrectabs.push_back(mark);
    if (!slot) return;

    if (auto* cover = widget<ImageView>(slot, "Cover_Image")) cover->setVisible(day != today);
    Node* prize = widget<Node>(slot, "Prize_Panel");
    if (day < SignInRecord::kDayCount) {
        WidgetLook::showSized(widget<ImageView>(prize, "Prize_Image"), kPrizePictures[day - 1]);
        // One label serves days 1 to 6, and gold goes first: gold 0 with diamonds 20 shows 20,
        // while gold 500 with diamonds 20 shows 500.
        showAmount(widget<TextAtlas>(slot, "Num_Label"), gold >= 1 ? gold : diamonds, later);
    } else {
        WidgetLook::showSized(widget<ImageView>(prize, "Prize_Image1"), kWeekGoldPicture);
        showAmount(widget<TextAtlas>(slot, "Num_Label1"), gold, later);
        WidgetLook::showSized(widget<ImageView>(prize, "Prize_Image2"), kWeekDiamondPicture);
        showAmount(widget<TextAtlas>(slot, "Num_Label2"), diamonds, later);
    }
    // Past days are marked from the start; today's mark is turned on by the claim.
    if (mark) mark->setVisible(day < today);
    if (prize && later) prize->setPositionY(prize->getPositionY() - kLaterDayDrop);
    WidgetLook::showSized(widget<ImageView>(slot, "Num_Image"), SignInRecord::dayPicture(day));
}

// Both m_precbtn and m_pchargebtn claim plainly. The first stands alone when no video is offered,
// the second accompanies the video button, so the two are never visible together.
void SignView::showButtons(int today) {
    // A day without diamonds offers the double by video; the plain claim shows up later beside it.
    const bool offerVideo = SignInRecord::dayValue(today, "diamond") == 0 && SDKManager::isIncludeAd();
    if (m_pvideobtn) m_pvideobtn->setVisible(offerVideo);
    if (m_precbtn) m_precbtn->setVisible(!offerVideo);
    if (m_pchargebtn) m_pchargebtn->setVisible(offerVideo);
    if (offerVideo)
        VideoOffer::arrange(m_pchargebtn, m_pvideobtn, kPulseScale);
    else if (m_precbtn)
        CommonMethod::PlayPopOutAndIn(m_precbtn, -1, kPulseStep, kPulseScale);
}

void SignView::registerEventDispatcher() {
    for (const char* report : VideoTag::kReports)
        listen(report, [this](EventCustom*) {
            // Taking the tag clears it, so if both reports arrive for one video, the second finds
            // no match and pays nothing.
            if (VideoTag::take(kTag)) signInClicked(1);
        });
    listen("Event_CloseInterstitial", [this](EventCustom*) {
        if (VideoTag::takeInterstitial(kTag)) signInClicked(0);
    });
    // Another view's pop-up closing before the claim leaves the calendar open.
    listen("Event_CloseCommonPrizeView", [this](EventCustom*) {
        // Here the flag means that this calendar's own prize is awaited; it is set by
        // signInClicked.
        if (!m_brewarded) return;
        m_brewarded = false;
        askToClose();
    });
}

void SignView::claimPlainly() {
    if (m_brewarded || m_bclosing) return;
    if (SDKManager::hasInterstitial()) {
        // The claim comes when the interstitial closes.
        VideoTag::requestInterstitial(kTag, kInterstitialPlace);
        // Nothing is paid yet: the "Event_CloseInterstitial" listener calls signInClicked(0) once
        // it can take the tag stored here.
        return;
    }
    signInClicked(0);
}

void SignView::claimDoubled() {
    if (m_brewarded || m_bclosing) return;
    // Tested before the request, so that no tag is stored for a video that cannot be shown.
    if (!SDKManager::hasAwardAd(kVideoPlace)) {
        UiManager::ShowWavePrompt("text1056");
        return;
    }
    VideoTag::request(kTag, kVideoPlace);
}

void SignView::signInClicked(int doubled) {
    // One claim per calendar. A claim also settles whichever advertisement is still pending for it: a
    // video left unwatched, then a plain claim through an interstitial that is clicked and closed, must
    // not pay two days.
    if (m_brewarded || m_bclosing) return;
    m_brewarded = true;
    // The results are ignored on purpose: the calls are made to clear this view's tags, and a tag
    // of another view stays as it is.
    VideoTag::take(kTag);
    VideoTag::takeInterstitial(kTag);

    // Read before updateSignData, which moves the record on. With "signcount" 2 the day is 3;
    // asked again after the update it would be 4, and the mark and the report would go to the
    // wrong day.
    const int day = SignInRecord::getSignDayIndex();
    int gold = SignInRecord::dayValue(day, "gold");
    int diamonds = SignInRecord::dayValue(day, "diamond");
    if (doubled == 1) {
        // A plain sum past the range of int would be undefined behaviour, hence the saturating
        // one; 300 becomes 600.
        gold = addSaturated(gold, gold);
        diamonds = addSaturated(diamonds, diamonds);
    }
    AudioManager* audio = AudioManager::shareManager();
    if (gold > 0) {
        audio->PlayVoiceEffect("voice/Coins_Buy", false);
        SDKManager::bonus(gold, kGoldBonusSource);
    }
    if (diamonds >= 1) {
        audio->PlayVoiceEffect("voice/Diamends_Buy", false);
        SDKManager::bonus(diamonds, kDiamondBonusSource);
    }

    // The payment and the sign-in it buys land in one transaction.
    SaveWriteGroup group;
    if (!GlobalData::shareGlobalData()->updateUserData(gold, diamonds, 0)) return;
    for (Button* button : {m_pchargebtn, m_precbtn, m_pvideobtn})
        if (button) button->setEnabled(false);
    // Day 3 uses index 2; the size test keeps the index inside the vector.
    ImageView* mark = m_vrectabs.size() >= static_cast<size_t>(day) ? m_vrectabs[day - 1] : nullptr;
    // With a mark, the prize pop-up waits until the mark has popped in; without one it is shown at
    // once, so the claim does not hang on the layout.
    if (mark) {
        mark->setVisible(true);
        UiManager::PlayActionCombination(
            mark, kActionPopIn, CallFunc::create([this, gold, diamonds] { showPrize(gold, diamonds); }));
    } else {
        showPrize(gold, diamonds);
    }
    SignInRecord::updateSignData();
    SignInRecord::reportDay(day);
}

void SignView::showPrize(int gold, int diamonds) {
    UiManager::ShowCommonPrize(gold, diamonds);
    // A day worth nothing, or a pop-up that cannot be built, has no closing to wait for.
    if (UiManager::isexistUI(CommonPrizeView::kLayout)) return;
    // Does by hand what the "Event_CloseCommonPrizeView" listener would have done, since that
    // event will not come.
    m_brewarded = false;
    askToClose();
}

void SignView::askToClose() {
    // Once: CloseUI closes whatever view is on top.
    if (m_bclosing) return;
    m_bclosing = true;
    UiManager::CloseUI(0.0f);
}

void SignView::CloseCallBack() {
    SignInRecord::calendarClosed();
}
