/*
 * Builds a supply shelf from its rules, then answers whether an item can be picked and moves its
 * pictures. A derived shelf calls initShelf for endless items or initStock for a limited stock;
 * both fill m_vmaterialimage, whose index is the item number in later calls. What is on offer is
 * kept on the nodes themselves, as visibility and tag. In the stock form all portions share one
 * hit panel: lifting parks it, using or returning a portion brings it home.
 */
#include "level/machines/SupplyShelf.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

ShelfItem ShelfItem::numbered(int number, int foodId) {
    ShelfItem item;
    // The finished name has no "%d", so it comes out of slotName in buildItem unchanged.
    item.node = "Material_Image" + std::to_string(number);
    item.foodId = foodId;
    return item;
}

namespace {

// Below a parent that is missing nothing more is looked up: its absence was logged once.
template <typename T>
T* findBelow(Node* parent, const std::string& name) {
    return parent ? StationLayout::find<T>(parent, name) : nullptr;
}

// The place of a node a layout lacks: hidden, untagged, outside the scene, so the lists keep their order
// and the item is never offered.
Node* standIn() {
    Node* node = ImageView::create();
    node->setVisible(false);
    node->setTag(-1);
    return node;
}

}  // namespace

template <class Base>
ShelfCore<Base>::ShelfCore(ShelfRules rules) : m_rules(std::move(rules)) {}

template <class Base>
ShelfCore<Base>::~ShelfCore() {
    RetainedNodes::releaseAll(m_vmaterialimage, m_vcollision, m_vcoverimage);
    // Only initStock sets and retains this panel; on a shelf built by initShelf it is null.
    if (m_pcollision) m_pcollision->release();
}

template <class Base>
bool ShelfCore<Base>::initShelf(int shopId, int chapterId) {
    Node* root = nullptr;
    // Fails only when the node cannot init. With a layout that did not load, root is null and the
    // items are still built, each from standIn nodes and not offered.
    if (!this->setUpNode(shopId, chapterId, m_rules.layout, root)) return false;
    m_playout = root;
    Node* items = root && !m_rules.itemPanel.empty() ? findBelow<Node>(root, m_rules.itemPanel) : root;
    // The cover panel is looked up only when the shelf has a cover pattern; otherwise a shelf
    // without covers would log a missing panel.
    Node* covers = root && !m_rules.cover.empty() && !m_rules.coverPanel.empty()
                       ? findBelow<Node>(root, m_rules.coverPanel)
                       : root;
    Node* boxes =
        root && !m_rules.collisionPanel.empty() ? findBelow<Node>(root, m_rules.collisionPanel) : items;
    for (int item = 0; item < static_cast<int>(m_rules.items.size()); ++item)
        buildItem(items, covers, boxes, item);
    return true;
}

template <class Base>
bool ShelfCore<Base>::initStock(int shopId, int chapterId, int equipmentId) {
    const ShelfStock& stock = m_rules.stock;
    const EquipmentLevel level = EquipmentLevel::read(shopId, equipmentId);
    Node* root = nullptr;
    // An equipment not owned (level -1) has the layout of number 0, a shelf without portions.
    if (!this->setUpNode(shopId, chapterId, StationLayout::slotName(stock.layout.c_str(), level.level), root))
        return false;
    this->m_nequipmentid = equipmentId;
    this->m_nmateriallv = level.level;
    m_ntime = truncateToWhole<int>(level.time);
    m_nnum = level.num;
    // The index stays the portion's number: a portion the layout lacks still takes its place in
    // the list, so those after it do not move up.
    for (int item = 0; item < m_nnum; ++item) {
        Node* portion = findBelow<Node>(root, StationLayout::slotName(stock.item.c_str(), item));
        if (portion)
            portion->setTag(stock.foodId);
        else
            portion = standIn();
        RetainedNodes::append(m_vmaterialimage, portion);
    }
    m_pcollision = findBelow<Node>(root, stock.collision);
    // Lifting, using and returning a portion then have a panel to move without a null check. It is
    // retained next because a standIn node has no parent to hold it.
    if (!m_pcollision) m_pcollision = standIn();
    m_pcollision->retain();
    // Read before any parking moves the panel; goHome brings it back to this place.
    m_collisionpos = m_pcollision->getPosition();
    return true;
}

