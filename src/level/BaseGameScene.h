#pragma once

#include <functional>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "level/GameState.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class Event;
class EventCustom;
class ImageView;
enum class KeyCode : int;
class LoadingBar;
class Scene;
class TextAtlas;
class Touch;
}  // namespace engine

class BaseMachine;
class ChristmasMan;
enum class CloseType : int;
enum class UiEffectType : int;
class Customer;
enum class DragMaterialType : int;

// The layer every restaurant level derives from: it loads the level's layout, reads the level's row and
// the restaurant's bonuses, hands out the materials the level unlocks, keeps the level's counters and runs
// the level's state machine on a 0.1 s tick. A restaurant creates its machines and overrides the virtual
// operations; the state updates, drag operations and event hooks that other subsystems fill are declared
// here in their slot order and do nothing in the base until then.
//
// Sources by concern: BaseGameScene.cpp (construction, head-up display, life cycle),
// BaseGameSceneUnlock.cpp (material unlocking), BaseGameSceneStates.cpp (tick, state updates, their views,
// pausing, the reward chain), BaseGameSceneRedPackage.cpp (the New Year red packet),
// BaseGameSceneEvents.cpp (the listeners of the level's views, the tutorial and the background),
// BaseGameSceneKeys.cpp (the back key and the developer keys), BaseGameSceneRating.cpp (the rating reward),
// BaseGameScenePayment.cpp (customers' payment, coin piles and their collection),
// BaseGameSceneDrag.cpp (taps and drags on the stations, drops, the trash, the machine map),
// BaseGameSceneFinish.cpp (the settlement: booking the result, its rewards),
// BaseGameSceneWaves.cpp (customer waves, seats, roles, orders, the Christmas visitor),
// BaseGameScenePlaying.cpp (the playing state: clock, piles, gold bar, spawner, end of play),
// BaseGameSceneHooks.cpp (the virtual operations other concerns fill, doing nothing until then). Each later
// concern adds its own source file and moves its operations there.
//
// Engine thread only. The scene graph owns every node and widget pointer below unless a comment says
// otherwise.
class BaseGameScene : public engine::Layer {
public:
    // The modal view a state opens once per entry, and the event its closing posts.
    struct StateView {
        GameState state;
        const char* path;
        CloseType closeType;
        const char* closingEvent;  // null: the view's screen leaves the level by a scene change
    };

    ~BaseGameScene() override;

    void onEnterTransitionDidFinish() override;
    // Takes every listener bound to the scene off the dispatcher (level, tutorial, keyboard and touch).
    void onExit() override;
    void cleanup() override;
    // Every restaurant replaces all four with its own stations; the base takes every touch and offers a
    // dropped food only to the Christmas visitor.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // ---- Own virtual operations, in slot order ----
    // The base's do-nothing versions are in BaseGameSceneHooks.cpp until their own source defines them.
    // Construction: initSystemData, registerUI, setUpUIWithData, then the four set-up hooks. False when the
    // layer cannot be set up or the level has no row.
    virtual bool initwithfile(std::string layoutPath);
    // Each scene creates and places its machines; nothing in the base.
    virtual void setUpApparatus();
    // The level's custom-event listeners; a scene's override calls the base first and adds its own.
    virtual void registerEventDispatcher();
    // The tutorial's listeners.
    virtual void registerGuideEventDispatcher();
    // The keyboard listener (back key, developer keys).
    virtual void registerGameSceneSystemKeyBoard();
    virtual void UnlockStateUpdate(float dt);            // 0
    virtual void ReadyStateUpdate(float dt);             // 1
    virtual void ChristmasManStateUpdate(float dt);      // 3
    virtual void ChristmasPrizeStateUpdate(float dt);    // 4
    virtual void PlayingStateUpdate(float dt);           // 5
    virtual void PauseStateUpdate(float dt);             // 6
    virtual void EvaluteStateUpdate(float dt);           // 7
    virtual void RedPackageStateUpdate(float dt);        // 8
    virtual void SurprisePrizeBoxStateUpdate(float dt);  // 9
    virtual void FinishStateUpdate(float dt);            // 10
    virtual void FinishMenuStateUpdate(float dt);        // 11
    virtual void CookBookStateUpdate(float dt);          // 12
    // Each scene routes the food to the machine that takes it; nothing in the base.
    virtual void MachineAddMaterial(int equipmentId, int foodId);
    virtual void pauseMachine();
    virtual void resumeMachine();
    // A tap or the start of a drag on one station; true when the touch was taken.
    virtual bool touchMachineBegin(const engine::Vec2& point, BaseMachine* machine, DragMaterialType type,
                                   bool keepOffset, const engine::Vec2& anchor);
    // Cancels a drag in progress.
    virtual void putdownFood();
    virtual float getfoodpickscale(int shopId, int foodId);
    virtual std::string getTrashImageopenName();
    virtual std::string getTrashImagecloseName();
    virtual bool touchmovecheckTrash(const engine::Vec2& point, engine::ImageView* image);
    virtual bool touchendcheckTrash(const engine::Vec2& point, engine::ImageView* image);
    virtual bool touchendcheckChristmasMan(const engine::Vec2& point, engine::ImageView* image);
    virtual bool touchendcheckCustomer(const engine::Vec2& point, engine::ImageView* image);
    // A dragged food was used, or flies back to its station.
    virtual void touchimgremove();
    virtual void touchimgfalling();
    // Tutorial gates before a tap or drag, the trash lid and throwing away; true in the base.
    virtual bool touchbegin(int foodId);
    virtual bool touchmoveTrash(int foodId);
    virtual bool touchToTrash(int foodId);
    // What throwing the food away costs: half its value, rounded down.
    virtual int trashPenalty(int foodId);
    // The one trash penalty of every restaurant: the food's penalty taken from the bills and the rest from
    // the tips (neither goes below 0), shown rising from promptAt (world space) over the operation panel
    // at z; the penalty.
    int takeTrashPenalty(int foodId, const engine::Vec2& promptAt, int z);

