/*
 * Builds the ice-cream level by filling the tables and pick rows that the station template works
 * from, and by making the pourers according to their owned level. A touch goes through the
 * handlers, which may refuse it at some tutorial steps and otherwise pass their row to pickAt. A
 * row's kind and the picked index identify the machine again when the dragged food is used or
 * given back. The table entries look up the machine pointers when they run, so the constructor can
 * set them before the machines exist.
 */
#include "restaurants/icecream/IceCreamScene.h"

#include <algorithm>
#include <functional>
#include <string>

#include "data/ConfigValue.h"
#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/DragMaterialType.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationGuide.h"
#include "restaurants/icecream/Accessories.h"
#include "restaurants/icecream/Cone.h"
#include "restaurants/icecream/Cream.h"
#include "restaurants/icecream/IceSlaver.h"
#include "restaurants/icecream/JamMachine.h"
#include "restaurants/icecream/TeaMilk.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kPlatesEquipment = 2012;
constexpr int kSauceEquipment = 2013;
constexpr int kTeaEquipment = 2014;
constexpr int kConeEquipment = 2015;

constexpr int kind(DragMaterialType type) {
    return static_cast<int>(type);
}
// These ints tie the pick rows to the tables: the kind set on a row must be the key of its removal
// and giveBack entries, or the end of a drag would reach another machine.
constexpr int kShelf = kind(DragMaterialType::Accessories);
constexpr int kTea = kind(DragMaterialType::TeaMilk);
constexpr int kCone = kind(DragMaterialType::Cone);
constexpr int kPots = kind(DragMaterialType::Cream);
constexpr int kSauce = kind(DragMaterialType::JamMachine);
constexpr int kPlates = kind(DragMaterialType::IceSlaver);

// The places of the pourers in their panel by owned level: level L has L + 1 of them.
using PourerRows = std::vector<std::vector<Vec2>>;
const PourerRows kTeaRows = {
    {{84.29f, 73.93f}},
    {{72.29f, 42.93f}, {91.80f, 103.54f}},
    {{59.29f, 4.93f}, {80.80f, 65.54f}, {101.07f, 124.79f}},
};
const PourerRows kConeRows = {
    {{117.46f, 3.69f}},
    {{86.46f, 3.69f}, {153.27f, 3.69f}},
    {{55.46f, 3.69f}, {122.27f, 3.69f}, {188.34f, 3.69f}},
};

// The tutorial's steps at which a handler picks nothing.
const std::vector<std::string> kPotsClosed = {"Gt2_1_7", "Gt2_3_2"};
const std::vector<std::string> kSauceClosed = {"Gt2_3_2"};
// Gt2_3_2 closes the pots, the sauces and the plates together. Gt2_1_7 leaves the sauces open, as
// it is the step posted when the first sauce cup is full and that cup has to be draggable.
const std::vector<std::string> kPlatesClosed = {"Gt2_1_2", "Gt2_1_3", "Gt2_1_7", "Gt2_2_2", "Gt2_3_2"};
// At this step only the first plate's dish may go: the one the tutorial points at.
const std::vector<std::string> kFirstPlateOnly = {"Gt2_1_9"};

// A switch answers in a box as wide again to its left and three times as high again above it.
Rect switchArea(const Node* sauceSwitch) {
    const Rect box = CommonMethod::getWorldBoundingBox(sauceSwitch);
    const float w = box.size.width, h = box.size.height;
    // A switch box of 10 by 20 at (100, 50) gives a box of 20 by 80 at (90, 30). It spans x 90 to
    // 110 and y 30 to 110, so the right edge stays where it was while the height grows by one box
    // before the switch and two after it.
    return Rect(box.origin.x - w, box.origin.y - h, 2.0f * w, 4.0f * h);
}

template <class P>
P* at(const std::vector<P*>& list, int index) {
    // An index outside the list gives null, so removal and giveBack can skip a pourer that was not
    // built.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

}  // namespace

IceCreamScene* IceCreamScene::createWithfile(const std::string& layoutPath) {
    return createLevel<IceCreamScene>(layoutPath);
}

Scene* IceCreamScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<IceCreamScene>(layoutPath);
}

IceCreamScene::~IceCreamScene() {
    // Balances the references placePourers took when it appended each pourer.
    RetainedNodes::releaseAll(m_vteamilk);
    RetainedNodes::releaseAll(m_vcone);
}