template <class Base>
void ShelfCore<Base>::buildItem(Node* items, Node* covers, Node* boxes, int item) {
    // Finds the item's nodes, settles its level, picks the picture and tag, then adds one entry to
    // each of the three lists, so one index means the same item in all of them.
    const ShelfItem& spec = m_rules.items[static_cast<size_t>(item)];
    // An ImageView is required when neither layoutLooks nor a picture rule is set, because
    // showLook then casts the node without a check.
    Node* node = spec.layoutLooks || !m_rules.picture.empty()
                     ? findBelow<Node>(items, StationLayout::slotName(spec.node.c_str(), item))
                     : findBelow<ImageView>(items, StationLayout::slotName(spec.node.c_str(), item));
    Node* collision = findBelow<Node>(boxes, StationLayout::slotName(m_rules.collision.c_str(), item));
    const bool hasCover = !m_rules.cover.empty() && spec.covered;
    Node* cover = hasCover
                      ? findBelow<ImageView>(covers, StationLayout::slotName(m_rules.cover.c_str(), item))
                      : nullptr;
    // A missing cover counts only for an item that should have one; a missing node or hit panel
    // always takes the item off offer.
    const bool complete = node && collision && (cover || !hasCover);
    // The owned level is read whatever the layout holds: a save without the row stays the fatal error.
    const int level = (m_rules.alwaysOffered || spec.always) ? 0 : ownedLevel(spec.foodId);

    Node* picture = node;
    // For food 12 at level -1 the tag is -1, or 12 with keepsIdWhenUnowned. The item stays hidden
    // in that case, so offers still says no.
    int tag = level >= 0 || m_rules.keepsIdWhenUnowned ? spec.foodId : -1;
    if (complete) {
        // Starts hidden and covered; the branches below reveal the item only once its picture is
        // known, so a failed look leaves it locked.
        node->setVisible(false);
        if (cover) cover->setVisible(true);
        if (level >= 0) {
            picture = (m_rules.alwaysOffered || spec.always) ? node : showLook(item, node, level);
            if (picture) {
                node->setVisible(true);
                if (cover) cover->setVisible(false);
            }
        } else if (m_rules.lockedLooksBuilt) {
            // Built now so that a later look-up finds its parts; it stays hidden and untagged.
            if (!showLook(item, node, 0)) picture = node;
        } else if (!m_rules.emptyNode.empty()) {
            // The empty pot is shown, yet its picture is tagged -1, so it is seen but not offered.
            // If the pot or its picture is missing, picture becomes null and the item is hidden
            // below.
            Node* empty =
                UiManager::GetChildByName(node, StationLayout::slotName(m_rules.emptyNode.c_str(), item));
            if (empty) empty->setTag(-1);
            picture = empty ? findBelow<Node>(empty, m_rules.picture) : nullptr;
            tag = -1;
            node->setVisible(true);
        }
    }
    if (!complete || !picture) {
        // Not offered: the item is hidden, and a part the layout lacks has a stand-in.
        if (node) node->setVisible(false);
        // The item node itself serves when it was found and there is no picture rule; otherwise a
        // standIn node does.
        picture = picture && complete ? picture : (node && m_rules.picture.empty() ? node : standIn());
        picture->setVisible(false);
        tag = -1;
    }
    if (!collision) collision = standIn();
    // An item without a cover gets a hidden one too, which keeps the cover list as long as the
    // others.
    if (!cover) cover = standIn();
    picture->setTag(tag);
    collision->setTag(tag);
    if (node && picture != node && m_rules.picture.empty()) node->setTag(tag);
    RetainedNodes::append(m_vmaterialimage, picture);
    RetainedNodes::append(m_vcollision, collision);
    RetainedNodes::append(m_vcoverimage, cover);
}

template <class Base>
int ShelfCore<Base>::ownedLevel(int foodId) const {
    // Asked before foodLevel, where a missing row is fatal. The -1 makes the food look like any
    // other the player does not own.
    if (m_rules.unownedWithoutSaveRow &&
        !GlobalData::shareGlobalData()->getFoodDatabyid(this->m_nshopid, foodId)) {
        Log::error("Data", "shelf %s: restaurant %d has no save row of food %d; it is not on offer",
                   m_rules.layout.c_str(), this->m_nshopid, foodId);
        return -1;
    }
    return FoodPicture::foodLevel(this->m_nshopid, foodId);
}

