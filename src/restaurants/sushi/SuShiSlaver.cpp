/*
 * Runs three making stations, each with a record in m_vstationdata and nodes in parallel vectors
 * under the same index. Laid ingredients decide the dish in addMaterial, the make button starts
 * the work through activeMachine, and the tick in updateProcess carries the station through
 * rolling, countdown and unrolling to a finished dish. The status in the record controls which
 * calls have an effect. A finished dish is lifted with dragfromMachine, and then either
 * fallingToSuShiSlaver brings it back or removeSuShiSlaver empties the station for the next round.
 */
#include "restaurants/sushi/SuShiSlaver.h"

#include <string>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/WholeNumber.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationFood.h"
#include "level/machines/StationGuide.h"
#include "level/machines/StationLayout.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// The tick is scheduled and unscheduled under this one key; with differing keys pauseMachine would
// not stop it.
const char* const kTickKey = "updateProcess";
constexpr float kTickInterval = 0.1f;
// All three stations are built whatever the equipment level; the level's number only decides which
// of them are unlocked.
constexpr int kStations = 3;
// The base must be laid before any other ingredient, and it sits at checklist position 0.
constexpr int kBaseFood = 1072;
const char* const kPictures = "AllRes/Picture/Gameshop/4/";
// While the tutorial waits on a making, its countdown lasts this long.
constexpr float kGuideWait = 2.0f;

// Ingredients are accepted only in kOpen and a dish can be lifted only in kFinished. The tick
// advances the three states between them, always in this order. The values are kept as ints in the
// station records, which is why they are cast when written.
enum Status { kLocked = -1, kOpen = 0, kRolling = 1, kCountdown = 2, kUnrolling = 3, kFinished = 4 };

// The stations side by side, in the machine's space.
const Vec2 kStationPositions[kStations] = {Vec2(0.0f, 0.0f), Vec2(-133.0f, 0.0f), Vec2(133.0f, 0.0f)};
// The base picture depends on the station, while the other ingredients' pictures depend on the
// owned level.
const char* const kBasePictures[kStations] = {"ssf171.png", "ssf170.png", "ssf172.png"};

// Checklist positions 2 to 9: the ingredient and its pictures at owned levels 0, 1, 2.
struct ChecklistEntry {
    int foodId;
    // Indexed by the owned level, so loadChecklist must cap the level at 2 before it reads.
    const char* pictures[3];
};
// The order is bound to the layout: entry i fills checklist position i + 1, because position 0 is
// the base. Food 1077 is entry 4 and so takes position 5, counted from 0. Moving an entry would
// put its picture on another ingredient's node.
const ChecklistEntry kChecklist[] = {
    {1075, {"ssf158.png", "ssf159.png", "ssf160.png"}}, {1078, {"ssf182.png", "ssf183.png", "ssf184.png"}},
    {1073, {"ssf173.png", "ssf174.png", "ssf175.png"}}, {1074, {"ssf167.png", "ssf168.png", "ssf169.png"}},
    {1077, {"ssf179.png", "ssf180.png", "ssf181.png"}}, {1076, {"ssf164.png", "ssf165.png", "ssf166.png"}},
    {1071, {"ssf176.png", "ssf177.png", "ssf178.png"}}, {1070, {"ssf161.png", "ssf162.png", "ssf163.png"}},
};

// The tutorials lay their ingredients on station 1 (index 0).
const GuideGate kLayingGate = {
    {"Gt4_1_2", 0, 1072, "Gt4_1_3"},   {"Gt4_1_3", 0, 1077, "Gt4_1_4"},   {"Gt4_1_4", 0, 1071, "Gt4_1_5"},
    {"Gt4_1_13", 0, 1072, "Gt4_1_14"}, {"Gt4_1_14", 0, 1071, "Gt4_1_15"}, {"Gt4_8_2", 0, 1072, "Gt4_8_3"},
    {"Gt4_8_3", 0, 1071, "Gt4_8_4"},
};
// Each pair is the step that waits for the make button and the step posted when it is pressed.
const std::vector<GuideStep> kMakeSteps = {
    {"Gt4_1_5", "Gt4_1_6"}, {"Gt4_1_15", "Gt4_1_16"}, {"Gt4_8_4", "Gt4_8_5"}};