IceCreamScene::IceCreamScene() {
    // The lambdas below capture the scene and read its shop id and machine pointers when called.
    // The pointers are still null at this point, so nothing here may use a machine directly.
    Tables& t = m_tables;
    t.music = "res/AllRes/Music/backmusic/2";
    t.machines = {
        setUpRow([this] { setupTeaMilk(); }),
        placed<IceSlaver>(m_piceslaver, Vec2(699.38f, 301.01f), 3,
                          [this] { return IceSlaver::create(m_nshopid, m_nchapterid, kPlatesEquipment); }),
        placed<Accessories>(m_paccessories, Vec2(690.57f, 165.13f), 4,
                            [this] { return Accessories::create(m_nshopid, m_nchapterid); }),
        placed<JamMachine>(m_pjammachine, Vec2(1096.26f, 339.25f), 5,
                           [this] { return JamMachine::create(m_nshopid, kSauceEquipment); }),
        setUpRow([this] { setupCone(); }),
        placed<Cream>(m_pcream, Vec2(1022.78f, 197.89f), 7,
                      [this] { return Cream::create(m_nshopid, m_nchapterid); }),
    };
    t.selfRunning = {[this] {
                         // The list is walked at call time, so it covers the pourers that were
                         // really made, whatever the owned level.
                         for (TeaMilk* pourer : m_vteamilk) pourer->activeMachine();
                     },
                     [this] {
                         for (Cone* pourer : m_vcone) pourer->activeMachine();
                     }};

    m_accessoriesrow.offer = [this]() -> Offer {
        if (!m_paccessories) return {};
        return {m_paccessories->getOperateImgVec(), m_paccessories->getCollisionVec()};
    };
    m_accessoriesrow.test = ItemTest::Shown;
    // Unlike the other rows this one sets no dragStart, so the shelf is not told when a topping is
    // lifted.
    m_accessoriesrow.form = PickForm::Shelf;
    m_accessoriesrow.reference = PickReference::None;
    m_accessoriesrow.kind = kShelf;

    // A pourer's full cup lifts off at once, standing on its bottom middle.
    PickRow pourerForm;
    pourerForm.form = PickForm::Pourer;
    pourerForm.anchorBottom = true;

    m_teamilkrow = pourerForm;
    m_teamilkrow.offer = [this] {
        Offer offer;
        // Each pourer adds one entry to both lists without any filtering, so a position in the
        // offer is also the pourer's index in m_vteamilk. Leaving out a pourer that is not ready
        // would shift that index for dragStart, removal and giveBack.
        for (TeaMilk* pourer : m_vteamilk) {
            offer.items.push_back(pourer->getOperateTeaMilk());
            offer.boxes.push_back(pourer->getCollisionLayout());
        }
        return offer;
    };
    // The index is used without a range check and relies on the offer above having one entry per
    // pourer.
    m_teamilkrow.dragStart = [this](int pourer) { m_vteamilk[static_cast<size_t>(pourer)]->touchMaterial(); };
    m_teamilkrow.kind = kTea;

    // The shared form is copied, so settings made on the cone row do not reach the milk-tea row.
    m_conerow = pourerForm;
    m_conerow.offer = [this] {
        Offer offer;
        for (Cone* pourer : m_vcone) {
            offer.items.push_back(pourer->getOperateCone());
            offer.boxes.push_back(pourer->getCollisionLayout());
        }
        return offer;
    };
    m_conerow.dragStart = [this](int pourer) { m_vcone[static_cast<size_t>(pourer)]->touchMaterial(); };
    m_conerow.kind = kCone;

    // The pots' scoop starts at the pot's spoon, in the picture's own anchor.
    m_creamrow.offer = [this]() -> Offer {
        if (!m_pcream) return {};
        return {m_pcream->getOperateImgVec(), m_pcream->getCollisionVec()};
    };
    m_creamrow.reference = PickReference::Spoon;
    // m_pcream is used here without a test; a missing pot machine is covered by the empty offer
    // above.
    m_creamrow.dragStart = [this](int pot) { m_pcream->touchMaterial(pot); };
    m_creamrow.kind = kPots;

    m_jamrow.offer = [this]() -> Offer {
        if (!m_pjammachine) return {};
        return {nodes(m_pjammachine->getOperateJamMachine()), nodes(m_pjammachine->getCollisionVec())};
    };
    m_jamrow.anchorBottom = true;
    m_jamrow.dragStart = [this](int cup) { m_pjammachine->dragfromMachine(cup); };
    m_jamrow.kind = kSauce;

    m_platesrow.offer = [this]() -> Offer {
        if (!m_piceslaver) return {};
        Offer offer{nodes(m_piceslaver->getOperateImgVec()), nodes(m_piceslaver->getCollisionVec())};
        if (StationGuide::standsAtAny(kFirstPlateOnly)) {
            // Items and boxes are cut together so that they stay paired by index. Taking the
            // minimum keeps an empty list empty, where a plain resize to 1 would add a blank
            // entry.
            offer.items.resize(std::min<size_t>(offer.items.size(), 1));
            offer.boxes.resize(std::min<size_t>(offer.boxes.size(), 1));
        }
        return offer;
    };
    m_platesrow.anchorBottom = true;
    m_platesrow.dragStart = [this](int plate) { m_piceslaver->touchIceCream(plate); };
    m_platesrow.kind = kPlates;

    t.touchOrder = {
        [this](const Vec2& point) { return touchAccessories(point); },
        [this](const Vec2& point) { return touchTeaMilk(point); },
        [this](const Vec2& point) { return touchCone(point); },
        [this](const Vec2& point) { return touchCream(point); },
        [this](const Vec2& point) { return touchJamMachine(point); },
        [this](const Vec2& point) { return touchIceSlaver(point); },
    };
    t.targets = {
        [this](const Vec2& point, ImageView* image) { return touchendcheckIceSlaver(point, image); }};

    // The int is the index that was picked from the row of the same kind: a pourer's place in its
    // list, or a pot, cup or plate of a single machine.
    t.removal = {
        {kTea,
         [this](int pourer) {
             if (TeaMilk* tea = at(m_vteamilk, pourer)) tea->removeTeaMilk();
         }},
        {kCone,
         [this](int pourer) {
             if (Cone* cone = at(m_vcone, pourer)) cone->removeCone();
         }},
        {kPots, [this](int pot) { m_pcream->removeCream(pot); }},
        {kSauce, [this](int cup) { m_pjammachine->removeJamMachine(cup); }},
        {kPlates, [this](int plate) { m_piceslaver->removeIceCream(plate); }},
    };
    // An entry returns true once it has handed the dragged picture to its machine. It returns
    // false when the machine or the pourer of that index does not exist, so the caller learns that
    // no flight back was started.
    t.giveBack = {
        {kTea,
         [this](ImageView* dragged, int pourer) {
             TeaMilk* tea = at(m_vteamilk, pourer);
             if (tea) tea->fallingToTeaMilk(dragged);
             return tea != nullptr;
         }},
        {kCone,
         [this](ImageView* dragged, int pourer) {
             Cone* cone = at(m_vcone, pourer);
             if (cone) cone->fallingToCone(dragged);
             return cone != nullptr;
         }},
        {kPots,
         [this](ImageView* dragged, int pot) {
             if (!m_pcream) return false;
             m_pcream->fallingToCream(dragged, pot);
             return true;
         }},
        {kSauce,
         [this](ImageView* dragged, int cup) {
             if (!m_pjammachine) return false;
             m_pjammachine->fallingToJamMachine(dragged, cup);
             return true;
         }},
        {kPlates,
         [this](ImageView* dragged, int plate) {
             if (!m_piceslaver) return false;
             m_piceslaver->fallingToPlate(dragged, plate);
             return true;
         }},
    };
    // Toppings are listed here and have no removal or giveBack entry, so neither table calls back
    // into the shelf.
    t.goneWhenNotTaken = {kShelf};
    t.lid = {"ic63.png", "ic62.png", false};

    // This list and the resume list below must name the same machines. One that is paused but not
    // resumed would stay halted after the break.
    t.pause = {[this] {
        if (m_paccessories) m_paccessories->pauseMachine();
        if (m_pcream) m_pcream->pauseMachine();
        if (m_pjammachine) m_pjammachine->pauseMachine();
        if (m_piceslaver) m_piceslaver->pauseMachine();
        for (TeaMilk* pourer : m_vteamilk) pourer->pauseMachine();
        for (Cone* pourer : m_vcone) pourer->pauseMachine();
    }};
    t.resume = {[this] {
        if (m_paccessories) m_paccessories->resumeMachine();
        if (m_pcream) m_pcream->resumeMachine();
        if (m_pjammachine) m_pjammachine->resumeMachine();
        if (m_piceslaver) m_piceslaver->resumeMachine();
        for (TeaMilk* pourer : m_vteamilk) pourer->resumeMachine();
        for (Cone* pourer : m_vcone) pourer->resumeMachine();
    }};
}

