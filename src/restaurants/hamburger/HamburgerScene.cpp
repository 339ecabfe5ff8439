/*
 * Builds the level's stations and its raw-stock panel, then passes material, pause, resume and the
 * start of play on to them. setUpApparatus looks up the layout nodes, creates the machines and
 * pourers and fills the three raw-stock lists, which the touch code later reads by position. A
 * tapped ingredient comes back here through MachineAddMaterial, which picks the station by
 * equipment id. Station pointers may stay null and are checked before use, while the pourer list
 * never receives a null and is walked without checks.
 */
#include "restaurants/hamburger/HamburgerScene.h"

#include <algorithm>
#include <utility>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/KeyCode.h"
#include "engine/ui/ImageView.h"
#include "level/machines/FoodPicture.h"
#include "restaurants/hamburger/ColaMachine.h"
#include "restaurants/hamburger/FryGrillPot.h"
#include "restaurants/hamburger/FryingPan.h"
#include "restaurants/hamburger/KeepHot.h"
#include "restaurants/hamburger/Slaver.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kMusic = "res/AllRes/Music/backmusic/1";

constexpr int kColaEquipment = 2002;
constexpr int kPlatesEquipment = 2003;
constexpr int kPanEquipment = 2004;
constexpr int kTrayEquipment = 2005;
// The fryer answers to four ids, 2006 to 2009, but is created with the first two;
// MachineAddMaterial sends the two tray ids to its calls for finished food.
constexpr int kChipsEquipment = 2006;
constexpr int kChickenEquipment = 2007;
constexpr int kChipsTrayEquipment = 2008;
constexpr int kChickenTrayEquipment = 2009;

// The raw-stock panel's nine ingredients: food id and picture by ingredient level 0, 1 and 2.
struct RawStockEntry {
    int foodId;
    const char* pictures[3];
};
// The order is that of the layout: entry 0 goes on Material_Image1, so moving a row moves the food
// on the panel. The last three rows repeat one picture, so their level does not change what is
// shown.
constexpr RawStockEntry kRawStock[HamburgerScene::kRawStockCount] = {
    {1004, {"dp103.png", "dp105.png", "dp104.png"}}, {1006, {"dp85.png", "dp87.png", "dp86.png"}},
    {1005, {"dp53.png", "dp49.png", "dp52.png"}},    {1000, {"dp54.png", "dp55.png", "dp56.png"}},
    {1002, {"dp81.png", "dp77.png", "dp79.png"}},    {1003, {"dp67.png", "dp63.png", "dp65.png"}},
    {1007, {"dp106.png", "dp106.png", "dp106.png"}}, {1008, {"dp96.png", "dp96.png", "dp96.png"}},
    {1009, {"dp95.png", "dp95.png", "dp95.png"}},
};

// The pourers in "Cola_Panel" by the cola equipment's level 0, 1 and 2.
const std::vector<Vec2> kColaPlaces[3] = {
    {Vec2(149.0f, -22.0f)},
    {Vec2(115.0f, -22.0f), Vec2(190.0f, -22.0f)},
    {Vec2(76.0f, -22.0f), Vec2(149.0f, -22.0f), Vec2(223.0f, -22.0f)},
};

template <class T>
T* retained(Node* node, const std::string& name, const char* kind) {
    // The cast gives null both for a missing node and for one of another type. That null is
    // returned after the log so that the caller still stores an entry and the lists stay parallel.
    T* found = dynamic_cast<T*>(node);
    if (found) {
        found->retain();
    } else {
        Log::error("Assets", "HamburgerScene: the raw-stock panel has no %s %s", kind, name.c_str());
    }
    return found;
}

// Gives up one reference per entry and empties the list, so no pointer outlives its reference.
// Null entries stand for nodes the layout lacks and are skipped.
template <class T>
void releaseAll(std::vector<T*>& nodes) {
    for (T* node : nodes)
        if (node) node->release();
    nodes.clear();
}

}  // namespace

HamburgerScene* HamburgerScene::createWithfile(const std::string& layoutPath) {
    return createLevel<HamburgerScene>(layoutPath);
}

Scene* HamburgerScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<HamburgerScene>(layoutPath);
}

// Pairs with the retain() calls in retained and createColaMachines. The other stations are not
// retained by this class, so they are not released here.
HamburgerScene::~HamburgerScene() {
    releaseAll(m_vmaterialpanel);
    releaseAll(m_vcoverimg);
    releaseAll(m_vmaterialimg);
    releaseAll(m_vcolamachine);
}

bool HamburgerScene::initwithfile(std::string layoutPath) {
    return BaseGameScene::initwithfile(std::move(layoutPath));
}

