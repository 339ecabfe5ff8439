/*
 * Draws the attribute side of the material panel for the selected item. updateMaterialAttriStatus
 * looks up the item's rows, draws the name and price common to the kinds, then hands over to the
 * food, machine or decoration part. Foods and machines share one panel that compares the current
 * level with the next; decorations show blocks for the restaurant's totals and have a timed
 * upgrade box. That box is also refreshed every second by itself, so it looks up its item afresh
 * instead of relying on an earlier draw. Items without rows or not owned end in showNotOwned,
 * which clears what the item before left behind.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DateUtils.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "screens/MaterialKind.h"
#include "screens/MaterialPanel.h"
#include "screens/MaterialPanelOwner.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Both panels have this many rows, numbered from 1 in the layout; it also sizes the decorations'
// totals.
constexpr int kAttributeRows = 3;
// Blocks in a decoration row; a total above 9 simply fills the row.
constexpr int kBlocks = 9;
constexpr float kCaptionY = 34.5f;
const char* const kHeldBlock = "AllRes/Picture/ShopMenu/S65.png";
const char* const kAddedBlock = "AllRes/Picture/ShopMenu/S63.png";

// The decoration rows: their key of the level entries, caption and icon.
struct InteriorRow {
    const char* key;
    const char* description;
    const char* icon;
};
// The order is fixed twice: row n takes its gain from the key here and its total from totals[n],
// which updateInteriorAttriStatus fills as "cwt", "tu", "ttu".
const InteriorRow kInteriorRows[kAttributeRows] = {
    {"cwt", "text14", "AllRes/Picture/ShopMenu/S68.png"},
    {"tu", "text15", "AllRes/Picture/ShopMenu/S69.png"},
    {"ttu", "text16", "AllRes/Picture/ShopMenu/S68.png"},
};

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setDigits(TextAtlas* label, int value) {
    if (label) label->setString(std::to_string(value));
}

// The level entry at index; past the list's end its last, and an empty entry for an empty list, so that a
// level the table no longer has reads as the table's top.
const VariantMap& noEntry() {
    // Static because callers keep references to it; a local map would be gone on return.
    static const VariantMap kNone;
    return kNone;
}

const VariantMap& entryAt(const VariantList& levels, int index) {
    if (levels.empty()) return noEntry();
    // Raised to 0 before the cast, since -1 as a size_t would be huge and pick the last entry
    // instead of the first. With 3 entries, index -1 reads entry 0 and index 5 reads entry 2.
    const size_t at = static_cast<size_t>(std::max(index, 0));
    return levels[std::min(at, levels.size() - 1)].asMap();
}

// Uses read, not require: at the top level the next entry is noEntry(), which has no keys at all.
int valueOf(const VariantMap& entry, const char* key) {
    return ConfigValue::read(entry, key).asInt();
}

}  // namespace

// A row of the food and machine panel: its caption, its icon and the level entries' key it shows.
struct MaterialPanel::RowLook {
    const char* description;
    const char* icon;
    const char* key;
};

void MaterialPanel::updateMaterialAttriStatus(MaterialChange change) {
    const MaterialKind* kind = MaterialKind::ofTheme(m_owner.materialTheme());
    if (!kind) return;
    const int shop = m_owner.materialShopId();
    const int id = m_owner.materialTab(kind->theme).selection;
    const VariantMap* config = kind->config(shop, id);
    const VariantMap* saved = kind->saved(shop, id);
    // A tab without a listed item has no selection to show.
    if (!config || !saved) {
        showEmptyPanel();
        return;
    }
    const int levels = static_cast<int>(ConfigValue::require(*config, "lv", kind->table).asList().size());
    // Levels count from 0: with 4 entries, level 3 is the maximum and level 2 is not.
    const bool isMax = ConfigValue::require(*saved, "materiallv", kind->saveTable).asInt() >= levels - 1;
    // Runs before the kind's own part, which may overrule it: a decoration under upgrade hides the
    // experience again and shows the finishing price in place of the next level's.
    updateCommonAttriStatus(*config, *saved, isMax);
    switch (kind->theme) {
        case 1:
            updateFoodAttriStatus(*config, *saved, isMax, change);
            break;
        case 2:
            updateEquipetmentAttriStatus(*config, *saved, isMax, change);
            break;
        // Theme 3, the only one left, since ofTheme gives null outside 1 to 3.
        default:
            updateInteriorAttriStatus(*config, *saved, isMax, change);
            break;
    }
}

void MaterialPanel::updateCommonAttriStatus(const VariantMap& config, const VariantMap& saved, bool isMax) {
    const MaterialWidgets& w = m_widgets;
    const MaterialKind* kind = MaterialKind::ofTheme(m_owner.materialTheme());
    // The names passed along with each required key; "material" stands in when no tab's kind is
    // open.
    const char* table = kind ? kind->table : "material";
    const char* saveTable = kind ? kind->saveTable : "material";
    if (w.m_pdescrilabel)
        UiManager::setBMFontValue(w.m_pdescrilabel, ConfigValue::require(config, "key", table).asString());
    // At the top there is no next level to price, so the whole cost area goes.
    if (isMax) {
        show(w.m_pexpbgimg, false);
        show(w.m_pconsumepanel, false);
        return;
    }
    show(w.m_pexpbgimg, true);
    show(w.m_pconsumepanel, true);
    const VariantList& levels = ConfigValue::require(config, "lv", table).asList();
    // Not owned (-1): the price of level 0.
    const VariantMap& next =
        entryAt(levels, ConfigValue::require(saved, "materiallv", saveTable).asInt() + 1);
    const int gold = valueOf(next, "sg");
    const int diamonds = valueOf(next, "sd");
    // A currency the level does not cost is hidden with its number: a price of 500 gold and 0
    // diamonds shows the gold alone. The hidden label still gets its digits below.
    show(w.m_pgoldimg, gold >= 1);
    show(w.m_pgoldnumlabel, gold >= 1);
    show(w.m_pdiamondimg, diamonds >= 1);
    show(w.m_pdiamondnumlabel, diamonds >= 1);
    setDigits(w.m_pexpnumlabel, valueOf(next, "exp"));
    setDigits(w.m_pdiamondnumlabel, diamonds);
    setDigits(w.m_pgoldnumlabel, gold);
}

void MaterialPanel::updateFoodAttriStatus(const VariantMap& config, const VariantMap& saved, bool isMax,
                                          MaterialChange change) {
    static const RowLook kRows[] = {{"text179", "AllRes/Picture/ShopMenu/S121.png", "sp"}};
    // The last argument is the length of kRows; showLevelItem has no other way to know where the
    // rows end. The rows are static, so the pointer stays good.
    showLevelItem(*MaterialKind::ofTheme(1), config, saved, isMax, change, kRows, 1);
}

void MaterialPanel::updateEquipetmentAttriStatus(const VariantMap& config, const VariantMap& saved,
                                                 bool isMax, MaterialChange change) {
    static const RowLook kRows[] = {{"text13", "AllRes/Picture/ShopMenu/S68.png", "time"},
                                    {"text218", "AllRes/Picture/ShopMenu/S86.png", "num"}};
    // Machines fill two of the three rows: "time" first, then "num".
    showLevelItem(*MaterialKind::ofTheme(2), config, saved, isMax, change, kRows, 2);
}

void MaterialPanel::showLevelItem(const MaterialKind& kind, const VariantMap& config, const VariantMap& saved,
                                  bool isMax, MaterialChange change, const RowLook* rows, int rowCount) {
    const MaterialWidgets& w = m_widgets;
    // The decorations' panel and upgrade box sit among the same widgets and may still show from
    // another tab.
    show(w.m_pattripercentpanel, false);
    show(w.m_pattripanel, true);
    show(w.m_pupgradebgimg, false);
    show(w.m_procketimg, false);
    const int level = ConfigValue::require(saved, "materiallv", kind.saveTable).asInt();
    // Has to come before the picture and the rows: at -1 the path below would ask for picture 0,
    // and entryAt would show level 0 as if it were owned.
    if (level < 0) {
        showNotOwned();
        return;
    }
    const int id = ConfigValue::require(config, "ID", kind.table).asInt();
    show(w.m_precommendimg, id == m_owner.materialTab(kind.theme).recommendation);
    char layout[160];
    // The files count levels from 1: shop 2, name "oven" and level 0 give "2/oven/1.csb". A path
    // longer than the buffer is cut, not written past its end.
    std::snprintf(layout, sizeof layout, "%d/%s/%d.csb", m_owner.materialShopId(),
                  ConfigValue::require(config, "name", kind.table).asString().c_str(), level + 1);
    showPicture(LayoutLoader::createNode(layout), change);

    const VariantList& levels = ConfigValue::require(config, "lv", kind.table).asList();
    const VariantMap& current = entryAt(levels, level);
    // At the top entryAt would return the last entry again, and with it the price already paid;
    // the empty entry avoids that.
    const VariantMap& next = isMax ? noEntry() : entryAt(levels, level + 1);
    // Goes through all three rows, not just rowCount, so that rows the kind does not use are
    // hidden: a food shows row 1 and hides 2 and 3.
    for (int row = 1; row <= kAttributeRows; ++row) {
        const RowLook* look = row <= rowCount ? &rows[row - 1] : nullptr;
        showAttributeRow(row, look, look ? valueOf(current, look->key) : 0, !isMax,
                         look ? valueOf(next, look->key) : 0);
    }
    bindLevelUpgrade(kind, id, {valueOf(next, "sg"), valueOf(next, "sd"), valueOf(next, "exp")});
    captionUpgrade(91.5f, 1.0f, "text183");
}

void MaterialPanel::updateInteriorAttriStatus(const VariantMap& config, const VariantMap& saved, bool isMax,
                                              MaterialChange change) {
    const MaterialWidgets& w = m_widgets;
    const MaterialKind& kind = *MaterialKind::ofTheme(3);
    const int shop = m_owner.materialShopId();
    // The restaurant's totals: what every owned decoration adds to each customer now.
    double totals[kAttributeRows] = {};
    // Summed over all items of the kind, not just the selected one.
    if (const VariantList* ids = kind.allIds(shop)) {
        for (const Variant& value : *ids) {
            const VariantMap* row = kind.config(shop, value.asInt());
            const VariantMap* rowSaved = kind.saved(shop, value.asInt());
            if (!row || !rowSaved) continue;
            const VariantList& levels = ConfigValue::require(*row, "lv", kind.table).asList();
            const int level = ConfigValue::require(*rowSaved, "materiallv", kind.saveTable).asInt();
            // A level outside the list adds nothing here, unlike entryAt, which would count it as
            // the top level.
            if (level < 0 || level >= static_cast<int>(levels.size())) continue;
            const VariantMap& entry = levels[static_cast<size_t>(level)].asMap();
            // "cwt" is required of each entry, while "tu" and "ttu" are merely read.
            totals[0] += ConfigValue::require(entry, "cwt", kind.table).asDouble();
            totals[1] += ConfigValue::read(entry, "tu").asDouble();
            totals[2] += ConfigValue::read(entry, "ttu").asDouble();
        }
    }
    show(w.m_pattripercentpanel, true);
    show(w.m_pattripanel, false);
    const int level = ConfigValue::require(saved, "materiallv", kind.saveTable).asInt();
    if (level < 0) {
        showNotOwned();
        return;
    }
    const std::string picture =
        "AllRes/Picture/Material/" + ConfigValue::require(config, "name", kind.table).asString() + ".png";
    const int id = ConfigValue::require(config, "ID", kind.table).asInt();
    show(w.m_precommendimg, id == m_owner.materialTab(kind.theme).recommendation);
    showPicture(ImageView::create(picture), change);
    // Played for decorations only; the food and machine panel has no sound at this point.
    if (change == kChangeLevelUp) AudioManager::shareManager()->PlayVoiceEffect("voice/Lv_Up_Over", false);

    const VariantList& levels = ConfigValue::require(config, "lv", kind.table).asList();
    // updateInteriorUpgradeUI returns early at the top level and would leave the box of the item
    // before on show.
    if (isMax) show(w.m_pupgradebgimg, false);
    for (int row = 0; row < kAttributeRows; ++row) {
        const InteriorRow& look = kInteriorRows[row];
        // The gain is the selected item's own step, drawn on top of the restaurant's total: from
        // 0.5 to 1.5 it is 1.0, whatever the other decorations add.
        const double gain = isMax ? 0.0
                                  : ConfigValue::read(entryAt(levels, level + 1), look.key).asDouble() -
                                        ConfigValue::read(entryAt(levels, level), look.key).asDouble();
        showInteriorBlocks(row + 1, totals[row], gain, look.description, look.icon);
    }
    // Comes last because it decides between the start price and the running countdown, over what
    // the common part has shown.
    updateInteriorUpgradeUI();
}

void MaterialPanel::updateInteriorUpgradeUI() {
    const MaterialWidgets& w = m_widgets;
    const MaterialKind& kind = *MaterialKind::ofTheme(3);
    // The timer keeps calling while another tab is open; without this check it would draw the box
    // over a food or machine.
    if (m_owner.materialTheme() != kind.theme) return;
    const int shop = m_owner.materialShopId();
    const int id = m_owner.materialTab(kind.theme).selection;
    const VariantMap* config = kind.config(shop, id);
    VariantMap* saved = kind.saved(shop, id);
    if (!config || !saved) return;
    const VariantList& levels = ConfigValue::require(*config, "lv", kind.table).asList();
    const int level = ConfigValue::require(*saved, "materiallv", kind.saveTable).asInt();
    // A decoration not owned yet has no upgrade to start (its button stays off).
    if (level < 0 || level + 1 >= static_cast<int>(levels.size())) return;
    // The check above keeps this index inside the list, so it needs no clamping.
    const VariantMap& next = levels[static_cast<size_t>(level) + 1].asMap();

    // "interiorrebate" 0 means no upgrade is running: the box is hidden and the button starts one
    // at the next level's price. Any other value leads to the countdown and the finishing price
    // below.
    if (ConfigValue::require(*saved, "interiorrebate", kind.saveTable).asInt() == 0) {
        show(w.m_pexpbgimg, true);
        show(w.m_pupgradebgimg, false);
        show(w.m_procketimg, false);
        captionUpgrade(91.5f, 1.0f, "text183");
        bindDecorationStart(id, {valueOf(next, "sg"), valueOf(next, "sd"), valueOf(next, "exp")});
        return;
    }
    const int64_t start = GlobalData::shareGlobalData()->getStoredMoment(*saved, "interiortime");
    // The wait belongs to the level being reached, so it is read from the next entry, as are the
    // prices.
    const int duration = valueOf(next, "pt");
    const int left = DateUtils::getLeftTime(start, duration);
    show(w.m_pexpbgimg, false);
    show(w.m_pupgradebgimg, true);
    show(w.m_procketimg, true);
    if (w.m_plefttimelabel)
        w.m_plefttimelabel->setString(
            DateUtils::getLeftTimeFormat(start, duration, DateUtils::kCountdownFormat));
    // With 75 of 300 seconds left this is 225 * 100 / 300 = 75 percent. The 64-bit product keeps
    // long waits from overflowing, and a wait of 0 must not be divided by.
    if (w.m_pupgradebar)
        w.m_pupgradebar->setPercent(
            duration == 0 ? 0.0f
                          : static_cast<float>((static_cast<int64_t>(duration) - left) * 100 / duration));
    // Finishing early is paid in diamonds alone. They are shown explicitly because the common part
    // hides them for a level that costs none.
    show(w.m_pdiamondimg, true);
    show(w.m_pdiamondnumlabel, true);
    show(w.m_pgoldimg, false);
    show(w.m_pgoldnumlabel, false);
    // The price falls with the time left: "upd" 10 with 75 of 300 seconds to go is 750 / 300 =
    // 2.5, rounded up to 3.
    const int64_t whole = static_cast<int64_t>(valueOf(next, "upd")) * left;
    // A decoration without a wait costs its whole price; once the wait is over, the store's next tick
    // completes it, and finishing it now is free, never a credit.
    int64_t price = duration > 0 ? static_cast<int64_t>(std::ceil(static_cast<double>(whole) / duration))
                                 : valueOf(next, "upd");
    // A negative time left would give a negative price, raised to 0 here; the upper bound keeps
    // the casts to int below in range.
    price = std::clamp<int64_t>(price, 0, INT32_MAX);
    setDigits(w.m_pdiamondnumlabel, static_cast<int>(price));
    captionUpgrade(100.0f, 0.7f, "text17");
    // Bound again on every tick with the same number the label shows, so the button asks for the
    // price on display.
    bindDecorationFinish(id, static_cast<int>(price));
}

void MaterialPanel::showPicture(Node* picture, MaterialChange change) {
    const MaterialWidgets& w = m_widgets;
    if (w.m_pmaterialnode) {
        // The picture before is removed even when the new one is null, which is how showNotOwned
        // empties the place.
        w.m_pmaterialnode->removeAllChildren();
        if (picture) w.m_pmaterialnode->addChild(picture);
    }
    // The burst restarts only for a new level, and the picture then appears at full size; every
    // other change stops a burst still running.
    if (change == kChangeLevelUp) {
        if (w.m_pupgradeparticle) w.m_pupgradeparticle->resetSystem();
        return;
    }
    if (w.m_pupgradeparticle) w.m_pupgradeparticle->stopSystem();
    // Growing in is kept for a newly shown item; the start of an upgrade swaps the picture without
    // any effect.
    if (change == kChangeShown && w.m_pmaterialnode)
        UiManager::PlayActionCombination(w.m_pmaterialnode, kActionGrow);
}

void MaterialPanel::showAttributeRow(int row, const RowLook* look, int current, bool hasNext, int next) {
    const char* layout = m_widgets.m_strlayout;
    auto* node =
        UiManager::GetWidgetByName<Node>(m_widgets.m_pattripanel, "Attribute" + std::to_string(row), layout);
    if (!node) return;
    // Hiding comes before the early return, so a row left over from another kind disappears.
    node->setVisible(look != nullptr);
    if (!look) return;
    if (auto* label = UiManager::GetWidgetByName<TextBMFont>(node, "Descri_Label", layout))
        UiManager::setBMFontValue(label, look->description);
    setDigits(UiManager::GetWidgetByName<TextAtlas>(node, "Cur_Label", layout), current);
    if (auto* icon = UiManager::GetWidgetByName<ImageView>(node, "Icon_Image", layout))
        icon->loadTexture(look->icon);
    auto* color = UiManager::GetWidgetByName<ImageView>(node, "Color_Image", layout);
    auto* change = UiManager::GetWidgetByName<TextAtlas>(node, "Change_Label", layout);
    auto* flag = UiManager::GetWidgetByName<ImageView>(node, "Flag_Image", layout);
    const int gain = next - current;
    // An unchanged value gets no mark, and neither does the top level, where next comes from the
    // empty entry and would look like a fall.
    const bool marked = hasNext && gain != 0;
    show(color, marked);
    show(change, marked);
    show(flag, marked);
    if (!marked) return;
    // From 12 to 15 reads "+3"; from 12 to 10 reads "-2", its minus sign coming from to_string.
    if (change) change->setString(gain >= 1 ? "+" + std::to_string(gain) : std::to_string(gain));
    // A fall turns the rising arrow upside down.
    if (flag) flag->setFlippedY(gain < 0);
}

void MaterialPanel::showInteriorBlocks(int row, double total, double gain, const char* descriptionKey,
                                       const char* icon) {
    const char* layout = m_widgets.m_strlayout;
    auto* node = UiManager::GetWidgetByName<Node>(m_widgets.m_pattripercentpanel,
                                                  "Attributepercent" + std::to_string(row), layout);
    if (!node) return;
    if (auto* label = UiManager::GetWidgetByName<TextBMFont>(node, "Descri_Label", layout))
        UiManager::setBMFontValue(label, descriptionKey);
    if (auto* image = UiManager::GetWidgetByName<ImageView>(node, "Icon_Image", layout))
        image->loadTexture(icon);
    Node* background = UiManager::GetWidgetByName<Node>(node, "Bg_Image", layout);
    for (int j = 0; j < kBlocks; ++j) {
        auto* block =
            UiManager::GetWidgetByName<ImageView>(background, "Block_Image" + std::to_string(j + 1), layout);
        if (!block) continue;
        // j counts from 0, so a fraction takes a whole block: a total of 2.5 holds blocks 1 to 3,
        // and a gain of 1 reaches 3.5 and adds block 4.
        const bool held = j < total;
        block->setVisible(held || j < total + gain);
        // Held and added blocks differ by picture alone, so it is set on each redraw: a block that
        // was added before the upgrade may be held after it.
        if (block->isVisible()) block->loadTexture(held ? kHeldBlock : kAddedBlock);
    }
}

void MaterialPanel::captionUpgrade(float x, float scale, const char* key) {
    TextBMFont* label = m_widgets.m_pupgradelabel;
    if (!label) return;
    // Height is the same for both captions; the longer-running finish state moves it right and
    // shrinks it, and going back to "text183" has to restore both.
    label->setPosition(Vec2(x, kCaptionY));
    label->setScale(scale);
    UiManager::setBMFontValue(label, key);
}

void MaterialPanel::showNotOwned() {
    // The common part has shown the price of level 0; nothing here may still show, or buy, the item drawn
    // before.
    const MaterialWidgets& w = m_widgets;
    show(w.m_pattripercentpanel, false);
    show(w.m_pattripanel, false);
    show(w.m_pupgradebgimg, false);
    show(w.m_procketimg, false);
    show(w.m_precommendimg, false);
    // Passed as an upgrade start because that change plays nothing: the place is emptied, a
    // running burst stops and nothing grows in.
    showPicture(nullptr, kChangeUpgradeStarted);
    if (w.m_pupgradebtn) {
        // Clearing the listener drops the purchase bound for the item before; disabling the button
        // alone would leave it attached.
        w.m_pupgradebtn->addClickEventListener(nullptr);
        w.m_pupgradebtn->setEnabled(false);
    }
}

void MaterialPanel::showEmptyPanel() {
    const MaterialWidgets& w = m_widgets;
    // The common part has not run on this path, so the name and the cost area are cleared here
    // before the rest.
    if (w.m_pdescrilabel) w.m_pdescrilabel->setString("");
    show(w.m_pexpbgimg, false);
    show(w.m_pconsumepanel, false);
    showNotOwned();
}