void IceCreamScene::setUpApparatus() {
    // This z-order lies between the 1 given to the milk-tea panel and the 6 given to the cone
    // panel. A layout without a trash picture is accepted.
    if (Node* trash = UiManager::GetChildByName(m_poperationpanel, "Trash_Image")) trash->setLocalZOrder(2);
    StationScene::setUpApparatus();
}

namespace {

// The pourers of an equipment in their panel: owned level L gives L + 1 of them at that row's places, the
// n-th (from 1) at z-order 4 - n; a level past the table's rows takes its last row. Every pourer made joins
// the list, which retains it.
template <class P>
void placePourers(Node* operation, int shopId, const char* panelName, int panelZ, int equipment,
                  const PourerRows& rows, const std::function<P*(int number)>& create,
                  std::vector<P*>& list) {
    Node* panel = UiManager::GetChildByName(operation, panelName);
    if (!panel) {
        Log::error("Assets", "ice-cream scene: the layout has no %s; no pourer of %d", panelName, equipment);
        return;
    }
    // Set before the ownership check, so the panel gets its z-order even when no pourer is made.
    panel->setLocalZOrder(panelZ);
    const VariantMap* owned = GlobalData::shareGlobalData()->getEquipmentDatabyid(shopId, equipment);
    // No data for the equipment means no pourers, which is a normal case and is not logged. A
    // negative level ends the same way below.
    if (!owned) return;
    const int level = ConfigValue::require(*owned, "materiallv", "equipmentdata").asInt();
    if (level < 0) return;
    size_t row = static_cast<size_t>(level);
    if (row >= rows.size()) {
        // With three rows a level of 5 is served by row 2, giving three pourers. The table must
        // have at least one row, or the subtraction would wrap around.
        row = rows.size() - 1;
        Log::warn("Level",
                  "ice-cream scene: pourer %d at level %d, past the places of level %zu; those serve",
                  equipment, level, row);
    }
    const std::vector<Vec2>& places = rows[row];
    // Counting starts at 1 because the number is passed to create and also sets the z-order:
    // pourer 1 gets 3 and pourer 3 gets 1, so earlier ones are drawn over later ones.
    for (size_t n = 1; n <= places.size(); ++n) {
        P* pourer = create(static_cast<int>(n));
        if (!pourer) {
            Log::error("Level", "ice-cream scene: pourer %zu of %d cannot be built; it is left out", n,
                       equipment);
            // The others keep their places but move up in the list. If pourer 2 of 3 fails, pourer
            // 3 still stands at places[2] while its list index becomes 1, so code after this must
            // go by the list index and not by the number.
            continue;
        }
        pourer->setPosition(places[n - 1]);
        panel->addChild(pourer, 4 - static_cast<int>(n));
        // The list holds its own reference beside the panel's, which keeps the pointers in it
        // valid until the scene's destructor releases them.
        RetainedNodes::append(list, pourer);
    }
}

}  // namespace

