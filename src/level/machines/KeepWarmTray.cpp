/*
 * Runs a holder on which finished foods wait, in three forms chosen by the rules: records over the
 * layout's pictures, pictures placed under anchors, and slots with pictures of their own. initTray
 * comes first, because the other operations index the node lists it fills. A dropped or routed
 * food is shown, then warmed with glow and particles; lifting it parks its hit panel, and
 * afterwards either the remove or empty call, or the landing of a flight back, brings the panel
 * home. The slot forms keep a food's id in node tags, while the record form keeps it in
 * m_vmeatdata, whose positions match those of m_voperateimg and m_voperatepanel.
 */
#include "level/machines/KeepWarmTray.h"

#include <algorithm>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/BaseMachine.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

// One pulse of the glow under a held food: down to this opacity and back, each half in this time.
constexpr uint8_t kGlowLow = 100;
constexpr float kGlowHalf = 0.3f;

// A holder of a single level keeps its save row at level 0 (or not owned).
void keepSingleLevel(int shopId, int equipmentId) {
    GlobalData* store = GlobalData::shareGlobalData();
    VariantMap* row = store->getEquipmentDatabyid(shopId, equipmentId);
    // A missing row is reported where the level is read.
    if (!row) return;
    const int level = ConfigValue::require(*row, "materiallv", "equipmentdata").asInt();
    // A row at -1 or 0 is left unwritten, so the save is flushed just when something changes:
    // level 2 becomes 0 and is written, and the next call returns here.
    if (level == -1 || level == 0) return;
    (*row)["materiallv"] = 0;
    store->FlushEquipmentData(shopId, equipmentId, true);
}

}  // namespace

template <class Base>
KeepWarmTray<Base>::KeepWarmTray(TrayRules rules) : m_rules(std::move(rules)) {}

template <class Base>
KeepWarmTray<Base>::~KeepWarmTray() {
    // A record's picture is in both m_vmeatimg and m_voperateimg, and its panel in both
    // m_vopenpanel and m_voperatepanel; each list holds its own reference, so each has to be
    // released.
    RetainedNodes::releaseAll(m_vhotimg, m_vmeatimg, m_vparticle, m_vlockimg, m_vopenpanel, m_voperateimg,
                              m_voperatepanel, m_vfoodnode, m_vfoodimage, m_vcollision);
}

template <class Base>
bool KeepWarmTray<Base>::initTray(int shopId, int chapterId, int equipmentId) {
    // Has to come before either path below reads the level, so that the slot count is taken from
    // the reset row.
    if (m_rules.singleLevel) keepSingleLevel(shopId, equipmentId);
    if (!slotIndexed()) {
        EquipmentLevel level;
        Node* root = this->setUpStation(shopId, chapterId, equipmentId, m_rules.layout, level);
        m_nslotnum = level.num;
        // A null root also ends here, as findRecordSlots returns false for it.
        if (!findRecordSlots(root)) return false;
        m_vmeatdata.clear();
        return true;
    }

    Node* root = nullptr;
    if (!this->setUpNode(shopId, chapterId, m_rules.layout, root)) return false;
    this->m_nequipmentid = equipmentId;
    // The slot count must be known before the loop below, since findSlot and findOwnSlot compare
    // the slot with m_nslotnum to decide whether it is usable.
    readLevel(shopId, equipmentId);
    if (!m_rules.slotLayout.empty()) {
        const int level = FoodPicture::foodLevel(shopId, m_rules.slotLayoutFood);
        // A food level of -1 or 0 gives layout number 1, and level 2 gives number 3.
        m_slotlayout = StationLayout::numbered(m_rules.slotLayout, std::max(level, 0) + 1);
    }
    // A missing layout (logged) leaves the holder without slots.
    for (int slot = 0; root && slot < m_rules.slots; ++slot) {
        // The loop ends at the first incomplete slot instead of skipping it, because a gap would
        // shift the later entries and the slot would no longer be their index. initTray still
        // succeeds, with fewer slots.
        if (!(m_rules.ownPictures ? findOwnSlot(root, slot) : findSlot(root, slot))) {
            Log::warn("Level", "holder %d: its layout holds %d of its %d slots", equipmentId, slot,
                      m_rules.slots);
            break;
        }
    }
    return true;
}

