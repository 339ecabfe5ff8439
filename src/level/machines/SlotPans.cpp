/*
 * Keeps a place image, a pan and, for a pan that holds food, a soup image per slot. A slot is
 * built unusable with its pan hidden, and open makes it usable. After that show picks the soup by
 * status, while lifted, landed and emptied change only what is visible, and do nothing for a pan
 * without soup.
 */
#include "level/machines/SlotPans.h"

#include "engine/ui/ImageView.h"
#include "level/machines/PanLook.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

SlotPans::SlotPans(SlotPanNames names) : m_names(std::move(names)) {}

SlotPans::~SlotPans() {
    RetainedNodes::releaseAll(m_vplace, m_vpan, m_vsoup);
}

ImageView* SlotPans::soup(int slot) const {
    return RetainedNodes::entryOf(m_vsoup, slot);
}

bool SlotPans::build(Node* root, int slot) {
    auto* places = StationLayout::find<Node>(root, m_names.placePanel);
    auto* pans = StationLayout::find<Node>(root, m_names.panPanel);
    auto* place =
        places ? StationLayout::find<ImageView>(places, StationLayout::slotName(m_names.place.c_str(), slot))
               : nullptr;
    auto* pan =
        pans ? StationLayout::find<Node>(pans, StationLayout::slotName(m_names.pan.c_str(), slot)) : nullptr;
    if (!place || !pan) return false;
    ImageView* soup = nullptr;
    if (m_names.holdsFood()) {
        soup = StationLayout::find<ImageView>(pan, StationLayout::slotName(m_names.soup.c_str(), slot));
        // Returning before the lists grow keeps place, pan and soup of a slot at the same index.
        if (!soup) return false;
        soup->setVisible(false);
    }
    place->setUnifySizeEnabled(true);
    // The picture lists are indexed by the slot here, not by an equipment level.
    place->loadTexture(PanLook::byLevel(m_names.unusablePlaces, slot, "slot place"));
    pan->setVisible(false);
    RetainedNodes::append(m_vplace, place);
    RetainedNodes::append(m_vpan, pan);
    if (soup) RetainedNodes::append(m_vsoup, soup);
    return true;
}

void SlotPans::open(int slot) {
    place(slot)->loadTexture(PanLook::byLevel(m_names.usablePlaces, slot, "slot place"));
    pan(slot)->setVisible(true);
}

void SlotPans::show(int slot, int status) {
    ImageView* picture = soup(slot);
    // With three soup pictures, statuses 0 to 2 pass; -1 or 3 returns and leaves the current soup
    // showing.
    if (!picture || status < 0 || static_cast<size_t>(status) >= m_names.soupPictures.size()) return;
    picture->setUnifySizeEnabled(true);
    picture->loadTexture(m_names.soupPictures[static_cast<size_t>(status)]);
    picture->setVisible(true);
}

void SlotPans::lifted(int slot) {
    // Without soup pictures the soup list is empty, so the lines below would have no image to work
    // on.
    if (!m_names.holdsFood()) return;
    pan(slot)->setVisible(false);
    soup(slot)->setVisible(false);
}

void SlotPans::landed(int slot) {
    if (!m_names.holdsFood()) return;
    // No picture is loaded here: the soup comes back with the one show() loaded last.
    soup(slot)->setVisible(true);
    pan(slot)->setVisible(true);
}

void SlotPans::emptied(int slot) {
    if (!m_names.holdsFood()) return;
    pan(slot)->setVisible(true);
    soup(slot)->setVisible(false);
}
