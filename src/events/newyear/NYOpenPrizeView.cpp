/*
 * Lets the player open red packets and pays what they draw. The player row is the shared state:
 * the init reads the unopened counts from it, an open tap spends a packet there, and updateUI
 * reads it again when "Event_UpdateNYOpenPrizeView" arrives. A tap runs openPacket, where
 * generateprizeindex draws, spends and pays first; the kind and row index go to the prize pop-up
 * afterwards. The pop-up therefore displays a result that is already booked.
 */
#include "events/newyear/NYOpenPrizeView.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "data/ConfigValue.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kViewDelay = 2.0f;

// The kind must be 1 to 3: countColumn gives null for any other, and its result goes straight into
// the row lookup.
int unopened(int kind) {
    return GlobalData::shareGlobalData()->getPlayerData().at(RedPacket::countColumn(kind)).asInt();
}

void showOpenButton(Button* button, bool packetsLeft) {
    button->loadTextures(packetsLeft ? NYOpenPrizeView::kOpenPicture : NYOpenPrizeView::kEmptyPicture, "",
                         "");
    button->setEnabled(packetsLeft);
}

void showCount(TextAtlas* label, int count) {
    if (label) label->setString(std::to_string(count));
}

}  // namespace

Node* NYOpenPrizeView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<NYOpenPrizeView>(
        kLayout, [&values](NYOpenPrizeView& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool NYOpenPrizeView::initwithWithVec(Node* root, const ViewArgs& /*values*/) {
    // showKind and bindCloseButton both search below this root, so it is kept before either runs.
    m_prootnode = root;
    SDKManager::hideNative();
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text911");
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Des_FontLabel", kLayout),
                              "text996");
    bindCloseButton(kLayout);
    if (auto* rules = UiManager::GetWidgetByName<Button>(root, "Decsribe_Button", kLayout))
        rules->addClickEventListener([](Ref*) {
            playTapSound();
            UiManager::ShowUI("NewYear/NYGameDescribe.csb", {}, CloseType::Code, kViewDelay);
        });
    showLantern(root, kLayout);
    for (int kind = 1; kind <= RedPacket::kKinds; ++kind) showKind(kind);
    setUpUIWithData();
    return true;
}

void NYOpenPrizeView::showKind(int kind) {
    const int count = unopened(kind);
    char name[24];
    std::snprintf(name, sizeof name, "ItemBg_Image%d", kind);
    Node* item = UiManager::GetWidgetByName<Node>(m_prootnode, name, kLayout);
    // A kind whose slot is missing keeps the null entries the two arrays start with, which
    // updateUI tolerates.
    if (!item) return;
    if (auto* describe = UiManager::GetWidgetByName<Button>(item, "Describe_Button", kLayout))
        describe->addClickEventListener([kind](Ref*) {
            playTapSound();
            UiManager::ShowUI("NewYear/NYDescribe.csb", {Variant(kind)}, CloseType::Code, kViewDelay);
        });
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(item, "Rec_Label", kLayout), "text915");
    auto* label = UiManager::GetWidgetByName<TextAtlas>(item, "Num_Label", kLayout);
    showCount(label, count);
    auto* open = UiManager::GetWidgetByName<Button>(item, "Open_Button", kLayout);
    if (open) {
        open->setUnifySizeEnabled(true);
        showOpenButton(open, count >= 1);
        open->addClickEventListener([this, kind](Ref*) { openPacket(kind); });
    }
    // Kinds count from 1 and the arrays from 0, so kind 3 sits at index 2. A null widget is stored
    // as it is.
    m_vnumlabel[static_cast<size_t>(kind - 1)] = label;
    m_vopenbutton[static_cast<size_t>(kind - 1)] = open;
}

void NYOpenPrizeView::registerEventDispatcher() {
    listen("Event_UpdateNYOpenPrizeView", [this](EventCustom*) { updateUI(); });
}

void NYOpenPrizeView::updateUI() {
    for (int kind = 1; kind <= RedPacket::kKinds; ++kind) {
        const int count = unopened(kind);
        showCount(m_vnumlabel[static_cast<size_t>(kind - 1)], count);
        Button* open = m_vopenbutton[static_cast<size_t>(kind - 1)];
        if (open && count < 1) showOpenButton(open, false);
    }
}

void NYOpenPrizeView::openPacket(int kind) {
    playTapSound();
    // The button stays enabled until the update event reaches updateUI, so another tap can arrive
    // after the last packet is spent. Reading the count again here keeps it from going below zero.
    if (unopened(kind) < 1) return;
    const int index = generateprizeindex(kind);
    // The SDK calls take the kind counted from 0, so kind 3 goes out as 2.
    SDKManager::OpenNewYearRedPackage(kind - 1);
    // It closes by itself 2 s after its panel has faded in.
    UiManager::ShowUI("NewYear/NYPrizeView.csb", {Variant(kind), Variant(index)}, CloseType::Timed,
                      kViewDelay);
}

// Each row owns a half-open range of rolls as wide as its percent, laid end to end from 1. With
// percents 50, 30 and 20 the ranges are [1, 51), [51, 81) and [81, 101), so a roll of 51 gives
// index 1. With only 60 and 30 the ranges end at 91, and a roll of 95 matches no row and returns
// -1.
int NYOpenPrizeView::generateprizeindex(int kind) {
    const char* column = RedPacket::countColumn(kind);
    const VariantList* rows = RedPacket::prizeRows(kind);
    // An unknown kind or an absent or empty table ends here, before a packet is touched.
    if (!column || !rows || rows->empty()) return -1;
    const int roll = CommonMethod::getRand(1, 100);
    const char* group = RedPacket::prizeGroup(kind);
    // Running bounds in 64 bits: the percents of a table can add up beyond the int range.
    int64_t lower = 1;
    for (size_t i = 0; i < rows->size(); ++i) {
        const VariantMap& row = (*rows)[i].asMap();
        // A percent of 0 makes lower equal upper, an empty range, so such a row is never drawn.
        const int64_t upper = lower + ConfigValue::require(row, "percent", group).asInt();
        if (lower <= roll && roll < upper) {
            const RedPacket::Prize prize = RedPacket::prizeOf(kind, row);
            GlobalData* data = GlobalData::shareGlobalData();
            // The packet spent and its prize paid land in one transaction.
            SaveWriteGroup writes;
            Variant& packets = data->getPlayerData().at(column);
            packets = addSaturated(packets.asInt(), -1);
            SDKManager::StatisticsNewYearRedPackagePrize(kind - 1, prize.gold, prize.diamonds);
            data->updateUserData(prize.gold, prize.diamonds, 0);
            return static_cast<int>(i);
        }
        // The next range starts exactly where this one ended, so no roll falls between two rows or
        // into both.
        lower = upper;
    }
    return -1;
}

void NYOpenPrizeView::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
}
