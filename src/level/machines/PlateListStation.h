#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "level/BaseMachine.h"
#include "level/machines/ListAcceptance.h"
#include "level/machines/PlateStation.h"
#include "level/machines/StationGuide.h"
#include "level/machines/StationNode.h"

namespace engine {
class ImageView;
}

// What one row of list plates states about itself.
struct PlateListRules {
    std::string layout;
    int plates = 4;
    std::string lockImage = "Lock_Image%d";
    // The node each plate's picture hangs in.
    std::string foodNode = "FoodNode%d";
    // A picture under each plate that a foundation shows; empty: none.
    std::string underPlate;
    // Every plate of the layout is in the lists, a locked one hidden with tag -1; else only the open ones
    // are, and a locked plate keeps its lock and the base's picture.
    bool listsLockedPlates = true;
    // A list of the base alone is tagged -1, so an empty plate is never picked up; it shows the base's own
    // picture, or the generic layout when the plates do not compose.
    bool emptyUntagged = false;
    // A list that makes a dish carries the dish's id and shows its picture at rest. Without, a plate never
    // shows a dish: it carries its generic id whatever it holds, drawn from the generic layout.
    bool composes = true;
    // The picture's scale by plate; 1 when absent.
    std::vector<float> scales;
    // What a plate's list takes next.
    ListAcceptance acceptance;
    // The id a plate carries while its list makes no dish: genericBase + plate mod genericCycle. Its layout
    // is the one every plate's picture is drawn from while the list grows.
    int genericBase = -1;
    int genericCycle = 1;
    // A food the rest of a plate is built on: while the list holds it the plate carries genericId instead,
    // shows its under-plate picture and draws its picture drop points lower.
    struct Foundation {
        int food = -1;
        int genericId = -1;
        float drop = 0.0f;
    };
    std::vector<Foundation> foundations;
    // A plate that starts again grows its picture in.
    bool popsIn = true;
    // The hidden picture of a locked plate (tag -1).
    std::string lockedPicture;
    // Without the equipment the station is not made.
    bool failsWhenNotOwned = true;
    // The sound of a food landing: the first range that holds it, else addSound; empty: silent.
    std::vector<PlateSound> addSounds;
    std::string addSound;
    // Played when a plate is picked up; empty: silent.
    std::string pickSound;
    // The tutorial's hold on adding a food to a plate (items are plates).
    GuideGate addGate;
};

// Plates that keep the list of the food ids dropped on them, starting with their base. After every change
// the list is matched as a set against the composition table: a list that makes a dish carries the dish's
// id, any other list the generic id of its plate; while the list grows the plate shows the generic layout
// with the items it holds, at set-up and after a served plate the dish's own picture when the list is one.
// Plates that do not compose skip the table: always the generic id and layout.
// The item index is the plate: every plate of the layout is in the lists, a locked one hidden with tag -1,
// or only the open ones. A picture that cannot be built leaves the plate as it was (a drop is refused) or
// shows the empty picture.
class PlateListStation : public StationNode<BaseMachine> {
public:
    ~PlateListStation() override;

    // Whether the plate would take the food; a locked plate's empty list passes, addMaterial refuses it.
    bool isUsefullMaterial(int shopId, int foodId, int plate);
    // Puts the food on the plate; false leaves it unchanged.
    bool addMaterial(int shopId, int foodId, int plate);
    bool addmaterialGuideEvent(int plate, int foodId);
    // The plate's own list (not a copy); an empty one for a plate it does not have.
    const engine::VariantList& getMaterialVec(int plate) const;
    // The id the plate carries now: its dish, else its generic id; -1 for a locked plate.
    int plateId(int plate) const;
    // The generic id of what the plate holds now, whose layout draws it.
    int genericPlateId(int plate) const { return genericId(plate, getMaterialVec(plate)); }
    // Whether the plate holds one of the foundations.
    bool holdsFoundation(int plate) const { return foundationOf(getMaterialVec(plate)) != nullptr; }

    void touchMaterial(int plate) override;
    void removeMaterial(int plate) override;
    void fallingToMachine(engine::ImageView* image, int plate) override;
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override { return &m_vfoodimg; }
    const std::vector<engine::Node*>* getCollisionVec() override { return &m_vcollision; }
    // The plates have nothing running.
    void pauseMachine() override {}
    void resumeMachine() override {}

protected:
    explicit PlateListStation(PlateListRules rules);

    bool initPlates(int shopId, int chapterId, int equipmentId);
    // Every plate's picture from its list.
    void initData();

    int m_nnum = -1;
    std::vector<engine::Vec2> m_vcollisionpos;
    std::vector<engine::Node*> m_vlockimg;
    std::vector<engine::Node*> m_vfoodnode;
    std::vector<engine::ImageView*> m_vfoodimg;
    std::vector<engine::Node*> m_vcollision;
    std::vector<engine::Node*> m_vunderimg;  // by listed plate, null without under-plate pictures
    std::vector<engine::VariantList> m_vmaterial;

private:
    bool open(int plate) const { return plate >= 0 && plate < m_nnum && plate < m_rules.plates; }
    bool validPlate(int plate, const char* operation) const {
        return holdsItem(plate, m_vfoodimg.size(), operation);
    }
    int genericId(int plate, const engine::VariantList& list) const;
    const PlateListRules::Foundation* foundationOf(const engine::VariantList& list) const;
    // The dish the list makes, else the plate's generic id.
    int idOf(int plate, const engine::VariantList& list) const;
    // The plate's picture at rest: the dish's own when the list is one, else the generic layout; the empty
    // picture (logged) when it cannot be drawn. Tagged with the plate's id.
    engine::ImageView* restingPicture(int plate);
    // The plate's picture becomes picture, scaled, alone on its food node, placed and with the under-plate
    // picture as its list's foundation says.
    void show(int plate, engine::ImageView* picture);
    // The base's own picture, tagged -1; null when it cannot be drawn.
    engine::ImageView* basePicture() const;

    PlateListRules m_rules;
    const engine::VariantList m_none{};
};
