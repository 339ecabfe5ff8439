#pragma once

#include <string>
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

// The sound of foods first to last (ids) landing on a plate.
struct PlateSound {
    int firstFood;
    int lastFood;
    std::string sound;
};

// One kind of plate in a row of several kinds: its own equipment, with its own level and "num", holding
// the next plates of the row after the kinds before it.
struct PlateKind {
    int plates = 0;
    // Played when a dish is lifted off one of its plates; empty: the rules' pickSound.
    std::string pickSound;
    // The sprite frame an open plate's base shows instead of the base food's drawing (an empty bowl); empty:
    // drawn.
    std::string basePicture;
};

// What one set of plates states about itself.
struct PlateRules {
    std::string layout;
    int plates = 4;
    // Each plate's lock picture; empty: the plates have none, and only the open plates enter the lists (one
    // kind, whose open plates come first).
    std::string lockImage = "Lock_Image%d";
    // A picture of the layout at each plate that never shows; empty: none.
    std::string hiddenImage;
    // Each plate's picture in the layout, which carries its food anchor; empty: the plates have none, and
    // the anchors are looked up from the layout's root.
    std::string plateImage = "Plate_Image%d";
    std::string foodNode = "FoodNode%d";
    // A particle system per plate ("%d" from 1), stopped at set-up and started afresh on every food put on
    // the plate; empty: none.
    std::string finishParticle;
    bool smoothPlatePictures = false;
    // Plates open at owned level L: the first openPerLevel x L + openAtLevelZero of them, all at most; with
    // openPerLevel 0, the level's "num".
    int openPerLevel = 0;
    int openAtLevelZero = 0;

    // The plate-indexed form: each plate's base food, on which it starts and starts again after a dish
    // left. Without them the plates start empty and hold records of the bases routed to them.
    std::vector<int> baseFoods;
    // The plate-indexed form's other start: a plate starts (and starts again) empty, showing emptyPicture
    // hidden and tagged -1, and takes only one of these foods first, which it then carries.
    std::vector<int> startFoods;
    std::string emptyPicture;
    // A used dish's base grows back in; without it the base is back at once.
    bool popIn = true;
    // The dish picture's scale by plate; 1 when absent.
    std::vector<float> scales;
    // Where a dish picture stands on its plate's food node: its bottom middle, or with this its centre.
    bool centredPictures = false;
    // The hidden picture of a locked plate; empty: its base food's.
    std::string lockedPicture;
    // The debug prompt when a base food cannot be drawn; empty: none.
    std::string baseError;
    // The sound of a food put on a dish: the first range that holds it, else addSound; empty: silent.
    std::vector<PlateSound> addSounds;
    std::string addSound;
    // Played when a dish is lifted off its plate; empty: silent.
    std::string pickSound;
    // A row of several kinds, in plate order, each its own equipment (initKinds); empty: one kind of every
    // plate, the station's equipment.
    std::vector<PlateKind> kinds;
    // The lift hides the plate's food node and parks its hit panel until the dish is used or has flown
    // back, so nothing lands on a plate whose dish is away; without it only the dish picture is hidden.
    bool liftParksPlate = false;

    // The tutorial's hold on adding a food to a plate (items are plates).
    GuideGate addGate;
    // Tutorial steps that a combination completes, reported once the dish shows.
    std::vector<GuideStep> combineSteps;
};

// Plates on which dishes are put together: a food dropped on a plate joins what lies there when the shop's
// composition table knows the result (in any order), and a plate's content leaves as one dish. The content
// of an item is the tag of its content picture. Two forms:
// - records (no base foods): a base food sent to the station lands on the first free usable plate; one
//   record per occupied plate in filling order, the item index being the record's;
// - plates (base foods): every open plate always holds its base food or a dish made on it, the item index
//   being the plate; a used dish makes way for the base food again.
// The content pictures and hit panels of the items are two parallel lists. Every content has a composition
// row and a picture; a food that would break that is refused.
template <class Base>
class PlateStation : public StationNode<Base> {
public:
    ~PlateStation() override;

