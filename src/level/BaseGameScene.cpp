/*
 * Builds a restaurant level and fills its head-up display from the level's data, then releases
 * what the scene holds when it goes. Control runs through initwithfile: registerUI stores the shop
 * and chapter ids and finds the widgets, and setUpUIWithData then uses both to reset the counters,
 * add up the bonuses, read the level's row and show the starting values. The set-up hooks follow
 * only when that row exists. Later steps share state through members, so the order matters: the
 * star marks, for instance, need the target gold read from the row. Widgets may be null and are
 * tested before use.
 */
#include "level/BaseGameScene.h"

#include <cstdio>
#include <string>

#include "app/AudioManager.h"
#include "app/WatchTouches.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/base/WholeNumber.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "host/SDKManager.h"
#include "level/BaseMachine.h"
#include "level/Customer.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/RootLayer.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kTickSeconds = 0.1f;
constexpr const char* kLevelTable = "level";
constexpr const char* kStarEmpty = "AllRes/Picture/Gameshop/public/S147.png";
constexpr const char* kStarFull = "AllRes/Picture/Gameshop/public/S148.png";

// initSystemData's once-per-process flag; the reset puts it back between tests.
struct SystemDataState {
    // Set before the work is done, and from then on later scenes skip that work.
    bool done = false;
};
// Declared ahead of its definition because the two functions need each other: the reset goes
// through the accessor, and the accessor hands the reset to the registry.
SystemDataState& systemData();
// Puts back the flag alone; key input and the random seed stay as they are until initSystemData
// runs again.
void resetSystemData() {
    systemData().done = false;
}
SystemDataState& systemData() {
    return SingletonRegistry::registered<SystemDataState>("BaseGameScene", &resetSystemData);
}

// A child of another class counts as missing, because dynamic_cast gives null for it just as it
// does for a null pointer. Both cases give the same log line, and the caller has to cope with
// null.
template <typename T>
T* findWidget(Node* below, const char* name, const std::string& layoutPath) {
    T* found = dynamic_cast<T*>(UiManager::GetChildByName(below, name));
    if (!found) Log::error("Assets", "%s: the level's layout has no %s", layoutPath.c_str(), name);
    return found;
}

// Lets callers write to a label that registerUI did not find without testing it first.
void setDigits(TextAtlas* label, const std::string& text) {
    if (label) label->setString(text);
}

// An order's bubble shows at most Customer::kMostOrderFoods foods: a wave that allows more is drawn with
// that many (a wave's "mx" in the millions would build orders, and slow the level, without end).
void warnOfLongOrders(const VariantList& waves, const std::string& rowName) {
    // Only logs and leaves the waves unchanged. Waves are numbered from 1 in the message, so index
    // 0 is reported as wave 1.
    for (size_t i = 0; i < waves.size(); ++i) {
        const int most = ConfigValue::read(waves[i].asMap(), "mx").asInt();
        if (most <= Customer::kMostOrderFoods) continue;
        Log::warn("Data",
                  "table \"level\", %s: wave %zu's \"mx\" %d is more foods than an order shows; %d serve",
                  rowName.c_str(), i + 1, most, Customer::kMostOrderFoods);
    }
}

// A share of a total; a total of 0 gives 0 instead of a division by zero.
float shareOf(int part, int total) {
    // Both numbers become floats before the division, as whole-number division would cut 50 of 200
    // down to 0 instead of 0.25. The result is not limited to 1: 300 of 200 gives 1.5.
    return total == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(total);
}

}  // namespace

// Gives back the references the scene holds in its containers. It also runs for a half-built level
// that createLevel deletes, when some of these containers may still be empty.
BaseGameScene::~BaseGameScene() {
    std::map<std::string, BaseMachine*> machines;
    // The map is emptied before the first release, so code reached from a machine's release finds
    // no entry for a machine already let go.
    machines.swap(m_mapmachine);
    for (auto& entry : machines) entry.second->release();
    for (ImageView* star : m_vstarimage) star->release();
    for (Customer* customer : m_vcustomer) customer->release();
    for (Node* pile : m_vmoneynode) pile->release();
}

