/*
 * Runs one half of the fryer, from a raw food entering a basket to a finished portion leaving the
 * tray. readLevel() comes first, then findNodes(), and both before any food arrives. addRaw()
 * fills a basket and writes its record; tick() counts the records down and either changes the
 * stage in place or empties the basket and posts the food's jump. Portions reach the tray through
 * addFinished(), which tick() does not call itself. A basket or tray place counts as taken while
 * its picture is visible, so those visibility flags are state and not just display.
 */
#include "restaurants/hamburger/FryerSide.h"

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationFood.h"
#include "level/machines/StationLayout.h"
#include "level/machines/WholeSecondTick.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// A food that is done but stays in its basket for a next stage of this side.
const char* const kRipeSound = "voice/foodripe1";

}  // namespace

// The picture of a waiting portion is in both m_vfinish and m_vtrayimg, and its panel in two lists
// as well, so each list is released for itself.
FryerSide::~FryerSide() {
    RetainedNodes::releaseAll(m_vtrayimg, m_vtraypanel, m_veffect, m_vimg, m_vcover, m_vfinish,
                              m_vfinishpanel, m_vparticle);
}

void FryerSide::readLevel(int shopId, int equipmentId) {
    m_nshopid = shopId;
    m_nequipid = equipmentId;
    const EquipmentLevel level = EquipmentLevel::read(shopId, equipmentId);
    m_nlv = level.level;
    m_ntime = level.owned() ? level.seconds() : -1;
    m_nnum = level.num;
}

bool FryerSide::findNodes(Node* root) {
    Node* panel = StationLayout::find<Node>(root, m_rules.panel);
    Node* covers = panel ? StationLayout::find<Node>(panel, m_rules.coverHolder) : nullptr;
    if (!covers) return false;
    for (int place = 0; place < kBaskets; ++place) {
        Node* holder = StationLayout::find<Node>(panel, StationLayout::slotName(m_rules.basketHolder, place));
        if (!holder) return false;
        auto* effect = StationLayout::find<Node>(holder, StationLayout::slotName(m_rules.effect, place));
        auto* food = StationLayout::find<ImageView>(holder, StationLayout::slotName(m_rules.food, place));
        auto* particle =
            StationLayout::find<ParticleSystem>(holder, StationLayout::slotName(m_rules.particle, place));
        auto* cover = StationLayout::find<ImageView>(covers, StationLayout::slotName(m_rules.cover, place));
        auto* tray = StationLayout::find<ImageView>(panel, StationLayout::slotName(m_rules.tray, place));
        auto* trayPanel =
            StationLayout::find<Panel>(panel, StationLayout::slotName(m_rules.trayPanel, place));
        // A node missing for the second basket leaves the first one's nodes in the lists; the
        // destructor releases them.
        if (!effect || !food || !particle || !cover || !tray || !trayPanel) return false;
        particle->stopSystem();
        RetainedNodes::append(m_veffect, effect);
        RetainedNodes::append(m_vimg, food);
        RetainedNodes::append(m_vparticle, particle);
        RetainedNodes::append(m_vcover, cover);
        RetainedNodes::append(m_vfinish, tray);
        RetainedNodes::append(m_vfinishpanel, trayPanel);
        // The home positions are taken now, before touch() can park a picture or panel; remove()
        // and fallBack() bring them back to these.
        m_vfinishpos.push_back(tray->getPosition());
        m_vfinishpanelpos.push_back(trayPanel->getPosition());
        effect->setVisible(false);
        food->setVisible(false);
        tray->setVisible(false);
        // With one usable basket, place 0 is open and place 1 covered. When the number is -1 both
        // are covered, and freeBasket() finds none.
        cover->setVisible(place >= m_nnum);
    }
    return true;
}

int FryerSide::freeBasket() const {
    for (int basket = 0; basket < static_cast<int>(m_vimg.size()); ++basket) {
        if (!m_vcover[basket]->isVisible() && !m_vimg[basket]->isVisible()) return basket;
    }
    return -1;
}

int FryerSide::freeTrayPlace() const {
    for (int place = 0; place < static_cast<int>(m_vfinish.size()); ++place) {
        if (!m_vfinish[place]->isVisible()) return place;
    }
    return -1;
}

// The row must have "wt": addRaw() checks for it beforehand, and changeStage() counts on the next
// stage having it.
int FryerSide::waitOf(const VariantMap& row) const {
    return WholeSecondTick::stageWait(ConfigValue::require(row, "wt", "food").asInt(), m_ntime);
}

// The level that picks the entry is that of the food's ingredient, not the fryer's own m_nlv.
void FryerSide::showFoodPicture(ImageView* picture, int shopId, int foodId, const VariantMap& row,
                                const char* folder) {
    auto entries = row.find("img");
    if (entries == row.end()) return;
    const int level = FoodPicture::ingredientLevel(shopId, foodId);
    // Outside the list the picture keeps what it shows.
    if (const VariantMap* entry = FoodPicture::entryAt(entries->second.asList(), level))
        FoodPicture::show(picture, shopId, *entry, folder);
}

