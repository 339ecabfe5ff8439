#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "level/BaseMachine.h"
#include "level/machines/HolderSlotLook.h"
#include "level/machines/ImageSlotLook.h"
#include "level/machines/OilPlaceLook.h"
#include "level/machines/PictureTableLook.h"
#include "level/machines/SkeletonPotLook.h"
#include "level/machines/StationGuide.h"
#include "level/machines/StationNode.h"

namespace engine {
class ImageView;
class LoadingBar;
class Panel;
class ParticleSystem;
}  // namespace engine

// Where the family's own slot nodes are in a pan's layout; "%d" takes the slot's number from 1. An empty
// panel name: the nodes are found anywhere below the layout's root.
struct PanNodeNames {
    std::string barPanel = "LoadingBar_Panel";
    std::string bar = "Cooked_LoadingBar%d";
    std::string collisionPanel = "Collision_Panel";
    std::string smokePanel = "Paste_Panel";
    // The burnt food's smoke; empty, like an empty bar name: the pan has none.
    std::string smoke = "Smoke_Particle%d";
    std::string lockPanel = "Lock_Panel";
    std::string lock = "Lock_Image%d";
};

// What one cooking pan states about itself; the family's algorithm is the same for all of them.
struct PanRules {
    std::string layout;
    PanNodeNames names;
    // The fry effect's timeline and its looped animation.
    std::string fryTimeline = "Scene/HamburgerScene/FryingPan/MeatFry/MeatFry.csb";
    std::string fryAnimation = "MeatFry";
    // The fry effect loops from set-up and the pan only shows or hides it: shown when a food arrives,
    // hidden at each stage change; a drag hides it from a cooked food only, whose landing shows it again.
    bool fryEffectFromSetUp = false;
    // The fry effect runs only from a food's arrival to its first stage change or pick; a food landing
    // after a drag fries without it.
    bool fryEffectFromAddOnly = false;
    // Bar pictures of the first stage, of the later ones and of a burnt food (empty: the later stages');
    // "%d" takes the shop id.
    std::string firstStageBar;
    std::string laterStageBar;
    std::string burntStageBar;
    bool smoothBars = false;
    // Every slot's bar shows, a closed one's too (otherwise only the open slots').
    bool barsOnClosedSlots = false;
    int slots = 4;
    // The pan has as many slots as its level's "num", as far as its layout has slots (logged past them).
    bool slotsFromNum = false;
    // A slot record's keys of the food in the slot and of its status.
    std::string foodKey = "meatid";
    std::string statusKey = "Meatstatus";

    // The equipment whose level gives "time" and the slots' pan pictures (0: the pan's own). While the
    // player does not own it every slot stays locked. ownTime: the pan's own level entry has a "time",
    // which serves until the companion is owned.
    int timeEquipment = 0;
    bool ownTime = true;
    // "time" counts whole seconds: its fraction is dropped.
    bool wholeTime = false;
    // The slots have locks (names.lock in names.lockPanel), on every slot past the slot count and on all
    // of them while the companion or the pan itself is not owned. Without locks the slot count's slots take
    // foods whoever heats them; only heated slots show their bar and pan.
    bool locks = true;
    // No pan is made while the player does not own it (its create gives null).
    bool absentWhenNotOwned = false;
    // The heat particle (the look's steam) shows while the food is raw as well as cooked.
    bool heatWhileRaw = false;

    // The loop of a heating food; the loop from cooked on (empty: the heating one goes on); the loop from
    // burnt on (empty: the one before goes on).
    std::string heatingLoop = "voice/Steak_Heating";
    std::string cookedLoop;
    // At cooked the heating loop stops without a cooked loop to follow it.
    bool cookedStopsLoop = false;
    std::string cookedTip = "voice/Steak_Tips";
    std::string burntTip = "voice/Steak_Fail_Tips";
    std::string burntLoop = "voice/Steak_Heating_Fail";
    // At burnt the loop before stops even without a burnt loop to follow it.
    bool burntStopsLoop = false;
    // The burnt loop starts also when the food's burning completes a tutorial step.
    bool burntLoopAtStep = false;