// The level may be null here, since createLevelScene passes on createLevel's result as it is.
Scene* BaseGameScene::sceneOf(BaseGameScene* level) {
    return sceneWithRootLayer(level);
}

// A false result leaves a partly set-up scene, with its tick and touch listener already requested
// by registerUI; createLevel deletes such a scene. The hooks come last so that a restaurant's
// overrides find the widgets, counters and level data ready.
bool BaseGameScene::initwithfile(std::string layoutPath) {
    if (!Layer::init()) return false;
    initSystemData();
    registerUI(layoutPath);
    if (!setUpUIWithData()) return false;
    setUpApparatus();
    registerEventDispatcher();
    registerGuideEventDispatcher();
    registerGameSceneSystemKeyBoard();
    return true;
}

void BaseGameScene::initSystemData() {
    SystemDataState& state = systemData();
    if (state.done) return;
    state.done = true;
    setKeyboardEnabled(true);
    CommonMethod::SetRandomSeed();
}

void BaseGameScene::registerUI(std::string layoutPath) {
    GlobalData* store = GlobalData::shareGlobalData();
    // These ids are copied once, so the level keeps its own shop and chapter even if the store's
    // current ones change while it runs.
    m_nshopid = store->curShopId;
    m_nchapterid = store->curChapterId;

    m_prootnode = LayoutLoader::createNode(layoutPath);
    if (m_prootnode) addChild(m_prootnode);
    const std::string& path = layoutPath;
    // The search goes down in steps: the panels are looked up below the root, the nodes below
    // their panel and the widgets below their node. A parent must therefore be assigned before the
    // lines that search under it.
    m_ppersonpanel = findWidget<Node>(m_prootnode, "Person_Panel", path);
    m_pmoneypanel = findWidget<Node>(m_prootnode, "Money_Panel", path);
    m_poperationpanel = findWidget<Node>(m_prootnode, "Operation_Panel", path);
    m_pdragpanel = findWidget<Node>(m_prootnode, "Drag_Panel", path);
    m_puipanel = findWidget<Node>(m_prootnode, "Ui_Panel", path);

    m_pcustomernode = findWidget<Node>(m_puipanel, "CustomerNode", path);
    m_pnumlabel = findWidget<TextAtlas>(m_pcustomernode, "Num_Label", path);
    m_pexpnode = findWidget<Node>(m_puipanel, "ExpNode", path);
    m_pexpbar = findWidget<LoadingBar>(m_pexpnode, "Exp_LoadingBar", path);
    m_plvimage = findWidget<ImageView>(m_pexpnode, "LV_Image", path);
    m_pexplabel = findWidget<TextAtlas>(m_pexpnode, "Exp_Label", path);
    m_plvlabel = findWidget<TextAtlas>(m_pexpnode, "LV_Label", path);
    m_pgoldnode = findWidget<Node>(m_puipanel, "GoldNode", path);
    m_pgoldbar = findWidget<LoadingBar>(m_pgoldnode, "Gold_LoadingBar", path);
    m_pgoldlabel = findWidget<TextAtlas>(m_pgoldnode, "GoldNum_Label", path);
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "Star_Image" + std::to_string(i);
        ImageView* star = findWidget<ImageView>(m_pgoldnode, name.c_str(), path);
        // A star that is not found is left out, so the list can hold fewer than three; code that
        // walks it has to go by its size.
        if (!star) continue;
        // Pairs with the release in the destructor, so the pointer stays valid even if the star is
        // taken out of the layout.
        star->retain();
        star->setUserObject(0);
        m_vstarimage.push_back(star);
    }
    m_ptimernode = findWidget<Node>(m_puipanel, "TimerNode", path);
    m_ptimerlabel = findWidget<TextAtlas>(m_ptimernode, "Timer_Label", path);
    if (m_ptimerlabel) m_ptimerlabel->setUserObject(0);
    m_ppausebutton = findWidget<Button>(m_puipanel, "Pause_Button", path);

    if (m_ppausebutton) {
        m_ppausebutton->addClickEventListener([this](Ref*) {
            // Only play can be paused; any other state would come back from the pause view to a state
            // that never ran or that has a view of its own open.
            if (m_ngamestate != kGameStateChristmasMan && m_ngamestate != kGameStatePlaying) return;
            AudioManager::shareManager()->PlayVoiceEffect("voice/Tap_Button", false);
            ChangeGameState(kGameStatePause);
        });
    }

    // Bound to the virtual handlers, so a restaurant's overrides receive the touches.
    watchTouches(this, true);

    // The tick is requested before the level's data is read, so the rest of the set-up has to
    // finish before the first update runs.
    schedule(&BaseGameScene::updateGameLogic, kTickSeconds);
}

