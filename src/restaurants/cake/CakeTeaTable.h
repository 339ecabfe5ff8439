#pragma once

#include <string>
#include <vector>

#include "level/machines/SelfRunningMachine.h"

namespace engine {
class ImageView;
class Node;
class ParticleSystem;
}  // namespace engine

// The cake shop's tea maker (equipment 2058, drag kind 49): it brews tea (food 1165) by itself, one cup at
// a time into the lowest empty of its open places, and a finished cup is handed out as the food the tea
// turns into ("upid"). One layout of three places whatever the level: the first "num" open (three at
// most), the others locked for the level. Each place has its own hit panel and steam; fourteen pictures
// show the progress, on a 0.2 s tick. Built whether owned or not: unowned, three locks and nothing made.
class CakeTeaTable : public SelfRunningMachine {
public:
    static constexpr int kPlaces = 3;

    static CakeTeaTable* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "CakeTeaTable"; }

    CakeTeaTable();
    ~CakeTeaTable() override;

    const std::vector<engine::Node*>* getCollisionVec() override { return &m_vcollision; }
    virtual bool init(int shopId, int chapterId, int equipmentId);

    int getMachineFreeindex() const { return freeSlot(); }
    bool isguideEvent() const { return standsAtQuickKey(); }
    void FinishMachineGuideEvent() {}

    // The finished cup's sprite frame for a tea level; past the table, its last entry (logged).
    static std::string cupPicture(int foodLevel);

protected:
    bool findSlot(engine::Node* root, int slot) override;
    void showProduct(int slot) override;
    void showEmpty(int slot) override;

private:
    // The places past the open ones: their lock shown, their cup hidden and untouchable.
    void lockPlaces(engine::Node* root);

    int m_nfoodid = 1165;
    int m_nfoodlv = 0;
    std::vector<engine::ParticleSystem*> m_vparticle;
};