template <class Base>
void KeepWarmTray<Base>::readLevel(int shopId, int equipmentId) {
    // With a fixed count the method returns before it touches m_nmateriallv, which keeps the value
    // it had.
    if (m_rules.fixedSlots > 0) {
        m_nslotnum = m_rules.fixedSlots;
        return;
    }
    const EquipmentLevel level = EquipmentLevel::read(shopId, equipmentId);
    this->m_nmateriallv = level.level;
    m_nslotnum = level.num;
}

template <class Base>
bool KeepWarmTray<Base>::findRecordSlots(Node* root) {
    if (!root) return false;
    for (int slot = 0; slot < m_rules.slots; ++slot) {
        auto* glow =
            StationLayout::find<ImageView>(root, StationLayout::slotName(m_rules.glow.c_str(), slot));
        auto* picture =
            StationLayout::find<ImageView>(root, StationLayout::slotName(m_rules.picture.c_str(), slot));
        auto* lock =
            StationLayout::find<ImageView>(root, StationLayout::slotName(m_rules.lock.c_str(), slot));
        auto* panel =
            StationLayout::find<Panel>(root, StationLayout::slotName(m_rules.collision.c_str(), slot));
        // The particle is looked up below the slot's own picture, while the other four nodes are
        // looked up from the root.
        auto* particle = StationLayout::find<ParticleSystem>(
            picture, StationLayout::slotName(m_rules.particle.c_str(), slot));
        // The record form needs all five nodes in every slot. Slots appended before a failure stay
        // in the lists until the destructor releases them.
        if (!glow || !picture || !lock || !panel || !particle) return false;
        glow->setVisible(false);
        particle->stopSystem();
        RetainedNodes::append(m_vhotimg, glow);
        RetainedNodes::append(m_vmeatimg, picture);
        RetainedNodes::append(m_vparticle, particle);
        RetainedNodes::append(m_vlockimg, lock);
        // The laid-out positions are saved now, before a drag can park the nodes; removeRecord and
        // flyBackRecord send picture and panel back to them.
        m_vmeatpos.push_back(picture->getPosition());
        m_vcollisionpos.push_back(panel->getPosition());
        picture->setVisible(false);
        lock->setVisible(true);
        // Usable slots are the first ones, so an index into m_vopenpanel is also the slot. With a
        // count of 2 out of 3 slots the list has two panels, and addRecord refuses slot 2 by the
        // list's size.
        if (slot < m_nslotnum) {
            RetainedNodes::append(m_vopenpanel, panel);
            lock->setVisible(false);
        }
    }
    return true;
}

