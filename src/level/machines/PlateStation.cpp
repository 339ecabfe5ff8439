/*
 * Runs rows of plates whose content grows one food at a time through the composition table. Set-up
 * reads the equipment levels, finds each plate's nodes and, in the plate-indexed form, puts a base
 * picture on every plate. In the other form addBase creates items as foods arrive, and a record
 * per item remembers its plate and food. The tag of an item's picture is its dish id, with -1 for
 * nothing there, and combinedDish decides from it what a dropped food makes. Item and plate
 * numbers are the same only in the plate-indexed form; otherwise plateOf translates.
 */
#include "level/machines/PlateStation.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/BaseMachine.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/PlateLook.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationFood.h"
#include "level/machines/StationLayout.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

// How many of a kind's plates an owned level opens.
int openPlates(const PlateRules& rules, const EquipmentLevel& level, int plates) {
    // Without the equipment no plate opens, whatever num holds.
    if (!level.owned()) return 0;
    // With openPerLevel 2, openAtLevelZero 1 and level 3 the result is 7, cut to 4 on a row of
    // four. The product is computed in long long so that it cannot overflow int before the clamp.
    const long long open =
        rules.openPerLevel == 0
            ? level.num
            : static_cast<long long>(rules.openPerLevel) * level.level + rules.openAtLevelZero;
    return static_cast<int>(std::clamp<long long>(open, 0, plates));
}

}  // namespace

template <class Base>
PlateStation<Base>::PlateStation(PlateRules rules) : m_rules(std::move(rules)) {}

// A panel can be in both m_vplatepanel and m_voperatepanel. Each list took its own reference, so
// both are released.
template <class Base>
PlateStation<Base>::~PlateStation() {
    RetainedNodes::releaseAll(m_vlockimg, m_vplateimg, m_vplatepanel, m_vfoodnode, m_voperateimg,
                              m_voperatepanel, m_vparticle);
}

// Rules that state kinds go through initKinds, which then accepts this single id only if there is
// exactly one kind. Otherwise one kind is made up that covers the whole row from plate 0.
template <class Base>
bool PlateStation<Base>::initPlates(int shopId, int chapterId, int equipmentId) {
    if (!m_rules.kinds.empty()) return initKinds(shopId, chapterId, {equipmentId});
    EquipmentLevel level;
    Node* root = this->setUpStation(shopId, chapterId, equipmentId, m_rules.layout, level);
    // Has to be filled before buildPlates, since plateOpen answers from it while the nodes are set
    // up. A null root is left for findPlateNodes to refuse.
    m_vkinds = {{0, m_rules.plates, level.level, openPlates(m_rules, level, m_rules.plates)}};
    return buildPlates(root);
}

template <class Base>
bool PlateStation<Base>::initKinds(int shopId, int chapterId, const std::vector<int>& equipmentIds) {
    // Ids and kinds are paired by position, so their numbers have to match.
    if (equipmentIds.size() != m_rules.kinds.size() || equipmentIds.empty()) {
        Log::error("Level", "plates %s: %zu equipment ids for %zu kinds of plate", m_rules.layout.c_str(),
                   equipmentIds.size(), m_rules.kinds.size());
        return false;
    }
    // Every kind's level is read before the layout: a save or a table without one stays the fatal error.
    std::vector<EquipmentLevel> levels(equipmentIds.size());
    // Starts at 1 because setUpStation below fills in the level of the first kind.
    for (size_t kind = 1; kind < equipmentIds.size(); ++kind)
        levels[kind] = EquipmentLevel::read(shopId, equipmentIds[kind]);
    Node* root = this->setUpStation(shopId, chapterId, equipmentIds.front(), m_rules.layout, levels.front());
    m_vkinds.clear();
    int first = 0;
    for (size_t kind = 0; kind < levels.size(); ++kind) {
        // Each kind takes the plates after the previous one, as far as the row reaches. In a row
        // of 6, kinds of 4 and 3 plates get plates 0 to 3 and 4 to 5.
        const int plates = std::clamp(m_rules.kinds[kind].plates, 0, std::max(0, m_rules.plates - first));
        m_vkinds.push_back({first, plates, levels[kind].level, openPlates(m_rules, levels[kind], plates)});
        first += plates;
    }
    return buildPlates(root);
}