void IceCreamScene::setupTeaMilk() {
    // A milk-tea pourer is told its number, counted from 1; the cone pourers below are made
    // without theirs.
    placePourers<TeaMilk>(
        m_poperationpanel, m_nshopid, "MilkTea_Panel", 1, kTeaEquipment, kTeaRows,
        [this](int number) { return TeaMilk::create(m_nshopid, kTeaEquipment, number); }, m_vteamilk);
}

void IceCreamScene::setupCone() {
    placePourers<Cone>(
        m_poperationpanel, m_nshopid, "Cone_Panel", 6, kConeEquipment, kConeRows,
        [this](int) { return Cone::create(m_nshopid, kConeEquipment); }, m_vcone);
}

bool IceCreamScene::touchAccessories(const Vec2& point) {
    return pickAt(m_accessoriesrow, point);
}

bool IceCreamScene::touchTeaMilk(const Vec2& point) {
    return pickAt(m_teamilkrow, point);
}

bool IceCreamScene::touchCone(const Vec2& point) {
    return pickAt(m_conerow, point);
}

bool IceCreamScene::touchCream(const Vec2& point) {
    // Tested on each touch, so the pots open again as soon as the tutorial leaves these steps.
    if (StationGuide::standsAtAny(kPotsClosed)) return false;
    return pickAt(m_creamrow, point);
}

bool IceCreamScene::touchJamMachine(const Vec2& point) {
    // The switches are tried before pickAt is reached, so the playing state, the missing machine
    // and the closed step all have to be ruled out here first.
    if (!playing() || !m_pjammachine || StationGuide::standsAtAny(kSauceClosed)) return false;
    const std::vector<ImageView*>& switches = m_pjammachine->getSwitchJamMachine();
    for (size_t station = 0; station < switches.size(); ++station) {
        const Node* sauceSwitch = switches[station];
        // A switch that refuses (its station busy) leaves the touch to the next one and to the cups.
        if (sauceSwitch && switchArea(sauceSwitch).containsPoint(point) &&
            m_pjammachine->activeMachine(static_cast<int>(station)))
            return true;
    }
    // Reached when no switch started a sauce. A touch inside a busy station's switch area can
    // therefore still lift a full cup.
    return pickAt(m_jamrow, point);
}

bool IceCreamScene::touchIceSlaver(const Vec2& point) {
    if (StationGuide::standsAtAny(kPlatesClosed)) return false;
    return pickAt(m_platesrow, point);
}

bool IceCreamScene::touchendcheckIceSlaver(const Vec2& point, ImageView* image) {
    return dropOnPlates(m_piceslaver, point, image, {kPots, kSauce});
}
