/*
 * Joins two FryerSide objects into one scene node and gives each side its own method names. init()
 * reads the levels, finds the nodes and then starts a repeating tick; updateProcess() turns each
 * tick into whole seconds and passes the same count to the chips and then to the chicken. The
 * sides share the layout and the tick but no records, so a change to the frying itself belongs in
 * FryerSide.
 */
#include "restaurants/hamburger/FryGrillPot.h"

#include "engine/base/Ref.h"
#include "level/machines/StationLayout.h"
#include "level/machines/WholeSecondTick.h"

using namespace engine;

namespace {

const char* const kLayout = "Scene/HamburgerScene/FryGrillPot/FryGrillPot.csb";
// scheduleTick() and pausefryGrillPot() must use the same key, or the pause would not stop the
// tick.
const char* const kTickKey = "updateProcess";

// The values are matched to FryerSideRules by position, so two swapped names would still compile.
// FryerSide keeps a reference to the table, which therefore has to outlive the fryer. The pair is
// a guide step: a portion reaching the tray while Gt1_21_4 is current posts Gt1_21_5.
const FryerSideRules kChipSide = {
    "chipid",
    "Gt1_21_3",
    {"Gt1_21_4", "Gt1_21_5"},
    "Scene/HamburgerScene/FryGrillPot/ChipEffect/ChipEffect.csb",
    "ChipFry",
    "voice/Chips",
    "Chip_Panel",
    "ChipsGrill_Image",
    "ChipsOil_Image%d",
    "ChipEffect%d",
    "Chips_Image%d",
    "Particle_%d",
    "ChipsOilCover_Image%d",
    "ChipFinish_Image%d",
    "ChipCollision_Panel%d",
};

// Here the cover holder and the basket holder are the same node, shared by both baskets, while the
// chips have one holder per basket.
const FryerSideRules kChickenSide = {
    "chickenid",
    "Gt1_24_3",
    {"Gt1_24_4", "Gt1_24_5"},
    "Scene/HamburgerScene/FryingPan/MeatFry/MeatFry.csb",
    "MeatFry",
    "voice/Fry",
    "Chicken_Panel",
    "ChickenGrill_Image",
    "ChickenGrill_Image",
    "Chicken_Effect%d",
    "ChickenImage%d",
    "Particle_%d",
    "ChickenCover_Image%d",
    "ChickenFinish_Image%d",
    "ChickenCollision_Panel%d",
};

}  // namespace

FryGrillPot* FryGrillPot::create(int shopId, int chapterId, int chipEquipmentId, int chickenEquipmentId) {
    return createAndInitWith<FryGrillPot>([=](FryGrillPot& fryer) {
        return fryer.init(shopId, chapterId, chipEquipmentId, chickenEquipmentId);
    });
}

FryGrillPot::FryGrillPot() : m_chips(kChipSide), m_chicken(kChickenSide) {}

bool FryGrillPot::init(int shopId, int chapterId, int chipEquipmentId, int chickenEquipmentId) {
    if (!Node::init()) return false;
    m_nshopid = shopId;
    m_nchapterid = chapterId;
    m_chips.readLevel(shopId, chipEquipmentId);
    m_chicken.readLevel(shopId, chickenEquipmentId);
    // The levels are read before this because findNodes() sets the basket covers from them. The
    // tick starts last, once both sides have their nodes.
    Node* root = StationLayout::load(this, kLayout);
    if (!root || !m_chips.findNodes(root) || !m_chicken.findNodes(root)) return false;
    scheduleTick();
    return true;
}

void FryGrillPot::scheduleTick() {
    WholeSecondTick::start(this, kTickKey, [this](float dt) { updateProcess(dt); });
}

void FryGrillPot::addChip(int shopId, int foodId) {
    m_chips.addRaw(shopId, foodId);
}

void FryGrillPot::addChicken(int shopId, int foodId) {
    m_chicken.addRaw(shopId, foodId);
}

// Gives a basket number, or -1 when each basket is covered or taken.
int FryGrillPot::getfreechippotindex() const {
    return m_chips.freeBasket();
}

int FryGrillPot::getfreechickenpotindex() const {
    return m_chicken.freeBasket();
}

void FryGrillPot::updateProcess(float dt) {
    const int seconds = WholeSecondTick::secondsIn(dt);
    updateChipProcess(seconds);
    updateChickenProcess(seconds);
}

void FryGrillPot::updateChipProcess(int seconds) {
    m_chips.tick(seconds);
}

void FryGrillPot::updateChickenProcess(int seconds) {
    m_chicken.tick(seconds);
}

// The record is a position in getChipData(), not a basket number: once basket 0 has emptied and
// been filled again, record 0 is basket 1.
void FryGrillPot::updatechipstatus(int record, int nextFoodId) {
    m_chips.changeStage(record, nextFoodId);
}

void FryGrillPot::updatechickenstatus(int record, int nextFoodId) {
    m_chicken.changeStage(record, nextFoodId);
}

void FryGrillPot::addFinishChip(int shopId, int foodId) {
    m_chips.addFinished(shopId, foodId);
}

void FryGrillPot::addFinishChicken(int shopId, int foodId) {
    m_chicken.addFinished(shopId, foodId);
}

int FryGrillPot::getfreechipTrayindex() const {
    return m_chips.freeTrayPlace();
}

int FryGrillPot::getfreechickenTrayindex() const {
    return m_chicken.freeTrayPlace();
}

// The item is the portion's position in getOperateChipImgVec(), which can differ from its tray
// place.
void FryGrillPot::touchChipMaterial(int item) {
    m_chips.touch(item);
}

void FryGrillPot::touchChickenMaterial(int item) {
    m_chicken.touch(item);
}

void FryGrillPot::removeFinishChip(int item) {
    m_chips.remove(item);
}

void FryGrillPot::removeFinishChicken(int item) {
    m_chicken.remove(item);
}

void FryGrillPot::chipfallingToHolder(ImageView* dragged, int item) {
    m_chips.fallBack(dragged, item, this);
}

void FryGrillPot::chickenfallingToHolder(ImageView* dragged, int item) {
    m_chicken.fallBack(dragged, item, this);
}

// The seconds left are kept in the basket records, so stopping the tick freezes them: a basket
// with 7 seconds to go still has 7 on resuming.
void FryGrillPot::pausefryGrillPot() {
    WholeSecondTick::stop(this, kTickKey);
    m_chips.pauseSounds();
    m_chicken.pauseSounds();
}

void FryGrillPot::resumefryGrillPot() {
    scheduleTick();
    m_chips.resumeSounds();
    m_chicken.resumeSounds();
}
