#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

// A scroll view whose children are items laid out one after another from the top (vertical) or from the
// left (horizontal), with a margin between them; the inner container is sized to hold them. The items are
// laid out again on every change of the list; doLayout does it after an item changed its size.
class ListView : public ScrollView {
public:
    static ListView* create();

    ListView() = default;
    ~ListView() override;
    std::string getDescription() const override { return "ListView"; }

    // The model is kept (not shown); each default item is a deep copy of it.
    void setItemModel(Widget* model);
    Widget* getItemModel() const { return m_model; }
    void pushBackDefaultItem();
    void insertDefaultItem(size_t index);
    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, size_t index);

    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();

    // Null past the end.
    Widget* getItem(size_t index) const;
    const std::vector<Widget*>& getItems() const;
    // -1 when the widget is not an item of this list.
    long getIndex(const Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return m_margin; }

    void doLayout();
    void requestDoLayout() { doLayout(); }

    using ScrollView::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* model) override;
    void copyClonedChildren(const Widget* model) override;

private:
    // Items taken out of the inner container behind the list's back (removeFromParent) leave the list here.
    void pruneItems() const;
    // The item at the index of the pruned list; nothing past the end.
    void removePrunedItem(size_t index);
    void releaseItems();

    Widget* m_model = nullptr;
    mutable std::vector<Widget*> m_items;  // the widget children of the inner container, in order; retained
    float m_margin = 0.0f;
};

}  // namespace engine
