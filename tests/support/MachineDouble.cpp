/*
 * Builds the items and hit boxes a test asks for and records what the level does to them. The item
 * kind and box kind are fixed at creation, so one typed item list fills up in step with m_items,
 * and the getters for the other kinds return null. Each getter hands out the double's own list,
 * which addItem() extends, so index i means the same item in the item list, the per-item boxes and
 * the noted calls.
 */
#include "support/MachineDouble.h"

#include <algorithm>

#include "engine/base/Rect.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/ImageView.h"

namespace testing_support {

using namespace engine;

namespace {

void place(Node* node, const Vec2& at, const Size& size) {
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setContentSize(size);
    node->setPosition(at);
}

}  // namespace

MachineDouble* MachineDouble::create(Items items, Boxes boxes) {
    return createAndInitWith<MachineDouble>(
        [items, boxes](MachineDouble& machine) { return machine.initDouble(items, boxes); });
}

bool MachineDouble::initDouble(Items items, Boxes boxes) {
    if (!init()) return false;
    m_kind = items;
    m_boxkind = boxes;
    // The shared box exists before the first item, so addItem() can use m_shared itself as the
    // sign that one is wanted.
    if (boxes != Boxes::PerItem) {
        m_shared = Node::create();
        m_shared->setName("SharedBox");
        addChild(m_shared);
    }
    return true;
}

MachineDouble::~MachineDouble() {
    if (m_flown) m_flown->release();
}

Node* MachineDouble::addItem(int foodId, const Vec2& at, const Size& size) {
    Node* item = nullptr;
    switch (m_kind) {
        case Items::Nodes:
            item = Node::create();
            m_nodes.push_back(item);
            break;
        case Items::Images: {
            ImageView* image = ImageView::create();
            m_images.push_back(image);
            item = image;
            break;
        }
        case Items::Skeletons: {
            // The bounds lie around the skeleton's own origin: a size of 100 x 100 gives -50 to 50
            // both ways. Setting the position is therefore enough to centre it, and it skips
            // place() below.
            const Rect bounds(-size.width / 2, -size.height / 2, size.width, size.height);
            SkeletonAnimation* skeleton =
                SkeletonAnimation::createWithData(SkeletonData::create({{"idle", 1.0f, {}}}, bounds));
            m_skeletons.push_back(skeleton);
            item = skeleton;
            break;
        }
    }
    item->setTag(foodId);
    item->setName("Item" + std::to_string(m_items.size()));
    if (m_kind == Items::Skeletons) {
        item->setPosition(at);
    } else {
        place(item, at, size);
    }
    addChild(item);
    m_items.push_back(item);
    if (m_boxkind != Boxes::Shared) {
        Node* box = Node::create();
        box->setName("Box" + std::to_string(m_boxes.size()));
        place(box, at, size);
        addChild(box);
        m_boxes.push_back(box);
    }
    if (m_shared) {
        Rect cover(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
        // The first item sets the box outright, since joining it with the still empty box would
        // pull in the origin. Later ones widen it: 100 x 100 items at (100, 100) and (300, 100)
        // give first 50 to 150 across, then 50 to 350, a box of 300 x 100 at (50, 50).
        if (m_items.size() > 1) {
            const Rect before = m_shared->getBoundingBox();
            const float left = std::min(before.getMinX(), cover.getMinX());
            const float bottom = std::min(before.getMinY(), cover.getMinY());
            const float right = std::max(before.getMaxX(), cover.getMaxX());
            const float top = std::max(before.getMaxY(), cover.getMaxY());
            cover = Rect(left, bottom, right - left, top - bottom);
        }
        // With the anchor at the lower left corner, the position is the cover's origin.
        m_shared->setAnchorPoint(Vec2::ZERO);
        m_shared->setPosition(cover.origin);
        m_shared->setContentSize(cover.size);
    }
    return item;
}

Node* MachineDouble::box(size_t index) const {
    return index < m_boxes.size() ? m_boxes[index] : nullptr;
}

int MachineDouble::callCount(const std::string& call) const {
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), call));
}

void MachineDouble::touchMaterial(int index) {
    m_calls.push_back("touchMaterial " + std::to_string(index));
}

void MachineDouble::removeMaterial(int index) {
    m_calls.push_back("removeMaterial " + std::to_string(index));
}

void MachineDouble::fallingToMachine(ImageView* image, int index) {
    m_calls.push_back("fallingToMachine " + std::to_string(index));
    // Retained before the old one is released, so that the same image handed back twice is not
    // destroyed in between. A null image just drops the reference held.
    if (image) image->retain();
    if (m_flown) m_flown->release();
    m_flown = image;
}

const std::vector<Node*>* MachineDouble::getOperateMaterialVec() {
    return m_kind == Items::Nodes ? &m_nodes : nullptr;
}

const std::vector<ImageView*>* MachineDouble::getOperateMaterialImgVec() {
    return m_kind == Items::Images ? &m_images : nullptr;
}

const std::vector<SkeletonAnimation*>* MachineDouble::getOperateAnivec() {
    return m_kind == Items::Skeletons ? &m_skeletons : nullptr;
}

const std::vector<Node*>* MachineDouble::getCollisionVec() {
    // Null, not an empty list, says there are no per-item boxes; with Boxes::Both this list and
    // getCollision() are both on offer.
    return m_boxkind == Boxes::Shared ? nullptr : &m_boxes;
}

Node* MachineDouble::getCollision() {
    return m_shared;
}

void MachineDouble::pauseMachine() {
    m_calls.push_back("pauseMachine");
}

void MachineDouble::resumeMachine() {
    m_calls.push_back("resumeMachine");
}

}  // namespace testing_support
