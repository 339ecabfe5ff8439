/*
 * Runs the mixer: foods are dropped into a cup until they make a drink, the button mixes it, and
 * the finished drink is dragged away. A cup's record goes from open through mixing to finished and
 * back to open, while a locked cup keeps its status. isUsefullMaterial and addMaterial fill the
 * cup, activeMachine starts the mix, updateProcess counts it down, updateMaterialstatus shows the
 * drink and removeMaterial starts over. The node lists, ingredient lists and records share one
 * index, the cup number, so they must keep the same length.
 */
#include "restaurants/bar/BarWineMachine.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/ListAcceptance.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationGuide.h"
#include "level/machines/StationLayout.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

const char* const kLayout = "Scene/BarScene/BarWineMachine/BarWineMachine.csb";
const char* const kTickKey = "updateProcess";
const char* const kGarnishes = "AllRes/Picture/Gameshop/7/";

// Stored as int in a record's "status". Drops are taken at kOpen, the tick counts at kMixing, and
// kFinished lasts until the drink is used.
enum Status { kLocked = -1, kOpen = 0, kMixing = 1, kFinished = 2 };

// What a cup takes next: garnishes, liquors and ice, one liquor of two, one left fruit of two, no food
// twice; every list starts with the empty cup.
const ListAcceptance& cupRules() {
    // Built once, on the first call, and shared by the cups from then on.
    static const ListAcceptance rules = [] {
        ListAcceptance made;
        made.base = BarWineMachine::kEmptyCup;
        // The pair is a range and takes in the foods between its ends, 1156 to 1160.
        made.accepted = {{1155, 1161}};
        // A cup holding 1159 still takes 1158 but refuses 1160. 1156 and 1157 also share one
        // picture in showIn, where a second one would replace the first.
        made.exclusiveGroups = {{1159, 1160}, {1156, 1157}};
        return made;
    }();
    return rules;
}

// The tutorial's hold on drops: cup 0 only, with the step's food.
const GuideGate& addGate() {
    static const GuideGate gate = {
        {"Gt7_1_2", 0, 1155, "Gt7_1_3"}, {"Gt7_1_6", 0, 1159, "Gt7_1_7"}, {"Gt7_1_7", 0, 1161, "Gt7_1_8"}};
    return gate;
}

// The tutorial's first mix lasts this long.
constexpr float kGuideMix = 1.0f;

// The order must match the Child values: init stores the node found under name i in list i, and
// the other methods ask for it by Child.
const char* const kChildNames[] = {"Cup_Image",     "Vodka_Image1", "Vodka_Image2", "Whisky_Image1",
                                   "Whisky_Image2", "Drinks_Image", "FruitL_Image", "FruitR_Image",
                                   "Ice_Image",     "Cover_Image"};

// A garnish's pictures by the player's level of it.
struct Garnish {
    int food;
    const char* pictures[3];
};
const Garnish kGarnishPictures[] = {{1155, {"bar77.png", "bar78.png", "bar79.png"}},
                                    {1156, {"bar71.png", "bar72.png", "bar73.png"}},
                                    {1157, {"bar74.png", "bar75.png", "bar76.png"}}};

// The player's level of a food; a food without its save row counts as level 0.
int savedLevel(int shopId, int foodId) {
    const VariantMap* row = GlobalData::shareGlobalData()->getFoodDatabyid(shopId, foodId);
    if (!row) return 0;
    auto level = row->find("materiallv");
    return level == row->end() ? 0 : level->second.asInt();
}

const char* dropSound(int foodId) {
    // 1158 to 1160 are poured and 1161 is the ice; what remains of the accepted range, 1155 to
    // 1157, are the garnishes.
    if (foodId >= 1158 && foodId <= 1160) return "voice/Infunde_wine";
    if (foodId == 1161) return "voice/Ice_Infunde";
    return "voice/Food_Drop";
}

template <typename T>
T* cupNode(Node* root, const char* pattern, int cup) {
    return StationLayout::find<T>(root, StationLayout::slotName(pattern, cup));
}

}  // namespace

