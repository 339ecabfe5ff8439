/*
 * Carries out what the material panel's upgrade button buys: a level paid for outright, or a
 * decoration upgrade that is started for a price and later finished for diamonds. The bind methods
 * tie the button to one item and its price; a tap then runs the matching method, which checks the
 * saved row, opens a write group, pays, changes the row, saves it and refreshes the panel. Payment
 * comes before any change to the row, so a refused payment leaves the item as it was.
 */
#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DateUtils.h"
#include "engine/ui/Button.h"
#include "screens/MaterialKind.h"
#include "screens/MaterialPanel.h"
#include "screens/MaterialPanelOwner.h"
#include "state/AchieveType.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"

using namespace engine;

namespace {

void play(const char* sound) {
    AudioManager::shareManager()->PlayVoiceEffect(sound, false);
}

// Relies on a kind with theme 3 being present. The result refers to the shared entry itself, whose
// address FlushMaterialData compares.
const MaterialKind& decorations() {
    return *MaterialKind::ofTheme(3);
}

}  // namespace

// Prices are held as positive amounts and negated here, while experience is added: {0, 5, 0} takes
// 5 diamonds and no gold and gives no experience. After false the caller must leave the item
// unchanged; the owner has been told by then.
bool MaterialPanel::pay(const Price& price) {
    if (GlobalData::shareGlobalData()->updateUserData(-price.gold, -price.diamonds, price.experience))
        return true;
    // The save store has asked for the short-of-money prompt already.
    m_owner.materialPaymentRefused();
    play("voice/Tap_Button_Warning");
    return false;
}

void MaterialPanel::bindLevelUpgrade(const MaterialKind& kind, int id, const Price& price) {
    Button* button = m_widgets.m_pupgradebtn;
    if (!button) return;
    button->setEnabled(true);
    // Captured as a pointer, since capturing kind itself would copy the object; the kind must
    // therefore outlive the listener. id and price are copied, so a tap charges the price that was
    // bound here.
    const MaterialKind* bound = &kind;
    button->addClickEventListener([this, bound, id, price](Ref*) { upgradeLevel(*bound, id, price); });
}

void MaterialPanel::bindDecorationStart(int id, const Price& price) {
    Button* button = m_widgets.m_pupgradebtn;
    if (!button) return;
    button->setEnabled(true);
    button->addClickEventListener([this, id, price](Ref*) { startDecorationUpgrade(id, price); });
}

void MaterialPanel::bindDecorationFinish(int id, int diamonds) {
    Button* button = m_widgets.m_pupgradebtn;
    if (!button) return;
    button->setEnabled(true);
    button->addClickEventListener([this, id, diamonds](Ref*) { finishDecorationUpgrade(id, diamonds); });
}

void MaterialPanel::upgradeLevel(const MaterialKind& kind, int id, const Price& price) {
    const int shop = m_owner.materialShopId();
    if (kind.theme == 2) m_owner.materialMachineUpgrading();
    // The price and the level it buys land in one transaction: a killed process keeps both or neither.
    SaveWriteGroup group;
    // The row is looked for first, so that no money is taken for an item without one.
    if (!kind.saved(shop, id) || !pay(price)) return;
    play("voice/Ingredients_Lv_Up");
    // Looked up again: the payment may have levelled the player up and saved other rows.
    VariantMap& saved = *kind.saved(shop, id);
    saved["materiallv"] = ConfigValue::require(saved, "materiallv", kind.saveTable).asInt() + 1;
    FlushMaterialData(kind.word, shop, id, true);
    refreshAfterLevelUp(kind);
}

void MaterialPanel::startDecorationUpgrade(int id, const Price& price) {
    const MaterialKind& kind = decorations();
    const int shop = m_owner.materialShopId();
    GlobalData* store = GlobalData::shareGlobalData();
    if (!kind.saved(shop, id)) return;
    if (store->isGuideEvent(m_rules.decorationGuideAt)) m_owner.materialGuideKey(m_rules.decorationGuideNext);
    // Opened before the payment, so that the price, the running mark and the start time are
    // written together.
    SaveWriteGroup group;
    if (!pay(price)) return;
    play("voice/Decoration_Lv_Up");
    VariantMap& saved = *kind.saved(shop, id);
    // 1 marks the upgrade as running; materiallv keeps its old value until the finish raises it.
    saved["interiorrebate"] = 1;
    GlobalData::setStoredMoment(saved, "interiortime", DateUtils::getCurrentTime());
    FlushMaterialData(kind.word, shop, id, true);
    store->insertInteriorUpGradeData(shop, id);
    updateMaterialBtnStatus();
    m_owner.materialTabsChanged();
    updateMaterialAttriStatus(kChangeUpgradeStarted);
}

void MaterialPanel::finishDecorationUpgrade(int id, int diamonds) {
    const MaterialKind& kind = decorations();
    const int shop = m_owner.materialShopId();
    const VariantMap* running = kind.saved(shop, id);
    // Finished in between (the button is drawn again when it is): never a second level.
    if (!running || ConfigValue::require(*running, "interiorrebate", kind.saveTable).asInt() == 0) return;
    SaveWriteGroup group;
    if (!pay({0, diamonds, 0})) return;
    play("voice/Tap_Button");
    VariantMap& saved = *kind.saved(shop, id);
    // Level 2 with interiorrebate 1 becomes level 3 with interiorrebate 0. A second tap then stops
    // at the check above, before it could pay again.
    saved["materiallv"] = ConfigValue::require(saved, "materiallv", kind.saveTable).asInt() + 1;
    saved["interiorrebate"] = 0;
    // Counted when it started.
    FlushMaterialData(kind.word, shop, id, false);
    refreshAfterLevelUp(kind);
}

void MaterialPanel::refreshAfterLevelUp(const MaterialKind& kind) {
    // Worked out from the levels just changed and stored before the redraws below, so that they
    // find the new recommendation in the tab.
    m_owner.materialTab(kind.theme).recommendation = generateRecommendUpGrade(kind.theme);
    m_owner.materialTabsChanged();
    updateMaterialBtnStatus();
    updateMaterialAttriStatus(kChangeLevelUp);
}

// Saves the player's data and then the one item's row. A kind word that matches no MaterialKind is
// still saved but not counted as an upgrade.
void MaterialPanel::FlushMaterialData(const std::string& kind, int shopId, int itemId,
                                      bool countUpgrade) const {
    GlobalData* store = GlobalData::shareGlobalData();
    store->FlushUserData(true);
    store->FlushMaterialDatabyNameAndId(kind, shopId, itemId);
    const MaterialKind* counted = MaterialKind::ofWord(kind);
    if (!countUpgrade || !counted) return;
    store->addupStatisticsbytype(kAchieveUpgradesBought, counted->statisticSubtype, 0, 1, -1);
    // Compares addresses, not contents: ofWord and ofTheme must hand out the same object for
    // decorations to get past this line.
    if (counted != &decorations()) return;
    const VariantMap* statistic =
        store->getAchieveValuebyIdandType(kAchieveUpgradesBought, decorations().statisticSubtype);
    if (!statistic) return;
    const int upgrades = ConfigValue::require(*statistic, "value", "achievevalue").asInt();
    // The match is exact, so a milestone with count 10 reports when the statistic reads 10, and
    // not at 9 or 11.
    for (const MaterialMilestone& milestone : m_rules.decorationMilestones)
        if (upgrades == milestone.count) milestone.report(milestone.event);
}
