#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "level/BaseMachine.h"
#include "level/machines/StationGuide.h"
#include "level/machines/StationNode.h"

namespace engine {
class ImageView;
class Panel;
}  // namespace engine

// What one set of plates states about itself.
struct PlateRules {
    std::string layout;
    int plates = 4;
    // Tutorial steps that a combination completes.
    std::vector<GuideStep> combineSteps;
};

// Plates on which dishes are put together: a base food sent to the station lands on the first free usable
// plate, a food dropped on a plate joins what lies there when the shop's composition table knows the result
// (in any order), and a plate's content leaves as one dish. One record per occupied plate in filling order,
// with the content pictures and plate panels of the records in two parallel lists. Every content has a
// composition row and a picture; a food that would break that is refused.
class PlateStation : public StationNode<BaseMachine> {
public:
    ~PlateStation() override;

    // The first free usable plate in plate order, -1 when none.
    int getfreeplateindex() const;
    // The content id of record item, -1 for an item it does not hold. The first argument is not used.
    int getCombinationId(int unused, int item) const;
    // Whether the food dropped on record item's plate makes a known dish.
    bool isUsefullMaterial(int shopId, int foodId, int item);
    // Puts the food into record item's dish; true when the plate took it.
    bool addOtherMaterial(int shopId, int foodId, int item);
    void addguideMaterialEvent();

    std::vector<engine::ImageView*>& getOperateImgVec() { return m_voperateimg; }
    std::vector<engine::Panel*>& getCollisionPanelVec() { return m_voperatepanel; }
    const engine::VariantList& getPlateData() const { return m_vplatedata; }

    // A drag of record item's content flies back here when dropped nowhere.
    void fallingToPlate(engine::ImageView* dragged, int item);

protected:
    explicit PlateStation(PlateRules rules);

    bool initPlates(int shopId, int chapterId, int equipmentId);
    // A base food (a bun) onto the first free usable plate; refused or lost as the data says.
    void addBase(int shopId, int foodId);
    // A drag of record item's content begins: its picture is parked.
    void parkContent(int item);
    // Record item's content was served or thrown away.
    void removeContent(int item);

    int m_nplatenum = -1;
    std::vector<engine::ImageView*> m_vlockimg;
    std::vector<engine::ImageView*> m_vplateimg;
    std::vector<engine::Panel*> m_vplatepanel;
    std::vector<engine::Node*> m_vfoodnode;
    std::vector<engine::Vec2> m_vfoodnodepos;
    engine::VariantList m_vplatedata;
    std::vector<engine::ImageView*> m_voperateimg;
    std::vector<engine::Panel*> m_voperatepanel;

private:
    bool findPlateNodes(engine::Node* root);
    // The dish that the food makes with record item's content, or -1.
    int combinedDish(int shopId, int foodId, int item);
    bool validItem(int item, const char* operation) const {
        return holdsItem(item, m_vplatedata.size(), operation);
    }
    // The content picture of a dish: tagged with its id, standing on its bottom middle; null (logged) when
    // the dish has no picture.
    engine::ImageView* contentPicture(int dishId) const;

    PlateRules m_rules;
};