BarWineMachine* BarWineMachine::create(int shopId, int chapterId, int equipmentId) {
    return createAndInitWith<BarWineMachine>(
        [=](BarWineMachine& machine) { return machine.init(shopId, chapterId, equipmentId); });
}

BarWineMachine::~BarWineMachine() {
    // Gives back the references that init and showItem took through RetainedNodes.
    RetainedNodes::releaseAll(m_vmakebutton, m_vlockimg, m_vloadingbar, m_vmixcup, m_vfoodnode);
    RetainedNodes::releaseAll(m_vparticle, m_vcollision, m_vfoodimg);
    for (auto& list : m_vchildren) RetainedNodes::releaseAll(list);
}

bool BarWineMachine::init(int shopId, int chapterId, int equipmentId) {
    // Set before the cup loop, since resetMixCup already uses the home positions there. When a mix
    // starts, the left fruit moves 23 units right and the right one 32 left; the cover rises by
    // 101 and then comes down 13 to close.
    m_fruitLHome = Vec2(7.42f, 79.04f);
    m_fruitLIn = Vec2(30.42f, 75.04f);
    m_fruitRHome = Vec2(71.35f, 85.18f);
    m_fruitRIn = Vec2(39.35f, 79.18f);
    m_coverHome = Vec2(9.79f, -27.86f);
    m_coverLifted = Vec2(9.79f, 73.14f);
    m_coverClosed = Vec2(-2.21f, 60.14f);
    EquipmentLevel level;
    Node* root = setUpStation(shopId, chapterId, equipmentId, kLayout, level);
    if (!root) return false;
    // Time and number must be known before the loop and initData, which both compare the cup with
    // m_nnum to tell open cups from locked ones.
    if (level.owned()) {
        m_ftime = static_cast<float>(level.seconds());
        m_nnum = level.num;
    }
    for (int cup = 0; cup < kCups; ++cup) {
        auto* collision = cupNode<Panel>(root, "Collision_Panel%d", cup);
        auto* button = cupNode<Button>(root, "Make_Button%d", cup);
        auto* lock = cupNode<ImageView>(root, "LockImage%d", cup);
        auto* bar = cupNode<LoadingBar>(root, "LoadingBar%d", cup);
        auto* mixCup = cupNode<Node>(root, "MixCup%d", cup);
        auto* foodNode = cupNode<Node>(root, "Food_Node%d", cup);
        auto* particle = cupNode<ParticleSystem>(root, "Finish_Particle%d", cup);
        // A layout lacking one of these nodes fails init, so the other methods can use the lists
        // without null checks.
        if (!collision || !button || !lock || !bar || !mixCup || !foodNode || !particle) return false;
        ImageView* children[kChildren] = {};
        for (int which = 0; which < kChildren; ++which) {
            children[which] = StationLayout::find<ImageView>(mixCup, kChildNames[which]);
            if (!children[which]) return false;
        }
        // Locked cups get their entries too; leaving one out would shift the index of the cups
        // after it.
        m_vmaterial.push_back(cupRules().start());
        RetainedNodes::append(m_vcollision, static_cast<Node*>(collision));
        // Taken while the panel is still at its place in the layout; panelHome returns it here
        // after a park.
        m_vcollisionpos.push_back(collision->getPosition());
        RetainedNodes::append(m_vmakebutton, button);
        RetainedNodes::append(m_vlockimg, lock);
        RetainedNodes::append(m_vloadingbar, bar);
        RetainedNodes::append(m_vmixcup, mixCup);
        RetainedNodes::append(m_vfoodnode, foodNode);
        RetainedNodes::append(m_vparticle, particle);
        for (int which = 0; which < kChildren; ++which)
            RetainedNodes::append(m_vchildren[which], children[which]);
        // Stays off until addMaterial finds that the cup's foods make a drink.
        button->setEnabled(false);
        // The click listener reads the cup number back from this tag.
        button->setTag(cup);
        lock->setVisible(true);
        bar->setPercent(0.0f);
        particle->stopSystem();
        mixCup->setVisible(false);
        ImageView* empty = FoodPicture::emptySlot();
        foodNode->addChild(empty);
        RetainedNodes::append(m_vfoodimg, empty);
        // With a number of 1, cup 0 opens and the others keep their lock, a hidden mix cup and a
        // button without a listener.
        if (cup < m_nnum) {
            mixCup->setVisible(true);
            lock->setVisible(false);
            resetMixCup(cup);
            button->addClickEventListener(
                [this](Ref* sender) { activeMachine(static_cast<Node*>(sender)->getTag()); });
        }
    }
    initData();
    return true;
}

