#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "level/machines/StationGuide.h"
#include "level/machines/StationNode.h"

namespace engine {
class ImageView;
class Panel;
class ParticleSystem;
}  // namespace engine

// What one keep-warm holder states about itself. Finished foods wait on its slots, unchanged and untimed,
// for as long as the player likes. Every holder keeps to the family's four rules and states the rest here:
// 1. Its form, by anchor. Records (no anchor): every slot has a picture of the layout's own; one record per
//    occupied slot in filling order, the item index being the record's (the hamburger's tray). Slots (an
//    anchor): one picture per usable slot under the slot's anchor, the item index being the slot; a slot is
//    free while its picture is tagged -1. Own slots (ownPictures): every slot of the layout, usable or not,
//    with its picture of the layout's own, the item index being the slot; a slot is free while its picture
//    is hidden, so one whose food is being dragged counts as free.
// 2. Its way in. Drops of the player on a slot, checked as a station checks a food: the holder owned, a food
//    of its restaurant with a "did", in the equipment's "cids" when it has that list (an empty list takes
//    nothing), the slot free. Or, in the slot form, routing by the level to the first free slot, only the
//    restaurant checked; with every slot full the food is lost.
// 3. A slot form's food whose picture cannot be composed (or whose "img" frame is missing) is refused,
//    logged: dropped, it flies back to where it came from.
// 4. Glow and particles are the member's own: an empty name, it has none.
struct TrayRules {
    std::string layout;
    int slots = 3;
    // Per-slot nodes, "%d" the slot + 1; an empty name: the holder has no such node.
    std::string glow = "Hot_Image%d";      // shown and pulsing while the slot holds a food
    std::string particle = "Particle_%d";  // running while the slot holds a food
    std::string lock = "Lock_Image%d";     // shown on a slot that cannot be used
    std::string collision = "Collision_Panel%d";
    std::string picture = "Meat_Image%d";  // records and own slots: the slot's own picture
    std::string anchor;                    // slots: where the slot's picture stands
    bool ownPictures = false;              // own slots
    // A food row's "img" list of two or more entries switches the picture's unify-size on before loading;
    // with unifyEveryPicture every entry does.
    bool unifyLevelPictures = false;
    bool unifyEveryPicture = false;
    // Own slots: the folder of the "img" frames ("AllRes/Picture/<folder>/<shop>/").
    const char* pictureFolder = "Gameshop";
    // Own slots: only the open slots enter the lists (the others do not exist for the scene); else all.
    bool openSlotsOnly = false;
    // Own slots: a slot is free while its picture is tagged -1, so one whose food is being dragged is taken;
    // else while its picture is hidden.
    bool freeByTag = false;
    // The particle is only stopped, never hidden, when the slot cools.
    bool particleStaysShown = false;
    // Own slots: the slot's node is a holder into which the food's composed picture goes as its only child,
    // the food's id on the holder; the holder keeps its laid-out visibility until a food lands, and a slot
    // emptied is left hidden and childless.
    bool holders = false;

    // The usable slots are the owned level's "num"; a count above 0 makes that many usable whatever the
    // player owns, and the holder then reads no equipment level.
    int fixedSlots = 0;
    // The holder has a single level: built while its save row holds another level than -1 (not owned) or
    // 0, that row is set to 0 and written.
    bool singleLevel = false;

    // Slots: a slot shows the composed picture of its food, and the empty picture while free; with a slot
    // layout ("%d": the owned level of slotLayoutFood + 1, 1 below level 0), every slot shows that layout,
    // hidden while free.
    std::string slotLayout;
    int slotLayoutFood = -1;
    // The child of the slot layout whose width a flight back ends at; empty: the slot picture's own.
    std::string slotLayoutWidth;
    // Slots: each slot's own picture ("%d" the slot + 1) takes the first frame of its row while usable and
    // the second otherwise; empty: the slots have none.
    std::string slotPicture;
    std::vector<std::pair<std::string, std::string>> slotFrames;
    // Slots: the foods whose picture stands away from (0, 0) of its slot's anchor, and where.
    std::vector<std::pair<int, engine::Vec2>> foodOffsets;

    // Routed foods: the debug prompt for another restaurant's food.
    std::string routedShopError;
    // Played when a food is laid, when a food is lifted and when a food given back lands; empty: silent.
    std::string addSound;
    std::string pickSound;
    std::string landSound;
    // Tutorial steps that laying a food completes.
    std::vector<GuideStep> addSteps;
    // Steps that only the row's food laid on the row's slot completes; other foods leave the step.
    GuideGate addStepsOn;
    // Drops the tutorial holds: at a row's key only the row's food on the row's slot is laid (its key
    // posted first); any other drop is refused.
    GuideGate addGate;
};