    // The first free usable plate in plate order, -1 when none (records).
    int getfreeplateindex() const;
    // The content id of item, -1 for an item it does not hold or a locked plate. The first argument is not
    // used.
    int getCombinationId(int unused, int item) const;
    // Whether the food dropped on item's plate makes a known dish.
    bool isUsefullMaterial(int shopId, int foodId, int item);
    // Puts the food into item's dish; true when the plate took it.
    bool addOtherMaterial(int shopId, int foodId, int item);
    // The tutorial's hold on putting the food on the plate; a step it completes is posted.
    bool addmaterialGuideEvent(int plate, int foodId);
    void addguideMaterialEvent();

    std::vector<engine::ImageView*>& getOperateImgVec() { return m_voperateimg; }
    std::vector<engine::Panel*>& getCollisionPanelVec() { return m_voperatepanel; }
    const engine::VariantList& getPlateData() const { return m_vplatedata; }

    // A drag of item's content flies back here when dropped nowhere.
    void fallingToPlate(engine::ImageView* dragged, int item);

    // The plates have nothing running.
    void pauseMachine() {}
    void resumeMachine() {}

protected:
    explicit PlateStation(PlateRules rules);

    // The layout's plates, locked or open by the owned level; the plate-indexed form also gets its base
    // foods.
    bool initPlates(int shopId, int chapterId, int equipmentId);
    // The same for a row of several kinds: one equipment per kind, in kind order.
    bool initKinds(int shopId, int chapterId, const std::vector<int>& equipmentIds);
    // Every plate from its base food again (plates).
    void initData();

    // A base food (a bun) onto the first free usable plate; refused or lost as the data says (records).
    void addBase(int shopId, int foodId);
    // A drag of record item's content begins: its picture is parked (records).
    void parkContent(int item);
    // Record item's content was served or thrown away (records).
    void removeContent(int item);

    // A drag of the plate's dish begins: its picture is hidden (plates).
    void liftDish(int plate);
    // The plate's dish was served or thrown away: its base food pops in again (plates).
    void restartPlate(int plate);

    std::vector<engine::ImageView*> m_vlockimg;
    std::vector<engine::ImageView*> m_vplateimg;
    std::vector<engine::Panel*> m_vplatepanel;
    std::vector<engine::Node*> m_vfoodnode;
    engine::VariantList m_vplatedata;
    std::vector<engine::ImageView*> m_voperateimg;
    std::vector<engine::Panel*> m_voperatepanel;
    std::vector<engine::ParticleSystem*> m_vparticle;

private:
    // What a kind's equipment gives it: its first plate, its plates, the player's level and the open plates.
    struct KindLevel {
        int first;
        int plates;
        int level;
        int open;
    };

    bool plateIndexed() const { return !m_rules.baseFoods.empty() || !m_rules.startFoods.empty(); }
    bool startsEmpty() const { return !m_rules.startFoods.empty(); }
    // The plates of the layout, open or locked by their kinds, and the plate-indexed form's bases.
    bool buildPlates(engine::Node* root);
    bool findPlateNodes(engine::Node* root);
    bool plateOpen(int plate) const;
    // The kind a plate belongs to. The plate is compared unsigned, so one before the first is the last
    // kind's, as one past the last is.
    const KindLevel& kindOf(int plate) const;
    const PlateKind* kindRulesOf(int plate) const;
    // The plate that item stands on.
    int plateOf(int item) const;
    // The content picture standing on the plate now, or null.
    engine::ImageView* contentOn(int plate) const;
    // The dish that the food makes with item's content, or -1.
    int combinedDish(int shopId, int foodId, int item);
    bool validItem(int item, const char* operation) const {
        return this->holdsItem(item, m_voperateimg.size(), operation);
    }
    // The content picture of a dish: tagged with its id, standing on its bottom middle (or centre); null
    // (logged) when the dish has no picture.
    engine::ImageView* contentPicture(int dishId) const;
    float plateScale(int plate) const;
    // The base food's picture of an open plate, or its locked plate's hidden one; a plate whose base cannot
    // be drawn stays locked (reported), with a hidden stand-in outside the scene.
    engine::ImageView* basePicture(int plate);
    // The hidden empty picture of a plate that starts empty, on its food node.
    engine::ImageView* emptyPicture(int plate);
    void lockPlate(int plate);
    // The plate's food node shown and its hit panel home again (liftParksPlate).
    void putPlateBack(int plate);

    PlateRules m_rules;
    // One entry per kind; a row of one kind has one, holding every plate.
    std::vector<KindLevel> m_vkinds;
    std::vector<engine::Vec2> m_vpanelhome;
};
