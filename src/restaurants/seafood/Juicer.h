#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "level/machines/PourStations.h"

namespace engine {
class ImageView;
class Panel;
class SkeletonAnimation;
}  // namespace engine

// The juice machine of the seafood restaurant (equipment 2035): four cups, one per juice, each filling by
// itself in its juice's wait; a full cup waits to be dragged, and a used one fills again at once. There is
// no tick: the cup's time scale makes a fill last its wait. Not built unless the player owns it. Every list
// is indexed by cup; a cup whose juice the player does not own shows its cover and has no cup (an empty
// entry).
class Juicer : public PourStations {
public:
    static constexpr int kCups = 4;

    static Juicer* create(int shopId, int equipmentId);

    Juicer();
    ~Juicer() override;
    virtual bool init(int shopId, int equipmentId);
    virtual void pauseMachine();
    virtual void resumeMachine();

    // The cups' records; every open cup shows empty.
    void initData();
    // Starts a fill of an empty cup; false for any other.
    bool activeMachine(int index);
    // The pace of the fill just started.
    void activeMachineGuideEvent(int index);

    // By cup, null where there is none.
    const std::vector<engine::SkeletonAnimation*>& getOperateJuicer() const { return cups(); }
    const std::vector<engine::Panel*>& getCollisionVec() const { return m_vcollision; }

    // A drag of the cup's full juice begins.
    void dragfromMachine(int index);
    // The dragged juice was used: the cup fills again; the result of that start.
    bool removeJuicer(int index);
    // The dragged juice was dropped nowhere: it flies back to its cup, still full.
    void fallingToJuicer(engine::ImageView* dragged, int index);

protected:
    void cupFull(int index) override;

private:
    bool buildCup(engine::Node* root, int index);
    void showLamp(int index);

    std::vector<int> m_vjuiceid;
    int m_ntime = 0;
    std::string m_lamp;
    std::vector<engine::ImageView*> m_vcoverimage;
    std::vector<engine::ImageView*> m_vlightimage;
    std::vector<engine::Panel*> m_vcollision;
    std::vector<engine::Vec2> m_vcollisionpos;
};
