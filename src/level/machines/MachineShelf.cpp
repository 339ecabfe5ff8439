/*
 * Carries shelf items through a drag: touchMaterial hides what leaves, removeMaterial restores it
 * after a use, and fallingToMachine handles a food given back. initShelf must have succeeded
 * first, since it fills the shadow and leaving-part lists that the other calls read by item index.
 * Both lists have one entry per item, null where the item has none, and the destructor releases
 * what initShelf retained.
 */
#include "level/machines/MachineShelf.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

void play(const std::string& sound) {
    if (!sound.empty()) MachineSounds::playOnce(sound);
}

}  // namespace

SupplyShelf<BaseMachine>::~SupplyShelf() {
    for (Node* shadow : m_vshadowimg)
        if (shadow) shadow->release();
    for (Node* part : m_vleavingpart)
        if (part) part->release();
}

// The index is not checked here, so callers settle that it names an item before they call.
void SupplyShelf<BaseMachine>::showItem(int index, bool shown) {
    m_vmaterialimage[static_cast<size_t>(index)]->setVisible(shown);
    if (Node* shadow = m_vshadowimg[static_cast<size_t>(index)]) shadow->setVisible(shown);
}

void SupplyShelf<BaseMachine>::touchMaterial(int index) {
    // A refused pick returns before anything is hidden, so the item stays as it was.
    if (!pickItem(index)) return;
    if (rules().items[static_cast<size_t>(index)].leaves) showItem(index, false);
    if (Node* part = m_vleavingpart[static_cast<size_t>(index)]) part->setVisible(false);
}

void SupplyShelf<BaseMachine>::removeMaterial(int index) {
    if (!holdsItem(index, m_vmaterialimage.size(), "a use")) return;
    const ShelfItem& item = rules().items[static_cast<size_t>(index)];
    // A bottle is back on the shelf with its shadow; an endless item never left it.
    if (item.leaves) showItem(index, true);
    // The leaving part is separate from the item's leaves flag: an item can stay on the shelf and
    // lose just this part during the drag.
    if (Node* part = m_vleavingpart[static_cast<size_t>(index)]) part->setVisible(true);
    play(item.useSound);
}

void SupplyShelf<BaseMachine>::fallingToMachine(ImageView* image, int index) {
    if (!image) return;
    // Nothing to fly back to: the picture must not stay on the screen.
    if (!holdsItem(index, m_vmaterialimage.size(), "a give-back")) {
        image->removeFromParent();
        return;
    }
    const ShelfItem& item = rules().items[static_cast<size_t>(index)];
    Node* node = m_vmaterialimage[static_cast<size_t>(index)];
    // Played before the ways part, so the sound comes at the start of a flight and not at the
    // landing.
    play(item.giveBackSound);
    if (item.givenBackGone) {
        image->removeFromParent();
        if (item.leaves) showItem(index, true);
        return;
    }
    if (Node* part = m_vleavingpart[static_cast<size_t>(index)]) {
        flyBackTo(image, part, [part] { part->setVisible(true); });
        return;
    }
    // The item is shown by the callback and not here, so it is not seen on the shelf and in flight
    // at once.
    flyBackTo(image, node, [this, index] { showItem(index, true); });
}

bool SupplyShelf<BaseMachine>::initShelf(int shopId, int chapterId) {
    // The core goes first because the loops below read m_vmaterialimage by item index.
    if (!ShelfCore::initShelf(shopId, chapterId)) return false;
    // With no shadow panel named, shadows are looked up in the whole layout; with no layout or no
    // such panel, every item gets a null shadow.
    Node* shadows = m_playout && !rules().shadowPanel.empty()
                        ? StationLayout::find<Node>(m_playout, rules().shadowPanel)
                        : m_playout;
    for (size_t index = 0; index < rules().items.size(); ++index) {
        const ShelfItem& item = rules().items[index];
        Node* shadow =
            shadows && !item.shadow.empty() ? StationLayout::find<Node>(shadows, item.shadow) : nullptr;
        // Only an item on offer stands on its shadow.
        if (shadow) {
            // The shelf takes its own reference, so the pointer stays valid even if the layout
            // lets the node go.
            shadow->retain();
            shadow->setVisible(m_vmaterialimage[index]->isVisible());
        }
        // Null is pushed too, or the entries after it would no longer match their item index.
        m_vshadowimg.push_back(shadow);
        Node* part = item.leavingPart.empty()
                         ? nullptr
                         : StationLayout::find<Node>(m_vmaterialimage[index], item.leavingPart);
        if (part) part->retain();
        m_vleavingpart.push_back(part);
    }
    if (!rules().answersImages) return true;
    for (Node* picture : m_vmaterialimage) {
        auto* image = dynamic_cast<ImageView*>(picture);
        // Null entries are never offered, and the list keeps its order.
        if (!image)
            Log::error("Level", "shelf %s: an item that is no image is not offered", rules().layout.c_str());
        m_vmaterialimg.push_back(image);
    }
    return true;
}

// Just one of the two item lists is answered, the other being null, so a caller has to test for
// null.
const std::vector<Node*>* SupplyShelf<BaseMachine>::getOperateMaterialVec() {
    return rules().answersImages ? nullptr : &m_vmaterialimage;
}

const std::vector<ImageView*>* SupplyShelf<BaseMachine>::getOperateMaterialImgVec() {
    return rules().answersImages ? &m_vmaterialimg : nullptr;
}

const std::vector<Node*>* SupplyShelf<BaseMachine>::getCollisionVec() {
    return &m_vcollision;
}
