#pragma once

#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "level/BaseMachine.h"
#include "level/machines/StationNode.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The bar's ice machine (equipment 2056, drag kind 41): the whole machine makes one batch at a time, five
// portions of ice (food 1161) at once, and the next batch starts only when all five are used. Eight lights
// on a sliding cover show the progress, measured against the base wait of the machine's creation; the
// wait left is counted in single precision by the 0.2 s tick. One hit panel serves all portions: the
// lowest one left is picked, and none other while it is dragged. Built also when not owned: it never
// starts then.
class BarIceMachine : public StationNode<BaseMachine> {
public:
    static constexpr int kPortions = 5;
    static constexpr int kLights = 8;
    static constexpr float kInterval = 0.2f;

    static BarIceMachine* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "BarIceMachine"; }

    ~BarIceMachine() override;

    void touchMaterial(int index) override;
    void removeMaterial(int index) override;
    void fallingToMachine(engine::ImageView* image, int index) override;
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override { return &m_viceimage; }
    engine::Node* getCollision() override { return m_pcollision; }
    void pauseMachine() override;
    void resumeMachine() override;
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // The record and the tick.
    void initData();
    // Starts a batch unless one is in production or the machine is not owned.
    void actionMachine();
    // The 0.2 s tick.
    void updateProcess(float dt);
    // The batch is done: its five portions show.
    void updateMaterialstatus();

    bool isguideEvent() const;
    void FinishMachineGuideEvent() {}

    const engine::VariantList& getSlotData() const { return m_vslotdata; }
    bool isProducing() const { return m_nproducing == 1; }
    // The lights a tick shows of a batch of base wait total with left to go after dt; a base wait of 0 or
    // less shows all of them.
    static int litLights(float total, float left, float dt);

private:
    void panelHome();

    int m_nproductid = 1161;
    float m_fmaketime = -1.0f;
    engine::VariantList m_vslotdata;
    engine::Vec2 m_collisionpos;
    std::vector<engine::ImageView*> m_viceimage;
    engine::Node* m_pcover = nullptr;
    std::vector<engine::ImageView*> m_vlight;
    engine::Node* m_pcollision = nullptr;
    engine::ImageView* m_pmachineimage = nullptr;
    int m_nproducing = 0;
};
