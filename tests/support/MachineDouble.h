#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "level/BaseMachine.h"

namespace engine {
class ImageView;
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace testing_support {

// A station of the machine interface whose items a test lays out itself: plain nodes, images or skeletons
// (the one item list it offers), each with its food id as tag, and hit boxes per item, one shared by all, or
// both. It does nothing but note what the level asks of it ("touchMaterial 1", "removeMaterial 0",
// "fallingToMachine 2", "pauseMachine", "resumeMachine") and keep a reference on the image a drop handed
// back to it, which it leaves where it was.
class MachineDouble : public BaseMachine {
public:
    enum class Items { Nodes, Images, Skeletons };
    enum class Boxes { PerItem, Shared, Both };

    static MachineDouble* create(Items items, Boxes boxes);
    ~MachineDouble() override;
    std::string getDescription() const override { return "MachineDouble"; }

    // A visible item holding foodId, centred at at (the double's space) with a hit box of size there; the
    // shared box grows to cover every item.
    engine::Node* addItem(int foodId, const engine::Vec2& at,
                          const engine::Size& size = engine::Size(100.0f, 100.0f));
    engine::Node* item(size_t index) const { return m_items.at(index); }
    // The per-item box (null without per-item boxes) and the shared one (null without).
    engine::Node* box(size_t index) const;
    engine::Node* sharedBox() const { return m_shared; }

    const std::vector<std::string>& calls() const { return m_calls; }
    int callCount(const std::string& call) const;
    void clearCalls() { m_calls.clear(); }
    engine::ImageView* flownBack() const { return m_flown; }

    void touchMaterial(int index) override;
    void removeMaterial(int index) override;
    void fallingToMachine(engine::ImageView* image, int index) override;
    const std::vector<engine::Node*>* getOperateMaterialVec() override;
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override;
    const std::vector<engine::SkeletonAnimation*>* getOperateAnivec() override;
    const std::vector<engine::Node*>* getCollisionVec() override;
    engine::Node* getCollision() override;
    void pauseMachine() override;
    void resumeMachine() override;

protected:
    bool initDouble(Items items, Boxes boxes);
    void noteCall(std::string call) { m_calls.push_back(std::move(call)); }

private:
    Items m_kind = Items::Nodes;
    Boxes m_boxkind = Boxes::PerItem;
    std::vector<engine::Node*> m_items;  // every item, whatever its kind
    std::vector<engine::Node*> m_nodes;
    std::vector<engine::ImageView*> m_images;
    std::vector<engine::SkeletonAnimation*> m_skeletons;
    std::vector<engine::Node*> m_boxes;
    engine::Node* m_shared = nullptr;
    engine::ImageView* m_flown = nullptr;  // referenced
    std::vector<std::string> m_calls;
};

}  // namespace testing_support