// Each pair is the step that waits for the dish and the step posted when the first station
// finishes it.
const std::vector<GuideStep> kFinishSteps = {
    {"Gt4_1_7", "Gt4_1_7_1"}, {"Gt4_1_17", "Gt4_1_17_1"}, {"Gt4_8_6", "Gt4_8_6_1"}};

std::string stationLayout(int station) {
    return StationLayout::slotName("Scene/SuShi/SuShiSlaver/SuShiSlaver%d.csb", station);
}

std::string effectTimeline(int station) {
    return StationLayout::slotName("Scene/SuShi/SuShiSlaver/Animation/SuShiAni%d.csb", station);
}

// The ingredient's owned level, probed: a missing row or key and a food not owned all show level 0.
int ingredientLevel(int shopId, int foodId) {
    const VariantMap* row = GlobalData::shareGlobalData()->getFoodDatabyid(shopId, foodId);
    if (!row) return 0;
    auto level = row->find("materiallv");
    return level == row->end() || level->second.asInt() < 0 ? 0 : level->second.asInt();
}

// Returns a reference into the list, so writing to it changes the stored record. The index is not
// checked here; methods that take a station from outside call validStation first.
VariantMap& recordOf(VariantList& records, int station) {
    return records[static_cast<size_t>(station)].asMap();
}

}  // namespace

SuShiSlaver* SuShiSlaver::create(int shopId, int chapterId, int equipmentId) {
    return createAndInitWith<SuShiSlaver>(
        [=](SuShiSlaver& stations) { return stations.init(shopId, chapterId, equipmentId); });
}

SuShiSlaver::SuShiSlaver() = default;

// Gives back the references taken through RetainedNodes while the stations were built or their
// dish pictures replaced. A new vector of retained nodes has to be added here as well.
SuShiSlaver::~SuShiSlaver() {
    RetainedNodes::releaseAll(m_vmakebutton, m_vprogresstimer, m_vcircleimage, m_vcutpanel, m_veffectnode,
                              m_vmaterialpanel, m_vfoodnode, m_vdishimage, m_vcollision);
    for (std::vector<ImageView*>& checklist : m_vchecklist) RetainedNodes::releaseAll(checklist);
}

// The shared set-up loads the first station's layout and fills in the equipment level, and the
// loop loads the other two. The records come after that because they need m_ntime and m_nnum, and
// the tick starts last because it indexes the node vectors for every record.
bool SuShiSlaver::init(int shopId, int chapterId, int equipmentId) {
    EquipmentLevel level;
    Node* first = setUpStation(shopId, chapterId, equipmentId, stationLayout(0), level);
    // The fraction is dropped, so a time of 5.8 counts as 5 seconds.
    m_ntime = truncateToWhole<int>(level.time);
    m_nnum = level.num;
    for (int station = 0; station < kStations; ++station) {
        Node* root = station == 0 ? first : StationLayout::load(this, stationLayout(station));
        if (!findStationNodes(root, station)) return false;
    }
    initData();
    scheduleTick();
    return true;
}