template <class Base>
bool KeepWarmTray<Base>::findSlot(Node* root, int slot) {
    // The flag is shared by the six lookups. Glow, particle, lock and own picture may be null for
    // a holder that names none, hence the tests below; anchor and panel are required in any case.
    bool complete = true;
    auto* glow = StationLayout::findSlotNode<ImageView>(root, m_rules.glow, slot, complete);
    auto* anchor = StationLayout::findSlotNode<Node>(root, m_rules.anchor, slot, complete);
    auto* particle = StationLayout::findSlotNode<ParticleSystem>(root, m_rules.particle, slot, complete);
    auto* lock = StationLayout::findSlotNode<ImageView>(root, m_rules.lock, slot, complete);
    auto* panel = StationLayout::findSlotNode<Panel>(root, m_rules.collision, slot, complete);
    auto* own = StationLayout::findSlotNode<ImageView>(root, m_rules.slotPicture, slot, complete);
    if (!complete || !anchor || !panel) return false;

    // A slot without a row in slotFrames keeps the picture it has in the layout.
    if (own && static_cast<size_t>(slot) < m_rules.slotFrames.size()) {
        const auto& frames = m_rules.slotFrames[static_cast<size_t>(slot)];
        own->loadTexture(slot < m_nslotnum ? frames.first : frames.second);
    }
    // A holder has a glow in each of its slots or in none, because a named node that is absent
    // ends the slots above. That keeps the slot a valid index into the glow, particle and lock
    // lists.
    if (glow) {
        glow->setVisible(false);
        RetainedNodes::append(m_vhotimg, glow);
    }
    if (particle) {
        particle->stopSystem();
        particle->setVisible(false);
        RetainedNodes::append(m_vparticle, particle);
    }
    if (lock) {
        lock->setVisible(true);
        RetainedNodes::append(m_vlockimg, lock);
    }
    // Anchors and panel positions are kept for locked slots too, whereas m_vcollision and
    // m_vfoodimage get entries for usable slots alone. The shared index still holds because the
    // locked slots come last.
    RetainedNodes::append(m_vfoodnode, anchor);
    m_vcollisionpos.push_back(panel->getPosition());
    anchor->setTag(-1);
    // A "num" past the layout's slots opens no more than the layout has.
    if (slot >= m_nslotnum) return true;
    RetainedNodes::append(m_vcollision, static_cast<Node*>(panel));
    panel->setTag(-1);
    // The panel is already in its list here, so when no picture can be placed it is taken out
    // again: m_vcollision and m_vfoodimage must stay equally long, as validSlot checks the latter
    // before both are indexed. The lock is hidden after this point, so a failed slot stays locked.
    if (!placeEmpty(slot)) {
        RetainedNodes::erase(m_vcollision, m_vcollision.size() - 1);
        return false;
    }
    if (lock) lock->setVisible(false);
    return true;
}

template <class Base>
bool KeepWarmTray<Base>::findOwnSlot(Node* root, int slot) {
    bool complete = true;
    // A holder may be any node; a slot's own picture is an image.
    Node* picture = m_rules.holders
                        ? StationLayout::findSlotNode<Node>(root, m_rules.picture, slot, complete)
                        : StationLayout::findSlotNode<ImageView>(root, m_rules.picture, slot, complete);
    auto* glow = StationLayout::findSlotNode<ImageView>(root, m_rules.glow, slot, complete);
    auto* particle = StationLayout::findSlotNode<ParticleSystem>(root, m_rules.particle, slot, complete);
    auto* lock = StationLayout::findSlotNode<ImageView>(root, m_rules.lock, slot, complete);
    auto* panel = StationLayout::findSlotNode<Panel>(root, m_rules.collision, slot, complete);
    if (!complete || !picture || !panel) return false;

    picture->setTag(-1);
    if (!m_rules.holders) picture->setVisible(false);
    // A locked slot is left out of the lists, but the result is true so that the loop goes on and
    // shows the locks of the remaining slots.
    if (m_rules.openSlotsOnly && slot >= m_nslotnum) {
        if (particle) particle->stopSystem();
        if (lock) lock->setVisible(true);
        return true;
    }
    RetainedNodes::append(m_vfoodimage, picture);
    RetainedNodes::append(m_vcollision, static_cast<Node*>(panel));
    m_vcollisionpos.push_back(panel->getPosition());
    if (glow) {
        glow->setVisible(false);
        RetainedNodes::append(m_vhotimg, glow);
    }
    if (particle) {
        particle->stopSystem();
        RetainedNodes::append(m_vparticle, particle);
    }
    if (lock) {
        // Here locked slots are in the lists as well, so being in m_vfoodimage does not make a
        // slot usable; dropFood and freeSlot compare with m_nslotnum for that reason.
        lock->setVisible(slot >= m_nslotnum);
        RetainedNodes::append(m_vlockimg, lock);
    }
    return true;
}