template <class Base>
Node* ShelfCore<Base>::showLook(int item, Node* node, int level) {
    const ShelfItem& spec = m_rules.items[static_cast<size_t>(item)];
    // No looks means null, and buildItem then hides the item. It also keeps the "size() - 1" below
    // from wrapping.
    if (spec.looks.empty()) return nullptr;
    size_t at = static_cast<size_t>(level);
    // With 3 looks, levels 0 to 2 use their own and level 5 uses index 2.
    if (at >= spec.looks.size()) {
        Log::warn("Level", "shelf %s: food %d at level %d is past its %zu pictures, the last serves",
                  m_rules.layout.c_str(), spec.foodId, level, spec.looks.size());
        at = spec.looks.size() - 1;
    }
    // The scales are cut off by their own length: with 4 looks and 2 scales, level 3 shows the
    // fourth look at the second scale.
    const float scale = spec.scales.empty() ? 1.0f : spec.scales[std::min(at, spec.scales.size() - 1)];
    if (!spec.layoutLooks) {
        auto* image = static_cast<ImageView*>(node);
        image->setUnifySizeEnabled(true);
        image->loadTexture(spec.looks[at]);
        if (!spec.layoutScale) image->setScale(scale);
        return image;
    }
    Node* look = LayoutLoader::createNode(spec.looks[at]);
    if (!look) {
        Log::error("Assets", "%s: shelf item layout not loaded", spec.looks[at].c_str());
        return nullptr;
    }
    // Emptied only after the new look has loaded, so a failure leaves the node as it was. The
    // emptyNode child goes as well.
    if (!m_rules.picture.empty()) node->removeAllChildren();
    look->setScale(scale);
    node->addChild(look);
    // Without a picture rule the item node is the picture; with one, it is a node inside the look,
    // and null if the look lacks it.
    if (m_rules.picture.empty()) return node;
    look->setTag(spec.foodId);
    return findBelow<Node>(look, m_rules.picture);
}

template <class Base>
bool ShelfCore<Base>::offers(int item) const {
    if (item < 0 || static_cast<size_t>(item) >= m_vmaterialimage.size()) return false;
    const Node* picture = m_vmaterialimage[static_cast<size_t>(item)];
    // Both tests are needed: a hidden item may keep its food id, and an empty pot is visible with
    // tag -1.
    return picture->isVisible() && picture->getTag() != -1;
}

template <class Base>
bool ShelfCore<Base>::pickItem(int item) {
    if (!this->holdsItem(item, m_vmaterialimage.size(), "a pick")) return false;
    if (!m_vmaterialimage[static_cast<size_t>(item)]->isVisible()) return false;
    // Relies on initShelf making one picture for each entry of items. A stock shelf has portions
    // in that list instead, and liftPortion is its pick.
    const std::string& sound = m_rules.items[static_cast<size_t>(item)].pickSound;
    if (!sound.empty()) MachineSounds::playOnce(sound);
    return true;
}

template <class Base>
void ShelfCore<Base>::flyBackToItem(Node* dragged, int item) {
    if (this->holdsItem(item, m_vmaterialimage.size(), "a give-back"))
        flyBackTo(dragged, m_vmaterialimage[static_cast<size_t>(item)]);
}

template <class Base>
void ShelfCore<Base>::liftPortion(int item) {
    if (!this->holdsItem(item, m_vmaterialimage.size(), "a lift")) return;
    // The tag stays, so returnPortion only has to show the portion again.
    m_vmaterialimage[static_cast<size_t>(item)]->setVisible(false);
    MachineParking::park(m_pcollision);
    if (!m_rules.stock.pickSound.empty()) MachineSounds::playOnce(m_rules.stock.pickSound);
}

template <class Base>
void ShelfCore<Base>::usePortion(int item) {
    if (!this->holdsItem(item, m_vmaterialimage.size(), "a use")) return;
    Node* portion = m_vmaterialimage[static_cast<size_t>(item)];
    portion->setVisible(false);
    // Clearing the tag is what makes the use final: offers refuses the portion even if it were
    // shown again.
    portion->setTag(-1);
    MachineParking::goHome(m_pcollision, m_collisionpos);
}

template <class Base>
void ShelfCore<Base>::returnPortion(Node* dragged, int item) {
    if (!this->holdsItem(item, m_vmaterialimage.size(), "a give-back")) {
        // Nothing to fly back to: the picture must not stay on screen, nor the shelf stay closed.
        dragged->removeFromParent();
        MachineParking::goHome(m_pcollision, m_collisionpos);
        return;
    }
    Node* portion = m_vmaterialimage[static_cast<size_t>(item)];
    // The panel comes home only on landing, so no second portion can be picked during the flight.
    flyBackTo(dragged, portion, [this, portion] {
        portion->setVisible(true);
        MachineParking::goHome(m_pcollision, m_collisionpos);
    });
}

template <class Base>
void ShelfCore<Base>::flyBackTo(Node* dragged, Node* target, std::function<void()> landed) {
    // An empty callback is replaced by one that does nothing, since calling an empty std::function
    // throws.
    FlyBack::toItem(
        dragged, target, this, landed ? std::move(landed) : [] {});
}

// The core is built for these two bases, the same two that StationNode is built for; a third needs
// a line in both places.
template class ShelfCore<engine::Node>;
template class ShelfCore<BaseMachine>;