// Finds each required node before retaining the first one, so an incomplete layout fails without
// leaving the parallel vectors at different lengths. Each success appends one element to each
// vector, so the calls must come in station order for the index to match the station.
bool SuShiSlaver::findStationNodes(Node* root, int station) {
    if (!root) return false;
    root->setPosition(kStationPositions[station]);
    auto* button = StationLayout::find<Button>(root, "Make_Button");
    Node* timerNode = StationLayout::find<Node>(root, "Process_TimerNode");
    auto* circle = StationLayout::find<ImageView>(root, "Circle_Image");
    auto* cut = StationLayout::find<Panel>(root, "Cut_Panel");
    Node* effect = StationLayout::find<Node>(root, "Effect_Node");
    auto* lock = StationLayout::find<ImageView>(root, "Lock_Image");
    if (!button || !timerNode || !circle || !cut || !effect || !lock) return false;
    auto* materials = StationLayout::find<Panel>(cut, "Material_Panel");
    auto* collision = StationLayout::find<Panel>(cut, "Collision_Panel");
    Node* food = StationLayout::find<Node>(cut, "Food_Node");
    if (!materials || !collision || !food) return false;
    std::vector<ImageView*> checklist;
    // Nine pictures are required: the base and the eight entries of kChecklist.
    for (int position = 0; position < 9; ++position) {
        auto* picture =
            StationLayout::find<ImageView>(materials, StationLayout::slotName("Material_Image%d", position));
        if (!picture) return false;
        checklist.push_back(picture);
    }

    RetainedNodes::append(m_vmakebutton, button);
    RetainedNodes::append(m_vcircleimage, circle);
    RetainedNodes::append(m_vcutpanel, cut);
    RetainedNodes::append(m_veffectnode, effect);
    RetainedNodes::append(m_vmaterialpanel, materials);
    RetainedNodes::append(m_vfoodnode, food);
    RetainedNodes::append(m_vcollision, collision);
    m_vchecklist.emplace_back();
    for (ImageView* picture : checklist) RetainedNodes::append(m_vchecklist.back(), picture);
    // The home position and full size are noted while the layout is untouched, because parking
    // moves the collision panel and the making changes the height of the cut panel.
    m_vcollisionpos.push_back(collision->getPosition());
    m_vcutpanelsize.push_back(cut->getContentSize());

    ProgressTimer* timer =
        ProgressTimer::create(Sprite::createWithSpriteFrameName(std::string(kPictures) + "ssf65.png"));
    timer->setType(ProgressTimer::Type::Radial);
    timer->setReverseDirection(true);
    timerNode->addChild(timer);
    RetainedNodes::append(m_vprogresstimer, timer);
    timer->setVisible(false);
    circle->setVisible(false);

    // With a station number of 2, stations 0 and 1 are free and station 2 shows its lock. initData
    // applies the same comparison to the status, and the two must agree.
    lock->setVisible(station >= m_nnum);
    effect->setVisible(false);

    // The click listener reads the station back from this tag, so the tag must remain the
    // station's index.
    button->setTag(station);
    // The button stays off until addMaterial has laid something on top of the base.
    button->setEnabled(false);
    button->addClickEventListener(
        [this](Ref* sender) { activeMachine(static_cast<Node*>(sender)->getTag()); });

    // An empty picture takes the dish's place from the start, so the code that hides, shows or
    // replaces the dish always finds one.
    ImageView* dish = FoodPicture::emptySlot();
    food->addChild(dish);
    RetainedNodes::append(m_vdishimage, dish);

    if (ActionTimeline* rest = LayoutLoader::createTimeline(effectTimeline(station))) {
        rest->play("stopstaus", false);
        effect->runAction(rest);
        effect->stopAllActions();
    }
    loadChecklist(station);
    return true;
}

// Tags each picture with its food id, which is how isUsefullMaterial and addMaterial find an
// ingredient, and picks the texture by station for the base and by owned level for the rest.
void SuShiSlaver::loadChecklist(int station) {
    const std::vector<ImageView*>& checklist = m_vchecklist[static_cast<size_t>(station)];
    for (size_t position = 0; position < checklist.size(); ++position) {
        ImageView* picture = checklist[position];
        std::string name;
        if (position == 0) {
            picture->setTag(kBaseFood);
            name = kBasePictures[station];
        } else {
            const ChecklistEntry& entry = kChecklist[position - 1];
            int level = ingredientLevel(m_nshopid, entry.foodId);
            // ingredientLevel never returns less than 0, so only the upper end needs a limit:
            // level 4 would read past the three pictures and is shown as level 2.
            if (level > 2) {
                Log::warn("Level",
                          "sushi station: food %d at level %d has no picture of its own, level 2's serves",
                          entry.foodId, level);
                level = 2;
            }
            picture->setTag(entry.foodId);
            name = entry.pictures[level];
        }
        // Visibility is also the station's memory of what has been laid: hidden means the
        // ingredient is still free to add.
        picture->setVisible(false);
        picture->setUnifySizeEnabled(true);
        picture->loadTexture(kPictures + name);
    }
}