// Gives a slot its free look. findSlot calls it once while building, and emptySlot calls it again
// after each use, so it has to work both with and without an existing picture.
template <class Base>
bool KeepWarmTray<Base>::placeEmpty(int slot) {
    const size_t at = static_cast<size_t>(slot);
    if (m_rules.ownPictures) {
        if (m_rules.holders) m_vfoodimage[at]->removeAllChildren();
        m_vfoodimage[at]->setVisible(false);
        m_vfoodimage[at]->setTag(-1);
        return true;
    }
    if (m_rules.slotLayout.empty()) {
        place(slot, FoodPicture::emptySlot());
        return true;
    }
    // The slot layout is loaded once per slot: while building, the slot equals the list's size and
    // the code below creates the look; later calls find it here and just hide it and reset its
    // tag.
    if (at < m_vfoodimage.size()) {
        m_vfoodimage[at]->setVisible(false);
        m_vfoodimage[at]->setTag(-1);
        return true;
    }
    Node* look = LayoutLoader::createNode(m_slotlayout);
    if (!look) {
        Log::error("Assets", "%s: slot layout not loaded", m_slotlayout.c_str());
        return false;
    }
    // The look's bottom centre is put on the anchor's origin, so it stands on that point whatever
    // its size.
    look->setAnchorPoint(Vec2(0.5f, 0.0f));
    look->setVisible(false);
    look->setTag(-1);
    place(slot, look);
    return true;
}

// Makes the picture the anchor's single child and the slot's entry in m_vfoodimage. The first call
// for a slot appends, which fits the index because findSlot runs in slot order; later calls
// replace the entry and let go of the old picture.
template <class Base>
void KeepWarmTray<Base>::place(int slot, Node* picture) {
    const size_t at = static_cast<size_t>(slot);
    Node* anchor = m_vfoodnode[at];
    anchor->removeAllChildren();
    anchor->addChild(picture);
    if (at < m_vfoodimage.size())
        RetainedNodes::replace(m_vfoodimage, at, picture);
    else
        RetainedNodes::append(m_vfoodimage, picture);
}

template <class Base>
bool KeepWarmTray<Base>::showFood(int slot, int foodId) {
    if (m_rules.holders) return holdFood(slot, foodId);
    if (m_rules.ownPictures) {
        const VariantMap* row = DataManager::shareDataManager()->getFoodData(this->m_nshopid, foodId);
        const VariantMap* entry = nullptr;
        // Checked before the picture is touched, so a refused food leaves the slot hidden and
        // free. A null entry with a true result is no refusal: the food is taken and the picture
        // keeps its present frame.
        if (!row || !pictureEntry(this->m_nshopid, foodId, *row, entry)) return false;
        const char* folder = m_rules.pictureFolder;
        auto* picture = static_cast<ImageView*>(m_vfoodimage[static_cast<size_t>(slot)]);
        picture->setVisible(true);
        picture->setTag(foodId);
        if (entry) {
            // A non-null entry proves that the row has an "img" list, so at() finds it. The size
            // mode is switched on before show loads the frame.
            if (m_rules.unifyEveryPicture ||
                (m_rules.unifyLevelPictures && row->at("img").asList().size() > 1))
                picture->setUnifySizeEnabled(true);
            FoodPicture::show(picture, this->m_nshopid, *entry, folder);
        }
        return true;
    }
    // With a slot layout every food looks the same: the look is revealed and its tag alone tells
    // which food it is.
    if (!m_rules.slotLayout.empty()) {
        Node* look = m_vfoodimage[static_cast<size_t>(slot)];
        look->setVisible(true);
        look->setTag(foodId);
        return true;
    }
    ImageView* picture = DataManager::shareDataManager()->generateimgbyid(this->m_nshopid, foodId);
    if (!picture) {
        Log::warn("Level", "holder %d: food %d of restaurant %d has no picture to show, not taken",
                  this->m_nequipmentid, foodId, this->m_nshopid);
        return false;
    }
    picture->setTag(foodId);
    // If a food is listed twice, its last row decides the position.
    for (const auto& offset : m_rules.foodOffsets)
        if (offset.first == foodId) picture->setPosition(offset.second);
    place(slot, picture);
    return true;
}

