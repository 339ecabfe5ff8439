#include "restaurants/barbecue/BbcSkillet.h"

#include "engine/base/Ref.h"
#include "restaurants/barbecue/BbcFryingPan.h"

namespace {

// The tutorial step at which every stage, not only the raw one, takes 1 s.
const char* const kQuickStages = "Gt11_10_3";

const char* const kSoup = "AllRes/Picture/Gameshop/11/bbc93.png";
const char* const kBurntSoup = "AllRes/Picture/Gameshop/11/bbc143.png";

PanRules skilletRules() {
    PanRules rules = BbcFryingPan::grillRules("Scene/BbcScene/BbcSkillet/BbcSkillet.csb");
    rules.heatingLoop = "voice/boil_seafood";
    rules.cookedLoop = "voice/cooked_seafood";
    // The cooked loop goes on once the food burns.
    rules.burntLoop.clear();
    rules.quickAddKeys = {kQuickStages, "Gt11_10_10", "Gt11_20_2"};
    rules.quickStageKeys = {kQuickStages};
    rules.cookedSteps = {
        {kQuickStages, "Gt11_10_4"}, {"Gt11_10_10", "Gt11_10_11"}, {"Gt11_20_2", "Gt11_20_3"}};
    rules.burntSteps = {{"Gt11_10_5", "Gt11_10_6"}};
    return rules;
}

TableLook skilletLook() {
    TableLook look = BbcFryingPan::grillLook();
    // The food picture lies in its slot's small pan.
    look.names.foodPanel = "Pan_Panel";
    look.names.steamPanel = "Particle_Panel";
    look.stages = BbcFryingPan::stagePictures(103, 119, 140);
    look.pans.usablePlaces = BbcFryingPan::placePictures(36);
    look.pans.unusablePlaces = BbcFryingPan::placePictures(37);
    look.pans.soupPictures = {kSoup, kSoup, kBurntSoup};
    return look;
}

}  // namespace

BbcSkillet* BbcSkillet::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<BbcSkillet>(
        [=](BbcSkillet& pan) { return pan.init(shopId, chapterId, equipmentId); });
}

BbcSkillet::BbcSkillet() : PicturePan(skilletRules(), skilletLook(), kQuickStages) {}