void BarWineMachine::initData() {
    // Emptied first so that a repeated call still leaves the record of cup n at index n.
    m_vcupdata.clear();
    for (int cup = 0; cup < kCups; ++cup)
        m_vcupdata.emplace_back(VariantMap{{"index", cup},
                                           {"jumpid", -1},
                                           {"waittime", m_ftime},
                                           {"status", static_cast<int>(cup < m_nnum ? kOpen : kLocked)},
                                           {"audioid", -1}});
    startTick();
}

void BarWineMachine::resetMixCup(int cup) {
    m_vmixcup[static_cast<size_t>(cup)]->setVisible(true);
    for (int which = 0; which < kChildren; ++which) {
        ImageView* picture = child(cup, static_cast<Child>(which));
        // Moves from the last mix could still be running and would carry the fruits or the cover
        // away from the positions set below.
        picture->stopAllActions();
        picture->setVisible(which == kCup || which == kCover);
    }
    child(cup, kFruitL)->setPosition(m_fruitLHome);
    child(cup, kFruitR)->setPosition(m_fruitRHome);
    child(cup, kCover)->setPosition(m_coverHome);
}

// Answers whether a drop would fit and changes nothing in the cup. The food must pass three tests:
// it is in the accepted range, it has a row in the shop's data, and it fits what the cup already
// holds.
bool BarWineMachine::isUsefullMaterial(int shopId, int foodId, int cup) {
    if (!validCup(cup, "a drop")) return false;
    // A mixing or finished cup refuses foods although its ingredient list is still there.
    if (record(cup).at("status").asInt() != kOpen) return false;
    if (!cupRules().accepts(foodId) || m_nmateriallv < 0 ||
        !DataManager::shareDataManager()->getFoodData(shopId, foodId))
        return false;
    if (shopId != m_nshopid) {
        CommonMethod::ShowDebugWavePrompt("shopid is error");
        return false;
    }
    return cupRules().fits(m_vmaterial[static_cast<size_t>(cup)], foodId);
}

bool BarWineMachine::addMaterial(int shopId, int foodId, int cup) {
    if (!validCup(cup, "an add")) return false;
    // The tutorial gate comes last, so it is asked for an open cup and not for one that refuses
    // anyway. Whether the food fits is not tested here: callers ask isUsefullMaterial first.
    if (record(cup).at("status").asInt() != kOpen || !addmaterialGuideEvent(cup, foodId)) return false;
    VariantList& list = m_vmaterial[static_cast<size_t>(cup)];
    list.emplace_back(foodId);
    showIn(cup, foodId);
    // The recipe is looked up with the whole list, including the empty cup it starts with and the
    // food just added.
    const int drink = DataManager::shareDataManager()->getComposeId(shopId, list);
    record(cup)["jumpid"] = drink;
    // Works in both directions: if two foods make a drink and a third one makes the list match
    // nothing, the button goes off again.
    m_vmakebutton[static_cast<size_t>(cup)]->setEnabled(drink != -1);
    MachineSounds::playOnce(dropSound(foodId));
    return true;
}

