/*
 * Sets up the salad bowls as a KeepWarmTray: bowlRules describes the bowls, the constructor passes
 * the rules on, and the base fills, lifts and empties them.
 */
#include "restaurants/western/SaladSlaver.h"

#include "engine/base/Ref.h"

namespace {

// The salad: its owned level chooses the bowls' look.
const int kSalad = 1049;

TrayRules bowlRules() {
    TrayRules rules;
    rules.layout = "Scene/WesternFood/SaladSlaver/SaladSlaver.csb";
    rules.anchor = "SaladNode%d";
    rules.glow.clear();
    rules.particle.clear();
    rules.lock.clear();
    // The number of bowls is fixed here and does not come from the level; the level number goes
    // into the path of each bowl's layout below.
    rules.fixedSlots = 3;
    rules.slotLayout = "Scene/WesternFood/SaladSlaver/Salad/SaladLv%d.csb";
    rules.slotLayoutFood = kSalad;
    rules.slotLayoutWidth = "Bowl_Image";
    rules.routedShopError = "addSalad shopid is error";
    rules.addSound = "voice/Salad_In_Plate";
    return rules;
}

}  // namespace

SaladSlaver* SaladSlaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<SaladSlaver>(
        [=](SaladSlaver& bowls) { return bowls.init(shopId, chapterId, equipmentId); });
}

SaladSlaver::SaladSlaver() : KeepWarmTray(bowlRules()) {}

bool SaladSlaver::init(int shopId, int chapterId, int equipmentId) {
    return initTray(shopId, chapterId, equipmentId);
}