// Meant to run once per scene, after registerUI: the seat positions are appended, not replaced, so
// a second run would list the four seats twice.
bool BaseGameScene::setUpUIWithData() {
    GlobalData* store = GlobalData::shareGlobalData();
    recordAdjustData();
    store->lastLevelFailed = false;
    store->mainVideoButton = nullptr;

    m_ngamestate = kGameStateUnlock;
    m_nbgstate = 0;
    m_nprestate = kGameStateUnlock;
    m_punlockview = m_ptargetprompt = m_pevaluteview = m_predpackageview = nullptr;
    m_ppauseview = m_pprizeboxview = m_psettlementview = m_pgameshopmenu = m_precipesview = nullptr;
    m_pchristmasman = nullptr;
    m_pchristmasprizeview = nullptr;
    m_ntipfoodid = -1;
    m_fcreatetime = 0.0f;
    // The customer total has to be 0 before readLevelRow, which adds the waves to it.
    m_nwaveindex = m_nwavecustomer = m_ntotalcustomer = m_nleftcustomer = 0;
    m_npaynum = m_ntipnum = m_nshowgold = 0;
    m_bcreatecustomer = true;
    // Cleared before readBonuses, which adds to these three sums.
    m_fcwt = m_ftu = m_fttu = 0.0f;
    m_nstar = 0;
    m_bguidepause = false;
    m_bfilter = false;
    m_vstargold = nullptr;
    m_nchristmasserved = 0;
    m_nservedfood = 0;
    m_ndragtype = -1;
    m_picklift = Vec2(0.0f, 10.0f);
    for (float x : {391.0f, 644.0f, 895.0f, 1143.0f}) m_vseatpos.emplace_back(x, 435.0f);

    readBonuses();

    // The scene keeps pointers into this row (waves, requests, star gold), so the data manager's
    // table has to outlive the level.
    const VariantMap* row = DataManager::shareDataManager()->getChapterData(m_nshopid, m_nchapterid);
    if (!row) {
        Log::error("Data", "level: no row for shop %d chapter %d, the level is not built", m_nshopid,
                   m_nchapterid);
        return false;
    }
    readLevelRow(*row);
    m_vunlockmaterial = nullptr;

    setDigits(m_ptimerlabel, CalculateLeftTime(m_flefttime));
    setDigits(m_pnumlabel, std::to_string(m_nleftcustomer));
    const int gold = earnedGold();
    setDigits(m_pgoldlabel, std::to_string(gold));
    // With a target of 200, earned gold of 50 puts the bar at 25 percent; a target of 0 leaves it
    // at 0.
    if (m_pgoldbar) m_pgoldbar->setPercent(shareOf(gold, m_ntargetgold) * 100.0f);

    // Has to follow readLevelRow, which supplies the target gold and the optional star values.
    placeStars();
    showPlayer();

    checkunLockPreMaterial();
    unlockMaterial();
    return true;
}

