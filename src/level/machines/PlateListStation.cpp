/*
 * Runs a row of plates, each keeping the list of food ids dropped on it, and redraws a plate from
 * that list whenever it changes. initPlates collects the layout's nodes and gives open plates
 * their starting list, then initData draws them. addMaterial grows a list and removeMaterial
 * starts it again, while touchMaterial and fallingToMachine only take the plate away and bring it
 * back. The tag of a plate's picture is the id the plate carries. The node, panel, position and
 * picture lists share the plate as index, so they have to grow in step.
 */
#include "level/machines/PlateListStation.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/PlateLook.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"
#include "ui/CommonMethod.h"

using namespace engine;

PlateListStation::PlateListStation(PlateListRules rules) : m_rules(std::move(rules)) {}

PlateListStation::~PlateListStation() {
    RetainedNodes::releaseAll(m_vlockimg, m_vfoodnode, m_vfoodimg, m_vcollision);
    // Plates without an under-plate picture are null entries here, so this list is released by
    // hand with a test.
    for (Node* under : m_vunderimg)
        if (under) under->release();
}

// False when the equipment is not owned and the rules demand it, when the layout is missing, or
// when a plate lacks one of its nodes.
bool PlateListStation::initPlates(int shopId, int chapterId, int equipmentId) {
    EquipmentLevel level;
    Node* root =
        setUpStation(shopId, chapterId, equipmentId, m_rules.layout, level, EquipmentLevel::Keys::Num);
    // open() compares against this number, so it has to be set before the loop below asks which
    // plates are open.
    m_nnum = level.num;
    if (m_rules.failsWhenNotOwned && !level.owned()) return false;
    if (!root) return false;
    // Sized for all plates, also those kept out of the other lists; a locked plate's list just
    // stays empty.
    m_vmaterial.assign(static_cast<size_t>(m_rules.plates), VariantList());
    for (int plate = 0; plate < m_rules.plates; ++plate) {
        auto* lock =
            StationLayout::find<Node>(root, StationLayout::slotName(m_rules.lockImage.c_str(), plate));
        auto* food =
            StationLayout::find<Node>(root, StationLayout::slotName(m_rules.foodNode.c_str(), plate));
        auto* panel = StationLayout::find<Panel>(root, StationLayout::slotName("Collision_Panel%d", plate));
        bool complete = lock && food && panel;
        Node* under = StationLayout::findSlotNode<Node>(root, m_rules.underPlate, plate, complete);
        // Tested only after the under-plate lookup, which is handed complete as well.
        if (!complete) return false;
        if (under) under->setVisible(false);
        RetainedNodes::append(m_vlockimg, lock);
        lock->setVisible(!open(plate));
        if (!open(plate) && !m_rules.listsLockedPlates) {
            // Out of the lists: the lock over the empty plate, nothing to hit.
            if (ImageView* picture = basePicture()) {
                picture->setScale(PlateLook::scaleOf(m_rules.scales, plate));
                food->addChild(picture);
            }
            // Skipping does not shift the lists, because the open plates are the lowest ones: with
            // 2 of 4 open, the lists hold plates 0 and 1 at positions 0 and 1.
            continue;
        }
        RetainedNodes::append(m_vfoodnode, food);
        RetainedNodes::append(m_vcollision, static_cast<Node*>(panel));
        if (under) under->retain();
        // Pushed even when null, so that the position stays the plate.
        m_vunderimg.push_back(under);
        // Read while the panel still stands in its layout place. putBack returns it here after a
        // lift has parked it.
        m_vcollisionpos.push_back(panel->getPosition());
        if (open(plate)) m_vmaterial[static_cast<size_t>(plate)] = m_rules.acceptance.start();
    }
    // Comes last, since it draws from the lists and food nodes gathered above.
    initData();
    return true;
}

void PlateListStation::initData() {
    // The old pictures are dropped first; otherwise the appends below would leave two entries per
    // plate.
    RetainedNodes::releaseAll(m_vfoodimg);
    for (size_t at = 0; at < m_vfoodnode.size(); ++at) {
        const int plate = static_cast<int>(at);
        ImageView* picture = nullptr;
        if (open(plate)) {
            picture = restingPicture(plate);
        } else {
            // A locked plate still needs an entry to keep the positions right. Tag -1 makes
            // plateId report no content.
            picture = ImageView::create(m_rules.lockedPicture);
            picture->setTag(-1);
            picture->setVisible(false);
        }
        picture->setScale(PlateLook::scaleOf(m_rules.scales, plate));
        // The picture the plate had before is replaced.
        m_vfoodnode[at]->removeAllChildren();
        m_vfoodnode[at]->addChild(picture);
        RetainedNodes::append(m_vfoodimg, picture);
    }
}