template <class Base>
bool PlateStation<Base>::buildPlates(Node* root) {
    if (!findPlateNodes(root)) return false;
    m_vplatedata.clear();
    // In the plate-indexed form every plate is an item from the start. In the other form the item
    // lists stay empty here and grow through addBase.
    if (plateIndexed()) {
        for (Panel* panel : m_vplatepanel) RetainedNodes::append(m_voperatepanel, panel);
        initData();
    }
    return true;
}

// Gathers the nodes of the plates that take part and sets each to its open or closed look. A
// missing required node ends the whole set-up with false.
template <class Base>
bool PlateStation<Base>::findPlateNodes(Node* root) {
    if (!root) return false;
    const bool locks = !m_rules.lockImage.empty();
    for (int plate = 0; plate < m_rules.plates; ++plate) {
        if (!m_rules.hiddenImage.empty()) {
            // Optional: a plate without this image is not an error.
            if (auto* hidden = StationLayout::find<Node>(
                    root, StationLayout::slotName(m_rules.hiddenImage.c_str(), plate)))
                hidden->setVisible(false);
        }
        // Without locks a closed plate takes no part at all.
        if (!locks && !plateOpen(plate)) {
            if (!m_rules.plateImage.empty()) {
                if (auto* image = StationLayout::find<ImageView>(
                        root, StationLayout::slotName(m_rules.plateImage.c_str(), plate)))
                    image->setVisible(false);
            }
            // The plate enters none of the lists, so without locks they hold open plates only.
            continue;
        }
        auto* lock = locks ? StationLayout::find<ImageView>(
                                 root, StationLayout::slotName(m_rules.lockImage.c_str(), plate))
                           : nullptr;
        ImageView* image = nullptr;
        if (!m_rules.plateImage.empty()) {
            image = StationLayout::find<ImageView>(
                root, StationLayout::slotName(m_rules.plateImage.c_str(), plate));
            if (!image) return false;
        }
        // The food node is looked for inside the plate's image when there is one, else from the
        // root.
        auto* food = StationLayout::find<Node>(image ? image : root,
                                               StationLayout::slotName(m_rules.foodNode.c_str(), plate));
        auto* panel = StationLayout::find<Panel>(root, StationLayout::slotName("Collision_Panel%d", plate));
        bool complete = true;
        auto* particle =
            StationLayout::findSlotNode<ParticleSystem>(root, m_rules.finishParticle, plate, complete);
        // Tested before any of this plate's nodes is stored, so the lists never hold half a plate.
        if ((locks && !lock) || !food || !panel || !complete) return false;
        if (particle) {
            RetainedNodes::append(m_vparticle, particle);
            // Kept silent until a food lands; addOtherMaterial restarts it.
            particle->stopSystem();
        }
        if (lock) RetainedNodes::append(m_vlockimg, lock);
        RetainedNodes::append(m_vfoodnode, food);
        RetainedNodes::append(m_vplatepanel, panel);
        // The layout position, noted before a lift can park the panel; putPlateBack needs it.
        m_vpanelhome.push_back(panel->getPosition());
        if (lock) lock->setVisible(true);
        if (image) {
            RetainedNodes::append(m_vplateimg, image);
            if (m_rules.smoothPlatePictures) {
                // The image may be drawn by something other than a Sprite, in which case smoothing
                // is skipped.
                if (auto* sprite = dynamic_cast<Sprite*>(image->getVirtualRenderer())) {
                    if (Texture2D* texture = sprite->getTexture()) texture->setAntiAliasTexParameters();
                }
            }
            image->setVisible(false);
        }
        // All plates were just set to the closed look; an open one is switched over here.
        if (plateOpen(plate)) {
            if (lock) lock->setVisible(false);
            if (image) image->setVisible(true);
        }
    }
    return true;
}