template <class Base>
bool KeepWarmTray<Base>::holdFood(int slot, int foodId) {
    // The picture is composed before the holder is changed, so a refusal leaves the holder as it
    // was.
    ImageView* picture = DataManager::shareDataManager()->generateimgbyid(this->m_nshopid, foodId);
    if (!picture) {
        Log::warn("Level", "holder %d: food %d of restaurant %d has no picture to show, not taken",
                  this->m_nequipmentid, foodId, this->m_nshopid);
        return false;
    }
    picture->setTag(foodId);
    Node* holder = m_vfoodimage[static_cast<size_t>(slot)];
    holder->setVisible(true);
    holder->removeAllChildren();
    holder->addChild(picture);
    // The id goes on the holder as well as on the picture, because slotIsFree reads the tag of the
    // node in m_vfoodimage, which is the holder.
    holder->setTag(foodId);
    return true;
}

template <class Base>
const VariantMap* KeepWarmTray<Base>::droppable(int shopId, int foodId) const {
    // A level below 0 means that the holder is not owned, so it takes no drops.
    if (this->m_nmateriallv < 0) return nullptr;
    const VariantMap* row = DataManager::shareDataManager()->getFoodData(shopId, foodId);
    if (!row) return nullptr;
    if (shopId != this->m_nshopid) return nullptr;
    if (!row->contains("did")) return nullptr;
    if (!accepts(foodId)) return nullptr;
    return row;
}

template <class Base>
bool KeepWarmTray<Base>::addRecord(int shopId, int foodId, int slot) {
    const VariantMap* row = droppable(shopId, foodId);
    if (!row) return false;
    if (slot < 0 || slot >= static_cast<int>(m_vopenpanel.size())) {
        Log::warn("Level", "tray %d: no open slot %d (%zu open)", this->m_nequipmentid, slot,
                  m_vopenpanel.size());
        return false;
    }
    ImageView* picture = m_vmeatimg[slot];
    // A visible picture marks an occupied slot. liftRecord does not hide it, so a slot whose food
    // is being dragged refuses a second food.
    if (picture->isVisible()) return false;

    picture->setVisible(true);
    picture->setTag(foodId);
    showPicture(shopId, foodId, *row, picture);
    startGlow(slot);
    m_vparticle[slot]->resetSystem();
    // The three lists grow together, one entry per record in filling order. Foods laid on slot 2
    // and then on slot 0 become records 0 and 1, whose "index" values are 2 and 0.
    RetainedNodes::append(m_voperateimg, picture);
    RetainedNodes::append(m_voperatepanel, m_vopenpanel[slot]);
    m_vmeatdata.emplace_back(VariantMap{{"index", slot}, {"meatid", foodId}});
    completeAddStep();
    return true;
}

template <class Base>
bool KeepWarmTray<Base>::accepts(int foodId) const {
    const VariantMap* equipment =
        DataManager::shareDataManager()->getEquipmentData(this->m_nshopid, this->m_nequipmentid);
    // Without an equipment row there is no list to check against, and the food is accepted.
    if (!equipment) return true;
    // Without a list every food with a station is welcome; an empty list takes nothing.
    auto cids = equipment->find("cids");
    if (cids == equipment->end()) return true;
    for (const Variant& id : cids->second.asList()) {
        if (id.asInt() == foodId) return true;
    }
    return false;
}