    // ---- Construction steps (the event restaurants call them from their own init, in this order) ----
    // Once per process: key input for the back key, and the random seed.
    void initSystemData();
    // Loads the layout, finds the head-up widgets, binds the pause button and the touch listener, starts
    // the tick. A widget the layout lacks is logged and left null.
    void registerUI(std::string layoutPath);
    // Resets the counters, reads the bonuses and the level's row, fills the head-up display, places the
    // stars and unlocks materials. False, logged, when the level has no row.
    bool setUpUIWithData();

    // ---- State machine ----
    // Every 0.1 s from registerUI until clean-up: the current state's update.
    void updateGameLogic(float dt);
    // The new state's update runs on the next tick.
    void ChangeGameState(GameState state);
    // "mm:ss" of whole minutes and seconds; "00:00" for 0 or less.
    static std::string CalculateLeftTime(float seconds);
    // Attribution analytics of the first chapter of shops 2, 3 and 4.
    void recordAdjustData();
    // Level 0 for every still unowned material of the earlier chapters, without the new mark.
    void checkunLockPreMaterial();
    // Level 0 for the still unowned materials of this chapter's "unlock" list.
    void unlockMaterial();
    // Holds play: the blinking timer, the Christmas visitor and the machines.
    void pauseGameUpdate();
    void resumeGameUpdate();
    // The back key by state and the developer keys. Not virtual: a restaurant's key handler of the same name
    // is its own, bound beside this one.
    void GameSceneonKeyPressed(engine::KeyCode key, engine::Event* event);
    // The host reports the game rated: the rating reward is paid the first time only, and the top view (the
    // rating prompt) is asked to close. The diamonds paid by this call; 0 when the player was paid before.
    static int evaluatefinish();
    // After the rating reward tip: the reward chain goes on. The tip's node is not used.
    void finishEvaluate(engine::Node* scene);
    // After a won level's rating prompt (or in its place): settlement, red packet or prize box.
    void startRewardChain();
    // The chain's last step, also the red packet's continuation: prize box when a video is ready, else
    // settlement.
    void chooseSurpriseBoxOrSettlement();
    // The New Year red packet's kind, 1 or 2, drawn by the "NewYear" group's percentages.
    static int generateRedPackageData();