// Each call creates a new timeline, so it is meant for an effect that is off; tick() stops the old
// actions when it hides the node. The node is shown even if no timeline could be made, which keeps
// tick() from trying again every second.
void FryerSide::runEffect(int basket) {
    Node* effect = m_veffect[basket];
    effect->setVisible(true);
    if (ActionTimeline* timeline = LayoutLoader::createTimeline(m_rules.effectTimeline)) {
        effect->runAction(timeline);
        timeline->play(m_rules.effectAnimation, true);
    }
}

// A food that is refused changes nothing here. The basket is looked for before "wt" is checked, so
// even a food that needs no frying is dropped while no basket is free.
void FryerSide::addRaw(int shopId, int foodId) {
    if (m_nlv < 0) return;
    const VariantMap* row = StationFood::accept(shopId, foodId, m_nshopid, m_nequipid);
    if (!row) return;
    const int basket = freeBasket();
    if (basket < 0) return;
    if (!row->contains("wt")) {
        // Nothing to fry: the food goes straight on and the basket stays free.
        StationFood::postFoodJump(foodId);
        return;
    }
    // While the side's guide event is current the food takes one second, whatever its row and the
    // equipment level say.
    const int wait = GlobalData::shareGlobalData()->isGuideEvent(m_rules.oneSecondKey) ? 1 : waitOf(*row);

    ImageView* picture = m_vimg[basket];
    showFoodPicture(picture, m_nshopid, foodId, *row, "Gameshop");
    picture->setVisible(true);
    runEffect(basket);
    m_vparticle[basket]->resetSystem();
    const int audioId = MachineSounds::startLoop(m_rules.fryingSound);
    // "index" ties the record to its basket, since the position in the list does not: if basket 0
    // empties and is filled again while basket 1 still fries, the list holds basket 1 first and
    // then basket 0.
    m_vdata.emplace_back(
        VariantMap{{"index", basket}, {m_rules.foodKey, foodId}, {"waittime", wait}, {"audioid", audioId}});
}

void FryerSide::tick(int seconds) {
    for (size_t i = 0; i < m_vdata.size(); ++i) {
        VariantMap& record = m_vdata[i].asMap();
        const int wait = WholeSecondTick::countDown(record.at("waittime").asInt(), seconds);
        record["waittime"] = wait;
        const int basket = record.at("index").asInt();
        Node* effect = m_veffect[basket];
        ParticleSystem* particle = m_vparticle[basket];
        if (wait > 0) {
            // Started again only when off, so a running effect never restarts per tick.
            if (!effect->isVisible()) runEffect(basket);
            if (!particle->isActive()) particle->resetSystem();
            continue;
        }
        // A last stage comes through here on every tick, so both stops are guarded and act only
        // once.
        if (effect->isVisible()) {
            effect->setVisible(false);
            effect->stopAllActions();
        }
        if (particle->isActive()) particle->stopSystem();

        const int foodId = record.at(m_rules.foodKey).asInt();
        const VariantMap& food = StationFood::require(m_nshopid, foodId);
        auto next = food.find("upid");
        // A last stage stays in its basket.
        if (next == food.end()) continue;
        const int nextId = next->second.asInt();
        const int nextStation =
            ConfigValue::require(StationFood::require(m_nshopid, nextId), "did", "food").asInt();
        const int audioId = record.at("audioid").asInt();
        // The "did" values decide where the next stage happens. If both are 2006 the food stays in
        // its basket and fries on; if the next one is 2008 it has to leave the basket.
        if (nextStation == ConfigValue::require(food, "did", "food").asInt()) {
            MachineSounds::playOnce(kRipeSound);
            MachineSounds::stop(audioId);
            changeStage(static_cast<int>(i), nextId);
            continue;
        }
        // Hiding the picture is what frees the basket, so a listener of the jump below can already
        // fill it again through addRaw().
        m_vimg[basket]->setVisible(false);
        MachineSounds::stop(audioId);
        // The erase ends the life of the reference held in record, which is why the food, basket
        // and sound ids were copied out before it. With two records at 1 second each, a tick of 1
        // sends the first on and leaves the second at 1, to finish on the following tick.
        m_vdata.erase(m_vdata.begin() + static_cast<std::ptrdiff_t>(i));
        // Posted once the side is consistent again: the listener may send foods to stations right away.
        StationFood::postFoodJump(foodId);
        // The records after it count down on the next tick.
        return;
    }
}

// Leaves the effect and particles alone: tick() has switched them off and starts them again on its
// next pass if the new wait is still above zero. The next food's row is read before the picture or
// the record is changed.
void FryerSide::changeStage(int record, int nextFoodId) {
    if (record < 0 || static_cast<size_t>(record) >= m_vdata.size()) {
        Log::warn("Level", "fryer %d: stage change of basket record %d, which it does not hold (%zu records)",
                  m_nequipid, record, m_vdata.size());
        return;
    }
    VariantMap& data = m_vdata[static_cast<size_t>(record)].asMap();
    const VariantMap& next = StationFood::require(m_nshopid, nextFoodId);
    ConfigValue::require(next, "did", "food");
    const int wait = waitOf(next);
    showFoodPicture(m_vimg[data.at("index").asInt()], m_nshopid, nextFoodId, next, "Gameshop");
    data[m_rules.foodKey] = nextFoodId;
    data["waittime"] = wait;
}

