/*
 * Swaps each slot between a closed and an open door image. The two lists grow by one entry per
 * built slot and are then read by slot number, so slots have to be built in order from 0. After
 * build neither door shows; open and close each hide one door and show the other.
 */
#include "level/machines/SlotDoors.h"

#include "engine/ui/ImageView.h"
#include "level/machines/PanLook.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

SlotDoors::SlotDoors(SlotDoorNames names) : m_names(std::move(names)) {}

SlotDoors::~SlotDoors() {
    RetainedNodes::releaseAll(m_vclosed, m_vopen);
}

bool SlotDoors::build(Node* root, int slot, int level) {
    // The machine has one picture for all its slots, so it is loaded with slot 0 alone.
    if (slot == 0 && !m_names.machine.empty()) {
        auto* machine = StationLayout::find<ImageView>(root, m_names.machine);
        if (!machine) return false;
        machine->loadTexture(PanLook::byLevel(m_names.machinePictures, level, "machine picture"));
    }
    auto* panel = StationLayout::find<Node>(root, m_names.panel);
    auto* closed =
        panel ? StationLayout::find<ImageView>(panel, StationLayout::slotName(m_names.closed.c_str(), slot))
              : nullptr;
    auto* open =
        panel ? StationLayout::find<ImageView>(panel, StationLayout::slotName(m_names.open.c_str(), slot))
              : nullptr;
    // Checked before either list grows, so a slot with a missing door leaves both lists at equal
    // length.
    if (!closed || !open) return false;
    // Doors without pictures by level keep the layout's.
    if (!m_names.closedPictures.empty())
        closed->loadTexture(PanLook::byLevel(m_names.closedPictures, level, "closed door"));
    if (!m_names.openPictures.empty())
        open->loadTexture(PanLook::byLevel(m_names.openPictures, level, "open door"));
    closed->setVisible(false);
    open->setVisible(false);
    RetainedNodes::append(m_vclosed, closed);
    RetainedNodes::append(m_vopen, open);
    return true;
}

void SlotDoors::open(int slot) {
    closedDoor(slot)->setVisible(false);
    openDoor(slot)->setVisible(true);
}

void SlotDoors::close(int slot) {
    openDoor(slot)->setVisible(false);
    closedDoor(slot)->setVisible(true);
}