    // Factors on a food picture's scale by slot, when the food is added and at a stage change (empty: 1).
    // A stage whose ingredient level has no picture shows the first one at the add's factor.
    std::vector<float> addScales;
    std::vector<float> stageScales;
    // The food picture is the "img" entry of the food's row; otherwise the look picks it.
    bool rowPictures = true;

    // Tutorial: keys at which a new food, or a later stage with a wait, takes 1 s; the keys a food turning
    // cooked or burnt completes (a completed burnt step keeps the pan from starting its burnt loop).
    std::vector<std::string> quickAddKeys;
    std::vector<std::string> quickStageKeys;
    std::vector<GuideStep> cookedSteps;
    std::vector<GuideStep> burntSteps;

    // A "wt" of -1 at a stage change waits "time", as it does when a food is added.
    bool minusOneWaitAtStageChange = false;
    // A stage change raises the status by one (raw, cooked, burnt) instead of reading it from the next
    // stage's wait (a wait of 0 burns); the tick then leaves burnt foods alone.
    bool statusFromOldStatus = false;
    // A food handed on to another station ends the tick; the records after it count down next tick.
    bool endTickAfterHandOn = true;
    // Going on after a hand-on, the record that moves into its place counts down in the same tick
    // (otherwise it waits for the next one).
    bool handOnTicksNext = false;
    // A raw food's stage change ends the tick as well.
    bool endTickAfterRawStage = false;
    // The bar shows the stored wait and the effects follow the status on every tick (a change shows from
    // the next tick); otherwise the bar shows 0 % once a stage is due and the effects change with the food.
    bool everyTickLook = true;

    // What a food turns into at a stage's end: its "upid" food, handed on when another station ("did")
    // takes it; its "upid" food, always in place; or, for a food handed over with a list of foods, the dish
    // the list composes and after it burntFood.
    enum class NextStage { Upid, UpidInPlace, Composed };
    NextStage nextStage = NextStage::Upid;
    int burntFood = -1;
    // The record's key of the foods a food was handed over with (empty: none kept).
    std::string listKey;
    // A stage whose food has no "wt" waits "time" (otherwise nothing).
    bool missingWaitIsTime = false;
    // A raw food cannot be taken: its hit panel stays parked until the food is cooked.
    bool touchableFromCooked = false;
    // The only foods the pan takes, others refused in silence (empty: any its station's).
    std::vector<int> acceptedFoods;
    // Tutorial steps a food put into the first slot completes.
    std::vector<GuideStep> addSteps;
};

// A cooking pan: foods wait in slots through the stages of their "upid" chain, one record per occupied
// slot in filling order, with the slots' food nodes and hit panels of the records in two parallel lists.
// The position in these lists is the item index by which the scene names a pan item. A stage that belongs
// to another station ("did") hands the food on. Members state their rules and name their operations.
//
// The algorithm is the family's; what a slot shows is its Look, which the member picks:
// - ImageSlotLook: the food as a picture over a fry effect (patty, steak);
// - OilPlaceLook: the food as a picture in oil, on a pan picture of the companion's level (shrimp, corn);
// - SkeletonPotLook: the food as a skeleton in a pot under a lid (crab, noodle);
// - PictureTableLook: the food as a picture from a table by stage, food level and slot, with oil skeletons
//   or oven doors (the cake shop's fryer and oven).
// Every slot has a bar, a lock, a hit panel and a smoke particle, which the family finds and drives, with
// the steam particle and fry effect the look finds. A look keeps its own nodes and supplies:
//   using Food = ...;                      the node offered for a drag: tagged with the food while the slot
//                                          is occupied, -1 when empty; a free slot hides it or has none
//                                          (food() null)
//   static constexpr bool kFoodPictures;   the family shows the food's "img" entry on Food (an ImageView)
//   bool build(Node* root, int slot, const PanLookContext&)   its nodes, hidden; false when one is missing
//   void open(int slot);                   the look of an open slot (a pan picture)
//   Food* food(int slot); engine::ParticleSystem* steam(int slot);
//   engine::Node* fryEffect(int slot);     the fry effect's node, null when the look has none
//   void filled(int slot, int foodId);     a food arrived (a look may give Food its node only now)
//   void staged(int slot, int status);     the food reached a new stage
//   void showStatus(int slot, int status); with the effects: what shows the status (the oil picture)
//   void lifted(int slot, int status);     a drag began: the food is parked or shown lifted
//   void landed(int slot, int status);     the food is back after a drag
//   void emptied(int slot);                the slot is free again
// and, when it shows a food handed over with a list of foods as a new node:
//   void showFoods(int slot, int status, int foodId, const engine::VariantList& foods);
template <class Look>
class CookingPanOf : public StationNode<BaseMachine> {
public:
    using Food = typename Look::Food;