// Does nothing when both tray places are taken. A food without a row or picture entry still takes
// a place, with the picture the tray had before.
void FryerSide::addFinished(int shopId, int foodId) {
    const int place = freeTrayPlace();
    if (place < 0) return;
    ImageView* tray = m_vfinish[place];
    if (const VariantMap* row = DataManager::shareDataManager()->getFoodData(shopId, foodId)) {
        auto entries = row->find("img");
        const VariantMap* entry = entries == row->end()
                                      ? nullptr
                                      : FoodPicture::entryAt(entries->second.asList(),
                                                             FoodPicture::ingredientLevel(shopId, foodId));
        if (entry) {
            tray->setUnifySizeEnabled(true);
            FoodPicture::show(tray, shopId, *entry, "Material");
            // The portion pictures are drawn at twice the size a tray shows them.
            tray->setContentSize(tray->getContentSize() * 0.5f);
        }
    }
    tray->setVisible(true);
    tray->setTag(foodId);
    // These two lists and m_vtraydata grow together, so one item index fits all three. Item and
    // place can differ: with both places filled, removing item 0 makes the portion at place 1 item
    // 0, and the next portion goes to place 0 as item 1.
    RetainedNodes::append(m_vtrayimg, tray);
    RetainedNodes::append(m_vtraypanel, m_vfinishpanel[place]);
    m_vtraydata.emplace_back(VariantMap{{"index", place}});
    // The guide step is posted last, when the portion is already complete in all the lists.
    if (GlobalData::shareGlobalData()->isGuideEvent(m_rules.arrivalStep.at))
        StationGuide::post(m_rules.arrivalStep.posts);
}

// Guards the three calls that take an item index. Negative indexes and those past the end are
// logged and refused, so an empty tray refuses every item.
bool FryerSide::holdsTrayItem(int item, const char* operation) const {
    if (item >= 0 && static_cast<size_t>(item) < m_vtraydata.size()) return true;
    Log::warn("Level", "tray of fryer %d: %s of item %d, which it does not hold (%zu portions)", m_nequipid,
              operation, item, m_vtraydata.size());
    return false;
}

// Only parks the picture and its panel. The record stays, so the drag must end in remove(), when
// the portion is used, or in fallBack(), when it returns.
void FryerSide::touch(int item) {
    if (!holdsTrayItem(item, "touchMaterial")) return;
    MachineParking::park(m_vtrayimg[static_cast<size_t>(item)]);
    MachineParking::park(m_vtraypanel[static_cast<size_t>(item)]);
}

void FryerSide::remove(int item) {
    if (!holdsTrayItem(item, "removeFinish")) return;
    const size_t at = static_cast<size_t>(item);
    // The place is read before the erases, as the item index means another portion afterwards.
    // Picture and panel go home first so that the next portion put here appears in the right spot.
    const int place = m_vtraydata[at].asMap().at("index").asInt();
    MachineParking::goHome(m_vfinish[place], m_vfinishpos[place]);
    m_vfinish[place]->setVisible(false);
    MachineParking::goHome(m_vfinishpanel[place], m_vfinishpanelpos[place]);
    RetainedNodes::erase(m_vtrayimg, at);
    RetainedNodes::erase(m_vtraypanel, at);
    m_vtraydata.erase(m_vtraydata.begin() + static_cast<std::ptrdiff_t>(at));
}

void FryerSide::fallBack(ImageView* dragged, int item, Ref* owner) {
    if (!holdsTrayItem(item, "fallingToHolder")) {
        // Nothing to fly back to; the picture must not stay on screen.
        dragged->removeFromParent();
        return;
    }
    const int place = m_vtraydata[static_cast<size_t>(item)].asMap().at("index").asInt();
    ImageView* tray = m_vfinish[place];
    // The target is the saved home position, because the tray picture itself may be parked. The
    // callback captures the place and not the item, whose index can shift when another portion is
    // removed. It also uses this side through a plain pointer; the side is no Ref, so the fryer
    // node that contains it is passed as owner.
    FlyBack::start(dragged, tray->getParent(), m_vfinishpos[place], tray, owner, [this, place] {
        MachineParking::goHome(m_vfinish[place], m_vfinishpos[place]);
        MachineParking::goHome(m_vfinishpanel[place], m_vfinishpanelpos[place]);
    });
}

// Goes by the basket records, which carry the id of each frying loop; tray portions have no sound.
void FryerSide::pauseSounds() const {
    MachineSounds::pauseEach(m_vdata);
}

void FryerSide::resumeSounds() const {
    MachineSounds::resumeEach(m_vdata);
}
