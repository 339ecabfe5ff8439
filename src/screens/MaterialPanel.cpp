/*
 * Fills and redraws the item list of the open material tab and handles taps on it. The owner
 * supplies the shop, the open tab and its state; MaterialKind supplies the configuration and save
 * rows. Rebuilding the list ends in the state pass, which picks a default selection if there is
 * none and then sets every item's look from its rows. A tap on an unlocked item changes the
 * selection, clears its new mark, and runs the state pass and the attribute panels again. List
 * entry 0 is a spacer, so items are counted from 1.
 */
#include "screens/MaterialPanel.h"

#include <string>
#include <utility>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBMFont.h"
#include "screens/MaterialKind.h"
#include "screens/MaterialPanelOwner.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kLevelFrames = 4;
const char* const kSpacer = "AllRes/Picture/ShopMenu/null.png";
// The same picture as the spacer; a selected item is marked by its Select_Image.
const char* const kSelected = "AllRes/Picture/ShopMenu/null.png";
const char* const kUnselected = "AllRes/Picture/ShopMenu/S80.png";
const char* const kUnavailable = "AllRes/Picture/ShopMenu/S79.png";

template <typename T>
T* itemWidget(Node* below, const std::string& name) {
    return UiManager::GetWidgetByName<T>(below, name, MaterialWidgets::kItemLayout);
}

// Lets callers pass a widget the layout may not have.
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// An absent "sflag" counts as shown; only a present 0 hides the item. The contains test comes
// first so that at() is never asked for a missing key.
bool listed(const VariantMap& config) {
    return config.contains("name") && (!config.contains("sflag") || config.at("sflag").asInt() != 0);
}

// The frames of an item's levels, with the reached ones filled.
void showLevels(Node* item, bool locked, int levels, int level) {
    // For an item with 3 levels at level 1, frames 1 to 3 show, dots 1 and 2 are filled and frame
    // 4 stays hidden. Both are hidden first because a redraw meets the state of the pass before.
    for (int k = 1; k <= kLevelFrames; ++k) {
        auto* frame = itemWidget<ImageView>(item, "LvDot_Image" + std::to_string(k));
        auto* dot = itemWidget<ImageView>(frame, "Dot_Image" + std::to_string(k));
        show(frame, false);
        show(dot, false);
        if (locked || k > levels) continue;
        show(frame, true);
        if (k - 1 <= level) show(dot, true);
    }
}

}  // namespace

// The owner is kept by reference, so it has to outlive the panel.
MaterialPanel::MaterialPanel(MaterialPanelOwner& owner, MaterialPanelRules rules)
    : m_owner(owner), m_rules(std::move(rules)) {}

int MaterialPanel::generateRecommendUpGrade(int theme) {
    const MaterialKind* kind = MaterialKind::ofTheme(theme);
    if (!kind) return -1;
    const MaterialRecommendation recommendation = kind->recommend(m_owner.materialShopId());
    // Written even without a recommendation, when it is 0; an unknown tab leaves it alone.
    m_owner.materialTab(theme).position = recommendation.position;
    return recommendation.id;
}

void MaterialPanel::updatemateriallistview() {
    ListView* list = m_widgets.m_pmateriallist;
    const MaterialKind* kind = MaterialKind::ofTheme(m_owner.materialTheme());
    if (!list || !kind) return;
    const int shop = m_owner.materialShopId();
    list->removeAllItems();
    ImageView* spacer = ImageView::create(kSpacer);
    spacer->setScale9Enabled(true);
    spacer->setContentSize(Size(223.0f, 10.0f));
    // Has to go in first: the state pass skips entry 0 without looking at it.
    list->pushBackCustomItem(spacer);
    if (const VariantList* ids = kind->allIds(shop)) {
        for (const Variant& value : *ids) {
            const int id = value.asInt();
            const VariantMap* config = kind->config(shop, id);
            // The model is checked too because the lines below take the list's last entry for the
            // one just pushed; with nothing pushed they would tag the spacer or the item before.
            if (!config || !listed(*config) || !list->getItemModel()) continue;
            list->pushBackDefaultItem();
            auto* item = dynamic_cast<Button*>(list->getItems().back());
            if (item) item->setZoomScale(0.0f);
            // The tag is the item's only link to its id; the state pass and the tap handler read
            // it back.
            list->getItems().back()->setTag(id);
        }
    }
    updateMaterialBtnStatus();
}

