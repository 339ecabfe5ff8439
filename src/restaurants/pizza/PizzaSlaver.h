#pragma once

#include "engine/base/Variant.h"
#include "level/machines/PlateListStation.h"

// The pizza restaurant's two plates (equipment 2066, drag kind 54); only the plates the level opens
// ("num") are listed, the others keep their locks. Each keeps the list of what lies on it from the dough
// base, 1201, on: 1192-1198 once each, only one of 1196, 1197 and 1198. A plate never shows a finished
// pizza: it is always drawn from the raw pizza's layout, 4703, with what it holds, tagged -1 with the base
// alone (never picked up) and 4703 from the first topping on. Its list is handed out as a copy; the plate
// starts again from the base only when the oven has taken it, without growing in. "voice/Food_Drop" at a
// drop, "voice/Pick_up" at a pick. Made also without the equipment: then every plate is locked.
class PizzaSlaver : public PlateListStation {
public:
    static constexpr int kBase = 1201;
    static constexpr int kRawPizza = 4703;

    static PizzaSlaver* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "PizzaSlaver"; }

    PizzaSlaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // A copy of what the plate holds (empty for a plate it does not have): the oven bakes it while the
    // plate's own list stays until removeMaterial.
    engine::VariantList getMaterialVec(int plate) const { return PlateListStation::getMaterialVec(plate); }
    // The id the plate's picture carries, -1 for a plate it does not have; the shop id is not used.
    int getCombinationId(int /*shopId*/, int plate) const { return plateId(plate); }
};
