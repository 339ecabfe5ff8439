#pragma once

#include <vector>

#include "engine/base/Variant.h"
#include "level/machines/HolderSlotLook.h"
#include "level/machines/MaterialPan.h"
#include "restaurants/pizza/PlateOven.h"

// The pizza oven (equipment 2067, drag kind 53): a raw pizza (4703) dropped from a plate bakes with the
// plate's foods in the first free of three slots, as many usable as its level gives, into the dish the
// foods compose, and burns into 4704 when left in; none while the player does not own it. A baking pizza
// cannot be taken; its door closes on it and opens once it is baked. While a plate is carried the first
// free slot's door opens as a hint.
class PizzaOven : public MaterialPan<HolderSlotLook>, public PlateOven {
public:
    static constexpr int kEquipment = 2067;
    static constexpr int kRawPizza = 4703;
    static constexpr int kBurntPizza = 4704;

    static PizzaOven* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "PizzaOven"; }

    void touchMaterial(int index) override;
    void fallingToMachine(engine::ImageView* image, int index) override;
    const std::vector<engine::Node*>* getOperateMaterialVec() override;
    const std::vector<engine::Node*>* getCollisionVec() override;
    engine::Node* getCollision() override { return m_pcollision; }
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // Whether the oven took the pizza made of foods (a copy is kept).
    bool addMaterial(int shopId, int foodId, const engine::VariantList& foods) override;
    // A copy of the foods of the pizza the item holds; empty for an item the oven does not have.
    engine::VariantList getMaterialVec(int item) const override;
    // The door hint on the first free slot while a plate is carried; a slot without a door stays as it is.
    void openFreeOven() override;
    void closeFreeOven() override;

    void updateMaterialprocess(float dt) { updateMeatprocess(dt); }
    // The lowest slot whose holder is tagged -1, usable or not; -1 when none.
    int getMachineFreeindex() const;
    // 1 s for a wait that is not 0 while the tutorial stands at its quick stage, else -1.
    float getGuideTime(float seconds) const;

    const HolderSlotLook& look() const { return m_look; }

    PizzaOven();

private:
    engine::Node* m_pcollision = nullptr;
    std::vector<engine::Node*> m_vfoodnode;
    std::vector<engine::Node*> m_vcollisionnode;
};