// In "materialid", -2 means an empty station, -1 a mixture the food table does not know, and other
// values the food laid so far. "jumpid" is the dish that pressing the button would make, with -1
// for none yet. "audioid" is the running sound loop, -1 before the first one.
void SuShiSlaver::initData() {
    m_vstationdata.clear();
    for (int station = 0; station < kStations; ++station) {
        m_vstationdata.emplace_back(
            VariantMap{{"index", station},
                       {"materialid", -2},
                       {"jumpid", -1},
                       {"waittime", countdownLength()},
                       {"status", static_cast<int>(station < m_nnum ? kOpen : kLocked)},
                       {"animatiiontime", m_fanimationtime},
                       {"audioid", -1}});
    }
}

// Used by both init and resumeMachine, so the tick returns with the same key and interval after a
// pause.
void SuShiSlaver::scheduleTick() {
    schedule([this](float elapsed) { updateProcess(elapsed); }, kTickInterval, kTickKey);
}

// Says whether the station is open and the ingredient is on its checklist but not yet laid. It
// does not check that the base is there: food 1071 passes on an empty station, and addMaterial is
// the one that refuses it.
bool SuShiSlaver::isUsefullMaterial(int foodId, int station) {
    if (!validStation(station, "isUsefullMaterial")) return false;
    if (recordOf(m_vstationdata, station).at("status").asInt() != kOpen) return false;
    for (ImageView* picture : m_vchecklist[static_cast<size_t>(station)]) {
        if (picture->getTag() == foodId && !picture->isVisible()) return true;
    }
    return false;
}

// Lays one ingredient and works out what the station would now make. The status and the tutorial
// gate are asked before the pictures or the record change, so a refusal there leaves the station
// as it was.
bool SuShiSlaver::addMaterial(int foodId, int station) {
    if (!validStation(station, "addMaterial")) return false;
    VariantMap& record = recordOf(m_vstationdata, station);
    if (record.at("status").asInt() != kOpen) return false;
    if (!addmaterialGuideEvent(station, foodId)) return false;
    const std::vector<ImageView*>& checklist = m_vchecklist[static_cast<size_t>(station)];
    if (foodId != kBaseFood) {
        // The base comes first; with it and one more the station can start.
        if (!checklist[0]->isVisible()) return false;
        m_vmakebutton[static_cast<size_t>(station)]->setEnabled(true);
    }
    // A picture that is already visible means a duplicate, which is refused before the sound plays
    // and before the record changes.
    for (ImageView* picture : checklist) {
        if (picture->getTag() != foodId) continue;
        if (picture->isVisible()) return false;
        picture->setVisible(true);
        break;
    }
    MachineSounds::playOnce("voice/Food_Drop");

    // The first ingredient becomes the content by itself, with the failed dish as its result.
    // After that, food 1072 in the record and 1077 laid on it are looked up together: a known
    // mixture replaces the content and its "upid" becomes the dish. An unknown one stores -1, and
    // from then on further ingredients leave the failed dish in place.
    const int content = record.at("materialid").asInt();
    if (content == -2) {
        record["materialid"] = foodId;
        record["jumpid"] = m_nfaileddishid;
    } else if (content != -1) {
        // A list the table does not know stays unknown: the station makes the failed dish.
        const int made = StationFood::composedWith(m_nshopid, content, foodId);
        record["materialid"] = made;
        // The failed dish is the default, so it also serves for a known mixture whose row has no
        // "upid".
        int dish = m_nfaileddishid;
        if (made != -1) {
            const VariantMap& row = StationFood::require(m_nshopid, made);
            auto next = row.find("upid");
            if (next != row.end()) dish = next->second.asInt();
        }
        record["jumpid"] = dish;
    }
    return true;
}

