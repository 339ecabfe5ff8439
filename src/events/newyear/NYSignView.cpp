/*
 * Runs the New Year sign-in calendar. SignInRecord supplies today's index and the packets of each
 * day; the init passes them slot by slot to showDay, which draws the slot and binds its button. A
 * tap goes to signIn, which adds the packets to the player row, redraws the slot as claimed,
 * starts the close and records the sign-in. Closing hands control back to SignInRecord.
 */
#include "events/newyear/NYSignView.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "events/newyear/RedPacket.h"
#include "host/SDKManager.h"
#include "meta/SignInRecord.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

constexpr float kCloseAfterMark = 0.5f;

// A day's button: today's picture, and another for the other days; day 7 has a pair of its own.
const char* const kTodayPicture = "AllRes/Picture/NewYear/NY3.png";
const char* const kOtherDayPicture = "AllRes/Picture/NewYear/NY4.png";
const char* const kWeekTodayPicture = "AllRes/Picture/NewYear/NY5.png";
const char* const kWeekOtherDayPicture = "AllRes/Picture/NewYear/NY6.png";

const char* buttonPicture(int day, bool today) {
    if (day == SignInRecord::kDayCount) return today ? kWeekTodayPicture : kWeekOtherDayPicture;
    return today ? kTodayPicture : kOtherDayPicture;
}

// A null parent gives a null widget, so a missing "Sign_Panel" makes every slot null and showDay
// passes over them instead of searching below nothing.
template <typename T>
T* widget(Node* parent, const std::string& name) {
    return parent ? UiManager::GetWidgetByName<T>(parent, name, NYSignView::kLayout) : nullptr;
}

// The normal picture only, and the button as large as it.
void showButtonPicture(Button* button, int day, bool today) {
    button->setUnifySizeEnabled(true);
    button->loadTextures(buttonPicture(day, today), "", "");
}

// A claimed day keeps the normal look with its touch off; a later day is disabled.
void showState(Button* button, TextBMFont* label, int day, int today) {
    // With today at 3, day 2 gets "text907", day 3 "text908" and day 4 "text909". Passing day + 1
    // as today therefore draws a day as claimed, which signIn relies on.
    UiManager::setBMFontValue(label, day < today ? "text907" : day == today ? "text908" : "text909");
    if (!button) return;
    showButtonPicture(button, day, day == today);
    if (day < today)
        button->setTouchEnabled(false);
    else
        button->setEnabled(day == today);
}

}  // namespace

Node* NYSignView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<NYSignView>(
        kLayout, [&values](NYSignView& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool NYSignView::initwithWithVec(Node* root, const ViewArgs& /*values*/) {
    m_prootnode = root;
    SDKManager::hideNative();
    UiManager::setBMFontValue(widget<TextBMFont>(root, "Title_FontLabel"), "text906");
    showLantern(root, kLayout);
    // Read once, so that all seven slots are drawn against the same day.
    const int today = SignInRecord::getSignDayIndex();
    Node* days = widget<Node>(root, "Sign_Panel");
    for (int day = 1; day <= SignInRecord::kDayCount; ++day) {
        char name[24];
        std::snprintf(name, sizeof name, "SignBg_Image%d", day);
        showDay(widget<Node>(days, name), day, today);
    }
    setUpUIWithData();
    return true;
}

void NYSignView::showDay(Node* slot, int day, int today) {
    const int packets = SignInRecord::dayValue(day, "RedPackageNum");
    if (!slot) return;
    auto* mark = widget<ImageView>(slot, "RecTab_Image");
    auto* button = widget<Button>(slot, "Rec_Button");
    auto* label = widget<TextBMFont>(slot, "Rec_Label");
    auto* number = widget<TextAtlas>(slot, "Num_Label");
    auto* picture = widget<ImageView>(slot, "Num_Image");

    WidgetLook::showSized(picture, SignInRecord::dayPicture(day));
    WidgetLook::showGain(number, packets);
    // The mark is shown for past days only; today's stays hidden until signIn pops it in.
    if (mark) mark->setVisible(day < today);
    showState(button, label, day, today);
    if (!button) return;
    // The tag carries the day to signIn, which reads it back from the button, so it must be set
    // before a tap can arrive.
    button->setTag(day);
    button->addClickEventListener([this, button, label, mark](Ref*) { signIn(button, label, mark); });
}

void NYSignView::signIn(Button* button, TextBMFont* label, ImageView* mark) {
    // The calendar stays open while the mark pops in and the close delay runs; without this check
    // another tap in that time could pay the day twice.
    if (m_bsigned) return;
    const int day = button->getTag();
    const int kind = SignInRecord::dayValue(day, "RedPackageType");
    const int packets = SignInRecord::dayValue(day, "RedPackageNum");
    playTapSound();

    // The packets and the sign-in that pays them land in one transaction.
    SaveWriteGroup group;
    GlobalData* data = GlobalData::shareGlobalData();
    // Only kinds 1 and 2 are paid here. With any other kind nothing is added to the player row,
    // yet the day is still recorded as signed.
    if (kind == 1 || kind == 2) {
        Variant& unopened = data->getPlayerData().at(RedPacket::countColumn(kind));
        unopened = addSaturated(unopened.asInt(), packets);
        // One report goes out per packet, with the kind counted from 0: three packets of kind 2
        // make three calls with 1.
        for (int i = 0; i < packets; ++i) SDKManager::ReceiveNewYearRedPackage(kind - 1);
    }
    data->FlushUserData(true);

    // Claimed: the look of a day before today.
    showState(button, label, day, day + 1);
    // Once: CloseUI closes whatever view is on top.
    m_bsigned = true;
    // Wrapped as an action so that it can follow the mark's animation; the delay of 0.5 s counts
    // from the moment it runs.
    auto close = CallFunc::create([] { UiManager::CloseUI(kCloseAfterMark); });
    // Without a mark there is no animation to wait for, so the view runs the close action itself
    // and the calendar still goes away.
    if (mark) {
        mark->setVisible(true);
        UiManager::PlayActionCombination(mark, kActionPopIn, close);
    } else {
        runAction(close);
    }
    // Still inside the transaction, because the group lives until the method returns. The day was
    // taken from the tag beforehand, so the report that follows names the claimed day whatever
    // this update changes.
    SignInRecord::updateSignData();
    SignInRecord::reportDay(day);
}

void NYSignView::CloseCallBack() {
    SignInRecord::calendarClosed();
}