// Adds up three separate bonuses from two sources: the shop's decorations, each at its saved
// level, and one entry for the restaurant itself. A source that has no data adds nothing.
void BaseGameScene::readBonuses() {
    GlobalData* store = GlobalData::shareGlobalData();
    DataManager* data = DataManager::shareDataManager();
    auto add = [this](const VariantMap& bonus, const char* table) {
        m_fcwt += ConfigValue::require(bonus, "cwt", table).asFloat();
        m_ftu += ConfigValue::require(bonus, "tu", table).asFloat();
        m_fttu += ConfigValue::require(bonus, "ttu", table).asFloat();
    };
    if (const VariantList* decorations = data->getShopInteriorDataByid(m_nshopid)) {
        for (const Variant& id : *decorations) {
            const VariantMap* saved = store->getInteriorDatabyid(m_nshopid, id.asInt());
            const VariantMap* config = data->getInteriormentData(m_nshopid, id.asInt());
            // A decoration counts only when it has both a save record and a configuration entry.
            if (!saved || !config) continue;
            const int level = ConfigValue::require(*saved, "materiallv", "interiordata").asInt();
            const VariantList& levels = ConfigValue::require(*config, "lv", "adorn").asList();
            // The saved level is used directly as a position, so level 0 takes the first entry of
            // "lv". With three entries, levels 0 to 2 count, while -1 or 3 adds nothing.
            if (level >= 0 && level < static_cast<int>(levels.size())) add(levels[level].asMap(), "adorn lv");
        }
    }
    const VariantList* shops = data->getMainConfigItemData("adron");
    // This is a position in the "adron" list, kept apart from the shop id used above; the two must
    // not be swapped.
    const int index = store->curShopIndex;
    if (shops && index >= 0 && index < static_cast<int>(shops->size()))
        add(shops->at(index).asMap(), "continuousconfig adron");
}

// Copies the level's plain numbers into members but keeps the longer lists as pointers into the
// row. Optional keys are tested with contains first, and without them the defaults from
// setUpUIWithData stay.
void BaseGameScene::readLevelRow(const VariantMap& row) {
    const std::string rowName =
        "shop " + std::to_string(m_nshopid) + " chapter " + std::to_string(m_nchapterid);
    m_ntargetgold = ConfigValue::require(row, "gold", kLevelTable).asInt();
    m_flefttime = static_cast<float>(ConfigValue::require(row, "time", kLevelTable).asInt());
    m_npiggem = ConfigValue::require(row, "piggem", kLevelTable).asInt();
    // Keeps the full length of the level, apart from the time left.
    m_ftotaltime = m_flefttime;
    if (row.contains("Filter") && row.at("Filter").asInt() == 1) m_bfilter = true;

    // A level without waves cannot run: an empty list is the list's range error.
    const VariantList& waves = ConfigValue::requireList(row, "rules", kLevelTable, rowName, 1);
    m_vwavedata = &waves;
    // Waves with "pn" 3, 4 and 5 make 12 customers. The saturating sum stops at the int limit,
    // where a plain one would overflow.
    for (const Variant& wave : waves)
        m_ntotalcustomer =
            addSaturated(m_ntotalcustomer, ConfigValue::require(wave.asMap(), "pn", "level rules").asInt());
    // The first wave's "wt" becomes the wait before the first spawn. Position 0 exists because the
    // list was required to hold at least one wave.
    m_fcreatetime = ConfigValue::require(waves.at(0).asMap(), "wt", "level rules").asFloat();
    warnOfLongOrders(waves, rowName);
    m_nleftcustomer = m_ntotalcustomer;

    if (row.contains("Tip")) m_ntipfoodid = row.at("Tip").asInt();
    m_vroleid.clear();
    if (row.contains("role")) m_vroleid = row.at("role").asList();
    // An empty list would leave nobody to draw: it means every role, as no list does.
    const VariantList* roles = DataManager::shareDataManager()->getTableDatabyName("role");
    // Without a "role" table the list simply stays empty. Unlike the waves, the roles are a copy,
    // so filling it leaves the table untouched.
    if (m_vroleid.empty() && roles) {
        for (const Variant& role : *roles)
            m_vroleid.push_back(ConfigValue::require(role.asMap(), "id", "role"));
    }
    m_vreqdata = &ConfigValue::require(row, "req", kLevelTable).asList();
    // Fewer than three values are the list's range error.
    if (row.contains("stargold"))
        m_vstargold = &ConfigValue::requireList(row, "stargold", kLevelTable, rowName, 3);
}