ImageView* PlateListStation::basePicture() const {
    ImageView* picture = DataManager::shareDataManager()->generateimgbyid(m_nshopid, m_rules.acceptance.base);
    if (picture) picture->setTag(-1);
    return picture;
}

// The first foundation in the rules' order wins when a list holds several. The pointer leads into
// m_rules and stays valid as long as the station.
const PlateListRules::Foundation* PlateListStation::foundationOf(const VariantList& list) const {
    for (const PlateListRules::Foundation& foundation : m_rules.foundations)
        if (ListAcceptance::holds(list, foundation.food)) return &foundation;
    return nullptr;
}

int PlateListStation::genericId(int plate, const VariantList& list) const {
    if (const PlateListRules::Foundation* foundation = foundationOf(list)) return foundation->genericId;
    // With genericBase 100 and genericCycle 2, plates 0 to 3 carry 100, 101, 100, 101. The max
    // keeps a cycle of 0 from dividing by zero.
    return m_rules.genericBase + plate % std::max(m_rules.genericCycle, 1);
}

int PlateListStation::idOf(int plate, const VariantList& list) const {
    if (!m_rules.composes) return genericId(plate, list);
    const int dish = DataManager::shareDataManager()->getComposeId(m_nshopid, list);
    // -1 from the table means that the list makes no dish.
    return dish == -1 ? genericId(plate, list) : dish;
}

// Gives a picture in every case, so callers need no null test: a failed one is replaced by the
// empty picture and logged.
ImageView* PlateListStation::restingPicture(int plate) {
    const VariantList& list = m_vmaterial[static_cast<size_t>(plate)];
    const bool empty = m_rules.emptyUntagged && m_rules.acceptance.baseOnly(list);
    if (empty && m_rules.composes) {
        if (ImageView* base = basePicture()) return base;
        Log::warn("Level", "plates %d: the empty plate %d has no picture, it shows the empty one",
                  m_nequipmentid, plate + 1);
        ImageView* picture = ImageView::create(FoodPicture::kEmpty);
        picture->setTag(-1);
        return picture;
    }
    // The id becomes the tag, the layout decides what is drawn. They differ for an untagged empty
    // plate that does not compose: it is tagged -1 but drawn from its generic layout.
    const int id = empty ? -1 : idOf(plate, list);
    const int layout = m_rules.composes ? id : genericId(plate, list);
    ImageView* picture =
        DataManager::shareDataManager()->generateimgbyIdVec(m_nshopid, layout, list, !m_rules.composes);
    if (!picture) {
        Log::warn("Level", "plates %d: plate %d (id %d) has no picture, it shows the empty one",
                  m_nequipmentid, plate + 1, id);
        picture = ImageView::create(FoodPicture::kEmpty);
    }
    picture->setTag(id);
    return picture;
}

// Reads the foundation from the stored list, so the new list has to be in m_vmaterial before the
// call.
void PlateListStation::show(int plate, ImageView* picture) {
    const size_t at = static_cast<size_t>(plate);
    const PlateListRules::Foundation* foundation = foundationOf(m_vmaterial[at]);
    picture->setScale(PlateLook::scaleOf(m_rules.scales, plate));
    // A foundation with drop 12 puts the picture at y = -12; without one it sits at the node's
    // origin.
    picture->setPosition(Vec2(0.0f, foundation ? -foundation->drop : 0.0f));
    m_vfoodnode[at]->removeAllChildren();
    m_vfoodnode[at]->addChild(picture);
    RetainedNodes::replace(m_vfoodimg, at, picture);
    if (Node* under = m_vunderimg[at]) under->setVisible(foundation != nullptr);
}

const VariantList& PlateListStation::getMaterialVec(int plate) const {
    // The shared empty list lets the function return a reference even for a plate that does not
    // exist.
    if (plate < 0 || static_cast<size_t>(plate) >= m_vmaterial.size()) return m_none;
    return m_vmaterial[static_cast<size_t>(plate)];
}

int PlateListStation::plateId(int plate) const {
    // Checked against the pictures and not the lists of foods, since plates left out of the
    // station's lists have no picture entry.
    if (plate < 0 || static_cast<size_t>(plate) >= m_vfoodimg.size()) return -1;
    return m_vfoodimg[static_cast<size_t>(plate)]->getTag();
}

