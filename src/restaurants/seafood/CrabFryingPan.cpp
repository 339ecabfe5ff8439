/*
 * Configures a MaterialPan as the crab pots: crabPotRules lays sounds, tutorial steps and flags
 * over the shared seaPanRules, and crabPotLook names the skeletons, animations and pictures. Both
 * are handed over in the constructor, before init passes the ids to initPan.
 */
#include "restaurants/seafood/CrabFryingPan.h"

#include "engine/base/Ref.h"
#include "restaurants/seafood/SeaPanRules.h"

namespace {

PanRules crabPotRules() {
    PanRules rules = seaPanRules("Scene/SeaFood/CrabFryingPan/CrabFryingPan.csb", 2042);
    rules.heatingLoop = "voice/boil_seafood";
    rules.cookedLoop = "voice/cooked_seafood";
    rules.burntLoop.clear();
    // The pots serve two rounds of the tutorial: a cooked crab leads from Gt5_1_3 to Gt5_1_4 and
    // from Gt5_1_10 to Gt5_1_11, but only the first round's step is also a stage key.
    rules.quickAddKeys = {"Gt5_1_3", "Gt5_1_10"};
    rules.quickStageKeys = {"Gt5_1_3"};
    rules.cookedSteps = {{"Gt5_1_3", "Gt5_1_4"}, {"Gt5_1_10", "Gt5_1_11"}};
    rules.burntSteps = {{"Gt5_1_5", "Gt5_1_6"}};
    rules.minusOneWaitAtStageChange = true;
    return rules;
}

PotLook crabPotLook() {
    PotLook look;
    // The crab's own level picks the pot.
    look.skeletonFood = 1091;
    look.pots = {{"CrabPan/guo_1.json", "CrabPan/guo_1.atlas"},
                 {"CrabPan/guo_2.json", "CrabPan/guo_3.atlas"},
                 {"CrabPan/guo_3.json", "CrabPan/guo_3.atlas"}};
    look.lid = {"CrabPan/gaizi.json", "CrabPan/gaizi.atlas"};
    look.lidAnimation = "gaizi";
    look.scales = {1.0f, 0.9f, 0.81f};
    // inPot and lifted pair up by position, xiesheng1 with xiesheng2 and so on, so the two lists
    // have to keep one order.
    look.inPot = {"xiesheng1", "xieshu1", "xiehu1"};
    look.lifted = {"xiesheng2", "xieshu2", "xiehu2"};
    look.panPictures = {"AllRes/Picture/Material/5/sf81.png", "AllRes/Picture/Material/5/sf82.png",
                        "AllRes/Picture/Material/5/sf83.png"};
    return look;
}

}  // namespace

CrabFryingPan* CrabFryingPan::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<CrabFryingPan>(
        [=](CrabFryingPan& pan) { return pan.init(shopId, chapterId, equipmentId); });
}

CrabFryingPan::CrabFryingPan() : MaterialPan(crabPotRules(), SkeletonPotLook(crabPotLook())) {}

bool CrabFryingPan::init(int shopId, int chapterId, int equipmentId) {
    return initPan(shopId, chapterId, equipmentId);
}