    ~CookingPanOf() override;

    // Into the first free usable slot; refused or lost as the data says.
    void addSlicedMeat(int shopId, int foodId) { addFood(shopId, foodId, nullptr); }
    // The first free usable slot in slot order, -1 when none.
    int getfreefrypanindex() const;

    // The 0.1 s tick.
    void updateProcess(float dt);
    void updateMeatprocess(float dt);
    void updatemeatstatus(int item, int nextFoodId);
    void updateEffect(int item);

    std::vector<Food*>& getOperateImgVec() { return m_voperateimg; }
    std::vector<engine::Panel*>& getOperColVec() { return m_voperatepanel; }
    const engine::VariantList& getMeatData() const { return m_vmeatdata; }
    // The container of the slots' hit panels (the layout's root when they have none).
    engine::Node* collisionContainer() const { return m_pcollisionpanel; }

    // A drag of item's food begins: its slot is parked and its wait stands still.
    void dragfromFrypan(int item);
    // The dragged food was used.
    void removeSlicedMeat(int item);
    // The dragged food was dropped nowhere and flies back.
    void fallingToFrypan(engine::ImageView* dragged, int item);

protected:
    explicit CookingPanOf(PanRules rules, Look look = Look());

    bool initPan(int shopId, int chapterId, int equipmentId);
    // Whether the pan took the food (or passed it on); foods: the list a composed food is made of.
    bool addFood(int shopId, int foodId, const engine::VariantList* foods);
    void pausePan();
    void resumePan();

    float m_ftime = -1.0f;
    int m_nslotnum = -1;
    bool m_bpause = false;
    int m_ndragmeat = -1;
    std::vector<engine::LoadingBar*> m_vloadingbar;
    std::vector<engine::Panel*> m_vcollisionpanel;
    std::vector<engine::ParticleSystem*> m_vsmoke;
    std::vector<engine::ImageView*> m_vlockimg;
    std::vector<engine::Vec2> m_vmeatpos;
    std::vector<engine::Vec2> m_vcollisionpos;
    engine::VariantList m_vmeatdata;
    std::vector<Food*> m_voperateimg;
    std::vector<engine::Panel*> m_voperatepanel;
    engine::Node* m_pcollisionpanel = nullptr;
    Look m_look;

private:
    bool findSlotNodes(engine::Node* root, const PanLookContext& context, int openSlots);
    void scheduleTick();
    // The record the scene means: while a drag runs, the dragged one, wherever it has moved since.
    int namedItem(int item, const char* operation) const;
    bool validItem(int item, const char* operation) const {
        return holdsItem(item, m_vmeatdata.size(), operation);
    }
    // The food's picture for its ingredient level, when the look shows pictures and the row has them.
    void showPicture(int slot, int foodId, const engine::VariantMap& row, bool stageChange);
    void setBar(int slot, const std::string& pictureFormat);
    void hideEffects(int slot);
    void hideParticles(int slot);
    // A fry effect looping from set-up, only shown or hidden.
    void showFryEffect(int slot, bool shown);
    void startFryTimeline(engine::Node* effect);
    // Whether a list of foods composes a dish this pan can bake (logged when not).
    bool composesDish(const engine::VariantList& foods) const;
    // The food a record's stage turns into and whether it stays in the pan; -1 for a final stage.
    int nextFoodOf(const engine::VariantMap& record, bool& inPlace) const;
    float stageWait(int status, int nextFoodId, const engine::VariantMap*& nextRow) const;
    bool holdsFood(int slot) const;
    // The slot free again: food node and panel home, food hidden and untagged, bar empty, effects and
    // sound off.
    void resetSlot(int slot, int audioId);
    void eraseRecord(int item);
    void handOn(int item);

    PanRules m_rules;
};

// The pans whose slots show the food as a picture over a fry effect.
using CookingPan = CookingPanOf<ImageSlotLook>;