void BarWineMachine::showIn(int cup, int foodId) {
    auto garnish = std::find_if(std::begin(kGarnishPictures), std::end(kGarnishPictures),
                                [foodId](const Garnish& g) { return g.food == foodId; });
    if (garnish != std::end(kGarnishPictures)) {
        const int level = savedLevel(m_nshopid, foodId);
        // A level outside the three shows the nearest.
        const int at = std::clamp(level, 0, 2);
        if (at != level)
            Log::warn("Level", "mixer: garnish %d at level %d shows level %d", foodId, level, at);
        // 1155 sits on the right; 1156 and 1157 take turns on the left.
        ImageView* picture = child(cup, foodId == 1155 ? kFruitR : kFruitL);
        picture->loadTexture(std::string(kGarnishes) + garnish->pictures[at]);
        picture->setVisible(true);
        return;
    }
    // The remaining foods look the same at any level, so their pictures are just switched on;
    // resetMixCup hides them again.
    switch (foodId) {
        case 1158:
            child(cup, kDrinks)->setVisible(true);
            break;
        case 1159:
            child(cup, kWhisky1)->setVisible(true);
            child(cup, kWhisky2)->setVisible(true);
            break;
        case 1160:
            child(cup, kVodka1)->setVisible(true);
            child(cup, kVodka2)->setVisible(true);
            break;
        case 1161:
            child(cup, kIce)->setVisible(true);
            break;
        default:
            break;
    }
}

// Called by the button's listener. It does not check for a drink itself but relies on the button
// being enabled only while "jumpid" is not -1.
bool BarWineMachine::activeMachine(int cup) {
    if (!validCup(cup, "a mix")) return false;
    // Besides asking the tutorial, this sets "waittime", so it must run before the status turns to
    // mixing and the tick starts counting.
    if (!activeMachineGuideEvent(cup)) return false;
    const size_t at = static_cast<size_t>(cup);
    m_vmakebutton[at]->setEnabled(false);
    // Out of reach while it mixes: neither touched nor dropped on.
    MachineParking::park(m_vcollision[at]);
    VariantMap& cupRecord = record(cup);
    cupRecord["status"] = static_cast<int>(kMixing);
    MachineSounds::playOnce("voice/Make_Click");
    // The id is kept so that the tick can stop the loop at the end and a pause can reach it.
    cupRecord["audioid"] = MachineSounds::startLoop("voice/rectification");
    PlayMixCupMakeAnim(cup);
    return true;
}

void BarWineMachine::PlayMixCupMakeAnim(int cup) {
    // Both fruits move even when hidden, which spares a check; resetMixCup puts them back.
    child(cup, kFruitL)->runAction(MoveTo::create(0.05f, m_fruitLIn));
    child(cup, kFruitR)->runAction(MoveTo::create(0.05f, m_fruitRIn));
    Node* mixCup = m_vmixcup[static_cast<size_t>(cup)];
    // Runs when the cover has closed, 0.125 s after the start (0.075 + 0.025 + 0.025). One shake
    // takes 0.225 s and repeats until updateMaterialstatus stops the cup's actions.
    auto shakeOn = CallFunc::create([this, cup, mixCup] {
        // A mix over before the cover closed shakes nothing.
        if (record(cup).at("status").asInt() != kMixing) return;
        mixCup->runAction(RepeatForever::create(Sequence::create(
            RotateTo::create(0.05f, 10.0f), RotateTo::create(0.05f, 0.0f), RotateTo::create(0.05f, -10.0f),
            RotateTo::create(0.05f, 0.0f), DelayTime::create(0.025f))));
    });
    child(cup, kCover)
        ->runAction(Sequence::create(MoveTo::create(0.075f, m_coverLifted), DelayTime::create(0.025f),
                                     MoveTo::create(0.025f, m_coverClosed), shakeOn));
}

float BarWineMachine::percentMixed(float total, float left) {
    // A mix of no length has nothing to measure against.
    if (total <= 0.0f) return 0.0f;
    // With 8 s in total and 2 s left this gives 75. The tutorial's mix is measured against the
    // full time too: 1 s left of 5 s puts the bar at 80 from the start.
    return (total - left) / total * 100.0f;
}

