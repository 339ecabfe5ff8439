#include "events/thanksgiving/ThsSlaver.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"

namespace {

PlateRules plateRules() {
    PlateRules rules;
    rules.layout = "Scene/ThanksGiving/ThsSlaver/ThsSlaver.csb";
    rules.plates = 4;
    rules.plateImage.clear();
    rules.lockImage.clear();
    rules.hiddenImage = "PlateImage%d";
    rules.baseFoods = {ThsSlaver::kEmptyPlate};
    rules.pickSound = "voice/TakeUp_Plate";
    rules.liftParksPlate = true;
    rules.addSound = "voice/Food_Drop";
    rules.addGate = {{"Gt13_1_18", 0, 1215, "Gt13_1_19"},
                     {"Gt13_1_19", 0, 1212, "Gt13_1_20"},
                     {"Gt13_1_20", 0, 1211, "Gt13_1_21"}};
    return rules;
}

}  // namespace

ThsSlaver* ThsSlaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<ThsSlaver>(
        [=](ThsSlaver& plates) { return plates.init(shopId, chapterId, equipmentId); });
}

ThsSlaver::ThsSlaver() : PlateStation(plateRules()) {}

bool ThsSlaver::init(int shopId, int chapterId, int equipmentId) {
    if (!initPlates(shopId, chapterId, equipmentId)) return false;
    m_vcollision.assign(m_voperatepanel.begin(), m_voperatepanel.end());
    return true;
}

bool ThsSlaver::addMaterial(int shopId, int foodId, int index) {
    return addOtherMaterial(shopId, foodId, index);
}

void ThsSlaver::touchMaterial(int index) {
    liftDish(index);
}

void ThsSlaver::removeMaterial(int index) {
    restartPlate(index);
}

void ThsSlaver::fallingToMachine(engine::ImageView* image, int index) {
    if (image) fallingToPlate(image, index);
}

const std::vector<engine::ImageView*>* ThsSlaver::getOperateMaterialImgVec() {
    return &m_voperateimg;
}

const std::vector<engine::Node*>* ThsSlaver::getCollisionVec() {
    return &m_vcollision;
}
