/*
 * Shows one restaurant's price and level condition and carries out its unlocking. Opening the
 * dialog fills the widgets and sets the button by what the player owns; a tap on it runs
 * UnlockShop(), which pays, saves and posts an event. The dialog does not close itself there: its
 * own listeners do so, at once or after the level-up prompt, with m_bisupgrade telling the two
 * cases apart. Two numbers name a restaurant here: the index is its position in the "shops" group,
 * while the id read from that row is the key for chapters and save data.
 */
#include "menu/UnLockShop.h"

#include <cstdio>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"
#include "menu/ShopRow.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "state/ShopStatus.h"
#include "state/StateEvents.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Places of the unlock button as fractions of its parent: centred when the player can pay, further
// left when not.
const engine::Vec2 kPayable(0.5f, 0.16f);
const engine::Vec2 kUnpayable(0.3f, 0.16f);

// Searches below the given root and passes the layout's name along with the widget's. Callers
// check the result for null before using it directly.
template <typename T>
T* widget(Node* root, const char* name) {
    return UiManager::GetWidgetByName<T>(root, name, UnLockShop::kLayout);
}

// A price the row does not give costs nothing.
int priceOf(const VariantMap& row, const char* key) {
    auto price = row.find(key);
    return price == row.end() ? 0 : price->second.asInt();
}

// The format must take exactly one int. Text beyond 63 characters would be cut off, not overflow
// the buffer.
std::string formatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

}  // namespace

Node* UnLockShop::createWithVec(ViewArgs values) {
    return ViewBuilder::build<UnLockShop>(
        kLayout, [&values](UnLockShop& view, Node* root) { return view.initwithWithVec(root, values); });
}

// Pictures are numbered from 324 in index order: index 0 gives S324.png and index 11 gives
// S335.png, while -1 and 12 are refused.
std::string UnLockShop::previewFor(int index) {
    if (index < 0 || index >= kPreviews) return "";
    return formatted("AllRes/Picture/ShopPreview/S%d.png", 324 + index);
}

bool UnLockShop::initwithWithVec(Node* root, const ViewArgs& values) {
    m_nshopindex = values.at(0).asInt();
    // The status must be there, though everything shown is read from the data.
    (void)values.at(1);
    // Must be set before showPrices(), which finds its widgets through m_prootnode.
    m_prootnode = root;

    if (Button* close = widget<Button>(root, "Close_Button")) {
        close->addClickEventListener([](Ref*) {
            UiManager::CloseUI(0.0f);
            playTapSound();
        });
    }
    if (ImageView* preview = widget<ImageView>(root, "ShopPreview_Image")) {
        const std::string picture = previewFor(m_nshopindex);
        if (picture.empty()) {
            // The layout's picture would show another restaurant.
            Log::error("Assets", "%s: restaurant %d has no preview picture", kLayout, m_nshopindex);
            // An empty texture replaces the picture that came with the layout.
            preview->loadTexture("", PictureSource::File);
        } else {
            preview->loadTexture(picture, PictureSource::File);
        }
    }
    if (Button* unlock = widget<Button>(root, "Unlock_Button")) {
        unlock->addClickEventListener([this](Ref*) {
            playTapSound();
            UnlockShop(m_nshopindex);
        });
    }
    UiManager::setBMFontValue(widget<TextBMFont>(root, "Unlock_FontLabel"), "text28", "", "");
    showPrices(m_nshopindex);
    m_bisupgrade = false;
    return true;
}

// Works out whether the player meets all three conditions, then fills the labels. A restaurant
// without chapter data returns early, which leaves the button and labels as the layout has them.
void UnLockShop::showPrices(int index) {
    const VariantMap& shop = shopRow(index);
    const int gold = priceOf(shop, "gold");
    const int diamonds = priceOf(shop, "diamond");
    const int id = ConfigValue::require(shop, "id", "shops").asInt();
    DataManager* data = DataManager::shareDataManager();
    if (!data->getShopChaptersDataByid(id)) return;

    const int level = data->getUnLockShopLvById(id);
    const VariantMap& player = GlobalData::shareGlobalData()->getPlayerData();
    // Each limit is inclusive: with a price of 500 gold, exactly 500 is enough. The key "glod" is
    // the spelling this code reads from the player's row, so changing it here alone would make
    // at() fail.
    const bool payable = player.at("glod").asInt() >= gold && player.at("diamond").asInt() >= diamonds &&
                         player.at("level").asInt() >= level;
    if (Button* unlock = widget<Button>(m_prootnode, "Unlock_Button")) {
        unlock->setEnabled(payable);
        unlock->setPositionPercent(payable ? kPayable : kUnpayable);
    }
    UiManager::setBMFontValue(widget<TextBMFont>(m_prootnode, "Condition_Label"), "text988", ":");
    UiManager::setBMFontValue(widget<TextBMFont>(m_prootnode, "Level_Label"), "text23",
                              ":" + formatted("Lv%d ", level));
    UiManager::setBMFontValue(widget<TextBMFont>(m_prootnode, "Gold_Label"), "text989",
                              ":" + formatted("%d ", gold));
    UiManager::setBMFontValue(widget<TextBMFont>(m_prootnode, "Diamond_Label"), "text990",
                              ":" + formatted("%d ", diamonds));
}

// With a new level the order is Event_UserUpGrade, which sets the flag, then Event_UnLockShop,
// which the flag makes this dialog ignore, then Event_UpGradeClose, which closes it. Without one,
// Event_UnLockShop closes it directly.
void UnLockShop::registerEventDispatcher() {
    // The unlock's experience can bring a level, announced before the unlock itself.
    listen("Event_UserUpGrade", [this](EventCustom*) { m_bisupgrade = true; });
    listen("Event_UnLockShop", [this](EventCustom* event) {
        // The event carries the index in the group, not the id, so it is compared with
        // m_nshopindex.
        if (StateEvents::intOf(event) == m_nshopindex && !m_bisupgrade) UiManager::CloseUI(0.0f);
    });
    listen("Event_UpGradeClose", [this](EventCustom*) {
        UiManager::CloseUI(0.0f);
        m_bisupgrade = false;
    });
}

// Every value is read strictly before anything is spent, so a row lacking one of them stops the
// unlock before the payment.
bool UnLockShop::UnlockShop(int index) {
    const VariantMap& shop = shopRow(index);
    const int id = ConfigValue::require(shop, "id", "shops").asInt();
    const int gold = ConfigValue::require(shop, "gold", "shops").asInt();
    const int diamonds = ConfigValue::require(shop, "diamond", "shops").asInt();
    const int experience = ConfigValue::require(shop, "xp", "shops").asInt();
    GlobalData* store = GlobalData::shareGlobalData();
    // The price and the restaurant it opens land in one transaction.
    SaveWriteGroup group;
    // Costs go in as negative amounts and experience as a positive one. A refusal leaves before
    // the restaurant's row is touched and before any event is posted.
    if (!store->updateUserData(-gold, -diamonds, experience)) return false;
    VariantMap* row = store->getShopDatabyid(id);
    if (!row) {
        Log::error("DB", "shopdata: no row of restaurant %d", id);
        throw KeyNotFound();
    }
    (*row)["shopstatus"] = static_cast<int>(kShopOpen);
    store->FlushShopData(id, true);
    int unlocked = index;
    // The event gets the address of a local variable, so a listener must read the index during the
    // call and not keep the pointer.
    postEvent("Event_UnLockShop", &unlocked);
    return true;
}
