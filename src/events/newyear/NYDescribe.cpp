/*
 * Lists what one kind of red packet can give. initwithWithVec chooses the title, fetches the
 * kind's rows once from RedPacket and passes them to showSlot for each slot, which finds its
 * picture and number by name and fills or hides them. The root has to be stored before that loop,
 * because showSlot searches under it.
 */
#include "events/newyear/NYDescribe.h"

#include <cstdio>

#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "events/newyear/RedPacket.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

const char* const kDiamondPicture = "AllRes/Picture/NewYear/NY52.png";
const char* const kGoldPicture = "AllRes/Picture/NewYear/NY51.png";

// Null stands for a kind without a title of its own; the caller then leaves the label untouched.
const char* titleOf(int kind) {
    switch (kind) {
        case 1:
            return "text912";
        case 2:
            return "text913";
        case 3:
            return "text914";
        default:
            return nullptr;
    }
}

}  // namespace

Node* NYDescribe::createWithVec(ViewArgs values) {
    return ViewBuilder::build<NYDescribe>(
        kLayout, [&values](NYDescribe& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool NYDescribe::initwithWithVec(Node* root, const ViewArgs& values) {
    const int kind = values.at(0).asInt();
    m_prootnode = root;
    bindCloseButton(kLayout);
    if (const char* title = titleOf(kind))
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                                  title);
    // A null table is passed on as it is: showSlot counts it as having no rows and hides each
    // slot.
    const VariantList* rows = RedPacket::prizeRows(kind);
    for (int slot = 1; slot <= kSlots; ++slot) showSlot(slot, kind, rows);
    setUpUIWithData();
    return true;
}

// Slots count from 1, as the widget names do, and rows from 0: slot 8 shows row 7. With five rows,
// slots 1 to 5 are filled and 6 to 8 hidden.
void NYDescribe::showSlot(int slot, int kind, const VariantList* rows) {
    char name[24];
    std::snprintf(name, sizeof name, "Material_Image%d", slot);
    auto* picture = UiManager::GetWidgetByName<ImageView>(m_prootnode, name, kLayout);
    std::snprintf(name, sizeof name, "Num_Label%d", slot);
    auto* amount = UiManager::GetWidgetByName<TextAtlas>(m_prootnode, name, kLayout);
    const size_t row = static_cast<size_t>(slot - 1);
    const bool listed = rows && row < rows->size();
    if (picture) picture->setVisible(listed);
    if (amount) amount->setVisible(listed);
    if (!listed) return;
    if (picture) picture->setUnifySizeEnabled(true);

    // Gold is tested second: a row paying both is listed by its gold. A row paying neither keeps the
    // layout's.
    const RedPacket::Prize prize = RedPacket::prizeOf(kind, (*rows)[row].asMap());
    // Either widget may be absent from the layout, so each is tested by itself.
    auto show = [picture, amount](const char* frame, int value) {
        if (picture) picture->loadTexture(frame, PictureSource::Frame);
        if (amount) amount->setString(std::to_string(value));
    };
    // For 5 diamonds and 100 gold both calls run, and the second overwrites the first, leaving the
    // gold picture with 100.
    if (prize.diamonds > 0) show(kDiamondPicture, prize.diamonds);
    if (prize.gold > 0) show(kGoldPicture, prize.gold);
}

void NYDescribe::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
    postEvent("Event_CloseNYDescribe");
}
