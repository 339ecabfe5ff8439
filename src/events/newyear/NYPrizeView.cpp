/*
 * Presents the prize of a packet that was already paid, without changing player data. The init
 * takes a kind and a row index, looks the row up again through RedPacket and passes the amount,
 * icon, picture and sound to showPrize. After that the layout's looped animation starts, whether a
 * prize was found or not. The appearing and closing callbacks post events for the views beneath.
 */
#include "events/newyear/NYPrizeView.h"

#include <optional>

#include "app/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "events/newyear/RedPacket.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

const char* const kDiamondIcon = "AllRes/Picture/NewYear/NY52.png";
const char* const kGoldIcon = "AllRes/Picture/NewYear/NY51.png";

// Links an exact amount to the file name of its picture; the folder is added in pictureOf.
struct AmountPicture {
    int amount;
    const char* picture;
};
// Several amounts may share a picture, as 61 and 250 do. Matching is by equality, so the entries
// need no sorting, but an amount should appear once.
const AmountPicture kDiamondPictures[] = {{1, "NY54.png"},  {2, "NY55.png"},   {3, "NY56.png"},
                                          {8, "NY58.png"},  {61, "NY59.png"},  {250, "NY59.png"},
                                          {88, "NY60.png"}, {105, "NY60.png"}, {150, "NY60.png"}};
const AmountPicture kGoldPictures[] = {
    {100, "NY61.png"}, {200, "NY62.png"}, {300, "NY63.png"}, {1000, "NY65.png"}, {1500, "NY66.png"}};

template <size_t N>
std::string pictureOf(const AmountPicture (&pictures)[N], int amount, const char* otherwise) {
    // The fallback stays unless an entry equals the amount: 61 diamonds give
    // "AllRes/Picture/NewYear/NY59.png", while 5 matches nothing and gives "NY57.png" in the same
    // folder.
    const char* name = otherwise;
    for (const AmountPicture& entry : pictures)
        if (entry.amount == amount) name = entry.picture;
    return std::string("AllRes/Picture/NewYear/") + name;
}

}  // namespace

Node* NYPrizeView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<NYPrizeView>(
        kLayout, [&values](NYPrizeView& view, Node* root) { return view.initwithWithVec(root, values); });
}

std::string NYPrizeView::diamondPicture(int diamonds) {
    return pictureOf(kDiamondPictures, diamonds, "NY57.png");
}

std::string NYPrizeView::goldPicture(int gold) {
    return pictureOf(kGoldPictures, gold, "NY64.png");
}

bool NYPrizeView::initwithWithVec(Node* root, const ViewArgs& values) {
    const int kind = values.at(0).asInt();
    const int index = values.at(1).asInt();
    // Must come before setUpUIWithData, since it keeps the root that playRotate later hands to the
    // animation.
    openPopUp(root, kLayout);
    m_pprizeimg = UiManager::GetWidgetByName<ImageView>(root, "Prize_Image", kLayout);
    m_piconimg = UiManager::GetWidgetByName<ImageView>(root, "Icon_Image", kLayout);
    m_pnumlabel = UiManager::GetWidgetByName<TextAtlas>(root, "Num_Label", kLayout);

    // -1 after a draw that found no row: nothing was paid, so nothing is shown.
    const std::optional<RedPacket::Prize> prize = RedPacket::findPrize(kind, index);
    // The pop-up still opens without a prize: its widgets are hidden, but the tap panel bound
    // above can close it.
    if (!prize) {
        Log::warn("UI", "%s: no prize row %d of \"%s\"; no prize is shown", kLayout, index,
                  RedPacket::prizeGroup(kind));
        for (Node* shown : {static_cast<Node*>(m_pprizeimg), static_cast<Node*>(m_piconimg),
                            static_cast<Node*>(m_pnumlabel)})
            if (shown) shown->setVisible(false);
    } else if (prize->diamonds >= 1) {
        // Diamonds first: a row paying both shows only them.
        showPrize("voice/Open_RE_Diamond", kDiamondIcon, diamondPicture(prize->diamonds), prize->diamonds);
    } else if (prize->gold >= 1) {
        // A row that pays neither gold nor diamonds reaches no branch, so the widgets stay as laid
        // out and no sound plays.
        showPrize("voice/Open_RE", kGoldIcon, goldPicture(prize->gold), prize->gold);
    }
    setUpUIWithData();
    return true;
}

void NYPrizeView::showPrize(const char* sound, const char* icon, const std::string& picture, int amount) {
    AudioManager::shareManager()->PlayVoiceEffect(sound, false);
    WidgetLook::showSized(m_piconimg, icon);
    WidgetLook::showSized(m_pprizeimg, picture);
    WidgetLook::showGain(m_pnumlabel, amount);
}

void NYPrizeView::setUpUIWithData() {
    playRotate(kLayout);
}

// Posted on appearing rather than on closing, so the counts beneath are already right while the
// prize is still on show.
void NYPrizeView::ShowCallback() {
    postEvent("Event_UpdateNYOpenPrizeView");
}

void NYPrizeView::CloseCallBack() {
    postEvent("Event_CloseNYPrizeView");
}
