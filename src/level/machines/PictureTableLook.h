#pragma once

#include <string>
#include <vector>

#include "level/machines/ImageSlotLook.h"
#include "level/machines/SlotDoors.h"
#include "level/machines/SlotLights.h"
#include "level/machines/SlotPans.h"
#include "level/machines/SlotSkeletons.h"

// What a tabled slot shows. The food's picture is folder + a name by the food's stage (raw, cooked,
// burnt), the player's level of the food's origin and the slot: stages[status][level][slot], where a cell
// of one name serves every slot. A food lifted by a drag shows lifted[status][slot] when its stage has
// such pictures (and its oil hides), keeps its picture otherwise, or hides with hideLifted. The oil
// skeletons (the first while the food fries, the second once it burns), the doors and the slots' places
// and pans are optional.
struct TableLook {
    using Stages = std::vector<std::vector<std::vector<std::string>>>;
    ImageSlotNames names;
    std::string folder;
    Stages stages;
    // Tables by the food's origin instead of one: a food of another origin keeps the picture it has.
    std::vector<std::pair<int, Stages>> byOrigin;
    // Slot nodes below the layout's root ("%d" from 1) that only open slots show.
    std::vector<std::string> openSlotNodes;
    // A slot image below the layout's root ("%d" from 1) shown while the slot holds a food not lifted.
    std::string filledImage;
    std::vector<std::vector<std::string>> lifted;
    bool hideLifted = false;
    bool unifySize = false;
    SlotSkeletonNames oil;
    SlotDoorNames doors;
    SlotPanNames pans;
    SlotLightNames lights;

    // One picture per stage (raw, cooked, burnt), the same at every food level and in every slot.
    static Stages stagePictures(const char* raw, const char* cooked, const char* burnt);
};

// A cooking pan's slot that shows its food as a picture from a table (the cake shop's fryer and oven),
// with a done sparkle, a fry effect or none, and oil skeletons, oven doors or slot places and pans. See
// CookingPanOf for what a look supplies.
class PictureTableLook : public ImageSlotLook {
public:
    explicit PictureTableLook(TableLook look);
    PictureTableLook(PictureTableLook&&) = default;
    ~PictureTableLook();

    bool build(engine::Node* root, int slot, const PanLookContext& context);
    void open(int slot);
    void filled(int slot, int foodId);
    void staged(int slot, int status);
    void lifted(int slot, int status);
    void landed(int slot, int status);
    void emptied(int slot);

    // The picture a stage shows in a slot, for a food level and an origin's table; a level past the table
    // takes its last (logged).
    std::string pictureOf(int status, int foodLevel, int slot, int table = 0) const;
    // The table of a food's origin: 0 with one table, -1 when no table is the origin's (logged).
    int tableOf(int foodId) const;

    const SlotSkeletons& oil() const { return m_oil; }
    const SlotDoors& doors() const { return m_doors; }
    const SlotPans& pans() const { return m_pans; }
    const SlotLights& lights() const { return m_lights; }
    engine::ImageView* filledImage(int slot) const { return RetainedNodes::entryOf(m_vfilled, slot); }

private:
    void show(int slot, int status);
    void showOil(int slot, int status);
    void showFilled(int slot, bool shown);

    TableLook m_look;
    SlotSkeletons m_oil;
    SlotDoors m_doors;
    SlotPans m_pans;
    SlotLights m_lights;
    int m_nshopid = 0;
    engine::Node* m_root = nullptr;
    // The player's level of each slot's food, read when it arrives, and its origin's table (-1: none).
    std::vector<int> m_vlevel;
    std::vector<int> m_vtable;
    std::vector<engine::ImageView*> m_vfilled;
};
