#pragma once

#include <string>
#include <vector>

#include "level/machines/MaterialPan.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// A cooking pan whose foods are tabled pictures the scene drags (the cake shop's fryer and oven): the
// machine map's operations over the family, the pictures as the item list.
class PicturePan : public MaterialPan<PictureTableLook> {
public:
    void touchMaterial(int index) override;
    void fallingToMachine(engine::ImageView* image, int index) override;
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override;
    const std::vector<engine::Node*>* getCollisionVec() override;
    virtual bool init(int shopId, int chapterId, int equipmentId);

    void updateMaterialprocess(float dt) { updateMeatprocess(dt); }
    // The lowest slot whose picture is tagged -1, usable or not; -1 when none.
    int getMachineFreeindex() const;
    // What the tutorial makes of a stage wait: 1 s at one of the pan's quick steps for a wait that is not
    // 0, else -1.
    float getGuideTime(float seconds) const;

    // The rules these pans share: a slot record of "materialid" and "Materialstatus", three slots whose bars
    // show from the start with linear filtering, "time" in whole seconds, the look's pictures; each stage
    // raises the status by one and a stage due shows an empty bar, a -1 wait is "time" at every stage, and
    // a food handed on lets the tick go on.
    static PanRules sharedRules(const std::string& layout);

protected:
    PicturePan(PanRules rules, TableLook look, std::string quickStep);
    PicturePan(PanRules rules, TableLook look, std::vector<std::string> quickSteps);

private:
    std::vector<std::string> m_quicksteps;
    // The item hit panels as the interface's node list, refreshed on each ask.
    std::vector<engine::Node*> m_vcollisionnode;
};