    // ---- Customers' payment and coin piles (BaseGameScenePayment.cpp) ----
    // One below the lowest z-order of the present customers, counting from 0: -1 when none is present.
    int generateCustomerZorder();
    // Every customer's pay callback: the payer steps behind the others and, when it pays anything, lays a
    // coin pile at its seat. The customer walks out at once (0 s).
    float customerPayCallBack(Customer* customer, int bill, int tip, int originCost, int maxTip);
    // Every customer's leave callback: one customer fewer to serve, the scene's reference dropped.
    void customerLeaveCallBack(Customer* customer);
    // Lays the pile of the last record of m_vmoneydata; false, logged, when its layout cannot be built.
    bool generateMoney(Customer* customer, int seat, int bill, int tip, int originCost, int maxTip);
    // Developer finish: every customer pays and leaves at once, every waiting pile is collected.
    void calculateCustomerAndMoney();
    // The shop's star total statistic after a won level.
    void generateshoptotalstar(int stars);
    // Starts collecting the pile of that "Clicked_Panel": its money reaches the totals 1.2 s later.
    void moneyclicked(engine::Node* panel);

    // ---- The settlement's steps and rewards (BaseGameSceneFinish.cpp) ----
    // The piggy bank takes m_npiggem on the level's first win, up to its capacity; otherwise m_npiggem
    // becomes 0.
    void StatistPigGem(int stars);
    // The pass challenge (whatever the stars) and, on a first win, the sprint challenge.
    void StatisticComActData();
    // Keeps better stars, opens the next chapter the first time, sums the shop's stars.
    void unlockChapter(int stars);
    // The result to the host's analytics.
    void StatisticsData();
    // The settlement view's rewarded video and interstitial were watched: the gold is paid and the view told.
    void videofinish();
    void Interstitialfinish();

    // ---- Customer waves, seats and orders (BaseGameSceneWaves.cpp) ----
    // The next wave of "rules" becomes current; past the last one nobody else comes.
    void loadNextWave();
    // One customer of the current wave to a free seat; nothing when every seat is taken or the customer
    // cannot be made.
    void loadCustomer();
    // A seat held by no present customer and no waiting pile, drawn; -1 when there is none.
    int generateDestinationPointindex();
    // A role of the level, preferring one not present, accepted by its "change".
    int generateCustomerId();
    // Appends the fixed order of the running tutorial step, if it has one.
    void generateGuideFood(engine::VariantList& order);
    // An order of the current wave: 1 to "mx" food ids.
    engine::VariantList generateDemondFood();
    // The position in "req" of one accepted order entry of the group (-1: every entry).
    int generateDemondIndex(int group);
    // The foods present customers still wait for, each once, in order of first appearance.
    engine::VariantList getCustomerRepeatFoodVec();
    // {"datavec": the entries whose "id" nobody waits for, "indexvec": their positions}.
    engine::VariantMap getUnRepeatDemondFood(engine::VariantList* entries, engine::VariantList* indexes);
    // The Christmas visitor's next order: one or two foods of any entry.
    engine::VariantList generateChristmasDemondFood();
    // The visitor's time is up with served dishes: his prize comes next (state 4). He leaves at once (0 s).
    float ChristmasManPayCallBack(ChristmasMan* visitor, int served, int, int, int);
    // He has had his whole order: a new one.
    void ChristmasManUpdateFoodCallBack(ChristmasMan* visitor);
    // Whether a level should get the Christmas visitor (nothing asks yet); true saves the player row.
    static bool isChristmasGame();

    // ---- Playing state (BaseGameScenePlaying.cpp) ----
    // Every waiting pile counted and removed, the bar at the final gold, the stars of the total.
    void calculateGameData(float dt);
    // The shown gold two closer to the total (at once when immediate), the bar and the star marks.
    void updategoldProcess(float dt, bool immediate);
    // One step of the spawner: a customer of the current wave, or the next wave once the room is empty.
    void loadGameData();

protected:
    BaseGameScene() = default;