void BaseGameScene::placeStars() {
    m_strstarempty = kStarEmpty;
    m_strstarfull = kStarFull;
    // "stargold", when there, holds three values at least: reading the level made sure of it.
    const float ratios[3] = {starRatio(0), starRatio(1), starRatio(2)};
    // Has to come before front(), which must not be called on an empty list.
    if (m_vstarimage.empty()) return;
    const Node* bar = m_vstarimage.front()->getParent();
    // The stars are spread over the width of the first star's parent. At a width of 200 the
    // default shares put them at x 120, 160 and 200; without a parent the width is 0 and so is
    // each x.
    const float width = bar ? bar->getContentSize().width : 0.0f;
    for (size_t i = 0; i < m_vstarimage.size(); ++i) {
        m_vstarimage[i]->loadTexture(m_strstarempty);
        m_vstarimage[i]->setPositionX(width * ratios[i]);
    }
}

// The index must be 0 to 2. A "stargold" value of 300 with a target of 400 gives 0.75, and a
// target of 0 gives 0.
float BaseGameScene::starRatio(size_t i) const {
    static constexpr float kRatios[3] = {0.6f, 0.8f, 1.0f};
    return m_vstargold ? shareOf(m_vstargold->at(i).asInt(), m_ntargetgold) : kRatios[i];
}

// With 30 of 120 experience the bar stands at 25 percent and the label reads "30/120".
void BaseGameScene::showPlayer() {
    const VariantMap& player = GlobalData::shareGlobalData()->getPlayerData();
    const int level = ConfigValue::require(player, "level", "userdata").asInt();
    const int current = ConfigValue::require(player, "curexp", "userdata").asInt();
    const int needed = ConfigValue::require(player, "maxexp", "userdata").asInt();
    if (m_pexpbar) m_pexpbar->setPercent(shareOf(current, needed) * 100.0f);
    // Large enough for any two ints: 11 characters each at most, the slash and the end mark make
    // 24.
    char text[32];
    std::snprintf(text, sizeof(text), "%d/%d", current, needed);
    setDigits(m_pexplabel, text);
    setDigits(m_plvlabel, std::to_string(level));
}

// Only the first chapter of shops 2, 3 and 4 is reported, as milestones 0, 1 and 2. Nothing here
// remembers an earlier report, so setting up the same level again sends it again.
void BaseGameScene::recordAdjustData() {
    if (m_nchapterid != 1) return;
    int milestone = -1;
    switch (m_nshopid) {
        case 2:
            milestone = 0;
            break;
        case 3:
            milestone = 1;
            break;
        case 4:
            milestone = 2;
            break;
        default:
            return;
    }
    // Both calls are made whatever the platform.
    SDKManager::AdjustRecordData(milestone);
    SDKManager::AdjustRecordDataIos(milestone);
}

std::string BaseGameScene::CalculateLeftTime(float seconds) {
    int minutes = 0;
    int rest = 0;
    // 125.9 seconds become 125, shown as "02:05", and 0.5 shows "00:00". The test also catches
    // NaN, which is not greater than 0 and so is never converted.
    if (seconds > 0.0f) {
        const int whole = truncateToWhole<int>(seconds);
        minutes = whole / 60;
        rest = whole % 60;
    }
    // Minutes above 99 take more than two digits; even the largest int gives only 8, which fits
    // with the colon, the seconds and the end mark.
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d", minutes, rest);
    return text;
}

// The banner is requested once the transition is over, and cleanup hides it again.
void BaseGameScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    SDKManager::recoveryPayRestore();
    SDKManager::showBanner(1);
}

// The listeners go while the scene is still attached to its dispatcher, before the base handles
// the exit. Entering does not bind them again, as that belongs to the set-up.
void BaseGameScene::onExit() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExit();
}

// The host's advertising views are not part of the scene graph, so they have to be hidden
// explicitly when the level goes.
void BaseGameScene::cleanup() {
    SDKManager::hideBanner();
    SDKManager::hideNative();
    Layer::cleanup();
}
