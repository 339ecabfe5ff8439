#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "level/BaseMachine.h"
#include "level/machines/PourStations.h"

namespace engine {
class ImageView;
class Node;
class SkeletonAnimation;
}  // namespace engine

// The Thanksgiving juice dispenser (equipment 2070, drag kind 57): its level's "num" cups side by side,
// each pouring food 1205 by itself in the food's wait less the level's "time" and resting full with the
// drink ("upid") until it is used, when it pours again at once. One lamp, "Dot_Image", shows "ths15" while a
// cup pours and "ths16" when one is full. Not built unless the player owns it. While the tutorial stands
// at "Gt1_1_1" a starting pour runs at the whole seconds of the first cup's "play" as its pace.
class ThsJuice : public PourStationsOf<BaseMachine> {
public:
    static constexpr int kEquipment = 2070;
    static constexpr int kJuice = 1205;

    static ThsJuice* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ThsJuice"; }

    ThsJuice();
    ~ThsJuice() override;
    virtual bool init(int shopId, int chapterId, int equipmentId);
    // The cups' records: the pour's length and the drink.
    void initData();
    // Cup index pours, whatever it was doing.
    void activeMachine(int index);
    // The tutorial's pace for a pour just started.
    void GuideChangeAni(engine::SkeletonAnimation* cup);

    void touchMaterial(int index) override;
    void removeMaterial(int index) override;
    void fallingToMachine(engine::ImageView* image, int index) override;
    const std::vector<engine::SkeletonAnimation*>* getOperateAnivec() override { return &cups(); }
    const std::vector<engine::Node*>* getCollisionVec() override { return &m_vcollision; }
    void pauseMachine() override;
    void resumeMachine() override;

    engine::ImageView* getDotImage() const { return m_pdotimg; }

protected:
    void cupPouring(int index) override;
    void cupFull(int index) override;

private:
    int m_ntime = -1;
    int m_nnum = -1;
    bool m_bguidespeed = false;
    engine::ImageView* m_pdotimg = nullptr;
    std::vector<engine::Node*> m_vcollision;
    std::vector<engine::Vec2> m_vcollisionpos;
};