    // A restaurant's create operation: the new scene, initialised and autoreleased; null when it cannot be
    // built. A fatal data error leaves it to the caller, after the half-built scene is freed.
    template <class Derived>
    static Derived* createLevel(const std::string& layoutPath) {
        auto* scene = new (std::nothrow) Derived();
        if (!scene) return nullptr;
        bool built = false;
        try {
            built = scene->initwithfile(layoutPath);
        } catch (...) {
            delete scene;
            throw;
        }
        if (!built) {
            delete scene;
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }
    // The same in a scene of its own, the level as its "rootlayer".
    template <class Derived>
    static engine::Scene* createLevelScene(const std::string& layoutPath) {
        return sceneOf(createLevel<Derived>(layoutPath));
    }

    // Opens the state's view with its values; the root goes to member. A view that cannot be built is
    // logged, member becomes the scene itself so the state never asks again, and false comes back: the
    // caller then ends with closeUnbuiltStateView.
    bool openStateView(GameState state, const ViewArgs& values, engine::Node*& member);
    // The same with an effect above the view.
    bool openStateView(GameState state, const ViewArgs& values, engine::Node*& member, UiEffectType effect,
                       const ViewArgs& effectValues);
    // What the view's closing would have done: its closing event, posted on the scene's dispatcher; the
    // upgrade screen, which has none, leaves for the main map.
    void closeUnbuiltStateView(GameState state);

    // A configuration group's row that the level cannot do without: a missing group or row is logged, then
    // fatal (the strict look-up's error, or the list's range error).
    static const engine::VariantMap& configGroupRow(const char* group, size_t position = 0);
    // The level's save row; missing is fatal, after a log line.
    engine::VariantMap& levelSaveRow();
    // Play is over: the tally, everything held, then settlement, rating prompt or the reward chain. A scene
    // whose levels end otherwise replaces it and begins with holdPlay.
    virtual void endPlay();
    // The end of play's first part: every pile counted, the stars, everything held, the timer steady.
    void holdPlay();

    // A custom-event listener bound to the scene (it goes when the scene leaves).
    void listen(const char* eventName, std::function<void(engine::EventCustom*)> effect);

    // ---- The scene's side of the drag protocol (BaseGameSceneDrag.cpp) ----
    // A station's try at a touch (a point in world space): true when it took the touch.
    using StationTouch = std::function<bool(const engine::Vec2& point)>;
    // A drop target: true when it took the dragged food (and had its source remove it).
    using DropTarget = std::function<bool(const engine::Vec2& point, engine::ImageView* image)>;
    // The station goes into the machine map under its drag type, referenced; one already there is let go.
    void registerMachine(DragMaterialType type, BaseMachine* machine);
    // touchMachineBegin on that station, as a try for offerTouch.
    StationTouch machineTouch(BaseMachine* machine, DragMaterialType type, bool keepOffset,
                              const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f));
    // A station's touchable items: the first of its three lists that is not null (none for a null list).
    static std::vector<engine::Node*> machineItems(BaseMachine* machine);
    // The hit box of item i: its own when the station has per-item boxes, else the shared one; null when
    // the station has neither.
    static engine::Node* machineBox(BaseMachine* machine, size_t item);
    // What the touched food's row makes of a touch, the tutorial's gate (touchbegin) asked first when
    // gated and a tutorial is pending: passed on to the next station ("ct" 0), used here (refused by the
    // gate, no row or no "ct", a tap posted, a "ct" of another kind), or a drag to start ("ct" 2). A tap
    // with "wt" posts "Event_AddFood" with the food; without, "Event_FinishFoodJump" with the food, or with
    // its "upid" (-1 when none) when nextStage; atTap runs just before a tap's event.
    enum class FoodTouch { PassedOn, Used, Drag };
    FoodTouch answerFoodTouch(int foodId, bool gated, bool nextStage = false,
                              const std::function<void()>& atTap = {});
    // Touch began: refused while a food is dragged; otherwise the drag state is reset and the point goes to
    // the stations in order until one takes it.
    bool offerTouch(const engine::Vec2& point, const std::vector<StationTouch>& stations);
    // Touch moved: the dragged food follows the finger at its offset (lifted by m_picklift when lift), then
    // the trash lid answers.
    void moveDraggedFood(const engine::Vec2& point, bool lift = true);
    // Touch ended: the dragged food is offered to the customers, the scene's targets in order and the
    // trash (the Christmas visitor before all when visitorFirst); then endDrag. True when one took it.
    bool dropDraggedFood(const engine::Vec2& point, const std::vector<DropTarget>& targets,
                         bool visitorFirst = false);
    // The drag ends: a taken food's image goes; otherwise touchimgfalling hands it back to its source, and
    // the image of a kind removedWhenNotTaken names goes as well. Nothing is dragged afterwards.
    void endDrag(bool taken);
    // The picture a picked food is dragged as. Null, logged as "<what> <id> of shop <shop> cannot <action>",
    // when the food has none or the layout no drag panel: there is nothing to drag and the station keeps
    // its food.
    engine::ImageView* dragPicture(int foodId, const char* what, const char* action);
    // The kinds of endless sources, whose food simply goes when nothing takes it: the raw sources of shops
    // 1 to 3 (type 0).
    virtual bool removedWhenNotTaken(int kind) const;
    // The first customer whose drop area holds the point decides: it takes the food (one more dish served,
    // the source told) or refuses it. State is the caller's to check.
    enum class CustomerAnswer { None, Taken, Refused };
    CustomerAnswer serveCustomerAt(const engine::Vec2& point, engine::ImageView* image);
    // The start of play, when the target prompt has closed: the level's pending tutorial set up, the
    // self-running machines started, play (state 5), then the tutorial's first step shown. With a
    // tutorialChapter, that chapter's tutorial is the one asked, whatever chapter is played, and the level
    // takes its id while it is pending.
    void startPlay(const std::function<void()>& startMachines, int tutorialChapter = 0);
    void showTrashLid(bool open);