template <class Base>
void PlateStation<Base>::initData() {
    // Emptied first so that the loop leaves exactly one picture per plate. basePicture returns a
    // picture even when the food has none, which keeps position and plate equal.
    RetainedNodes::releaseAll(m_voperateimg);
    for (int plate = 0; plate < static_cast<int>(m_vfoodnode.size()); ++plate) {
        m_vfoodnode[static_cast<size_t>(plate)]->removeAllChildren();
        RetainedNodes::append(m_voperateimg, basePicture(plate));
    }
}

// Builds the picture a plate starts with and hangs it on the food node. The caller has to clear
// that node before and put the result in m_voperateimg afterwards.
template <class Base>
ImageView* PlateStation<Base>::basePicture(int plate) {
    if (startsEmpty()) return emptyPicture(plate);
    const bool open = plateOpen(plate);
    // The last base food serves all plates past the list: with {7, 8}, plate 3 gets 8. The list
    // needs at least one entry here.
    const size_t at = std::min(static_cast<size_t>(plate), m_rules.baseFoods.size() - 1);
    const int base = m_rules.baseFoods[at];
    const PlateKind* kind = kindRulesOf(plate);
    ImageView* picture = nullptr;
    // A kind's own picture is used on open plates only. It comes from a file, so the base food's
    // id has to be set as its tag by hand.
    if (open && kind && !kind->basePicture.empty()) {
        picture = ImageView::create(kind->basePicture);
        picture->setTag(base);
    } else {
        // A closed plate without a lockedPicture borrows the base food's picture, which is hidden
        // further down.
        picture = open || m_rules.lockedPicture.empty() ? contentPicture(base)
                                                        : ImageView::create(m_rules.lockedPicture);
    }
    if (!picture) {
        if (!m_rules.baseError.empty()) CommonMethod::ShowDebugWavePrompt(m_rules.baseError);
        Log::warn("Level", "plates %d: base food %d of plate %d has no picture, the plate stays locked",
                  this->m_nequipmentid, base, plate + 1);
        lockPlate(plate);
        // Held in the lists only, so the plates keep their order; it never enters the scene.
        ImageView* standIn = ImageView::create();
        standIn->setVisible(false);
        standIn->setTag(-1);
        return standIn;
    }
    picture->setAnchorPoint(Vec2(0.5f, m_rules.centredPictures ? 0.5f : 0.0f));
    picture->setScale(plateScale(plate));
    // Tag -1 takes the plate out of play: combinedDish and restartPlate both read it as no
    // content.
    if (!open) {
        picture->setTag(-1);
        picture->setVisible(false);
    }
    m_vfoodnode[static_cast<size_t>(plate)]->addChild(picture);
    return picture;
}

// Hidden and tagged -1, which combinedDish takes as the state in which a start food may land.
template <class Base>
ImageView* PlateStation<Base>::emptyPicture(int plate) {
    ImageView* picture = ImageView::create(m_rules.emptyPicture);
    picture->setTag(-1);
    picture->setVisible(false);
    m_vfoodnode[static_cast<size_t>(plate)]->addChild(picture);
    return picture;
}

template <class Base>
void PlateStation<Base>::lockPlate(int plate) {
    const size_t at = static_cast<size_t>(plate);
    // Either list is empty when the rules name no such image, hence the range tests.
    if (at < m_vlockimg.size()) m_vlockimg[at]->setVisible(true);
    if (at < m_vplateimg.size()) m_vplateimg[at]->setVisible(false);
}

template <class Base>
float PlateStation<Base>::plateScale(int plate) const {
    return PlateLook::scaleOf(m_rules.scales, plate);
}

// The lowest open plate whose food node has no child, or -1. Occupancy is read from the scene, so
// a plate counts as free as soon as its node is cleared.
template <class Base>
int PlateStation<Base>::getfreeplateindex() const {
    for (int plate = 0; plate < static_cast<int>(m_vfoodnode.size()); ++plate) {
        if (plateOpen(plate) && m_vfoodnode[plate]->getChildrenCount() == 0) return plate;
    }
    return -1;
}

template <class Base>
bool PlateStation<Base>::plateOpen(int plate) const {
    if (plate < 0 || m_vkinds.empty()) return false;
    const KindLevel& kind = kindOf(plate);
    // Counts from the kind's own first plate: with first 4 and open 1, plate 4 is open and plate 5
    // is not.
    return plate >= kind.first && plate - kind.first < kind.open;
}