// Chooses the frame and tells two outcomes apart: true with a null entry keeps the picture as it
// is, while false means that the chosen frame cannot be shown and the food must be refused.
template <class Base>
bool KeepWarmTray<Base>::pictureEntry(int shopId, int foodId, const VariantMap& row,
                                      const VariantMap*& entry) const {
    entry = nullptr;
    auto entries = row.find("img");
    if (entries == row.end()) return true;
    const VariantList& list = entries->second.asList();
    // A single picture serves every ingredient level; an empty list, or a level outside the list (also one
    // below 0), keeps the slot's picture.
    if (list.size() == 1)
        entry = &list.front().asMap();
    else if (!list.empty())
        entry = FoodPicture::entryAt(list, FoodPicture::ingredientLevel(shopId, foodId));
    if (!entry || FoodPicture::canShow(shopId, *entry, m_rules.pictureFolder)) return true;
    Log::warn("Level", "holder %d: food %d of restaurant %d has no picture to show, not taken",
              this->m_nequipmentid, foodId, shopId);
    return false;
}

// The record form's counterpart of pictureEntry. It does not test whether the frame can be shown,
// because addRecord has already accepted the food by the time it is called.
template <class Base>
void KeepWarmTray<Base>::showPicture(int shopId, int foodId, const VariantMap& row, ImageView* picture) {
    auto entries = row.find("img");
    if (entries == row.end()) return;
    const VariantList& list = entries->second.asList();
    // A single picture serves every ingredient level; an empty list keeps the slot's picture.
    const VariantMap* entry = nullptr;
    if (list.size() == 1)
        entry = &list.front().asMap();
    else if (!list.empty())
        entry = FoodPicture::entryAt(list, FoodPicture::ingredientLevel(shopId, foodId));
    if (entry) FoodPicture::show(picture, shopId, *entry);
}

template <class Base>
void KeepWarmTray<Base>::completeAddStep() {
    if (const GuideStep* step = StationGuide::current(m_rules.addSteps)) StationGuide::post(step->posts);
}

template <class Base>
void KeepWarmTray<Base>::completeAddStepOn(int slot, int foodId) {
    const GuideGateRow* row = m_rules.addStepsOn.current();
    if (row && row->item == slot && row->food == foodId && row->posts) StationGuide::post(row->posts);
}

// Starts the pulse from a clean state: without stopping the old actions, a second call would leave
// two endless fades working on the same opacity. A full pulse takes 0.6 seconds, 0.3 down to 100
// and 0.3 back to 255.
template <class Base>
void KeepWarmTray<Base>::startGlow(int slot) {
    ImageView* glow = RetainedNodes::entryOf(m_vhotimg, slot);
    if (!glow) return;
    glow->stopAllActions();
    glow->setVisible(true);
    glow->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(kGlowHalf, kGlowLow), FadeTo::create(kGlowHalf, 255))));
}

template <class Base>
void KeepWarmTray<Base>::stopGlow(int slot) {
    ImageView* glow = RetainedNodes::entryOf(m_vhotimg, slot);
    if (!glow) return;
    glow->setVisible(false);
    glow->stopAllActions();
}

// The item is a record's position, not a slot, so the slot is read from the record first. The
// record itself stays, since the drag may still end in a flight back.
template <class Base>
void KeepWarmTray<Base>::liftRecord(int item) {
    if (!validItem(item, "touchMaterial")) return;
    const int slot = m_vmeatdata[static_cast<size_t>(item)].asMap().at("index").asInt();
    MachineParking::park(m_vmeatimg[slot]);
    MachineParking::park(m_vopenpanel[slot]);
    stopGlow(slot);
    m_vparticle[slot]->stopSystem();
}