    engine::Node* m_prootnode = nullptr;
    engine::Node* m_punlockview = nullptr;  // the scene itself while the close delay runs
    engine::Node* m_ptargetprompt = nullptr;
    engine::Node* m_pevaluteview = nullptr;  // the scene itself while the reward tip runs
    engine::Node* m_predpackageview = nullptr;
    engine::Node* m_ppauseview = nullptr;
    engine::Node* m_pprizeboxview = nullptr;
    engine::Node* m_psettlementview = nullptr;
    engine::Node* m_pgameshopmenu = nullptr;
    engine::Node* m_precipesview = nullptr;
    engine::Node* m_ppersonpanel = nullptr;     // customers stand here
    engine::Node* m_pmoneypanel = nullptr;      // coin piles lie here
    engine::Node* m_poperationpanel = nullptr;  // machines, trash, floating prompts
    engine::Node* m_pdragpanel = nullptr;       // parent of the dragged image
    engine::Node* m_puipanel = nullptr;         // head-up display
    engine::TextAtlas* m_pnumlabel = nullptr;   // customers still to serve
    engine::LoadingBar* m_pexpbar = nullptr;
    engine::ImageView* m_plvimage = nullptr;
    engine::TextAtlas* m_pexplabel = nullptr;
    engine::TextAtlas* m_plvlabel = nullptr;
    engine::LoadingBar* m_pgoldbar = nullptr;
    engine::TextAtlas* m_pgoldlabel = nullptr;
    engine::Node* m_pcustomernode = nullptr;
    engine::Node* m_pexpnode = nullptr;
    engine::Node* m_pgoldnode = nullptr;
    engine::Node* m_ptimernode = nullptr;
    engine::Button* m_ppausebutton = nullptr;
    // Referenced by the scene. User object: 0 not yet earned, 1 earned.
    std::vector<engine::ImageView*> m_vstarimage;
    // User object: 0 normal, 1 blinking (last 10 s), 2 blinking paused.
    engine::TextAtlas* m_ptimerlabel = nullptr;
    GameState m_ngamestate = kGameStateUnlock;
    int m_nbgstate = 0;  // the state play left for the background; -1 after the return
    GameState m_nprestate = kGameStateUnlock;
    int m_nshopid = 0;
    int m_nchapterid = 0;
    int m_ntipfoodid = -1;                                   // the new-food notice's food, -1 none
    const engine::VariantList* m_vwavedata = nullptr;        // the row's "rules"
    const engine::VariantList* m_vreqdata = nullptr;         // the row's "req"
    const engine::VariantList* m_vunlockmaterial = nullptr;  // the row's "unlock"; null when none
    int m_nwaveindex = 0;
    int m_nwavecustomer = 0;
    int m_ntotalcustomer = 0;
    int m_nleftcustomer = 0;
    int m_npaynum = 0;
    int m_ntipnum = 0;
    int m_nshowgold = 0;
    int m_ntargetgold = 0;
    float m_ftotaltime = 0.0f;  // seconds
    float m_flefttime = 0.0f;   // seconds
    bool m_bcreatecustomer = true;
    float m_fcreatetime = 0.0f;  // seconds to the next spawn
    bool m_bfilter = false;
    // Bonus sums of the owned decorations and the restaurant's "adron" row.
    float m_fcwt = 0.0f;
    float m_ftu = 0.0f;
    float m_fttu = 0.0f;
    int m_nstar = 0;
    bool m_bguidepause = false;
    int m_npiggem = 0;
    int m_nservedfood = 0;
    engine::VariantList m_vroleid;
    const engine::VariantList* m_vstargold = nullptr;  // null when the row has none
    // Referenced by the scene; the customer code fills, pauses and releases them.
    std::vector<Customer*> m_vcustomer;
    std::vector<engine::Vec2> m_vseatpos;
    // A scene's own views, asked before the base's for their states.
    std::vector<StateView> m_vstateviews;
    // Referenced by the scene; released with it.
    std::vector<engine::Node*> m_vmoneynode;
    std::vector<engine::VariantMap> m_vmoneydata;  // {"paynum", "tipnum", "lefttime"}, parallel to the piles
    int m_ndragtype = -1;
    engine::Vec2 m_picklift;
    std::string m_strstarempty;
    std::string m_strstarfull;
    engine::ImageView* m_pdragimg = nullptr;
    int m_ndragindex = -1;
    engine::Vec2 m_touchoffset;
    // By the decimal text of each machine's drag type; the map holds a reference on each.
    std::map<std::string, BaseMachine*> m_mapmachine;
    engine::ImageView* m_ptrashimg = nullptr;
    engine::Node* m_ptrashpanel = nullptr;
    ChristmasMan* m_pchristmasman = nullptr;
    engine::Node* m_pchristmasprizeview = nullptr;
    int m_nchristmasserved = 0;
    // Diamonds the rating of the open rating prompt paid; the prompt's closing shows them. 0: none.
    int m_nratingreward = 0;
    // Refused order entries while one dish of an order is drawn; after ten the drawn entry is taken.
    int m_nrequestretry = 0;