void BarWineMachine::updateProcess(float dt) {
    for (int cup = 0; cup < static_cast<int>(m_vcupdata.size()); ++cup) {
        VariantMap& cupRecord = record(cup);
        if (cupRecord.at("status").asInt() != kMixing) continue;
        const float left = cupRecord.at("waittime").asFloat() - dt;
        // Written back on each tick, so a pause loses nothing but the time since the last one.
        cupRecord["waittime"] = left;
        LoadingBar* bar = m_vloadingbar[static_cast<size_t>(cup)];
        bar->setPercent(percentMixed(m_ftime, left));
        if (left > 0.0f) continue;
        // Changed before the drink is shown, so the next tick skips this cup and the finish runs
        // once per mix.
        cupRecord["status"] = static_cast<int>(kFinished);
        MachineSounds::playOnce("voice/complete");
        MachineSounds::stop(cupRecord.at("audioid").asInt());
        bar->setPercent(0.0f);
        updateMaterialstatus(cup);
        // Comes last, so the tutorial moves on when the drink is in place and its panel is back.
        FinishMakeFoodGuideEvent(cup);
    }
}

void BarWineMachine::updateMaterialstatus(int cup) {
    if (!validCup(cup, "a finish")) return;
    const size_t at = static_cast<size_t>(cup);
    // Set by the last addMaterial; the cup takes no food while mixing, so it still names the drink
    // for the cup's list.
    const int drink = record(cup).at("jumpid").asInt();
    ImageView* picture = DataManager::shareDataManager()->generateimgbyid(m_nshopid, drink);
    if (!picture) {
        // The drink is there all the same: it can be served under its id.
        Log::error("Level", "mixer: drink %d has no picture, the empty one stands for it", drink);
        picture = FoodPicture::emptySlot();
        picture->setVisible(true);
    }
    // The tag carries the drink's id for the real picture and the empty one alike, so both are
    // served as the same food.
    picture->setTag(drink);
    showItem(cup, picture);
    Node* mixCup = m_vmixcup[at];
    mixCup->setVisible(false);
    // The shake repeats without end and may be cut off in mid-tilt, so the rotation is set back by
    // hand for the next mix.
    mixCup->stopAllActions();
    mixCup->setRotation(0.0f);
    m_vparticle[at]->resetSystem();
    // The panel was parked when the mix began; from here the finished drink can be touched.
    panelHome(cup);
}

void BarWineMachine::showItem(int cup, ImageView* picture) {
    const size_t at = static_cast<size_t>(cup);
    // The retained list still holds the old picture at this point; it is let go by the replace
    // below, once the new one hangs under the node.
    m_vfoodnode[at]->removeAllChildren();
    m_vfoodnode[at]->addChild(picture);
    RetainedNodes::replace(m_vfoodimg, at, picture);
}

void BarWineMachine::touchMaterial(int cup) {
    if (!validCup(cup, "a pick")) return;
    // Nothing but the picture is hidden. Status, "jumpid" and ingredients stay, so a give-back has
    // just to show the picture and return the panel.
    m_vfoodimg[static_cast<size_t>(cup)]->setVisible(false);
    MachineParking::park(m_vcollision[static_cast<size_t>(cup)]);
    MachineSounds::playOnce("voice/Pickup_wine");
}

void BarWineMachine::touchSpecialMaterial(int cup) {
    if (!validCup(cup, "a cup pick")) return;
    // The ingredients stay in the list while the cup is dragged, so it can come back full and the
    // trash can price it.
    child(cup, kCup)->setVisible(false);
    MachineParking::park(m_vcollision[static_cast<size_t>(cup)]);
    MachineSounds::playOnce("voice/TakeUp_Plate");
}

