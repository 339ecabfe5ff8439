/*
 * Answers the machine map's calls with the cooking pan's own operations. Drags and returns pass
 * straight to the pan, and the slot pictures serve as the item list. The quick steps are kept only
 * for getGuideTime, which asks the tutorial whether it stands at one of them.
 */
#include "level/machines/PicturePan.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/StationGuide.h"

PicturePan::PicturePan(PanRules rules, TableLook look, std::string quickStep)
    : PicturePan(std::move(rules), std::move(look), std::vector<std::string>{std::move(quickStep)}) {}

PicturePan::PicturePan(PanRules rules, TableLook look, std::vector<std::string> quickSteps)
    : MaterialPan(std::move(rules), PictureTableLook(std::move(look))), m_quicksteps(std::move(quickSteps)) {}

PanRules PicturePan::sharedRules(const std::string& layout) {
    PanRules rules;
    rules.layout = layout;
    rules.smoothBars = true;
    rules.barsOnClosedSlots = true;
    rules.slots = 3;
    rules.foodKey = "materialid";
    rules.statusKey = "Materialstatus";
    rules.wholeTime = true;
    rules.rowPictures = false;
    rules.cookedLoop.clear();
    rules.minusOneWaitAtStageChange = true;
    rules.statusFromOldStatus = true;
    rules.endTickAfterHandOn = false;
    rules.everyTickLook = false;
    return rules;
}

bool PicturePan::init(int shopId, int chapterId, int equipmentId) {
    return initPan(shopId, chapterId, equipmentId);
}

void PicturePan::touchMaterial(int index) {
    dragfromFrypan(index);
}

void PicturePan::fallingToMachine(engine::ImageView* image, int index) {
    // A null picture is dropped here and never reaches the pan.
    if (image) fallingToFrypan(image, index);
}

const std::vector<engine::ImageView*>* PicturePan::getOperateMaterialImgVec() {
    return &getOperateImgVec();
}

const std::vector<engine::Node*>* PicturePan::getCollisionVec() {
    const std::vector<engine::Panel*>& panels = getOperColVec();
    // The interface wants Node pointers and the pan keeps Panel pointers, so the list is copied
    // entry by entry. Each call refills the same member, which changes what an earlier caller's
    // pointer shows.
    m_vcollisionnode.assign(panels.begin(), panels.end());
    return &m_vcollisionnode;
}

int PicturePan::getMachineFreeindex() const {
    for (int slot = 0; slot < static_cast<int>(m_vcollisionpanel.size()); ++slot)
        if (m_look.food(slot)->getTag() == -1) return slot;
    return -1;
}

float PicturePan::getGuideTime(float seconds) const {
    // At a quick step a wait of 8 or of -1 both give 1, while a wait of 0 gives -1 at any step.
    return seconds != 0.0f && StationGuide::standsAtAny(m_quicksteps) ? 1.0f : -1.0f;
}