    static engine::Scene* sceneOf(BaseGameScene* level);
    // The level's gold, bill plus tip: within the int range and never below 0, whatever the data says.
    int earnedGold() const;

private:
    // Set-up steps: the decorations' and the restaurant's bonuses, the level's row, the stars on the gold
    // bar, the player's level and experience.
    void readBonuses();
    void readLevelRow(const engine::VariantMap& row);
    void placeStars();
    void showPlayer();
    // "Event_AddFood" (next false) and "Event_FinishFoodJump" (next true): the food, or its next stage,
    // goes to the machine of its record's "did".
    void routeFood(const engine::EventCustom* event, bool next);
    void onResumeGame();
    void onEvaluteClose();
    void onGoBackGround();
    void onGoForeGround(int value);
    // The level's tutorial is still to do: the back key and the background act differently.
    bool tutorialUndone() const;
    // The save store's video tag names the settlement view: it is emptied and true comes back.
    static bool takeSettlementAd();
    // The pile's money into the totals, the pile gone; the end of a collection.
    void collectMoney(engine::Node* panel);
    // Bill and tip into the level's totals, each staying within the int range.
    void bookMoney(int bill, int tip);
    // The current wave's record; past the last wave logged, then the list's range error.
    const engine::VariantMap& currentWave() const;
    // n foods of the group's entries (-1 every entry), each possibly with its companion.
    engine::VariantList drawOrder(int n, int group);
    // Star i's share of the target (0 to 2): "stargold"'s value over the target, else 0.6, 0.8, 1.0.
    float starRatio(size_t i) const;
    // The rating prompt is due after this win (the player's win count kept on the way).
    bool ratingPromptDue();
    void showLeftCustomers();
    // States 5 and 3, where stations and targets answer.
    bool inPlay() const;
    // The station of the drag in progress; null, logged, when the map has none under its type.
    BaseMachine* dragSource(const char* step) const;
    // The settlement's collect item; true when this level gave one.
    bool bookCollectItem();
    // The settlement view's two rewards, by their gold key of "settlementvideo".
    void payAdReward(const char* goldKey);
};