// A keep-warm holder, written once for the members of every restaurant, over the node kind they are (a
// plain node the scene calls by name, or a BaseMachine of a machine map). Members state their rules and
// name their operations.
template <class Base>
class KeepWarmTray : public StationNode<Base> {
public:
    ~KeepWarmTray() override;

protected:
    explicit KeepWarmTray(TrayRules rules);

    bool initTray(int shopId, int chapterId, int equipmentId);

    // Records. True when the slot (a position of the drop areas) took the food.
    bool addRecord(int shopId, int foodId, int slot);
    void liftRecord(int item);
    void removeRecord(int item);
    void flyBackRecord(engine::ImageView* dragged, int item);

    // Slots. A drop on a slot: true when it took the food.
    bool dropFood(int shopId, int foodId, int slot);
    // A food routed here lands on the first free slot; with none free it is lost.
    void routeFood(int shopId, int foodId);
    // The first free slot, -1 when none.
    int freeSlot() const;
    bool slotIsFree(int slot) const;
    // A drag of the slot's food begins: its picture hidden, its hit panel parked, the slot still occupied.
    void liftSlot(int slot);
    // The dragged food was used: the slot is free.
    void emptySlot(int slot);
    // The dragged food was dropped nowhere: it flies back and the slot holds it again.
    void flyBackSlot(engine::ImageView* dragged, int slot);

    // The step a laid food completes, when the tutorial stands at one.
    void completeAddStep();
    void completeAddStepOn(int slot, int foodId);

    // Both forms.
    int m_nslotnum = -1;
    std::vector<engine::ImageView*> m_vhotimg;
    std::vector<engine::ParticleSystem*> m_vparticle;
    std::vector<engine::ImageView*> m_vlockimg;
    std::vector<engine::Vec2> m_vcollisionpos;
    // Records.
    std::vector<engine::ImageView*> m_vmeatimg;
    std::vector<engine::Vec2> m_vmeatpos;
    std::vector<engine::Panel*> m_vopenpanel;
    engine::VariantList m_vmeatdata;
    std::vector<engine::ImageView*> m_voperateimg;
    std::vector<engine::Panel*> m_voperatepanel;
    // Slots: per slot its anchor; per usable slot its picture and hit panel, tagged with its food.
    std::vector<engine::Node*> m_vfoodnode;
    std::vector<engine::Node*> m_vfoodimage;
    std::vector<engine::Node*> m_vcollision;

private:
    bool slotIndexed() const { return !m_rules.anchor.empty() || m_rules.ownPictures; }
    // The number of usable slots from the equipment's level, or the holder's fixed count.
    void readLevel(int shopId, int equipmentId);
    bool findRecordSlots(engine::Node* root);
    // The slot's nodes; false (logged) when the layout lacks one, which ends the slots there.
    bool findSlot(engine::Node* root, int slot);
    bool findOwnSlot(engine::Node* root, int slot);
    // The food's row when a drop of it passes the station checks, else null.
    const engine::VariantMap* droppable(int shopId, int foodId) const;
    bool accepts(int foodId) const;
    bool validItem(int item, const char* operation) const {
        return this->holdsItem(item, m_vmeatdata.size(), operation);
    }
    bool validSlot(int slot, const char* operation) const {
        return this->holdsItem(slot, m_vfoodimage.size(), operation);
    }
    void showPicture(int shopId, int foodId, const engine::VariantMap& row, engine::ImageView* picture);
    // The "img" entry that a food row shows at the player's level: null to keep the picture as it is. False
    // (logged) when the entry's frame is missing.
    bool pictureEntry(int shopId, int foodId, const engine::VariantMap& row,
                      const engine::VariantMap*& entry) const;

    // The slot form's pictures: the free look, and the food's (false, logged, nothing changed, when its
    // picture cannot be composed).
    bool placeEmpty(int slot);
    bool showFood(int slot, int foodId);
    // The holder form: the food's picture put into the slot's holder.
    bool holdFood(int slot, int foodId);
    void place(int slot, engine::Node* picture);
    // Puts the food on the free slot: false when its picture cannot be composed.
    bool lay(int slot, int foodId);
    void warm(int slot);
    void cool(int slot);

    void startGlow(int slot);
    void stopGlow(int slot);

    TrayRules m_rules;
    std::string m_slotlayout;
};
