/*
 * Lays its items out in a row or column inside the scroll view's inner container. m_items is the
 * list's own order, with one reference per item, kept beside the container's children. Items can
 * leave the container without the list being told, so pruneItems later drops those whose parent
 * has changed. Adding, removing and margin changes end in doLayout, which sizes the container and
 * places the items.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {
// A mirrored item still takes up room: 100 wide at a scale of -0.5 counts as 50.
Size shownSize(const Node* node) {
    const Size& size = node->getContentSize();
    return Size(size.width * std::fabs(node->getScaleX()), size.height * std::fabs(node->getScaleY()));
}
}  // namespace

ListView* ListView::create() {
    return createAndInit<ListView>();
}

ListView::~ListView() {
    releaseItems();
    releaseAndClear(m_model);
}

void ListView::releaseItems() {
    for (Widget* item : m_items) item->release();
    m_items.clear();
}

void ListView::pruneItems() const {
    // A partition, not a remove: the strays must stay intact at the tail so that they can be
    // released. The list's reference is what keeps getParent callable on an item that has already
    // left.
    auto stale = std::stable_partition(m_items.begin(), m_items.end(),
                                       [this](Widget* w) { return w->getParent() == getInnerContainer(); });
    for (auto it = stale; it != m_items.end(); ++it) (*it)->release();
    m_items.erase(stale, m_items.end());
}

const std::vector<Widget*>& ListView::getItems() const {
    pruneItems();
    return m_items;
}

void ListView::setItemModel(Widget* model) {
    assignRetained(m_model, model);
}

void ListView::pushBackDefaultItem() {
    // The size may still count strays; insertCustomItem prunes and clamps, so 3 with one stray
    // becomes 2.
    insertDefaultItem(m_items.size());
}

void ListView::insertDefaultItem(size_t index) {
    if (!m_model) {
        Log::warn("UI", "list view \"%s\": no item model to copy", getName().c_str());
        return;
    }
    insertCustomItem(m_model->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, m_items.size());
}

void ListView::insertCustomItem(Widget* item, size_t index) {
    if (!item || item->getParent()) return;
    pruneItems();
    index = std::min(index, m_items.size());
    // The inner container keeps children in arrival order; re-adding the later items keeps the list's order
    // (their references in m_items keep them alive meanwhile).
    std::vector<Widget*> later(m_items.begin() + long(index), m_items.end());
    // With A, B, C and X at index 1, later holds B and C, and the container ends up as A, X, B, C.
    // These calls go to the container, not to the list's own addChild, which would append and lay
    // out each time.
    for (Widget* w : later) getInnerContainer()->removeChild(w, false);
    m_items.resize(index);
    item->retain();
    getInnerContainer()->addChild(item);
    m_items.push_back(item);
    for (Widget* w : later) {
        getInnerContainer()->addChild(w);
        m_items.push_back(w);
    }
    doLayout();
}

void ListView::removeItem(size_t index) {
    pruneItems();
    removePrunedItem(index);
}

void ListView::removeLastItem() {
    pruneItems();
    if (!m_items.empty()) removePrunedItem(m_items.size() - 1);
}

void ListView::removePrunedItem(size_t index) {
    if (index >= m_items.size()) return;
    Widget* item = m_items[index];
    // Taken off the list first but released last, so the item outlives its removal from the
    // container.
    m_items.erase(m_items.begin() + long(index));
    getInnerContainer()->removeChild(item, true);
    item->release();
    doLayout();
}

void ListView::removeAllItems() {
    std::vector<Widget*> items;
    items.swap(m_items);
    for (Widget* item : items) {
        // An item that has moved to another parent stays there and loses only the list's
        // reference.
        if (item->getParent() == getInnerContainer()) getInnerContainer()->removeChild(item, true);
        item->release();
    }
    doLayout();
}

Widget* ListView::getItem(size_t index) const {
    pruneItems();
    return index < m_items.size() ? m_items[index] : nullptr;
}

long ListView::getIndex(const Widget* item) const {
    pruneItems();
    auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : long(it - m_items.begin());
}

void ListView::setItemsMargin(float margin) {
    m_margin = margin;
    doLayout();
}

void ListView::doLayout() {
    if (!getInnerContainer()) return;
    pruneItems();
    const Size& view = getContentSize();
    bool horizontal = getDirection() == ScrollDirection::Horizontal;
    float total = 0.0f;
    for (size_t i = 0; i < m_items.size(); ++i) {
        Size size = shownSize(m_items[i]);
        // No margin before the first item: three of 50 with a margin of 10 make 170.
        total += (horizontal ? size.width : size.height) + (i > 0 ? m_margin : 0.0f);
    }
    Vec2 before = getInnerContainerPosition();
    Size oldInner = getInnerContainerSize();
    Size inner = horizontal ? Size(total, view.height) : Size(view.width, total);
    setInnerContainerSize(inner);
    const Size& actual = getInnerContainerSize();
    // Vertical lists fill downwards from the top edge, with y growing upwards. At an actual height
    // of 200, a 50-high item with anchor 0.5 sits at y 175, and with a margin of 10 the next one's
    // top is at 140.
    float cursor = horizontal ? 0.0f : actual.height;
    for (Widget* item : m_items) {
        Size size = shownSize(item);
        const Vec2& anchor = item->getAnchorPoint();
        if (horizontal) {
            item->setPosition(Vec2(cursor + anchor.x * size.width, anchor.y * size.height));
            cursor += size.width + m_margin;
        } else {
            cursor -= size.height;
            item->setPosition(Vec2(anchor.x * size.width, cursor + anchor.y * size.height));
            cursor -= m_margin;
        }
    }
    // A list that did not change size keeps its scroll place.
    if (oldInner == actual) setInnerContainerPosition(before);
}

void ListView::addChild(Node* child, int localZOrder) {
    ScrollView::addChild(child, localZOrder);
    auto* widget = dynamic_cast<Widget*>(child);
    // Takes in widgets that the scroll view put into the inner container; the getIndex test keeps
    // a listed one from being added twice.
    if (widget && widget != getInnerContainer() && widget->getParent() == getInnerContainer() &&
        getIndex(widget) < 0) {
        widget->retain();
        m_items.push_back(widget);
        doLayout();
    }
}

void ListView::removeChild(Node* child, bool cleanup) {
    ScrollView::removeChild(child, cleanup);
    doLayout();  // prunes the removed item
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    releaseItems();
    doLayout();
}

Widget* ListView::createCloneInstance() const {
    return ListView::create();
}

void ListView::copyProperties(const Widget* model) {
    ScrollView::copyProperties(model);
    if (auto* list = dynamic_cast<const ListView*>(model)) {
        m_margin = list->m_margin;
        // The item model is shared, not cloned: both lists refer to the same widget.
        setItemModel(list->m_model);
    }
}

void ListView::copyClonedChildren(const Widget* model) {
    auto* list = dynamic_cast<const ListView*>(model);
    if (!list) return ScrollView::copyClonedChildren(model);
    // Going through pushBackCustomItem fills m_items as well as the container, in the model's
    // order.
    for (Widget* item : list->getItems()) pushBackCustomItem(item->clone());
}

}  // namespace engine