// The gate's rows name index 0, so while one of their steps is current the ingredient belongs on
// the first station.
bool SuShiSlaver::addmaterialGuideEvent(int station, int foodId) {
    return kLayingGate.pass(station, foodId);
}

// Starts the making: switches the button off, sets the times, parks the drop zone and prepares the
// hidden picture of the dish. While a tutorial is pending, a click outside its making steps is
// refused before anything changes.
bool SuShiSlaver::activeMachine(int station) {
    if (!validStation(station, "activeMachine")) return false;
    const bool tutorial = GlobalData::shareGlobalData()->GetGuideStatus(m_nshopid, m_nchapterid);
    if (tutorial && !activeMachineGuideEvent(station)) return false;
    const size_t at = static_cast<size_t>(station);
    // Switched off at once so that a second click cannot start the work again; the next non-base
    // ingredient switches it back on.
    m_vmakebutton[at]->setEnabled(false);
    VariantMap& record = recordOf(m_vstationdata, station);
    record["status"] = static_cast<int>(kRolling);
    // In a tutorial activeMachineGuideEvent has already written both times, and setting them here
    // would overwrite its short wait.
    if (!tutorial) {
        record["waittime"] = countdownLength();
        record["animatiiontime"] = m_fanimationtime;
    }
    // While the station works nothing can be dropped on it or picked from it.
    MachineParking::park(m_vcollision[at]);
    const int dishId = record.at("jumpid").asInt();
    ImageView* dish = DataManager::shareDataManager()->generateimgbyid(m_nshopid, dishId);
    if (!dish) {
        Log::warn("Level", "sushi station %d: dish %d has no picture, it shows the empty one", station + 1,
                  dishId);
        dish = ImageView::create(FoodPicture::kEmpty);
    }
    // The tag carries the dish id, since a dragged picture is recognised by its tag. The picture
    // stays hidden until the countdown is over.
    dish->setTag(dishId);
    dish->setVisible(false);
    putDishPicture(station, dish);
    MachineSounds::playOnce("voice/Make_Click");
    return true;
}

// Posts the next tutorial step and gives the countdown its fixed length. It returns false without
// a pending tutorial too, so activeMachine asks it only when there is one.
bool SuShiSlaver::activeMachineGuideEvent(int station) {
    if (!GlobalData::shareGlobalData()->GetGuideStatus(m_nshopid, m_nchapterid)) return false;
    if (!validStation(station, "activeMachineGuideEvent")) return false;
    const GuideStep* step = StationGuide::current(kMakeSteps);
    if (!step) return false;
    StationGuide::post(step->posts);
    VariantMap& record = recordOf(m_vstationdata, station);
    record["waittime"] = kGuideWait;
    record["animatiiontime"] = m_fanimationtime;
    return true;
}

// Only the first station reports, the one on which the laying gate places the tutorial's
// ingredients.
void SuShiSlaver::FinishMakeFoodGuideEvent(int station) {
    if (station != 0) return;
    if (const GuideStep* step = StationGuide::current(kFinishSteps)) StationGuide::post(step->posts);
}

// The equipment's time covers the whole making, so both animations are taken off: a time of 8 with
// animations of 0.5 leaves 7 seconds. The result can be 0 or negative, and then the countdown ends
// on its first tick.
float SuShiSlaver::countdownLength() const {
    return static_cast<float>(m_ntime) - 2.0f * m_fanimationtime;
}

// Turns the remaining time into the ring's percentage: 3.5 seconds left of 7 gives 50.
float SuShiSlaver::countdownShare(float waitTime) const {
    // A "time" of no more than the two animations leaves no countdown to show a share of.
    const float countdown = countdownLength();
    return countdown > 0.0f ? waitTime / countdown * 100.0f : 0.0f;
}