void MaterialPanel::updateMaterialBtnStatus() {
    ListView* list = m_widgets.m_pmateriallist;
    const MaterialKind* kind = MaterialKind::ofTheme(m_owner.materialTheme());
    if (!list || !kind) return;
    const int shop = m_owner.materialShopId();
    GlobalData* store = GlobalData::shareGlobalData();
    MaterialPanelOwner::Tab tab = m_owner.materialTab(kind->theme);
    // Held for the pass: the new-item flag's save and the tabs' redraw run in the middle of it.
    std::vector<Widget*> items = list->getItems();
    // Balanced by the release at the end; a return added in between would leak the items.
    for (Widget* item : items) item->retain();
    const size_t count = items.size();

    // The count includes the spacer: position 2 in a list of 8 entries jumps to 25 percent.
    if (tab.jump && !store->isGuideRuning())
        list->jumpToPercentVertical(static_cast<float>(tab.position) * 100.0f / static_cast<float>(count));
    if (tab.selection == -1 && count > 1) {
        // The recommendation's item, or the first while a tutorial points at items or when it is missing.
        size_t at = store->isGuideRuning() ? 1 : static_cast<size_t>(tab.position) + 1;
        // A position past the list's end falls back to the first item, which the count check above
        // guarantees.
        if (at >= count) at = 1;
        tab.selection = items[at]->getTag();
        // Done before the loop below reads "newopen", so the default selection is not drawn as
        // new.
        updateHotDotData(kind->word, 0, tab.selection);
    }

    for (size_t i = 1; i < count; ++i) {
        Widget* item = items[i];
        const int id = item->getTag();
        const VariantMap* config = kind->config(shop, id);
        const VariantMap* saved = kind->saved(shop, id);
        if (!config) continue;
        const int levels = static_cast<int>(ConfigValue::require(*config, "lv", kind->table).asList().size());
        if (!saved) Log::warn("UI", "material list: no save row of %s %d of shop %d", kind->word, id, shop);
        // A missing save row is treated like a saved level of -1: the item is locked.
        const int level = saved ? ConfigValue::require(*saved, "materiallv", kind->saveTable).asInt() : -1;
        const bool locked = level == -1;

        auto* lock = itemWidget<ImageView>(item, "Lock_Image");
        auto* hot = itemWidget<ImageView>(item, "Hot_Image");
        show(lock, false);
        show(hot, false);
        showLevels(item, locked, levels, level);

        // 1 lets a tap select the item, 0 makes it shake; the locked case below sets it back to 0.
        item->setUserObject(1);
        auto* button = dynamic_cast<Button*>(item);
        const bool selected = id == tab.selection;
        if (button)
            button->loadTextures(selected ? kSelected : kUnselected, selected ? kSelected : kUnselected,
                                 kUnavailable);
        show(itemWidget<ImageView>(item, "Select_Image"), selected);

        const bool fresh = saved && ConfigValue::require(*saved, "newopen", kind->saveTable).asInt() == 1;
        if (hot && fresh) {
            hot->setVisible(true);
            // This pass runs again after each new selection, so a mark that is already wobbling
            // must not be given a second wobble.
            if (hot->getNumberOfRunningActions() == 0) m_owner.materialWobble(hot);
        } else if (hot) {
            hot->stopAllActions();
        }
        // Comes after the selection's textures because it replaces them: a locked item looks
        // unavailable even when selected.
        if (locked) {
            if (button) button->loadTextures(kUnavailable, kUnavailable, kUnavailable);
            show(lock, true);
            item->setUserObject(0);
        }
        if (auto* label = itemWidget<TextBMFont>(item, "Item_Label"))
            UiManager::setBMFontValue(label, ConfigValue::require(*config, "key", kind->table).asString());
        // Locked items get the listener as well, since their tap has to be answered with the
        // shake.
        item->addClickEventListener([this](Ref* sender) { materialItemclicked(sender); });
    }
    for (Widget* item : items) item->release();
}

void MaterialPanel::updateHotDotData(const std::string& kind, int /*unused*/, int id) {
    GlobalData* store = GlobalData::shareGlobalData();
    const int shop = m_owner.materialShopId();
    VariantMap* saved = store->getMaterialDatabyNameAndId(kind, shop, id);
    // Most calls end here: without a set flag there is nothing to save and the tabs need no
    // redraw.
    if (!saved || ConfigValue::require(*saved, "newopen", kind.c_str()).asInt() != 1) return;
    (*saved)["newopen"] = 0;
    store->FlushMaterialDatabyNameAndId(kind, shop, id);
    m_owner.materialTabsChanged();
}

void MaterialPanel::materialItemclicked(Ref* sender) {
    auto* item = dynamic_cast<Widget*>(sender);
    const MaterialKind* kind = MaterialKind::ofTheme(m_owner.materialTheme());
    if (!item || !kind) return;
    AudioManager::shareManager()->PlayVoiceEffect("voice/Tap_Button", false);
    // A locked item only shakes; the selection and the panels stay as they are.
    if (item->getUserObject() == 0) {
        UiManager::PlayActionCombination(item, kActionSideShake);
        return;
    }
    const int id = item->getTag();
    MaterialPanelOwner::Tab tab = m_owner.materialTab(kind->theme);
    // A second tap on the selected item redraws nothing, so its picture does not grow in again.
    if (id == tab.selection) return;
    tab.selection = id;
    if (kind->theme == 2) m_owner.materialMachineSelected(id);
    // The flag is cleared before the state pass so that the pass already finds it at 0 and takes
    // the new mark off.
    updateHotDotData(kind->word, 0, id);
    updateMaterialBtnStatus();
    updateMaterialAttriStatus(kChangeShown);
}