void HamburgerScene::setUpApparatus() {
    AudioManager::shareManager()->PlayBackgroundmusic(kMusic);
    // onTouchBegan refuses a touch while this is set, so the level has to start with no food in
    // hand.
    m_pdragimg = nullptr;
    Node* colaPanel = UiManager::GetChildByName(m_poperationpanel, "Cola_Panel");
    createMachines();
    createColaMachines(colaPanel);
    Node* rawStockPanel = UiManager::GetChildByName(m_poperationpanel, "RawStock_Panel");
    if (!rawStockPanel) Log::error("Assets", "HamburgerScene: the layout has no RawStock_Panel");
    // Either trash node may end up null: showTrash then changes no picture, and a missing panel
    // counts as not hit.
    m_ptrashimg = dynamic_cast<ImageView*>(UiManager::GetChildByName(rawStockPanel, "Trash_Image"));
    m_ptrashpanel = UiManager::GetChildByName(rawStockPanel, "TrashClick_Panel");
    setUpRawStock(rawStockPanel);
}

void HamburgerScene::createMachines() {
    if (!m_poperationpanel) {
        Log::error("Assets", "HamburgerScene: no Operation_Panel, the restaurant has no stations");
        return;
    }
    // Added in this order: a later station is drawn over an earlier one.
    m_pfrygrillpot = FryGrillPot::create(m_nshopid, m_nchapterid, kChipsEquipment, kChickenEquipment);
    m_pkeephot = KeepHot::create(m_nshopid, m_nchapterid, kTrayEquipment);
    m_pfryingpan = FryingPan::create(m_nshopid, m_nchapterid, kPanEquipment);
    m_pslaver = Slaver::create(m_nshopid, m_nchapterid, kPlatesEquipment);
    const std::pair<Node*, Vec2> places[] = {
        {m_pfrygrillpot, Vec2(1186.0f, 308.0f)},
        {m_pkeephot, Vec2(927.0f, 376.0f)},
        {m_pfryingpan, Vec2(958.0f, 272.0f)},
        {m_pslaver, Vec2(684.0f, 296.0f)},
    };
    for (const auto& [machine, at] : places) {
        // A station that could not be created leaves its member null; the others are still placed,
        // and later calls skip the missing one.
        if (!machine) continue;
        machine->setPosition(at);
        m_poperationpanel->addChild(machine);
    }
}

void HamburgerScene::createColaMachines(Node* colaPanel) {
    // Without the player's row of the pourer the level runs without drinks.
    const VariantMap* row = GlobalData::shareGlobalData()->getEquipmentDatabyid(m_nshopid, kColaEquipment);
    if (!row) return;
    const int level = ConfigValue::require(*row, "materiallv", "equipmentdata").asInt();
    // std::min below limits the level only from above, so a negative one must stop here or it
    // would index before the table. Level 1 gives two pourers, at x 115 and 190; level 5 is cut to
    // 2 and gives three.
    if (level < 0) return;
    if (!colaPanel) {
        Log::error("Assets", "HamburgerScene: the layout has no Cola_Panel, the level has no cola pourer");
        return;
    }
    // A level past the table keeps the last row of places.
    for (const Vec2& at : kColaPlaces[std::min(level, 2)]) {
        ColaMachine* pourer = ColaMachine::create(m_nshopid, kColaEquipment);
        // Skipping a failed pourer keeps nulls out of the list. The position in this list is also
        // the drag index that touchColaMachine records and the drop code uses to find the pourer
        // again.
        if (!pourer) continue;
        pourer->retain();
        pourer->setPosition(at);
        colaPanel->addChild(pourer);
        m_vcolamachine.push_back(pourer);
    }
}