// Kinds lie in rising order, so the first one ending past the plate is the right one. A plate
// beyond them all, or a negative one turned huge by the cast, gets the last kind. m_vkinds must
// not be empty.
template <class Base>
const typename PlateStation<Base>::KindLevel& PlateStation<Base>::kindOf(int plate) const {
    for (const KindLevel& kind : m_vkinds)
        if (static_cast<unsigned>(plate) < static_cast<unsigned>(kind.first + kind.plates)) return kind;
    return m_vkinds.back();
}

template <class Base>
const PlateKind* PlateStation<Base>::kindRulesOf(int plate) const {
    if (m_rules.kinds.empty() || m_vkinds.empty()) return nullptr;
    // The position of the level entry doubles as the position of the rules, because initKinds
    // pushes one entry per stated kind in the same order.
    return &m_rules.kinds[static_cast<size_t>(&kindOf(plate) - m_vkinds.data())];
}

// Puts a new food on the lowest free plate as a new item. When the station has no level, the food
// is not accepted or no plate is free, nothing happens and the caller is not told.
template <class Base>
void PlateStation<Base>::addBase(int shopId, int foodId) {
    if (this->m_nmateriallv < 0) return;
    if (!StationFood::accept(shopId, foodId, this->m_nshopid, this->m_nequipmentid)) return;
    const int plate = getfreeplateindex();
    if (plate < 0) return;
    ImageView* picture = contentPicture(foodId);
    if (!picture) {
        Log::warn("Level", "plates %d: food %d has no picture, the food is lost", this->m_nequipmentid,
                  foodId);
        return;
    }
    m_vfoodnode[plate]->addChild(picture);
    // Picture, panel and record are appended together; an item number is a position in all three.
    RetainedNodes::append(m_voperateimg, picture);
    RetainedNodes::append(m_voperatepanel, m_vplatepanel[plate]);
    m_vplatedata.emplace_back(VariantMap{{"index", plate}, {"foodid", foodId}});
}

// The id is read from the picture's tag. -1 covers an item that does not exist as well as a locked
// or empty plate.
template <class Base>
int PlateStation<Base>::getCombinationId(int /*unused*/, int item) const {
    if (item < 0 || item >= static_cast<int>(m_voperateimg.size())) return -1;
    return m_voperateimg[static_cast<size_t>(item)]->getTag();
}

// Without plate indexing, numbers drift apart: if plates 0 and 1 hold items 0 and 1 and item 0 is
// removed, plate 1 holds item 0. The next food then lands on plate 0 as item 1.
template <class Base>
int PlateStation<Base>::plateOf(int item) const {
    if (plateIndexed()) return item;
    return m_vplatedata[static_cast<size_t>(item)].asMap().at("index").asInt();
}

// The reverse of plateOf, found by search; null when no item stands on the plate.
template <class Base>
ImageView* PlateStation<Base>::contentOn(int plate) const {
    for (size_t item = 0; item < m_voperateimg.size(); ++item) {
        if (plateOf(static_cast<int>(item)) == plate) return m_voperateimg[item];
    }
    return nullptr;
}

// The one decision behind both isUsefullMaterial and addOtherMaterial, so the answer and the drop
// cannot disagree. It returns the id of the dish the drop would give, or -1 for a refusal, and
// changes nothing on the plate.
template <class Base>
int PlateStation<Base>::combinedDish(int shopId, int foodId, int item) {
    // The records' item is no plate; their row is of one kind, the station's.
    const int level = plateIndexed() && !m_vkinds.empty() ? kindOf(item).level : this->m_nmateriallv;
    if (level < 0) return -1;
    DataManager* data = DataManager::shareDataManager();
    if (!data->getFoodData(shopId, foodId)) return -1;
    if (shopId != this->m_nshopid) {
        CommonMethod::ShowDebugWavePrompt("shopid is error");
        return -1;
    }
    // A plate it does not have is refused (logged), never taken for an empty one.
    if (plateIndexed() && !validItem(item, "a drop")) return -1;
    const int current = getCombinationId(0, item);
    if (current == -1) {
        // An empty plate of the form that starts empty takes one of its start foods first.
        const bool starts = startsEmpty() && std::find(m_rules.startFoods.begin(), m_rules.startFoods.end(),
                                                       foodId) != m_rules.startFoods.end();
        // On an empty plate the start food is itself the new content, so its own id is returned
        // without asking the composition table.
        return starts ? foodId : -1;
    }
    // A content the table does not know cannot grow: the food is refused, not swallowed.
    if (!data->getComposeData(shopId, current)) {
        Log::warn("Level", "plates %d: content %d has no composition row, food %d not taken",
                  this->m_nequipmentid, current, foodId);
        return -1;
    }
    return StationFood::composedWith(shopId, current, foodId);
}

