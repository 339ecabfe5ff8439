#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "restaurants/hamburger/FryerSide.h"

namespace engine {
class ImageView;
class Panel;
}  // namespace engine

// The fryer of the hamburger restaurant: the chips fryer (equipment 2006) and the chicken fryer (2007) side
// by side, each with two baskets and two tray places for finished portions (the trays 2008 and 2009). The
// sides are twins; the scene calls each by its own names. A plain node: it never enters a machine map.
class FryGrillPot : public engine::Node {
public:
    static FryGrillPot* create(int shopId, int chapterId, int chipEquipmentId, int chickenEquipmentId);

    FryGrillPot();
    virtual bool init(int shopId, int chapterId, int chipEquipmentId, int chickenEquipmentId);

    void addChip(int shopId, int foodId);
    void addChicken(int shopId, int foodId);
    int getfreechippotindex() const;
    int getfreechickenpotindex() const;

    // The 1.0 s tick, counted in whole seconds.
    void updateProcess(float dt);
    void updateChipProcess(int seconds);
    void updateChickenProcess(int seconds);
    void updatechipstatus(int record, int nextFoodId);
    void updatechickenstatus(int record, int nextFoodId);

    void addFinishChip(int shopId, int foodId);
    void addFinishChicken(int shopId, int foodId);
    int getfreechipTrayindex() const;
    int getfreechickenTrayindex() const;

    std::vector<engine::ImageView*>& getOperateChipImgVec() { return m_chips.trayPictures(); }
    std::vector<engine::Panel*>& getOperColChipVec() { return m_chips.trayPanels(); }
    std::vector<engine::ImageView*>& getOperateChickenImgVec() { return m_chicken.trayPictures(); }
    std::vector<engine::Panel*>& getOperColChickenVec() { return m_chicken.trayPanels(); }

    void touchChipMaterial(int item);
    void touchChickenMaterial(int item);
    void removeFinishChip(int item);
    void removeFinishChicken(int item);
    void chipfallingToHolder(engine::ImageView* dragged, int item);
    void chickenfallingToHolder(engine::ImageView* dragged, int item);

    // The tick and the frying sounds; effects and particles go on.
    void pausefryGrillPot();
    void resumefryGrillPot();

    // The records, for reading: baskets in filling order, then tray portions in item order.
    const engine::VariantList& getChipData() const { return m_chips.baskets(); }
    const engine::VariantList& getChickenData() const { return m_chicken.baskets(); }
    const engine::VariantList& getChipTrayData() const { return m_chips.trays(); }
    const engine::VariantList& getChickenTrayData() const { return m_chicken.trays(); }

private:
    void scheduleTick();

    int m_nshopid = 0;
    int m_nchapterid = 0;  // kept, not used
    FryerSide m_chips;
    FryerSide m_chicken;
};
