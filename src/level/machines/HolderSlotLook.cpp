/*
 * Drives what one oven slot shows: a frame, a holder for the food's picture, a door and a blinking
 * mark. Nodes are collected slot by slot in parallel lists, and the slot number indexes them in
 * each later call. The food itself is a child of the holder, so hiding the holder parks it and
 * clearing the children discards it.
 */
#include "level/machines/HolderSlotLook.h"

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/SlotBlink.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

enum Status { kCooking = 0, kCooked = 1, kBurnt = 2 };

}  // namespace

// m_names is declared before m_doors and so copies names first; only then are the door names moved
// out. build still reads the panel name from that copy.
HolderSlotLook::HolderSlotLook(HolderSlotNames names) : m_names(names), m_doors(std::move(names.doors)) {}

// A moved-from look has empty lists, so only the look that took them over releases the nodes.
HolderSlotLook::~HolderSlotLook() {
    RetainedNodes::releaseAll(m_vframe, m_vholder, m_vsparkle, m_vmark);
}

// Must be called for slots 0, 1, 2 and so on, since each call appends at the end of the lists. A
// missing node returns before the appends, which keeps these four lists equally long.
bool HolderSlotLook::build(Node* root, int slot, const PanLookContext& context) {
    m_nshopid = context.shopId;
    auto* frame = StationLayout::find<Node>(root, StationLayout::slotName(m_names.frame.c_str(), slot));
    auto* holder =
        frame ? StationLayout::find<Node>(frame, StationLayout::slotName(m_names.holder.c_str(), slot))
              : nullptr;
    auto* sparkles = StationLayout::find<Node>(root, m_names.sparklePanel);
    auto* sparkle = sparkles ? StationLayout::find<ParticleSystem>(
                                   sparkles, StationLayout::slotName(m_names.sparkle.c_str(), slot))
                             : nullptr;
    auto* doors = StationLayout::find<Node>(root, m_names.doors.panel);
    auto* mark =
        doors ? StationLayout::find<ImageView>(doors, StationLayout::slotName(m_names.mark.c_str(), slot))
              : nullptr;
    // A missing frame leaves holder null, so this test covers frame too.
    if (!holder || !sparkle || !mark || !m_doors.build(root, slot, context.panLevel)) return false;
    mark->setVisible(false);
    // Without a compartment a slot shows nothing until it opens.
    frame->setVisible(false);
    RetainedNodes::append(m_vframe, frame);
    RetainedNodes::append(m_vholder, holder);
    RetainedNodes::append(m_vsparkle, sparkle);
    RetainedNodes::append(m_vmark, mark);
    return true;
}

void HolderSlotLook::open(int slot) {
    m_vframe[static_cast<size_t>(slot)]->setVisible(true);
    m_doors.close(slot);
}

bool HolderSlotLook::hasDoor(int slot) const {
    return m_doors.closedDoor(slot)->isVisible() || m_doors.openDoor(slot)->isVisible();
}

void HolderSlotLook::filled(int slot, int) {
    m_doors.close(slot);
    blink(slot, true);
}

// Only a cooked food is shown as the finished dish; raw and burnt ones are composed from the list.
void HolderSlotLook::showFoods(int slot, int status, int foodId, const VariantList& foods) {
    DataManager* data = DataManager::shareDataManager();
    ImageView* picture = status == kCooked ? data->generateimgbyid(m_nshopid, foodId)
                                           : data->generateimgbyIdVec(m_nshopid, foodId, foods, true);
    // A food without a picture layout (logged by the data) still shows as itself: an empty picture.
    if (!picture) {
        Log::warn("Level", "slot %d: food %d has no picture, an empty one stands in", slot + 1, foodId);
        picture = ImageView::create();
    }
    picture->setTag(foodId);
    Node* holder = food(slot);
    // The old picture goes first, so the holder has one child whatever stage came before.
    holder->removeAllChildren();
    holder->addChild(picture);
}

// At cooked the mark goes on blinking from filled; only burning stops it.
void HolderSlotLook::staged(int slot, int status) {
    m_doors.open(slot);
    if (status == kBurnt) blink(slot, false);
}

// Only the holder is hidden: its picture stays inside, ready for landed to show again.
void HolderSlotLook::lifted(int slot, int) {
    food(slot)->setVisible(false);
    blink(slot, false);
}

// A burnt food comes back without the blinking, as staged had already ended it.
void HolderSlotLook::landed(int slot, int status) {
    food(slot)->setVisible(true);
    if (status != kBurnt) blink(slot, true);
}

void HolderSlotLook::emptied(int slot) {
    blink(slot, false);
    food(slot)->removeAllChildren();
    m_doors.close(slot);
}

void HolderSlotLook::blink(int slot, bool on) {
    SlotBlink::set(mark(slot), on);
}