template <class Base>
void KeepWarmTray<Base>::removeRecord(int item) {
    if (!validItem(item, "removeSlicedMeat")) return;
    // The slot has to be read before the record is erased below, as it is stored nowhere else.
    const int slot = m_vmeatdata[static_cast<size_t>(item)].asMap().at("index").asInt();
    MachineParking::goHome(m_vmeatimg[slot], m_vmeatpos[slot]);
    m_vmeatimg[slot]->setVisible(false);
    MachineParking::goHome(m_vopenpanel[slot], m_vcollisionpos[slot]);
    stopGlow(slot);
    m_vparticle[slot]->stopSystem();
    const size_t at = static_cast<size_t>(item);
    // The same position is erased from all three lists. Later records move down by one, so after
    // record 0 is removed the former record 1 is item 0, and item indexes kept from before are out
    // of date.
    RetainedNodes::erase(m_voperateimg, at);
    m_vmeatdata.erase(m_vmeatdata.begin() + item);
    RetainedNodes::erase(m_voperatepanel, at);
}

template <class Base>
void KeepWarmTray<Base>::flyBackRecord(ImageView* dragged, int item) {
    if (!validItem(item, "fallingToFrypan")) {
        // Nothing to fly back to; the picture must not stay on screen.
        dragged->removeFromParent();
        return;
    }
    const int slot = m_vmeatdata[static_cast<size_t>(item)].asMap().at("index").asInt();
    ImageView* picture = m_vmeatimg[slot];
    // The callback captures the slot and not the item: if another record is removed during the
    // flight, the item's position may change, while the slot stays the same. The slot's own
    // picture comes home on landing, and the glow and particle start again.
    FlyBack::start(dragged, picture->getParent(), m_vmeatpos[slot], picture, this, [this, slot] {
        MachineParking::goHome(m_vmeatimg[slot], m_vmeatpos[slot]);
        MachineParking::goHome(m_vopenpanel[slot], m_vcollisionpos[slot]);
        startGlow(slot);
        m_vparticle[slot]->resetSystem();
    });
}

template <class Base>
bool KeepWarmTray<Base>::dropFood(int shopId, int foodId, int slot) {
    // Own slots list the locked slots too.
    if (m_rules.ownPictures && slot >= m_nslotnum) return false;
    if (!droppable(shopId, foodId)) return false;
    if (slot < 0 || static_cast<size_t>(slot) >= m_vfoodimage.size()) {
        Log::warn("Level", "holder %d: no usable slot %d (%zu usable)", this->m_nequipmentid, slot,
                  m_vfoodimage.size());
        return false;
    }
    // The gate is asked last because passing it posts the tutorial's key; a drop on an occupied
    // slot must not move the tutorial on.
    if (!slotIsFree(slot) || !m_rules.addGate.pass(slot, foodId)) return false;
    return lay(slot, foodId);
}

template <class Base>
void KeepWarmTray<Base>::routeFood(int shopId, int foodId) {
    if (shopId != this->m_nshopid) {
        CommonMethod::ShowDebugWavePrompt(m_rules.routedShopError);
        return;
    }
    const int slot = freeSlot();
    // Every slot holds a food: this one is lost.
    if (slot < 0) return;
    // The result is not used: a routed food whose picture cannot be shown is dropped, just like
    // one that finds no free slot.
    lay(slot, foodId);
}

template <class Base>
bool KeepWarmTray<Base>::lay(int slot, int foodId) {
    // Comes first because it is the one step that can refuse. The panel's tag, the sound, the
    // warming and the tutorial steps follow once the food is really shown.
    if (!showFood(slot, foodId)) return false;
    m_vcollision[static_cast<size_t>(slot)]->setTag(foodId);
    if (!m_rules.addSound.empty()) MachineSounds::playOnce(m_rules.addSound);
    warm(slot);
    completeAddStep();
    completeAddStepOn(slot, foodId);
    return true;
}

template <class Base>
int KeepWarmTray<Base>::freeSlot() const {
    if (!m_rules.ownPictures) return this->firstFree(m_vfoodimage);
    // Bounded twice: by the usable count, as locked slots may be listed, and by the list, as the
    // layout may hold fewer slots. A count of 2 with 3 pictures tests slots 0 and 1; a count of 5
    // with 3 pictures tests three.
    for (int slot = 0; slot < m_nslotnum && static_cast<size_t>(slot) < m_vfoodimage.size(); ++slot)
        if (slotIsFree(slot)) return slot;
    return -1;
}