// Loads a new timeline for each call and plays it once. Without a timeline nothing is shown, but
// the making still completes, because the tick goes by its own times and does not wait for the
// animation.
void SuShiSlaver::playEffect(int station, const char* animation) {
    ActionTimeline* timeline = LayoutLoader::createTimeline(effectTimeline(station));
    if (!timeline) return;
    timeline->play(animation, false);
    m_veffectnode[static_cast<size_t>(station)]->runAction(timeline);
}

// Moves each working station on by the elapsed time, independently of the others. Locked, open and
// finished stations fall through to the default and wait for a call from outside.
void SuShiSlaver::updateProcess(float elapsed) {
    for (int station = 0; station < static_cast<int>(m_vstationdata.size()); ++station) {
        const size_t at = static_cast<size_t>(station);
        VariantMap& record = recordOf(m_vstationdata, station);
        Node* effect = m_veffectnode[at];
        Panel* cut = m_vcutpanel[at];
        const float height = m_vcutpanelsize[at].height;
        switch (record.at("status").asInt()) {
            case kRolling: {
                // A hidden effect marks the first tick of a making. That tick only starts the
                // animation and its sound, and the time begins to run with the next one.
                if (!effect->isVisible()) {
                    effect->setVisible(true);
                    playEffect(station, "Make");
                    record["audioid"] = MachineSounds::startLoop("voice/Food_Make");
                    break;
                }
                const float left = record.at("animatiiontime").asFloat() - elapsed;
                record["animatiiontime"] = left;
                Size size = cut->getContentSize();
                // The cut panel closes at an even rate over the animation time. With a height of
                // 200, an animation of 0.5 seconds and a tick of 0.1, it loses 40 per tick and is
                // shut after five.
                size.height -= height / m_fanimationtime * elapsed;
                cut->setContentSize(size);
                if (left > 0.0f) break;
                record["status"] = static_cast<int>(kCountdown);
                // Unrolling counts down the same field, so it is refilled here.
                record["animatiiontime"] = m_fanimationtime;
                effect->stopAllActions();
                m_vprogresstimer[at]->setVisible(true);
                m_vprogresstimer[at]->setPercentage(countdownLength() > 0.0f ? 100.0f : 0.0f);
                m_vcircleimage[at]->setVisible(true);
                // The record holds a single loop id, so the old loop must be stopped before the
                // new id replaces it; otherwise it could no longer be stopped or paused.
                MachineSounds::stop(record.at("audioid").asInt());
                record["audioid"] = MachineSounds::startLoop("voice/Count_Down");
                break;
            }
            case kCountdown: {
                const float left = record.at("waittime").asFloat() - elapsed;
                record["waittime"] = left;
                m_vprogresstimer[at]->setPercentage(countdownShare(left));
                if (left > 0.0f) break;
                record["status"] = static_cast<int>(kUnrolling);
                // The ingredients are exchanged for the dish while the cut panel is rolled up, so
                // unrolling reveals the dish.
                m_vmaterialpanel[at]->setVisible(false);
                m_vdishimage[at]->setVisible(true);
                playEffect(station, "remake");
                m_vprogresstimer[at]->setVisible(false);
                m_vprogresstimer[at]->setPercentage(0.0f);
                m_vcircleimage[at]->setVisible(false);
                MachineSounds::playOnce("voice/foodripe1");
                MachineSounds::stop(record.at("audioid").asInt());
                record["audioid"] = MachineSounds::startLoop("voice/Food_Make");
                break;
            }
            case kUnrolling: {
                const float left = record.at("animatiiontime").asFloat() - elapsed;
                record["animatiiontime"] = left;
                Size size = cut->getContentSize();
                // Grows at the same rate at which rolling shrank the panel, which brings it back
                // to about its full height.
                size.height += height / m_fanimationtime * elapsed;
                cut->setContentSize(size);
                if (left > 0.0f) break;
                record["status"] = static_cast<int>(kFinished);
                // The content is now the dish itself rather than the mixture it was made from.
                record["materialid"] = record.at("jumpid").asInt();
                MachineSounds::stop(record.at("audioid").asInt());
                effect->stopAllActions();
                playEffect(station, "stopstaus");
                // Hiding the effect is needed for the next round, because kRolling recognises its
                // first tick by it.
                effect->setVisible(false);
                // The zone was parked when the making began; with it back in place the finished
                // dish can be touched.
                MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]);
                FinishMakeFoodGuideEvent(station);
                break;
            }
            default:
                break;
        }
    }
}

