/*
 * Supplies the data for a row of taps pouring food 1150: the rules built here go to PourTaps in
 * the constructor, and init only passes the ids on to initTaps, so the pouring itself is left to
 * the base.
 */
#include "restaurants/bar/TemplateColaMachine.h"

#include "engine/base/Ref.h"

namespace {

PourTapRules colaRules() {
    PourTapRules rules;
    rules.layout = "Scene/BarScene/TemplateColaMachine/TemplateColaMachine%d.csb";
    rules.foodId = 1150;
    rules.skeleton = "cola/%d";
    rules.guideKey = "Gt1_1_1";
    rules.pourSound = "voice/Add_Cola";
    rules.dotNode = "Dot_Image%d";
    return rules;
}

}  // namespace

TemplateColaMachine* TemplateColaMachine::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<TemplateColaMachine>(
        [=](TemplateColaMachine& machine) { return machine.init(shopId, chapterId, equipmentId); });
}

TemplateColaMachine::TemplateColaMachine() : PourTaps(colaRules()) {}

bool TemplateColaMachine::init(int shopId, int chapterId, int equipmentId) {
    return initTaps(shopId, chapterId, equipmentId);
}