template <class Base>
bool KeepWarmTray<Base>::slotIsFree(int slot) const {
    if (!validSlot(slot, "a free test")) return false;
    const Node* picture = m_vfoodimage[static_cast<size_t>(slot)];
    // The two tests differ during a drag: liftSlot hides the picture but keeps its tag, so an own
    // slot counts as free by visibility and as taken by tag.
    return m_rules.ownPictures && !m_rules.freeByTag ? !picture->isVisible() : picture->getTag() == -1;
}

template <class Base>
void KeepWarmTray<Base>::warm(int slot) {
    startGlow(slot);
    if (ParticleSystem* particle = RetainedNodes::entryOf(m_vparticle, slot)) {
        particle->setVisible(true);
        particle->resetSystem();
    }
}

template <class Base>
void KeepWarmTray<Base>::cool(int slot) {
    stopGlow(slot);
    if (ParticleSystem* particle = RetainedNodes::entryOf(m_vparticle, slot)) {
        // The particle is hidden here unless the rules keep it shown, which is why warm makes it
        // visible again before restarting it.
        if (!m_rules.particleStaysShown) particle->setVisible(false);
        particle->stopSystem();
    }
}

// Tags are left alone on purpose: they still name the food, so a flight back needs no id to
// restore the slot.
template <class Base>
void KeepWarmTray<Base>::liftSlot(int slot) {
    if (!validSlot(slot, "a pick")) return;
    const size_t at = static_cast<size_t>(slot);
    m_vfoodimage[at]->setVisible(false);
    MachineParking::park(m_vcollision[at]);
    cool(slot);
    if (!m_rules.pickSound.empty()) MachineSounds::playOnce(m_rules.pickSound);
}

template <class Base>
void KeepWarmTray<Base>::emptySlot(int slot) {
    if (!validSlot(slot, "a use")) return;
    const size_t at = static_cast<size_t>(slot);
    // The picture already exists at this point, so with a slot layout nothing is loaded and the
    // call cannot fail.
    placeEmpty(slot);
    m_vcollision[at]->setTag(-1);
    // The panel was parked by liftSlot; unless it is brought home, the freed slot has no hit area
    // where the player sees it.
    MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]);
    cool(slot);
}

template <class Base>
void KeepWarmTray<Base>::flyBackSlot(ImageView* dragged, int slot) {
    if (!validSlot(slot, "a give-back")) {
        // Nothing to fly back to; the picture must not stay on screen.
        dragged->removeFromParent();
        return;
    }
    Node* picture = m_vfoodimage[static_cast<size_t>(slot)];
    const Node* widthOf = picture;
    if (!m_rules.slotLayoutWidth.empty()) {
        // Without that child the flight ends at the slot picture's own width.
        if (Node* child = StationLayout::find<Node>(picture, m_rules.slotLayoutWidth)) widthOf = child;
    }
    // The slot is restored on landing, not at the start, so the flying picture and the slot's own
    // are not both seen. Picture and panel kept their tags through the drag, which leaves
    // visibility, position and warmth to set.
    FlyBack::start(dragged, picture->getParent(), picture->getPosition(), widthOf, this, [this, slot] {
        const size_t at = static_cast<size_t>(slot);
        m_vfoodimage[at]->setVisible(true);
        MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]);
        warm(slot);
        if (!m_rules.landSound.empty()) MachineSounds::playOnce(m_rules.landSound);
    });
}

// The member templates are defined in this source file, so a holder over another base needs its
// own instantiation line here in order to link.
template class KeepWarmTray<engine::Node>;
template class KeepWarmTray<BaseMachine>;