// Swaps the child under the food node and the retained entry together. The old picture is still
// held by m_vdishimage after it leaves its parent, until the replace call lets it go.
void SuShiSlaver::putDishPicture(int station, ImageView* picture) {
    const size_t at = static_cast<size_t>(station);
    m_vfoodnode[at]->removeAllChildren();
    m_vfoodnode[at]->addChild(picture);
    RetainedNodes::replace(m_vdishimage, at, picture);
}

// Only hides the dish and parks its zone. The record stays at kFinished because the drag may still
// fail, and then fallingToSuShiSlaver shows the same dish again.
void SuShiSlaver::dragfromMachine(int station) {
    if (!validStation(station, "dragfromMachine")) return;
    if (recordOf(m_vstationdata, station).at("status").asInt() != kFinished) return;
    const size_t at = static_cast<size_t>(station);
    m_vdishimage[at]->setVisible(false);
    MachineParking::park(m_vcollision[at]);
    MachineSounds::playOnce("voice/TakeUp_Plate");
}

// Empties the station once its dish has gone. The two times are not reset here, since each start
// of a making writes them anew.
void SuShiSlaver::removeSuShiSlaver(int station) {
    if (!validStation(station, "removeSuShiSlaver")) return;
    const size_t at = static_cast<size_t>(station);
    VariantMap& record = recordOf(m_vstationdata, station);
    record["status"] = static_cast<int>(kOpen);
    record["materialid"] = -2;
    record["jumpid"] = -1;
    putDishPicture(station, FoodPicture::emptySlot());
    m_vmaterialpanel[at]->setVisible(true);
    MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]);
    // Hiding the pictures frees the ingredients again; without it isUsefullMaterial would refuse
    // those used in the last round.
    for (ImageView* picture : m_vchecklist[at]) picture->setVisible(false);
}

void SuShiSlaver::fallingToSuShiSlaver(ImageView* dragged, int station) {
    if (!validStation(station, "fallingToSuShiSlaver")) {
        // Nothing to fly back to; the picture must not stay on screen.
        dragged->removeFromParent();
        return;
    }
    const size_t at = static_cast<size_t>(station);
    ImageView* dish = m_vdishimage[at];
    // The dish reappears and its zone comes home only when the flight ends, so it cannot be picked
    // up a second time on the way. The callback looks the picture up by index when it runs, and so
    // works with the one held at that moment.
    FlyBack::start(dragged, dish->getParent(), dish->getPosition(), dish, this, [this, at] {
        m_vdishimage[at]->setVisible(true);
        MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]);
    });
}

// Stops the tick but leaves the remaining times in the records, so a countdown with 3.2 seconds
// left goes on from 3.2. Effects are paused only in the two states that have an animation to hold.
void SuShiSlaver::pauseMachine() {
    unschedule(kTickKey);
    for (size_t at = 0; at < m_vstationdata.size(); ++at) {
        const VariantMap& record = m_vstationdata[at].asMap();
        MachineSounds::pause(record.at("audioid").asInt());
        const int status = record.at("status").asInt();
        if (status == kRolling || status == kUnrolling) m_veffectnode[at]->pause();
    }
}

// Undoes pauseMachine step by step. The status cannot have advanced by the tick in between, so the
// same test finds the effects that were paused.
void SuShiSlaver::resumeMachine() {
    scheduleTick();
    for (size_t at = 0; at < m_vstationdata.size(); ++at) {
        const VariantMap& record = m_vstationdata[at].asMap();
        MachineSounds::resume(record.at("audioid").asInt());
        const int status = record.at("status").asInt();
        if (status == kRolling || status == kUnrolling) m_veffectnode[at]->resume();
    }
}