template <class Base>
bool PlateStation<Base>::isUsefullMaterial(int shopId, int foodId, int item) {
    return combinedDish(shopId, foodId, item) != -1;
}

// Picture and tutorial are both settled before the plate changes, so a false return leaves the old
// dish in place.
template <class Base>
bool PlateStation<Base>::addOtherMaterial(int shopId, int foodId, int item) {
    const int next = combinedDish(shopId, foodId, item);
    if (next == -1) return false;
    ImageView* picture = contentPicture(next);
    if (!picture) {
        Log::warn("Level", "plates %d: dish %d has no picture, food %d not taken", this->m_nequipmentid, next,
                  foodId);
        return false;
    }
    // From here on both numbers are in use: food node, scale and particle go by plate, picture and
    // record by item.
    const int plate = plateOf(item);
    picture->setScale(plateScale(plate));
    if (!addmaterialGuideEvent(plate, foodId)) return false;
    Node* food = m_vfoodnode[static_cast<size_t>(plate)];
    food->removeAllChildren();
    food->addChild(picture);
    // The list's entry has to follow the scene, since the tag of the new picture is the plate's
    // content from now on.
    RetainedNodes::replace(m_voperateimg, static_cast<size_t>(item), picture);
    // Records exist only in the form that is not plate-indexed.
    if (!plateIndexed()) m_vplatedata[static_cast<size_t>(item)].asMap()["foodid"] = next;

    const std::string* sound = &m_rules.addSound;
    for (const PlateSound& range : m_rules.addSounds) {
        // First and last food both count, and the first matching range ends the search; a food in
        // none plays addSound.
        if (foodId >= range.firstFood && foodId <= range.lastFood) {
            sound = &range.sound;
            break;
        }
    }
    // The particle list is empty when the rules name no finishParticle.
    if (static_cast<size_t>(plate) < m_vparticle.size())
        m_vparticle[static_cast<size_t>(plate)]->resetSystem();
    if (!sound->empty()) MachineSounds::playOnce(*sound);
    addguideMaterialEvent();
    return true;
}

template <class Base>
bool PlateStation<Base>::addmaterialGuideEvent(int plate, int foodId) {
    return m_rules.addGate.pass(plate, foodId);
}

template <class Base>
void PlateStation<Base>::addguideMaterialEvent() {
    // Nothing is posted unless one of the combine steps is the current one.
    if (const GuideStep* step = StationGuide::current(m_rules.combineSteps)) StationGuide::post(step->posts);
}

// The picture is moved away but stays in the lists and on its node, so a failed drop can bring it
// back to the node's origin.
template <class Base>
void PlateStation<Base>::parkContent(int item) {
    if (!validItem(item, "touch")) return;
    MachineParking::park(m_voperateimg[static_cast<size_t>(item)]);
}

// For the form with records only. Later items move down by one, so an item number kept from before
// the call no longer fits.
template <class Base>
void PlateStation<Base>::removeContent(int item) {
    if (!validItem(item, "remove")) return;
    const size_t at = static_cast<size_t>(item);
    // The plate is known only from the record, so the node is cleared before the record goes.
    m_vfoodnode[m_vplatedata[at].asMap().at("index").asInt()]->removeAllChildren();
    m_vplatedata.erase(m_vplatedata.begin() + item);
    RetainedNodes::erase(m_voperateimg, at);
    RetainedNodes::erase(m_voperatepanel, at);
}