// Only asks and changes no plate. accepts judges the food by itself, fits then judges it against
// what the plate already holds.
bool PlateListStation::isUsefullMaterial(int shopId, int foodId, int plate) {
    if (m_nmateriallv < 0) return false;
    if (!m_rules.acceptance.accepts(foodId)) return false;
    if (!DataManager::shareDataManager()->getFoodData(shopId, foodId)) return false;
    if (shopId != m_nshopid) {
        CommonMethod::ShowDebugWavePrompt("shopid is error");
        return false;
    }
    // No test of the plate being open: a locked plate's empty list passes, addMaterial refuses it.
    return m_rules.acceptance.fits(getMaterialVec(plate), foodId);
}

// Works on a copy of the list and stores it only once the picture exists and the tutorial has
// agreed, so each refusal leaves list, picture and tag untouched.
bool PlateListStation::addMaterial(int shopId, int foodId, int plate) {
    if (m_nmateriallv < 0 || !DataManager::shareDataManager()->getFoodData(shopId, foodId)) return false;
    if (shopId != m_nshopid) {
        CommonMethod::ShowDebugWavePrompt("shopid is error");
        return false;
    }
    if (!open(plate) || !validPlate(plate, "an add")) return false;
    VariantList grown = m_rules.acceptance.with(m_vmaterial[static_cast<size_t>(plate)], foodId);
    // Drawn before the tutorial hears of the drop, so a plate that cannot show the food refuses it whole;
    // a refused food (a replacing one too) leaves the plate as it was.
    ImageView* picture =
        DataManager::shareDataManager()->generateimgbyIdVec(m_nshopid, genericId(plate, grown), grown, true);
    if (!picture) {
        Log::warn("Level", "plates %d: plate %d cannot show food %d, not taken", m_nequipmentid, plate + 1,
                  foodId);
        return false;
    }
    if (!addmaterialGuideEvent(plate, foodId)) return false;
    // The picture was drawn from the generic layout, but the tag is the dish's id once the grown
    // list makes one. A finished dish can thus be served although the plate still shows its items.
    picture->setTag(idOf(plate, grown));
    // Stored before show, which looks for a foundation in the new list.
    m_vmaterial[static_cast<size_t>(plate)] = std::move(grown);
    show(plate, picture);

    const std::string* sound = &m_rules.addSound;
    for (const PlateSound& range : m_rules.addSounds) {
        // Both ends belong to the range and the first hit wins: with 10 to 19 listed before 15 to
        // 30, food 17 plays the sound of 10 to 19.
        if (foodId >= range.firstFood && foodId <= range.lastFood) {
            sound = &range.sound;
            break;
        }
    }
    if (!sound->empty()) MachineSounds::playOnce(*sound);
    return true;
}

bool PlateListStation::addmaterialGuideEvent(int plate, int foodId) {
    return m_rules.addGate.pass(plate, foodId);
}

// The list and the picture's tag stay as they are, so a failed drop only has to bring the plate
// back.
void PlateListStation::touchMaterial(int plate) {
    if (!validPlate(plate, "a pick")) return;
    const size_t at = static_cast<size_t>(plate);
    PlateLook::lift(m_vfoodnode[at], m_vcollision[at]);
    if (!m_rules.pickSound.empty()) MachineSounds::playOnce(m_rules.pickSound);
}

void PlateListStation::removeMaterial(int plate) {
    if (!validPlate(plate, "a use")) return;
    // A locked plate that is in the lists passes validPlate. Without this test it would receive a
    // starting list and a visible picture.
    if (!open(plate)) {
        Log::warn("Level", "plates %d: plate %d is locked, nothing to start again", m_nequipmentid,
                  plate + 1);
        return;
    }
    const size_t at = static_cast<size_t>(plate);
    // Reset first, because restingPicture and show both work from the stored list.
    m_vmaterial[at] = m_rules.acceptance.start();
    ImageView* picture = restingPicture(plate);
    show(plate, picture);
    // Has to follow show, which sets the full scale; popIn then shrinks the picture and grows it
    // back.
    if (m_rules.popsIn) PlateLook::popIn(picture, PlateLook::scaleOf(m_rules.scales, plate));
    PlateLook::putBack(m_vfoodnode[at], m_vcollision[at], m_vcollisionpos[at]);
}

void PlateListStation::fallingToMachine(ImageView* image, int plate) {
    if (!image) return;
    // Without the item the picture is removed.
    const Node* home = validPlate(plate, "a give-back") ? m_vfoodimg[static_cast<size_t>(plate)] : nullptr;
    FlyBack::toItem(image, home, this, [this, plate] {
        // Runs when the flight ends, so the plate reappears and can be hit again only then. The
        // plate number is captured by value.
        const size_t at = static_cast<size_t>(plate);
        PlateLook::putBack(m_vfoodnode[at], m_vcollision[at], m_vcollisionpos[at]);
    });
}