void BarWineMachine::removeMaterial(int cup) {
    if (!validCup(cup, "a use")) return;
    const size_t at = static_cast<size_t>(cup);
    VariantMap& cupRecord = record(cup);
    // Serves for a used drink and for a cup carried away whole, so it resets both sides: record,
    // ingredients, button, drink picture and mix cup. "waittime" is left alone because
    // activeMachineGuideEvent sets it at the next mix.
    cupRecord["status"] = static_cast<int>(kOpen);
    cupRecord["jumpid"] = -1;
    m_vmaterial[at] = cupRules().start();
    m_vmakebutton[at]->setEnabled(false);
    showItem(cup, FoodPicture::emptySlot());
    panelHome(cup);
    resetMixCup(cup);
}

void BarWineMachine::fallingToMachine(ImageView* image, int cup) {
    if (!image) return;
    // The cup is dragged under the cocktail's id and a finished drink under its own, so the tag
    // tells which of the two has to reappear.
    if (image->getTag() == kCocktail) {
        fallingSpecialToMachine(image, cup);
        return;
    }
    // Without the item the picture is removed.
    const Node* home = validCup(cup, "a give-back") ? m_vfoodimg[static_cast<size_t>(cup)] : nullptr;
    FlyBack::toItem(image, home, this, [this, cup] {
        m_vfoodimg[static_cast<size_t>(cup)]->setVisible(true);
        panelHome(cup);
    });
}

void BarWineMachine::fallingSpecialToMachine(ImageView* image, int cup) {
    if (!image) return;
    // Tested before child() is used, as that needs a cup that exists; the dragged picture is
    // dropped instead.
    if (!validCup(cup, "a cup give-back")) {
        image->removeFromParent();
        return;
    }
    FlyBack::toItem(image, child(cup, kCup), this, [this, cup] {
        child(cup, kCup)->setVisible(true);
        panelHome(cup);
    });
}

const VariantList& BarWineMachine::getMaterialVec(int cup) const {
    // An unknown cup yields an empty list, not one holding the empty cup. The reference points at
    // live data: removeMaterial changes what it shows, so copy the list if it is needed longer.
    if (cup < 0 || static_cast<size_t>(cup) >= m_vmaterial.size()) return m_none;
    return m_vmaterial[static_cast<size_t>(cup)];
}

void BarWineMachine::pauseMachine() {
    // Mixing cups keep their remaining time in the records and go on from it when startTick
    // schedules the tick again under the same key.
    unschedule(kTickKey);
    MachineSounds::pauseEach(m_vcupdata);
}

void BarWineMachine::resumeMachine() {
    startTick();
    MachineSounds::resumeEach(m_vcupdata);
}

bool BarWineMachine::addmaterialGuideEvent(int cup, int foodId) {
    return addGate().pass(cup, foodId);
}

bool BarWineMachine::activeMachineGuideEvent(int cup) {
    GlobalData* store = GlobalData::shareGlobalData();
    // While the tutorial runs, a mix starts at Gt7_1_8 and at no other step; it is shortened to
    // kGuideMix, and the next key is posted at once.
    if (store->GetGuideStatus(m_nshopid, m_nchapterid)) {
        if (!store->isGuideEvent("Gt7_1_8")) return false;
        StationGuide::post("Gt7_1_9");
        record(cup)["waittime"] = kGuideMix;
        return true;
    }
    // Written anew for each mix, since the last one counted it down to 0 or below.
    record(cup)["waittime"] = m_ftime;
    return true;
}

void BarWineMachine::FinishMakeFoodGuideEvent(int cup) {
    // Cup 0 is the one the add gate fills in the tutorial, so another cup finishing does not move
    // the steps on.
    if (cup == 0 && GlobalData::shareGlobalData()->isGuideEvent("Gt7_1_9")) StationGuide::post("Gt7_1_10");
}

void BarWineMachine::panelHome(int cup) {
    MachineParking::goHome(m_vcollision[static_cast<size_t>(cup)], m_vcollisionpos[static_cast<size_t>(cup)]);
}

void BarWineMachine::startTick() {
    schedule([this](float dt) { updateProcess(dt); }, kInterval, kTickKey);
}