// Works in two passes: the first adds one entry per number to each list, null or not, so that the
// second can index all three with the same k. Number 1 lands at position 0 and gets food 1004.
void HamburgerScene::setUpRawStock(Node* rawStockPanel) {
    for (int n = 1; n <= kRawStockCount; ++n) {
        const std::string number = std::to_string(n);
        const std::string image = "Material_Image" + number;
        const std::string cover = "Cover_Image" + number;
        const std::string panel = "Material_Panel" + number;
        m_vmaterialimg.push_back(
            retained<ImageView>(UiManager::GetChildByName(rawStockPanel, image), image, "image"));
        m_vcoverimg.push_back(
            retained<ImageView>(UiManager::GetChildByName(rawStockPanel, cover), cover, "cover"));
        m_vmaterialpanel.push_back(
            retained<Node>(UiManager::GetChildByName(rawStockPanel, panel), panel, "panel"));
    }
    for (int k = 0; k < kRawStockCount; ++k) {
        const RawStockEntry& entry = kRawStock[k];
        ImageView* image = m_vmaterialimg[k];
        ImageView* cover = m_vcoverimg[k];
        if (image) {
            // The tag carries the food id; touchOriginMaterial reads it back to know what was
            // touched.
            image->setTag(entry.foodId);
            // Each position starts hidden and covered. A negative food level leaves it so, which
            // also closes it to touches, since touchOriginMaterial takes only visible images.
            image->setVisible(false);
        }
        if (m_vmaterialpanel[k]) m_vmaterialpanel[k]->setTag(entry.foodId);
        if (cover) cover->setVisible(true);
        const int level = FoodPicture::foodLevel(m_nshopid, entry.foodId);
        if (level < 0) continue;
        if (cover) cover->setVisible(false);
        if (!image) continue;
        // Food 1004 at level 1 shows dp105.png; at level 4 the index is cut to 2 and it shows
        // dp104.png.
        image->setVisible(true);
        image->setUnifySizeEnabled(true);
        // The table knows three ingredient levels; a higher one keeps the last picture.
        image->loadTexture("AllRes/Picture/Material/" + std::to_string(m_nshopid) + "/" +
                           entry.pictures[std::min(level, 2)]);
    }
}

void HamburgerScene::registerEventDispatcher() {
    BaseGameScene::registerEventDispatcher();
    listen("Event_TargetPromptClose", [this](EventCustom*) { onTargetPromptClose(); });
}

void HamburgerScene::onTargetPromptClose() {
    // The pourers are activated inside the callback handed to startPlay, not when they are
    // created.
    startPlay([this] {
        for (ColaMachine* pourer : m_vcolamachine) pourer->activeMachine();
    });
}

void HamburgerScene::registerGuideEventDispatcher() {
    BaseGameScene::registerGuideEventDispatcher();
}

void HamburgerScene::registerGameSceneSystemKeyBoard() {
    BaseGameScene::registerGameSceneSystemKeyBoard();
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, Event* event) { GameSceneonKeyPressed(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void HamburgerScene::GameSceneonKeyPressed(KeyCode /*key*/, Event* /*event*/) {}

// The base handles the call first, whatever the id. A material for a station that is null is
// dropped without a message.
void HamburgerScene::MachineAddMaterial(int equipmentId, int foodId) {
    BaseGameScene::MachineAddMaterial(equipmentId, foodId);
    switch (equipmentId) {
        case kPlatesEquipment:
            if (m_pslaver) m_pslaver->addHamburgerBuns(m_nshopid, foodId);
            break;
        case kPanEquipment:
            if (m_pfryingpan) m_pfryingpan->addSlicedMeat(m_nshopid, foodId);
            break;
        case kChipsEquipment:
            if (m_pfrygrillpot) m_pfrygrillpot->addChip(m_nshopid, foodId);
            break;
        case kChickenEquipment:
            if (m_pfrygrillpot) m_pfrygrillpot->addChicken(m_nshopid, foodId);
            break;
        case kChipsTrayEquipment:
            if (m_pfrygrillpot) m_pfrygrillpot->addFinishChip(m_nshopid, foodId);
            break;
        case kChickenTrayEquipment:
            if (m_pfrygrillpot) m_pfrygrillpot->addFinishChicken(m_nshopid, foodId);
            break;
        default:
            // The pourers fill themselves and the keep-warm tray takes only drops.
            break;
    }
}

// Stops the pan, the fryer and the pourers; the plates and the keep-warm tray get no call from
// here. resumeMachine has to name the same stations, or one would stay paused.
void HamburgerScene::pauseMachine() {
    BaseGameScene::pauseMachine();
    if (m_pfryingpan) m_pfryingpan->pausefryingpan();
    if (m_pfrygrillpot) m_pfrygrillpot->pausefryGrillPot();
    for (ColaMachine* pourer : m_vcolamachine) pourer->pauseColaMachine();
}

void HamburgerScene::resumeMachine() {
    BaseGameScene::resumeMachine();
    if (m_pfryingpan) m_pfryingpan->resumefryingpan();
    if (m_pfrygrillpot) m_pfrygrillpot->resumefryGrillPot();
    for (ColaMachine* pourer : m_vcolamachine) pourer->resumeColaMachine();
}

// The pick-up and drop checks ask this first, so outside the playing state no food is taken,
// served or thrown away.
bool HamburgerScene::playing() const {
    return m_ngamestate == kGameStatePlaying;
}