// Lifts in one of two ways: the whole food node with its panel parked, or just the picture hidden
// with the panel left where it is.
template <class Base>
void PlateStation<Base>::liftDish(int plate) {
    if (!validItem(plate, "touch")) return;
    const size_t at = static_cast<size_t>(plate);
    if (m_rules.liftParksPlate) {
        PlateLook::lift(m_vfoodnode[at], m_voperatepanel[at]);
    } else {
        m_voperateimg[at]->setVisible(false);
    }
    const PlateKind* kind = kindRulesOf(plate);
    // A kind's own pick sound goes before the one of the whole station.
    const std::string& sound = kind && !kind->pickSound.empty() ? kind->pickSound : m_rules.pickSound;
    if (!sound.empty()) MachineSounds::playOnce(sound);
}

template <class Base>
void PlateStation<Base>::putPlateBack(int plate) {
    // Without parking, the lift moved neither node nor panel, so there is nothing to undo.
    if (!m_rules.liftParksPlate) return;
    const size_t at = static_cast<size_t>(plate);
    PlateLook::putBack(m_vfoodnode[at], m_vplatepanel[at], m_vpanelhome[at]);
}

template <class Base>
void PlateStation<Base>::restartPlate(int plate) {
    if (!validItem(plate, "remove")) return;
    // Such a plate has no dish to clear; going on would give it a new picture without cause.
    if (getCombinationId(0, plate) == -1) {
        Log::warn("Level", "plates %d: plate %d is locked, nothing to start again", this->m_nequipmentid,
                  plate + 1);
        return;
    }
    m_vfoodnode[static_cast<size_t>(plate)]->removeAllChildren();
    // Shows the node again and returns the panel, which a lift before the dish was served may have
    // parked.
    putPlateBack(plate);
    ImageView* base = basePicture(plate);
    RetainedNodes::replace(m_voperateimg, static_cast<size_t>(plate), base);
    // Tag -1 means that the base could not be drawn or that the plate starts empty. Its picture is
    // invisible, so there is nothing to grow in.
    if (base->getTag() == -1 || !m_rules.popIn) return;
    PlateLook::popIn(base, plateScale(plate));
}

// Flies a dragged picture back to its plate. dragged must not be null.
template <class Base>
void PlateStation<Base>::fallingToPlate(ImageView* dragged, int item) {
    if (!validItem(item, "fallingToPlate")) {
        // Nothing to fly back to; the picture must not stay on screen.
        dragged->removeFromParent();
        return;
    }
    // Settled now and captured by value, because item numbers can shift while the picture is in
    // the air, whereas the plate stays the same.
    const int plate = plateOf(item);
    // What stands on the plate when the flight lands: a food put on it meanwhile has replaced the picture.
    FlyBack::start(dragged, m_vfoodnode[static_cast<size_t>(plate)], Vec2(0.0f, 0.0f),
                   m_voperateimg[static_cast<size_t>(item)], this, [this, plate] {
                       if (plateIndexed()) putPlateBack(plate);
                       // Looked up again on landing; the item may be gone by then, and then
                       // nothing is shown.
                       ImageView* content = contentOn(plate);
                       if (!content) return;
                       // Each branch undoes its own way of lifting: liftDish may have hidden the
                       // picture, parkContent has moved it off its node's origin.
                       if (plateIndexed())
                           content->setVisible(true);
                       else
                           MachineParking::goHome(content, Vec2(0.0f, 0.0f));
                   });
}

// The tag set here is what getCombinationId later reads as the plate's content. Null is passed on
// when the dish has no picture, and callers refuse the food or lock the plate.
template <class Base>
ImageView* PlateStation<Base>::contentPicture(int dishId) const {
    ImageView* picture = DataManager::shareDataManager()->generateimgbyid(this->m_nshopid, dishId);
    if (!picture) return nullptr;
    picture->setAnchorPoint(Vec2(0.5f, m_rules.centredPictures ? 0.5f : 0.0f));
    picture->setTag(dishId);
    return picture;
}

// The template's members are defined in a source file, so only the bases instantiated here can be
// linked. Another base needs its own line.
template class PlateStation<engine::Node>;
template class PlateStation<BaseMachine>;
