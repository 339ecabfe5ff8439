// One frame of the hamburger restaurant's level (and of the seafood, pasta, cake, pizza, Chinese, barbecue
// and Indian restaurants', the bar's, the Thanksgiving and Christmas events', and a swipe of the corn game,
// below) at its busiest, built from the sample tree by the scene factory: four customers waiting at the
// four seats, four coin piles waiting, every machine at its top level with every slot in use (four patties in
// the pan, the keep-warm tray's three slots, four plates, both baskets of chips and of chicken frying, both
// finished-food trays full) and the three cola pourers pouring. The frame is the director's step: the
// level's tick, the customers' and machines' ticks, the actions and the frame's touch-free dispatch.
//
// The copies argument puts that many busy levels side by side in one scene (the first from the scene
// factory, the others made the same way and added beside it). A frame's work should grow with what is on
// screen: the growth pair runs one level and the copies in turn in one process, five rounds of a block of
// frames each per repetition, and reports the ratio of a frame's time to a single level's per repetition.
// Frames are timed by the engine thread's CPU time, which a machine busy with other work disturbs least.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchWorld.h"
#include "CpuClock.h"
#include "PairedRuns.h"
#include "app/GameSceneManager.h"
#include "engine/events/Event.h"
#include "engine/scene/GLView.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "events/christmas/ChmCandyMachine.h"
#include "events/christmas/ChmOven.h"
#include "events/christmas/ChmRedWineMachine.h"
#include "events/christmas/ChristmasScene.h"
#include "events/thanksgiving/CronScene.h"
#include "events/thanksgiving/ThanksScene.h"
#include "events/thanksgiving/ThsFrypan.h"
#include "events/thanksgiving/ThsJuice.h"
#include "events/thanksgiving/ThsKeepHot.h"
#include "events/thanksgiving/ThsOven.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "level/LevelEntry.h"
#include "restaurants/bar/BarBeerMachine.h"
#include "restaurants/bar/BarIceMachine.h"
#include "restaurants/bar/BarScene.h"
#include "restaurants/bar/BarSlaver.h"
#include "restaurants/bar/BarWineMachine.h"
#include "restaurants/barbecue/BbcFryingPan.h"
#include "restaurants/barbecue/BbcKeepHot.h"
#include "restaurants/barbecue/BbcScene.h"
#include "restaurants/barbecue/BbcSkillet.h"
#include "restaurants/barbecue/BbcSlaver.h"
#include "restaurants/barbecue/BbcWineMachine.h"
#include "restaurants/cake/CakeFryPot.h"
#include "restaurants/cake/CakeOven.h"
#include "restaurants/cake/CakeScene.h"
#include "restaurants/cake/CakeTeaTable.h"
#include "restaurants/chinese/ChFryingPan.h"
#include "restaurants/chinese/ChMeatClipBuns.h"
#include "restaurants/chinese/ChTeaTable.h"
#include "restaurants/chinese/ChineseFoodScene.h"
#include "restaurants/hamburger/ColaMachine.h"
#include "restaurants/hamburger/FryGrillPot.h"
#include "restaurants/hamburger/FryingPan.h"
#include "restaurants/hamburger/HamburgerScene.h"
#include "restaurants/hamburger/KeepHot.h"
#include "restaurants/hamburger/Slaver.h"
#include "restaurants/india/IndiaBakingPan.h"
#include "restaurants/india/IndiaFryingPan.h"
#include "restaurants/india/IndiaMilkTea.h"
#include "restaurants/india/IndiaSalver.h"
#include "restaurants/india/IndiaScene.h"
#include "restaurants/pasta/PaCakeMachine.h"
#include "restaurants/pasta/PaFryingPan.h"
#include "restaurants/pasta/PaSlaver.h"
#include "restaurants/pasta/PaSodaMachine.h"
#include "restaurants/pasta/PaWaterTrap.h"
#include "restaurants/pasta/PastaScene.h"
#include "restaurants/pizza/PizzaColaMachine.h"
#include "restaurants/pizza/PizzaOven.h"
#include "restaurants/pizza/PizzaScene.h"
#include "restaurants/seafood/CakesMachine.h"
#include "restaurants/seafood/CornFryingPan.h"
#include "restaurants/seafood/CrabFryingPan.h"
#include "restaurants/seafood/CrabSlaver.h"
#include "restaurants/seafood/Juicer.h"
#include "restaurants/seafood/SeaFoodScene.h"
#include "restaurants/seafood/ShrimpFryingPan.h"
#include "restaurants/seafood/ShrimpSlaver.h"

using namespace engine;

namespace {

constexpr float kFrame = AppDelegate::kFrameInterval;
constexpr int kShop = 1;
constexpr int kChapter = 2;

// The members a busy frame is set up through.
struct LevelMembers : HamburgerScene {
    static int state(HamburgerScene* level) { return level->*(&LevelMembers::m_ngamestate); }
    static std::vector<Customer*>& customers(HamburgerScene* level) {
        return level->*(&LevelMembers::m_vcustomer);
    }
    static std::vector<VariantMap>& piles(HamburgerScene* level) {
        return level->*(&LevelMembers::m_vmoneydata);
    }
    static FryingPan* pan(HamburgerScene* level) { return level->*(&LevelMembers::m_pfryingpan); }
    static KeepHot* tray(HamburgerScene* level) { return level->*(&LevelMembers::m_pkeephot); }
    static Slaver* plates(HamburgerScene* level) { return level->*(&LevelMembers::m_pslaver); }
    static FryGrillPot* fryer(HamburgerScene* level) { return level->*(&LevelMembers::m_pfrygrillpot); }
    static std::vector<ColaMachine*>& pourers(HamburgerScene* level) {
        return level->*(&LevelMembers::m_vcolamachine);
    }
    static HamburgerScene* make(const std::string& layout) { return createLevel<HamburgerScene>(layout); }
};

constexpr const char* kLayout = "Scene/HamburgerScene/HamburgerScene.csb";

// A player with the whole restaurant's machines at their top level and its foods at foodLevel, past the
// tutorials of its first chapters.
void ownEverything(GlobalData* store, int shop, int foodLevel, int chapters) {
    DataManager* data = DataManager::shareDataManager();
    for (const Variant& id : *data->getShopEquipmentDataByid(shop)) {
        if (VariantMap* row = store->getEquipmentDatabyid(shop, id.asInt())) (*row)["materiallv"] = 2;
    }
    for (const Variant& id : *data->getShopFoodDataByid(shop)) {
        if (VariantMap* row = store->getFoodDatabyid(shop, id.asInt())) (*row)["materiallv"] = foodLevel;
    }
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        if (VariantMap* guide = store->getGuideDataById(shop, chapter)) (*guide)["status"] = 1;
    }
}

bool allWaiting(const std::vector<Customer*>& customers) {
    if (customers.size() < 4) return false;
    for (const Customer* customer : customers) {
        if (!customer->isWaiting()) return false;
    }
    return true;
}

// Four customers, to the four seats, who wait as long as the bench runs, and four coin piles left lying, as
// if each had paid once before. Members reads the level's customers and piles.
template <class Members, class Level>
void seatAndPay(Level* level, const std::function<void()>& frame) {
    for (int seat = 0; seat < 4; ++seat) level->loadCustomer();
    std::vector<Customer*>& customers = Members::customers(level);
    for (Customer* customer : customers) customer->setAdditionAttri(100000, 0, 0);
    for (int i = 0; i < 900 && !allWaiting(customers); ++i) frame();
    for (Customer* customer : customers) level->customerPayCallBack(customer, 12, 6, 8, 10);
    for (VariantMap& pile : Members::piles(level)) pile["lefttime"] = 100000.0f;
}

// copies busy levels in one running scene.
class BusyLevels {
public:
    explicit BusyLevels(int copies) {
        GlobalData* store = startBenchWorld(m_folder.path());
        DataManager* data = DataManager::shareDataManager();
        Director* director = Director::getInstance();
        ownEverything(store, kShop, 0, 6);

        LevelEntry::selectLevel(kShop, kChapter);
        data->readFromPsdFile(kShop);
        Scene* scene = GameSceneManager::getGameSceneById(kShop);
        if (auto* first = dynamic_cast<HamburgerScene*>(scene ? scene->getChildByName("rootlayer") : nullptr))
            m_levels.push_back(first);
        for (int copy = 1; copy < copies && !m_levels.empty(); ++copy) {
            HamburgerScene* level = LevelMembers::make(kLayout);
            if (!level) break;
            scene->addChild(level);
            m_levels.push_back(level);
        }
        if (static_cast<int>(m_levels.size()) != copies) {
            m_levels.clear();
            return;
        }
        director->runWithScene(scene);
        director->step(kFrame);
        for (int i = 0; i < 600 && !allPlaying(); ++i) frame();
        if (!allPlaying()) {
            m_levels.clear();
            return;
        }
        for (HamburgerScene* level : m_levels) fill(level);
        TaskPool::getInstance()->drain();
        for (int i = 0; i < 6; ++i) frame();
    }
    ~BusyLevels() { endBenchWorld(); }
    BusyLevels(const BusyLevels&) = delete;
    BusyLevels& operator=(const BusyLevels&) = delete;

    bool built() const { return !m_levels.empty(); }
    const std::vector<HamburgerScene*>& levels() const { return m_levels; }

    void frame() { Director::getInstance()->step(kFrame); }

    // What finished since is started again: a full cup taken, so that its pourer pours anew, and an emptied
    // basket filled.
    void rearm() {
        for (HamburgerScene* level : m_levels) rearm(level);
    }

private:
    static void rearm(HamburgerScene* level) {
        for (ColaMachine* pourer : LevelMembers::pourers(level)) {
            if (pourer->getOperateCola()) pourer->removeCola();
        }
        FryGrillPot* fryer = LevelMembers::fryer(level);
        while (fryer->getfreechippotindex() >= 0 && fryer->getChipData().size() < 4)
            level->MachineAddMaterial(2006, 1014);
        while (fryer->getfreechickenpotindex() >= 0 && fryer->getChickenData().size() < 4)
            level->MachineAddMaterial(2007, 1015);
    }

    bool allPlaying() const {
        for (HamburgerScene* level : m_levels) {
            if (LevelMembers::state(level) != kGameStatePlaying) return false;
        }
        return true;
    }

    void fill(HamburgerScene* level) {
        seatAndPay<LevelMembers>(level, [this] { frame(); });
        // Every slot in use, the cups taken so that each pourer pours anew.
        for (int i = 0; i < 4; ++i) level->MachineAddMaterial(2004, 1011);
        for (int slot = 0; slot < 3; ++slot) LevelMembers::tray(level)->addSlicedMeat(kShop, 1010, slot);
        for (int i = 0; i < 4; ++i) level->MachineAddMaterial(2003, 1000);
        for (int i = 0; i < 2; ++i) {
            level->MachineAddMaterial(2006, 1014);
            level->MachineAddMaterial(2007, 1015);
            level->MachineAddMaterial(2008, 1018);
            level->MachineAddMaterial(2009, 1022);
        }
        rearm(level);
    }

    BenchFolder m_folder{"level-frame-bench"};
    std::vector<HamburgerScene*> m_levels;
};

// Pours and the chips at the top level last a few seconds: every tenth of a second (the machines' tick),
// outside the timing, what finished is started again. Returns the engine thread's CPU seconds of the frames
// alone.
double timeFrames(BusyLevels& world, int frames) {
    double seconds = 0;
    for (int done = 0; done < frames;) {
        const double start = threadCpuSeconds();
        for (int i = 0; i < 6 && done < frames; ++i, ++done) world.frame();
        seconds += threadCpuSeconds() - start;
        world.rearm();
    }
    return seconds;
}

// What a frame is busy with, read at the end: every station of every level still at work.
void countBusy(benchmark::State& state, const BusyLevels& world) {
    double waiting = 0, piles = 0, pan = 0, plates = 0, pouring = 0, tray = 0, baskets = 0, finished = 0;
    double playing = 0;
    for (HamburgerScene* level : world.levels()) {
        for (const Customer* customer : LevelMembers::customers(level)) waiting += customer->isWaiting();
        piles += static_cast<double>(LevelMembers::piles(level).size());
        pan += static_cast<double>(LevelMembers::pan(level)->getMeatData().size());
        plates += static_cast<double>(LevelMembers::plates(level)->getPlateData().size());
        for (const ColaMachine* pourer : LevelMembers::pourers(level)) pouring += !pourer->getOperateCola();
        tray += static_cast<double>(LevelMembers::tray(level)->getOperateImgVec().size());
        FryGrillPot* fryer = LevelMembers::fryer(level);
        baskets += static_cast<double>(fryer->getChipData().size() + fryer->getChickenData().size());
        finished += static_cast<double>(fryer->getChipTrayData().size() + fryer->getChickenTrayData().size());
        playing += LevelMembers::state(level) == kGameStatePlaying;
    }
    const double copies = static_cast<double>(world.levels().size());
    state.counters["customers_waiting"] = waiting / copies;
    state.counters["piles"] = piles / copies;
    state.counters["pan_items"] = pan / copies;
    state.counters["plates"] = plates / copies;
    state.counters["pouring"] = pouring / copies;
    state.counters["tray_items"] = tray / copies;
    state.counters["baskets"] = baskets / copies;
    state.counters["finished"] = finished / copies;
    state.counters["playing"] = playing / copies;
}

// Ten seconds of frames of one busy level; the counters (per level) show every station still busy.
void BM_LevelFrameAtItsBusiest(benchmark::State& state) {
    BusyLevels world(1);
    if (!world.built()) {
        state.SkipWithError("the level was not built");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        world.rearm();
        state.ResumeTiming();
    }
    countBusy(state, world);
}
BENCHMARK(BM_LevelFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The growth pair: per repetition five rounds, each a block of frames of one busy level and then the same
// block of the copies, each in a world of its own built just before. A busy machine slows a block of a
// millisecond or two by as much as twice now and then (the pair of one level against one shows it), so
// each side's frame time is its median round, and the ratio of the two is the growth.
constexpr int kGrowthFrames = 600;
constexpr int kGrowthRounds = 5;

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_LevelFrameGrowth(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<double> single, many;
        for (int round = 0; round < kGrowthRounds; ++round) {
            {
                BusyLevels one(1);
                if (!one.built()) {
                    state.SkipWithError("the level was not built");
                    return;
                }
                single.push_back(timeFrames(one, kGrowthFrames) / kGrowthFrames);
            }
            BusyLevels world(copies);
            if (!world.built()) {
                state.SkipWithError("the levels were not built");
                return;
            }
            many.push_back(timeFrames(world, kGrowthFrames) / kGrowthFrames);
            if (round == kGrowthRounds - 1) countBusy(state, world);
        }
        const double one = medianOf(single), all = medianOf(many);
        state.SetIterationTime(all);
        state.counters["one_us"] = one * 1e6;
        state.counters["copies_us"] = all * 1e6;
        state.counters["growth"] = all / one;
    }
}

BENCHMARK(BM_LevelFrameGrowth)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Apply(pairedRuns);

// The seafood restaurant's level at its busiest, built from the sample tree by the scene factory: every
// machine at its top level and every food owned, three crabs boiling under their lids, three shrimps and
// three corns frying, a dish on each of the six plates, the four juice cups pouring or full and the pudding
// maker making with its other slots full, four customers waiting at the four seats and four coin piles.
constexpr int kSeafood = 5;
constexpr int kSeafoodChapter = 3;

struct SeafoodMembers : SeaFoodScene {
    static int state(SeaFoodScene* level) { return level->*(&SeafoodMembers::m_ngamestate); }
    static std::vector<Customer*>& customers(SeaFoodScene* level) {
        return level->*(&SeafoodMembers::m_vcustomer);
    }
    static std::vector<VariantMap>& piles(SeaFoodScene* level) {
        return level->*(&SeafoodMembers::m_vmoneydata);
    }
    static Juicer* juicer(SeaFoodScene* level) { return level->*(&SeafoodMembers::m_pjuicer); }
    static CakesMachine* maker(SeaFoodScene* level) { return level->*(&SeafoodMembers::m_pcakesmachine); }
    static CrabFryingPan* pots(SeaFoodScene* level) { return level->*(&SeafoodMembers::m_pcrabfryingpan); }
    static ShrimpFryingPan* shrimps(SeaFoodScene* level) {
        return level->*(&SeafoodMembers::m_pshrimpfryingpan);
    }
    static CornFryingPan* corn(SeaFoodScene* level) { return level->*(&SeafoodMembers::m_pcornfryingpan); }
    static CrabSlaver* crabPlates(SeaFoodScene* level) { return level->*(&SeafoodMembers::m_pcrabslaver); }
    static ShrimpSlaver* shrimpPlates(SeaFoodScene* level) {
        return level->*(&SeafoodMembers::m_pshrimpslaver);
    }
};

class BusySeafood {
public:
    BusySeafood() {
        GlobalData* store = startBenchWorld(m_folder.path());
        DataManager* data = DataManager::shareDataManager();
        Director* director = Director::getInstance();
        ownEverything(store, kSeafood, 2, kSeafoodChapter);

        LevelEntry::selectLevel(kSeafood, kSeafoodChapter);
        data->readFromPsdFile(kSeafood);
        Scene* scene = GameSceneManager::getGameSceneById(kSeafood);
        m_level = dynamic_cast<SeaFoodScene*>(scene ? scene->getChildByName("rootlayer") : nullptr);
        if (!m_level) return;
        director->runWithScene(scene);
        director->step(kFrame);
        for (int i = 0; i < 600 && SeafoodMembers::state(m_level) != kGameStatePlaying; ++i) frame();
        if (SeafoodMembers::state(m_level) != kGameStatePlaying || !SeafoodMembers::juicer(m_level)) {
            m_level = nullptr;
            return;
        }
        fill();
        TaskPool::getInstance()->drain();
        for (int i = 0; i < 6; ++i) frame();
    }
    ~BusySeafood() { endBenchWorld(); }
    BusySeafood(const BusySeafood&) = delete;
    BusySeafood& operator=(const BusySeafood&) = delete;

    bool built() const { return m_level != nullptr; }
    SeaFoodScene* level() const { return m_level; }

    void frame() { Director::getInstance()->step(kFrame); }

    // What finished since is started again: a burnt crab, shrimp or corn taken out and a raw one put in, a
    // full cup and a finished pudding taken, so that their machines work anew.
    void rearm() {
        renew(SeafoodMembers::pots(m_level), kCrabPots, kRawCrab);
        renew(SeafoodMembers::shrimps(m_level), kShrimpPan, kRawShrimp);
        renew(SeafoodMembers::corn(m_level), kCornPan, kRawCorn);
        Juicer* juicer = SeafoodMembers::juicer(m_level);
        const VariantList& cups = juicer->getSlotData();
        for (size_t cup = 0; cup < cups.size(); ++cup) {
            if (cups[cup].asMap().at("status").asInt() == 2) juicer->removeJuicer(static_cast<int>(cup));
        }
        // With every slot full and nothing being made, one pudding is taken, so that the maker makes again.
        CakesMachine* maker = SeafoodMembers::maker(m_level);
        const VariantList& slots = maker->getSlotData();
        const bool full = std::all_of(slots.begin(), slots.end(), [](const Variant& slot) {
            return slot.asMap().at("status").asInt() == 2;
        });
        if (full && !slots.empty()) maker->removeMaterial(0);
    }

private:
    static constexpr int kCrabPots = 2039, kShrimpPan = 2040, kCornPan = 2041;
    static constexpr int kRawCrab = 1092, kRawShrimp = 1096, kRawCorn = 1100;
    static constexpr int kPlaces = 3;

    template <class Pan>
    void renew(Pan* pan, int equipment, int raw) {
        const VariantList& records = pan->getMeatData();
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].asMap().at("Materialstatus").asInt() != 2) continue;
            pan->removeMaterial(static_cast<int>(i));
            break;
        }
        while (pan->getMeatData().size() < kPlaces) {
            const size_t before = pan->getMeatData().size();
            m_level->MachineAddMaterial(equipment, raw);
            if (pan->getMeatData().size() == before) break;
        }
    }

    void fill() {
        seatAndPay<SeafoodMembers>(m_level, [this] { frame(); });
        // A dish on the way on every plate; every pot and place cooking.
        for (int plate = 0; plate < kPlaces; ++plate) {
            SeafoodMembers::crabPlates(m_level)->addOtherMaterial(kSeafood, 1087, plate);
            SeafoodMembers::shrimpPlates(m_level)->addOtherMaterial(kSeafood, 1087, plate);
        }
        rearm();
    }

    BenchFolder m_folder{"seafood-frame-bench"};
    SeaFoodScene* m_level = nullptr;
};

// Ten seconds of frames of the busy seafood level; the counters show every machine still busy.
void BM_SeafoodFrameAtItsBusiest(benchmark::State& state) {
    BusySeafood world;
    if (!world.built()) {
        state.SkipWithError("the seafood level was not built");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        world.rearm();
        state.ResumeTiming();
    }
    SeaFoodScene* level = world.level();
    double waiting = 0, cups = 0, puddings = 0, plates = 0;
    for (const Customer* customer : SeafoodMembers::customers(level)) waiting += customer->isWaiting();
    for (const Variant& cup : SeafoodMembers::juicer(level)->getSlotData())
        cups += cup.asMap().at("status").asInt() >= 1;
    for (const Variant& slot : SeafoodMembers::maker(level)->getSlotData())
        puddings += slot.asMap().at("status").asInt() >= 1;
    for (int plate = 0; plate < 3; ++plate) {
        plates += SeafoodMembers::crabPlates(level)->getCombinationId(0, plate) == 4511;
        plates += SeafoodMembers::shrimpPlates(level)->getCombinationId(0, plate) == 4517;
    }
    state.counters["customers_waiting"] = waiting;
    state.counters["piles"] = static_cast<double>(SeafoodMembers::piles(level).size());
    state.counters["pots"] = static_cast<double>(SeafoodMembers::pots(level)->getMeatData().size());
    state.counters["shrimps"] = static_cast<double>(SeafoodMembers::shrimps(level)->getMeatData().size());
    state.counters["corn"] = static_cast<double>(SeafoodMembers::corn(level)->getMeatData().size());
    state.counters["plates"] = plates;
    state.counters["cups"] = cups;
    state.counters["puddings"] = puddings;
    state.counters["playing"] = SeafoodMembers::state(level) == kGameStatePlaying;
}
BENCHMARK(BM_SeafoodFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The pasta restaurant's level at its busiest, built from the sample tree by the scene factory: every
// machine at its top level and every food owned, six noodles boiling in the six pots, every soda slot and
// the cake maker's making or full, a dish on the way on each of the four plates, every slot of the drain
// tray holding a cooked pasta, four customers waiting at the four seats and four coin piles.
constexpr int kPasta = 6;
constexpr int kPastaChapter = 3;

struct PastaMembers : PastaScene {
    static int state(PastaScene* level) { return level->*(&PastaMembers::m_ngamestate); }
    static std::vector<Customer*>& customers(PastaScene* level) {
        return level->*(&PastaMembers::m_vcustomer);
    }
    static std::vector<VariantMap>& piles(PastaScene* level) { return level->*(&PastaMembers::m_vmoneydata); }
    static PaSodaMachine* soda(PastaScene* level) { return level->*(&PastaMembers::m_psodamachine); }
    static PaCakeMachine* maker(PastaScene* level) { return level->*(&PastaMembers::m_pcakemachine); }
    static PaFryingPan* pots(PastaScene* level) { return level->*(&PastaMembers::m_pfryingpan); }
    static PaSlaver* plates(PastaScene* level) { return level->*(&PastaMembers::m_pslaver); }
    static PaWaterTrap* tray(PastaScene* level) { return level->*(&PastaMembers::m_pwatertrap); }
};

class BusyPasta {
public:
    BusyPasta() {
        GlobalData* store = startBenchWorld(m_folder.path());
        DataManager* data = DataManager::shareDataManager();
        Director* director = Director::getInstance();
        ownEverything(store, kPasta, 2, kPastaChapter);

        LevelEntry::selectLevel(kPasta, kPastaChapter);
        data->readFromPsdFile(kPasta);
        Scene* scene = GameSceneManager::getGameSceneById(kPasta);
        m_level = dynamic_cast<PastaScene*>(scene ? scene->getChildByName("rootlayer") : nullptr);
        if (!m_level) return;
        director->runWithScene(scene);
        director->step(kFrame);
        for (int i = 0; i < 600 && PastaMembers::state(m_level) != kGameStatePlaying; ++i) frame();
        if (PastaMembers::state(m_level) != kGameStatePlaying || !PastaMembers::soda(m_level) ||
            !PastaMembers::pots(m_level) || !PastaMembers::plates(m_level) || !PastaMembers::tray(m_level)) {
            m_level = nullptr;
            return;
        }
        fill();
        TaskPool::getInstance()->drain();
        for (int i = 0; i < 6; ++i) frame();
    }
    ~BusyPasta() { endBenchWorld(); }
    BusyPasta(const BusyPasta&) = delete;
    BusyPasta& operator=(const BusyPasta&) = delete;

    bool built() const { return m_level != nullptr; }
    PastaScene* level() const { return m_level; }

    void frame() { Director::getInstance()->step(kFrame); }

    // What finished since is started again: a burnt noodle taken out and a raw one put in, a ready soda and
    // a cake taken, so that their machines work anew.
    void rearm() {
        PaFryingPan* pots = PastaMembers::pots(m_level);
        const VariantList& noodles = pots->getMeatData();
        for (size_t i = 0; i < noodles.size(); ++i) {
            if (noodles[i].asMap().at("Materialstatus").asInt() != 2) continue;
            pots->removeMaterial(static_cast<int>(i));
            break;
        }
        while (pots->getMeatData().size() < kPots) {
            const size_t before = pots->getMeatData().size();
            m_level->MachineAddMaterial(kNoodlePot, kSpaghetti);
            if (pots->getMeatData().size() == before) break;
        }
        PaSodaMachine* soda = PastaMembers::soda(m_level);
        const VariantList& slots = soda->getSlotData();
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            if (slots[slot].asMap().at("status").asInt() == 2) soda->removeMaterial(static_cast<int>(slot));
        }
        // With every slot full and nothing being made, one cake is taken, so that the maker makes again.
        if (cakesFull() && !PastaMembers::maker(m_level)->getSlotData().empty())
            PastaMembers::maker(m_level)->removeMaterial(0);
    }

private:
    static constexpr int kNoodlePot = 2048, kSpaghetti = 1134;
    static constexpr size_t kPots = 6;
    static constexpr int kPlates = 4, kTraySlots = 3;

    void fill() {
        seatAndPay<PastaMembers>(m_level, [this] { frame(); });
        // A dish on the way on every plate, a cooked pasta on every slot of the tray.
        for (int plate = 0; plate < kPlates; ++plate)
            PastaMembers::plates(m_level)->addMaterial(kPasta, 1132, plate);
        for (int slot = 0; slot < kTraySlots; ++slot)
            PastaMembers::tray(m_level)->addMaterial(kPasta, 1136, slot);
        // The cake maker makes one cake at a time: the level runs until its slots are full.
        for (int i = 0; i < 60 * 90 && !cakesFull(); ++i) {
            frame();
            if (i % 6 == 5) rearm();
        }
        rearm();
    }

    bool cakesFull() const {
        const VariantList& cakes = PastaMembers::maker(m_level)->getSlotData();
        return std::all_of(cakes.begin(), cakes.end(),
                           [](const Variant& slot) { return slot.asMap().at("status").asInt() == 2; });
    }

    BenchFolder m_folder{"pasta-frame-bench"};
    PastaScene* m_level = nullptr;
};

// Ten seconds of frames of the busy pasta level; the counters show every machine still busy.
void BM_PastaFrameAtItsBusiest(benchmark::State& state) {
    BusyPasta world;
    if (!world.built()) {
        state.SkipWithError("the pasta level was not built");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        world.rearm();
        state.ResumeTiming();
    }
    PastaScene* level = world.level();
    double waiting = 0, sodas = 0, cakes = 0, plates = 0, tray = 0;
    for (const Customer* customer : PastaMembers::customers(level)) waiting += customer->isWaiting();
    for (const Variant& slot : PastaMembers::soda(level)->getSlotData())
        sodas += slot.asMap().at("status").asInt() >= 1;
    for (const Variant& slot : PastaMembers::maker(level)->getSlotData())
        cakes += slot.asMap().at("status").asInt() >= 1;
    for (int plate = 0; plate < 4; ++plate)
        plates += PastaMembers::plates(level)->getMaterialVec(plate).size() > 1;
    for (int slot = 0; slot < 3; ++slot) tray += !PastaMembers::tray(level)->getMachineisfree(slot);
    state.counters["customers_waiting"] = waiting;
    state.counters["piles"] = static_cast<double>(PastaMembers::piles(level).size());
    state.counters["noodles"] = static_cast<double>(PastaMembers::pots(level)->getMeatData().size());
    state.counters["sodas"] = sodas;
    state.counters["cakes"] = cakes;
    state.counters["plates"] = plates;
    state.counters["tray"] = tray;
    state.counters["playing"] = PastaMembers::state(level) == kGameStatePlaying;
}
BENCHMARK(BM_PastaFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The bar's level at its busiest, built from the sample tree by the scene factory: every machine at its top
// level and every food owned, the three mix cups shaking a rum on the rocks, the three beer taps filling,
// the ice machine making a batch, a dish on the way on the plate, four customers waiting at the four seats
// and four coin piles.
constexpr int kBar = 7;
constexpr int kBarChapter = 3;

struct BarMembers : BarScene {
    static int state(BarScene* level) { return level->*(&BarMembers::m_ngamestate); }
    static std::vector<Customer*>& customers(BarScene* level) { return level->*(&BarMembers::m_vcustomer); }
    static std::vector<VariantMap>& piles(BarScene* level) { return level->*(&BarMembers::m_vmoneydata); }
    static BarBeerMachine* taps(BarScene* level) { return level->*(&BarMembers::m_pbeermachine); }
    static BarIceMachine* ice(BarScene* level) { return level->*(&BarMembers::m_picemachine); }
    static BarSlaver* plate(BarScene* level) { return level->*(&BarMembers::m_pslaver); }
    static BarWineMachine* mixer(BarScene* level) { return level->*(&BarMembers::m_pwinemachine); }
};

class BusyBar {
public:
    BusyBar() {
        GlobalData* store = startBenchWorld(m_folder.path());
        DataManager* data = DataManager::shareDataManager();
        Director* director = Director::getInstance();
        ownEverything(store, kBar, 2, kBarChapter);

        LevelEntry::selectLevel(kBar, kBarChapter);
        data->readFromPsdFile(kBar);
        Scene* scene = GameSceneManager::getGameSceneById(kBar);
        m_level = dynamic_cast<BarScene*>(scene ? scene->getChildByName("rootlayer") : nullptr);
        if (!m_level) return;
        director->runWithScene(scene);
        director->step(kFrame);
        for (int i = 0; i < 600 && BarMembers::state(m_level) != kGameStatePlaying; ++i) frame();
        if (BarMembers::state(m_level) != kGameStatePlaying || !BarMembers::taps(m_level) ||
            !BarMembers::ice(m_level) || !BarMembers::plate(m_level) || !BarMembers::mixer(m_level)) {
            m_level = nullptr;
            return;
        }
        seatAndPay<BarMembers>(m_level, [this] { frame(); });
        BarMembers::plate(m_level)->addMaterial(kBar, 1152, 0);
        rearm();
        TaskPool::getInstance()->drain();
        for (int i = 0; i < 6; ++i) frame();
    }
    ~BusyBar() { endBenchWorld(); }
    BusyBar(const BusyBar&) = delete;
    BusyBar& operator=(const BusyBar&) = delete;

    bool built() const { return m_level != nullptr; }
    BarScene* level() const { return m_level; }

    void frame() { Director::getInstance()->step(kFrame); }

    // What finished since is started again: a mixed drink taken and the cup filled and shaken anew, a full
    // glass taken, a batch of ice used up.
    void rearm() {
        BarWineMachine* mixer = BarMembers::mixer(m_level);
        const VariantList& cups = mixer->getCupData();
        for (int cup = 0; cup < static_cast<int>(cups.size()); ++cup) {
            const int status = cups[static_cast<size_t>(cup)].asMap().at("status").asInt();
            if (status == 2) mixer->removeMaterial(cup);
            if (status != 0 && status != 2) continue;
            for (int food : {kRum, kIce}) {
                if (mixer->isUsefullMaterial(kBar, food, cup)) mixer->addMaterial(kBar, food, cup);
            }
            mixer->activeMachine(cup);
        }
        BarBeerMachine* taps = BarMembers::taps(m_level);
        const VariantList& glasses = taps->getSlotData();
        for (size_t tap = 0; tap < glasses.size(); ++tap) {
            if (glasses[tap].asMap().at("status").asInt() == 2) taps->removeMaterial(static_cast<int>(tap));
        }
        BarIceMachine* ice = BarMembers::ice(m_level);
        if (!ice->isProducing()) {
            for (int portion = 0; portion < BarIceMachine::kPortions; ++portion) ice->removeMaterial(portion);
        }
    }

private:
    static constexpr int kRum = 1159, kIce = 1161;

    BenchFolder m_folder{"bar-frame-bench"};
    BarScene* m_level = nullptr;
};

// Ten seconds of frames of the busy bar; the counters show every machine still busy.
void BM_BarFrameAtItsBusiest(benchmark::State& state) {
    BusyBar world;
    if (!world.built()) {
        state.SkipWithError("the bar level was not built");
        return;
    }
    int frames = 0;
    double shaking = 0, filling = 0, icing = 0, looked = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        BarScene* level = world.level();
        for (const Variant& cup : BarMembers::mixer(level)->getCupData())
            shaking += cup.asMap().at("status").asInt() == 1;
        for (const Variant& glass : BarMembers::taps(level)->getSlotData())
            filling += glass.asMap().at("status").asInt() == 1;
        icing += BarMembers::ice(level)->isProducing();
        ++looked;
        world.rearm();
        state.ResumeTiming();
    }
    BarScene* level = world.level();
    double waiting = 0;
    for (const Customer* customer : BarMembers::customers(level)) waiting += customer->isWaiting();
    state.counters["customers_waiting"] = waiting;
    state.counters["piles"] = static_cast<double>(BarMembers::piles(level).size());
    // On average over the looks, before each rearm.
    state.counters["cups_shaking"] = looked ? shaking / looked : 0;
    state.counters["taps_filling"] = looked ? filling / looked : 0;
    state.counters["ice_making"] = looked ? icing / looked : 0;
    state.counters["plate"] = BarMembers::plate(level)->getCombinationId(kBar, 0);
    state.counters["playing"] = BarMembers::state(level) == kGameStatePlaying;
}
BENCHMARK(BM_BarFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The cake shop's level at its busiest, built from the sample tree by the scene factory: every machine at
// its top level and every food owned, three batters in the fryer and three in the oven, the tea maker
// brewing, four customers waiting at the four seats and four coin piles.
constexpr int kCake = 8;
constexpr int kCakeChapter = 3;

struct CakeMembers : CakeScene {
    static int state(CakeScene* level) { return level->*(&CakeMembers::m_ngamestate); }
    static std::vector<Customer*>& customers(CakeScene* level) { return level->*(&CakeMembers::m_vcustomer); }
    static std::vector<VariantMap>& piles(CakeScene* level) { return level->*(&CakeMembers::m_vmoneydata); }
    static CakeFryPot* fryer(CakeScene* level) { return level->*(&CakeMembers::m_pfrypot); }
    static CakeOven* oven(CakeScene* level) { return level->*(&CakeMembers::m_poven); }
    static CakeTeaTable* tea(CakeScene* level) { return level->*(&CakeMembers::m_pteatable); }
};

class BusyCake {
public:
    BusyCake() {
        GlobalData* store = startBenchWorld(m_folder.path());
        DataManager* data = DataManager::shareDataManager();
        Director* director = Director::getInstance();
        ownEverything(store, kCake, 2, kCakeChapter);

        LevelEntry::selectLevel(kCake, kCakeChapter);
        data->readFromPsdFile(kCake);
        Scene* scene = GameSceneManager::getGameSceneById(kCake);
        m_level = dynamic_cast<CakeScene*>(scene ? scene->getChildByName("rootlayer") : nullptr);
        if (!m_level) return;
        director->runWithScene(scene);
        director->step(kFrame);
        for (int i = 0; i < 600 && CakeMembers::state(m_level) != kGameStatePlaying; ++i) frame();
        if (CakeMembers::state(m_level) != kGameStatePlaying || !CakeMembers::fryer(m_level) ||
            !CakeMembers::oven(m_level) || !CakeMembers::tea(m_level)) {
            m_level = nullptr;
            return;
        }
        seatAndPay<CakeMembers>(m_level, [this] { frame(); });
        rearm();
        TaskPool::getInstance()->drain();
        for (int i = 0; i < 6; ++i) frame();
    }
    ~BusyCake() { endBenchWorld(); }
    BusyCake(const BusyCake&) = delete;
    BusyCake& operator=(const BusyCake&) = delete;

    bool built() const { return m_level != nullptr; }
    CakeScene* level() const { return m_level; }

    void frame() { Director::getInstance()->step(kFrame); }

    // What finished since is started again: a burnt base taken out of each machine and the slots filled
    // with batters, and with every cup of tea ready one taken, so that the maker brews anew.
    void rearm() {
        refill(CakeMembers::fryer(m_level), CakeFryPot::kEquipment, kDarkBatter);
        refill(CakeMembers::oven(m_level), CakeOven::kEquipment, kBatter);
        CakeTeaTable* tea = CakeMembers::tea(m_level);
        if (tea->getMachineFreeindex() < 0) {
            tea->touchMaterial(0);
            tea->removeMaterial(0);
        }
    }

private:
    static constexpr int kBatter = 1178, kDarkBatter = 1182;
    static constexpr size_t kSlots = 3;

    void refill(PicturePan* machine, int equipment, int batter) {
        const VariantList& foods = machine->getMeatData();
        for (size_t i = 0; i < foods.size(); ++i) {
            if (foods[i].asMap().at("Materialstatus").asInt() != 2) continue;
            machine->touchMaterial(static_cast<int>(i));
            machine->removeMaterial(static_cast<int>(i));
            break;
        }
        while (machine->getMeatData().size() < kSlots) {
            const size_t before = machine->getMeatData().size();
            m_level->MachineAddMaterial(equipment, batter);
            if (machine->getMeatData().size() == before) break;
        }
    }

    BenchFolder m_folder{"cake-frame-bench"};
    CakeScene* m_level = nullptr;
};

// Ten seconds of frames of the busy cake level; the counters show every machine still busy.
void BM_CakeFrameAtItsBusiest(benchmark::State& state) {
    BusyCake world;
    if (!world.built()) {
        state.SkipWithError("the cake level was not built");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        world.rearm();
        state.ResumeTiming();
    }
    CakeScene* level = world.level();
    double waiting = 0;
    for (const Customer* customer : CakeMembers::customers(level)) waiting += customer->isWaiting();
    state.counters["customers_waiting"] = waiting;
    state.counters["piles"] = static_cast<double>(CakeMembers::piles(level).size());
    state.counters["fryer"] = static_cast<double>(CakeMembers::fryer(level)->getMeatData().size());
    state.counters["oven"] = static_cast<double>(CakeMembers::oven(level)->getMeatData().size());
    state.counters["tea_free_slot"] = CakeMembers::tea(level)->getMachineFreeindex();
    state.counters["playing"] = CakeMembers::state(level) == kGameStatePlaying;
}
BENCHMARK(BM_CakeFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The barbecue restaurant's level at its busiest, built from the sample tree by the scene factory: every
// machine at its top level and every food owned, the grill pan and the skillet full, the tray's three slots
// full, a food on every plate, every cup of the dispenser pouring or full, four customers waiting at the
// four seats and four coin piles.
constexpr int kBarbecue = 11;
constexpr int kBarbecueChapter = 3;

struct BbcMembers : BbcScene {
    static int state(BbcScene* level) { return level->*(&BbcMembers::m_ngamestate); }
    static std::vector<Customer*>& customers(BbcScene* level) { return level->*(&BbcMembers::m_vcustomer); }
    static std::vector<VariantMap>& piles(BbcScene* level) { return level->*(&BbcMembers::m_vmoneydata); }
    static BbcFryingPan* grill(BbcScene* level) { return level->*(&BbcMembers::m_pfryingpan); }
    static BbcSkillet* skillet(BbcScene* level) { return level->*(&BbcMembers::m_pskillet); }
    static BbcKeepHot* tray(BbcScene* level) { return level->*(&BbcMembers::m_pkeephot); }
    static BbcSlaver* plates(BbcScene* level) { return level->*(&BbcMembers::m_pslaver); }
    static BbcWineMachine* wine(BbcScene* level) { return level->*(&BbcMembers::m_pwinemachine); }
};

class BusyBarbecue {
public:
    BusyBarbecue() {
        GlobalData* store = startBenchWorld(m_folder.path());
        DataManager* data = DataManager::shareDataManager();
        Director* director = Director::getInstance();
        ownEverything(store, kBarbecue, 2, kBarbecueChapter);

        LevelEntry::selectLevel(kBarbecue, kBarbecueChapter);
        data->readFromPsdFile(kBarbecue);
        Scene* scene = GameSceneManager::getGameSceneById(kBarbecue);
        m_level = dynamic_cast<BbcScene*>(scene ? scene->getChildByName("rootlayer") : nullptr);
        if (!m_level) return;
        director->runWithScene(scene);
        director->step(kFrame);
        for (int i = 0; i < 600 && BbcMembers::state(m_level) != kGameStatePlaying; ++i) frame();
        if (BbcMembers::state(m_level) != kGameStatePlaying || !BbcMembers::grill(m_level) ||
            !BbcMembers::skillet(m_level) || !BbcMembers::tray(m_level) || !BbcMembers::wine(m_level)) {
            m_level = nullptr;
            return;
        }
        seatAndPay<BbcMembers>(m_level, [this] { frame(); });
        // A food on every plate that can hold one, and every tray slot full.
        BbcSlaver* plates = BbcMembers::plates(m_level);
        for (size_t plate = 0; plate < plates->getCollisionVec()->size(); ++plate)
            if (!plates->addMaterial(kBarbecue, 1245, static_cast<int>(plate)))
                plates->addMaterial(kBarbecue, 1247, static_cast<int>(plate));
        BbcKeepHot* tray = BbcMembers::tray(m_level);
        for (size_t slot = 0; slot < tray->getCollisionVec()->size(); ++slot)
            tray->addMaterial(kBarbecue, slot % 2 ? 1256 : 1252, static_cast<int>(slot));
        rearm();
        TaskPool::getInstance()->drain();
        for (int i = 0; i < 6; ++i) frame();
    }
    ~BusyBarbecue() { endBenchWorld(); }
    BusyBarbecue(const BusyBarbecue&) = delete;
    BusyBarbecue& operator=(const BusyBarbecue&) = delete;

    bool built() const { return m_level != nullptr; }
    BbcScene* level() const { return m_level; }

    void frame() { Director::getInstance()->step(kFrame); }

    // What finished since is started again: a burnt food taken out of each pan and the pans filled with raw
    // meat, and every full cup served, so that it pours anew.
    void rearm() {
        refill(BbcMembers::grill(m_level), BbcFryingPan::kEquipment, 1251);
        refill(BbcMembers::skillet(m_level), BbcSkillet::kEquipment, 1255);
        BbcWineMachine* wine = BbcMembers::wine(m_level);
        for (size_t cup = 0; cup < wine->getOperateAnivec()->size(); ++cup) {
            if (wine->getOperateAnivec()->at(cup)->getTag() != kGlass) continue;
            wine->touchMaterial(static_cast<int>(cup));
            wine->removeMaterial(static_cast<int>(cup));
        }
    }

private:
    static constexpr int kGlass = 1242;

    void refill(PicturePan* pan, int equipment, int raw) {
        const VariantList& foods = pan->getMeatData();
        for (size_t i = 0; i < foods.size(); ++i) {
            if (foods[i].asMap().at("Materialstatus").asInt() != 2) continue;
            pan->touchMaterial(static_cast<int>(i));
            pan->removeMaterial(static_cast<int>(i));
            break;
        }
        for (int tries = 0; tries < 6; ++tries) {
            const size_t before = pan->getMeatData().size();
            m_level->MachineAddMaterial(equipment, raw);
            if (pan->getMeatData().size() == before) break;
        }
    }

    BenchFolder m_folder{"barbecue-frame-bench"};
    BbcScene* m_level = nullptr;
};

// Ten seconds of frames of the busy barbecue level; the counters show every machine still busy.
void BM_BarbecueFrameAtItsBusiest(benchmark::State& state) {
    BusyBarbecue world;
    if (!world.built()) {
        state.SkipWithError("the barbecue level was not built");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        world.rearm();
        state.ResumeTiming();
    }
    BbcScene* level = world.level();
    double waiting = 0, pouring = 0, plates = 0, tray = 0;
    for (const Customer* customer : BbcMembers::customers(level)) waiting += customer->isWaiting();
    for (const auto* cup : *BbcMembers::wine(level)->getOperateAnivec()) pouring += cup->getTag() == 1241;
    for (const auto* plate : *BbcMembers::plates(level)->getOperateMaterialImgVec())
        plates += plate->getTag() > 0;
    for (const auto* slot : *BbcMembers::tray(level)->getOperateMaterialImgVec()) tray += slot->getTag() > 0;
    state.counters["customers_waiting"] = waiting;
    state.counters["piles"] = static_cast<double>(BbcMembers::piles(level).size());
    state.counters["grill"] = static_cast<double>(BbcMembers::grill(level)->getMeatData().size());
    state.counters["skillet"] = static_cast<double>(BbcMembers::skillet(level)->getMeatData().size());
    state.counters["cups_pouring"] = pouring;
    state.counters["plates_busy"] = plates;
    state.counters["tray_busy"] = tray;
    state.counters["playing"] = BbcMembers::state(level) == kGameStatePlaying;
}
BENCHMARK(BM_BarbecueFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The pizza restaurant's level at its busiest, built from the sample tree by the scene factory: every
// machine at its top level and every food owned, three pizzas baking in the oven, every cola tap pouring or
// full, four customers waiting at the four seats and four coin piles.
constexpr int kPizza = 9;
constexpr int kPizzaChapter = 3;

struct PizzaMembers : PizzaScene {
    static int state(PizzaScene* level) { return level->*(&PizzaMembers::m_ngamestate); }
    static std::vector<Customer*>& customers(PizzaScene* level) {
        return level->*(&PizzaMembers::m_vcustomer);
    }
    static std::vector<VariantMap>& piles(PizzaScene* level) { return level->*(&PizzaMembers::m_vmoneydata); }
    static PizzaOven* oven(PizzaScene* level) {
        return dynamic_cast<PizzaOven*>(level->*(&PizzaMembers::m_poven));
    }
    static PizzaColaMachine* cola(PizzaScene* level) { return level->*(&PizzaMembers::m_pcolamachine); }
};

class BusyPizza {
public:
    BusyPizza() {
        GlobalData* store = startBenchWorld(m_folder.path());
        DataManager* data = DataManager::shareDataManager();
        Director* director = Director::getInstance();
        ownEverything(store, kPizza, 2, kPizzaChapter);

        LevelEntry::selectLevel(kPizza, kPizzaChapter);
        data->readFromPsdFile(kPizza);
        Scene* scene = GameSceneManager::getGameSceneById(kPizza);
        m_level = dynamic_cast<PizzaScene*>(scene ? scene->getChildByName("rootlayer") : nullptr);
        if (!m_level) return;
        director->runWithScene(scene);
        director->step(kFrame);
        for (int i = 0; i < 600 && PizzaMembers::state(m_level) != kGameStatePlaying; ++i) frame();
        if (PizzaMembers::state(m_level) != kGameStatePlaying || !PizzaMembers::oven(m_level) ||
            !PizzaMembers::cola(m_level)) {
            m_level = nullptr;
            return;
        }
        seatAndPay<PizzaMembers>(m_level, [this] { frame(); });
        rearm();
        TaskPool::getInstance()->drain();
        for (int i = 0; i < 6; ++i) frame();
    }
    ~BusyPizza() { endBenchWorld(); }
    BusyPizza(const BusyPizza&) = delete;
    BusyPizza& operator=(const BusyPizza&) = delete;

    bool built() const { return m_level != nullptr; }
    PizzaScene* level() const { return m_level; }

    void frame() { Director::getInstance()->step(kFrame); }

    // What finished since is started again: a burnt pizza taken out of the oven and its slots filled with
    // raw salami pizzas, and every full cup served, so that it pours anew.
    void rearm() {
        PizzaOven* oven = PizzaMembers::oven(m_level);
        const VariantList& pizzas = oven->getMeatData();
        for (size_t i = 0; i < pizzas.size(); ++i) {
            if (pizzas[i].asMap().at("Materialstatus").asInt() != 2) continue;
            oven->touchMaterial(static_cast<int>(i));
            oven->removeMaterial(static_cast<int>(i));
            break;
        }
        const VariantList salami = {kBase, kSalami};
        for (;;) {
            const size_t before = oven->getMeatData().size();
            oven->addMaterial(kPizza, PizzaOven::kRawPizza, salami);
            if (oven->getMeatData().size() == before) break;
        }
        PizzaColaMachine* cola = PizzaMembers::cola(m_level);
        for (size_t cup = 0; cup < cola->getOperateAnivec()->size(); ++cup) {
            if (cola->getOperateAnivec()->at(cup)->getTag() != kCola) continue;
            cola->touchMaterial(static_cast<int>(cup));
            cola->removeMaterial(static_cast<int>(cup));
        }
    }

private:
    static constexpr int kBase = 1201, kSalami = 1198, kCola = 1191;

    BenchFolder m_folder{"pizza-frame-bench"};
    PizzaScene* m_level = nullptr;
};

// Ten seconds of frames of the busy pizza level; the counters show every machine still busy.
void BM_PizzaFrameAtItsBusiest(benchmark::State& state) {
    BusyPizza world;
    if (!world.built()) {
        state.SkipWithError("the pizza level was not built");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        world.rearm();
        state.ResumeTiming();
    }
    PizzaScene* level = world.level();
    double waiting = 0, pouring = 0;
    for (const Customer* customer : PizzaMembers::customers(level)) waiting += customer->isWaiting();
    for (const auto* cup : *PizzaMembers::cola(level)->getOperateAnivec()) pouring += cup->getTag() == 1190;
    state.counters["customers_waiting"] = waiting;
    state.counters["piles"] = static_cast<double>(PizzaMembers::piles(level).size());
    state.counters["oven"] = static_cast<double>(PizzaMembers::oven(level)->getMeatData().size());
    state.counters["taps"] = static_cast<double>(PizzaMembers::cola(level)->getOperateAnivec()->size());
    state.counters["cups_pouring"] = pouring;
    state.counters["playing"] = PizzaMembers::state(level) == kGameStatePlaying;
}
BENCHMARK(BM_PizzaFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The Chinese level at its busiest, built from the sample tree by the scene factory: every machine at its
// top level and every food owned, the wok's three slots frying, the tea pot pouring into its cups, the
// meat-bun maker making, four customers waiting at the four seats and four coin piles.
constexpr int kChinese = 10;
constexpr int kChineseChapter = 3;

struct ChineseMembers : ChineseFoodScene {
    static int state(ChineseFoodScene* level) { return level->*(&ChineseMembers::m_ngamestate); }
    static std::vector<Customer*>& customers(ChineseFoodScene* level) {
        return level->*(&ChineseMembers::m_vcustomer);
    }
    static std::vector<VariantMap>& piles(ChineseFoodScene* level) {
        return level->*(&ChineseMembers::m_vmoneydata);
    }
    static ChFryingPan* wok(ChineseFoodScene* level) { return level->*(&ChineseMembers::m_pfryingpan); }
    static ChTeaTable* tea(ChineseFoodScene* level) { return level->*(&ChineseMembers::m_pteatable); }
    static ChMeatClipBuns* buns(ChineseFoodScene* level) {
        return level->*(&ChineseMembers::m_pmeatclipbuns);
    }
};

class BusyChinese {
public:
    BusyChinese() {
        GlobalData* store = startBenchWorld(m_folder.path());
        DataManager* data = DataManager::shareDataManager();
        Director* director = Director::getInstance();
        ownEverything(store, kChinese, 2, kChineseChapter);

        LevelEntry::selectLevel(kChinese, kChineseChapter);
        data->readFromPsdFile(kChinese);
        Scene* scene = GameSceneManager::getGameSceneById(kChinese);
        m_level = dynamic_cast<ChineseFoodScene*>(scene ? scene->getChildByName("rootlayer") : nullptr);
        if (!m_level) return;
        director->runWithScene(scene);
        director->step(kFrame);
        for (int i = 0; i < 600 && ChineseMembers::state(m_level) != kGameStatePlaying; ++i) frame();
        if (ChineseMembers::state(m_level) != kGameStatePlaying || !ChineseMembers::wok(m_level) ||
            !ChineseMembers::tea(m_level) || !ChineseMembers::buns(m_level)) {
            m_level = nullptr;
            return;
        }
        seatAndPay<ChineseMembers>(m_level, [this] { frame(); });
        // The maker makes one bun at a time: the level runs until its baskets are full.
        for (int i = 0; i < 60 * 90 && !bunsFull(); ++i) {
            frame();
            if (i % 6 == 5) rearm();
        }
        rearm();
        TaskPool::getInstance()->drain();
        for (int i = 0; i < 6; ++i) frame();
    }
    ~BusyChinese() { endBenchWorld(); }
    BusyChinese(const BusyChinese&) = delete;
    BusyChinese& operator=(const BusyChinese&) = delete;

    bool built() const { return m_level != nullptr; }
    ChineseFoodScene* level() const { return m_level; }

    void frame() { Director::getInstance()->step(kFrame); }

    // What finished since is started again: burnt noodles taken out of the wok and its slots filled with
    // noodles and rice, every full cup served, so that the pot pours on, and a finished bun taken.
    void rearm() {
        ChFryingPan* wok = ChineseMembers::wok(m_level);
        const VariantList& fried = wok->getMeatData();
        for (size_t i = 0; i < fried.size(); ++i) {
            if (fried[i].asMap().at("Materialstatus").asInt() != 2) continue;
            wok->touchMaterial(static_cast<int>(i));
            wok->removeMaterial(static_cast<int>(i));
            break;
        }
        for (int raw = 0;; ++raw) {
            const size_t before = wok->getMeatData().size();
            m_level->MachineAddMaterial(ChFryingPan::kEquipment, raw % 2 ? kRice : kNoodles);
            if (wok->getMeatData().size() == before) break;
        }
        ChTeaTable* tea = ChineseMembers::tea(m_level);
        for (size_t cup = 0; cup < tea->getOperateAnivec()->size(); ++cup) {
            if (tea->cupState(static_cast<int>(cup)) != 2) continue;
            tea->touchMaterial(static_cast<int>(cup));
            tea->removeMaterial(static_cast<int>(cup));
        }
        // With every basket full and nothing being made, one bun is taken, so that the maker makes again.
        ChMeatClipBuns* buns = ChineseMembers::buns(m_level);
        const VariantList& baskets = buns->getSlotData();
        if (!baskets.empty() && std::all_of(baskets.begin(), baskets.end(), [](const Variant& slot) {
                return slot.asMap().at("status").asInt() == 2;
            })) {
            buns->touchMaterial(0);
            buns->removeMaterial(0);
        }
    }

private:
    static constexpr int kNoodles = 1230, kRice = 1234;

    bool bunsFull() const {
        const VariantList& baskets = ChineseMembers::buns(m_level)->getSlotData();
        return std::all_of(baskets.begin(), baskets.end(),
                           [](const Variant& slot) { return slot.asMap().at("status").asInt() == 2; });
    }

    BenchFolder m_folder{"chinese-frame-bench"};
    ChineseFoodScene* m_level = nullptr;
};

// Ten seconds of frames of the busy Chinese level; the counters show every machine still busy.
void BM_ChineseFrameAtItsBusiest(benchmark::State& state) {
    BusyChinese world;
    if (!world.built()) {
        state.SkipWithError("the Chinese level was not built");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        world.rearm();
        state.ResumeTiming();
    }
    ChineseFoodScene* level = world.level();
    double waiting = 0, buns = 0;
    for (const Customer* customer : ChineseMembers::customers(level)) waiting += customer->isWaiting();
    for (const Variant& slot : ChineseMembers::buns(level)->getSlotData())
        buns += slot.asMap().at("status").asInt() >= 1;
    state.counters["customers_waiting"] = waiting;
    state.counters["piles"] = static_cast<double>(ChineseMembers::piles(level).size());
    state.counters["wok"] = static_cast<double>(ChineseMembers::wok(level)->getMeatData().size());
    state.counters["cups"] = static_cast<double>(ChineseMembers::tea(level)->getOperateAnivec()->size());
    state.counters["pouring"] = ChineseMembers::tea(level)->isPouring();
    state.counters["buns"] = buns;
    state.counters["playing"] = ChineseMembers::state(level) == kGameStatePlaying;
}
BENCHMARK(BM_ChineseFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The Indian restaurant's level at its busiest, built from the sample tree by the scene factory: every
// machine at its top level and every food owned, the curry pan and the baking pan full, a food on every
// plate, every tap pouring or full, four customers waiting at the four seats and four coin piles.
constexpr int kIndia = 12;
constexpr int kIndiaChapter = 3;

struct IndiaMembers : IndiaScene {
    static int state(IndiaScene* level) { return level->*(&IndiaMembers::m_ngamestate); }
    static std::vector<Customer*>& customers(IndiaScene* level) {
        return level->*(&IndiaMembers::m_vcustomer);
    }
    static std::vector<VariantMap>& piles(IndiaScene* level) { return level->*(&IndiaMembers::m_vmoneydata); }
    static IndiaFryingPan* curry(IndiaScene* level) { return level->*(&IndiaMembers::m_pfryingpan); }
    static IndiaBakingPan* baking(IndiaScene* level) { return level->*(&IndiaMembers::m_pbakingpan); }
    static IndiaSalver* plates(IndiaScene* level) { return level->*(&IndiaMembers::m_pslaver); }
    static IndiaMilkTea* tea(IndiaScene* level) { return level->*(&IndiaMembers::m_pmilktea); }
};

class BusyIndia {
public:
    BusyIndia() {
        GlobalData* store = startBenchWorld(m_folder.path());
        DataManager* data = DataManager::shareDataManager();
        Director* director = Director::getInstance();
        ownEverything(store, kIndia, 2, kIndiaChapter);

        LevelEntry::selectLevel(kIndia, kIndiaChapter);
        data->readFromPsdFile(kIndia);
        Scene* scene = GameSceneManager::getGameSceneById(kIndia);
        m_level = dynamic_cast<IndiaScene*>(scene ? scene->getChildByName("rootlayer") : nullptr);
        if (!m_level) return;
        director->runWithScene(scene);
        director->step(kFrame);
        for (int i = 0; i < 600 && IndiaMembers::state(m_level) != kGameStatePlaying; ++i) frame();
        if (IndiaMembers::state(m_level) != kGameStatePlaying || !IndiaMembers::curry(m_level) ||
            !IndiaMembers::baking(m_level) || !IndiaMembers::tea(m_level)) {
            m_level = nullptr;
            return;
        }
        seatAndPay<IndiaMembers>(m_level, [this] { frame(); });
        // Rice on every plate.
        IndiaSalver* plates = IndiaMembers::plates(m_level);
        for (size_t plate = 0; plate < plates->getCollisionVec()->size(); ++plate)
            plates->addMaterial(kIndia, kRice, static_cast<int>(plate));
        rearm();
        TaskPool::getInstance()->drain();
        for (int i = 0; i < 6; ++i) frame();
    }
    ~BusyIndia() { endBenchWorld(); }
    BusyIndia(const BusyIndia&) = delete;
    BusyIndia& operator=(const BusyIndia&) = delete;

    bool built() const { return m_level != nullptr; }
    IndiaScene* level() const { return m_level; }

    void frame() { Director::getInstance()->step(kFrame); }

    // What finished since is started again: a burnt food taken out of each pan and the pans filled with raw
    // food, and every full cup served, so that its tap pours anew.
    void rearm() {
        refill(IndiaMembers::curry(m_level), 2097, kRawChicken);
        refill(IndiaMembers::baking(m_level), 2098, kRawBread);
        IndiaMilkTea* tea = IndiaMembers::tea(m_level);
        for (size_t cup = 0; cup < tea->getOperateAnivec()->size(); ++cup) {
            if (tea->getOperateAnivec()->at(cup)->getTag() != kCupOfTea) continue;
            tea->touchMaterial(static_cast<int>(cup));
            tea->removeMaterial(static_cast<int>(cup));
        }
    }

private:
    static constexpr int kRice = 1262, kRawChicken = 1270, kRawBread = 1278, kCupOfTea = 1261;

    void refill(PicturePan* pan, int equipment, int raw) {
        const VariantList& foods = pan->getMeatData();
        for (size_t i = 0; i < foods.size(); ++i) {
            if (foods[i].asMap().at("Materialstatus").asInt() != 2) continue;
            pan->touchMaterial(static_cast<int>(i));
            pan->removeMaterial(static_cast<int>(i));
            break;
        }
        for (int tries = 0; tries < 6; ++tries) {
            const size_t before = pan->getMeatData().size();
            m_level->MachineAddMaterial(equipment, raw);
            if (pan->getMeatData().size() == before) break;
        }
    }

    BenchFolder m_folder{"india-frame-bench"};
    IndiaScene* m_level = nullptr;
};

// Ten seconds of frames of the busy Indian level; the counters show every machine still busy.
void BM_IndiaFrameAtItsBusiest(benchmark::State& state) {
    BusyIndia world;
    if (!world.built()) {
        state.SkipWithError("the Indian level was not built");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        world.rearm();
        state.ResumeTiming();
    }
    IndiaScene* level = world.level();
    double waiting = 0, pouring = 0, plates = 0;
    for (const Customer* customer : IndiaMembers::customers(level)) waiting += customer->isWaiting();
    for (const auto* cup : *IndiaMembers::tea(level)->getOperateAnivec()) pouring += cup->getTag() == 1260;
    for (const auto* plate : *IndiaMembers::plates(level)->getOperateMaterialImgVec())
        plates += plate->getTag() > 0;
    state.counters["customers_waiting"] = waiting;
    state.counters["piles"] = static_cast<double>(IndiaMembers::piles(level).size());
    state.counters["curry_pan"] = static_cast<double>(IndiaMembers::curry(level)->getMeatData().size());
    state.counters["baking_pan"] = static_cast<double>(IndiaMembers::baking(level)->getMeatData().size());
    state.counters["taps"] = static_cast<double>(IndiaMembers::tea(level)->getOperateAnivec()->size());
    state.counters["cups_pouring"] = pouring;
    state.counters["plates_busy"] = plates;
    state.counters["playing"] = IndiaMembers::state(level) == kGameStatePlaying;
}
BENCHMARK(BM_IndiaFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The Thanksgiving level at its busiest, built by the scene factory once the event is entered: every machine
// at its top level and every food owned, corn in the pan, three turkeys in the oven, the tray's three slots
// full, the juice cups pouring or full, four customers waiting at the four seats and four coin piles.
constexpr int kThanks = 13;

struct ThanksMembers : ThanksScene {
    static int state(ThanksScene* level) { return level->*(&ThanksMembers::m_ngamestate); }
    static std::vector<Customer*>& customers(ThanksScene* level) {
        return level->*(&ThanksMembers::m_vcustomer);
    }
    static std::vector<VariantMap>& piles(ThanksScene* level) {
        return level->*(&ThanksMembers::m_vmoneydata);
    }
    static ThsFrypan* pan(ThanksScene* level) { return level->*(&ThanksMembers::m_pfrypan); }
    static ThsOven* oven(ThanksScene* level) { return level->*(&ThanksMembers::m_poven); }
    static ThsJuice* juice(ThanksScene* level) { return level->*(&ThanksMembers::m_pjuice); }
    static ThsKeepHot* tray(ThanksScene* level) { return level->*(&ThanksMembers::m_pkeephot); }
};

class BusyThanks {
public:
    BusyThanks() {
        GlobalData* store = startBenchWorld(m_folder.path());
        DataManager* data = DataManager::shareDataManager();
        Director* director = Director::getInstance();
        ownEverything(store, kThanks, 2, 3);
        if (!store->enterThanksGivingGame()) return;
        data->readFromPsdFile(kThanks);
        Scene* scene = GameSceneManager::getSceneById(kSceneThanksGiving);
        m_level = dynamic_cast<ThanksScene*>(scene ? scene->getChildByName("rootlayer") : nullptr);
        if (!m_level) return;
        director->runWithScene(scene);
        director->step(kFrame);
        for (int i = 0; i < 600 && ThanksMembers::state(m_level) != kGameStatePlaying; ++i) frame();
        if (ThanksMembers::state(m_level) != kGameStatePlaying || !ThanksMembers::pan(m_level) ||
            !ThanksMembers::oven(m_level) || !ThanksMembers::juice(m_level) ||
            !ThanksMembers::tray(m_level)) {
            m_level = nullptr;
            return;
        }
        seatAndPay<ThanksMembers>(m_level, [this] { frame(); });
        for (int slot = 0; slot < 3; ++slot)
            ThanksMembers::tray(m_level)->addMaterial(kThanks, kFriedCorn, slot);
        rearm();
        TaskPool::getInstance()->drain();
        for (int i = 0; i < 6; ++i) frame();
    }
    ~BusyThanks() { endBenchWorld(); }
    BusyThanks(const BusyThanks&) = delete;
    BusyThanks& operator=(const BusyThanks&) = delete;

    bool built() const { return m_level != nullptr; }
    ThanksScene* level() const { return m_level; }

    void frame() { Director::getInstance()->step(kFrame); }

    // What finished since is started again: a burnt food taken out of the pan and the oven and their slots
    // filled, and a full cup taken so that it pours anew.
    void rearm() {
        refill(ThanksMembers::pan(m_level), ThsFrypan::kEquipment, kPanCorn);
        refill(ThanksMembers::oven(m_level), ThsOven::kEquipment, kRawTurkey);
        ThsJuice* juice = ThanksMembers::juice(m_level);
        const auto& cups = *juice->getOperateAnivec();
        for (size_t cup = 0; cup < cups.size(); ++cup) {
            if (cups[cup]->getTag() == ThsJuice::kJuice) continue;
            juice->touchMaterial(static_cast<int>(cup));
            juice->removeMaterial(static_cast<int>(cup));
            break;
        }
    }

private:
    static constexpr int kPanCorn = 1208, kFriedCorn = 1209, kRawTurkey = 1214;

    void refill(PicturePan* machine, int equipment, int food) {
        const VariantList& foods = machine->getMeatData();
        for (size_t i = 0; i < foods.size(); ++i) {
            if (foods[i].asMap().at("Materialstatus").asInt() != 2) continue;
            machine->touchMaterial(static_cast<int>(i));
            machine->removeMaterial(static_cast<int>(i));
            break;
        }
        for (;;) {
            const size_t before = machine->getMeatData().size();
            m_level->MachineAddMaterial(equipment, food);
            if (machine->getMeatData().size() == before) break;
        }
    }

    BenchFolder m_folder{"thanks-frame-bench"};
    ThanksScene* m_level = nullptr;
};

// Ten seconds of frames of the busy Thanksgiving level; the counters show every machine still busy.
void BM_ThanksgivingFrameAtItsBusiest(benchmark::State& state) {
    BusyThanks world;
    if (!world.built()) {
        state.SkipWithError("the Thanksgiving level was not built");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        world.rearm();
        state.ResumeTiming();
    }
    ThanksScene* level = world.level();
    double waiting = 0;
    for (const Customer* customer : ThanksMembers::customers(level)) waiting += customer->isWaiting();
    state.counters["customers_waiting"] = waiting;
    state.counters["piles"] = static_cast<double>(ThanksMembers::piles(level).size());
    state.counters["pan"] = static_cast<double>(ThanksMembers::pan(level)->getMeatData().size());
    state.counters["oven"] = static_cast<double>(ThanksMembers::oven(level)->getMeatData().size());
    state.counters["playing"] = ThanksMembers::state(level) == kGameStatePlaying;
}
BENCHMARK(BM_ThanksgivingFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The corn game in play, built by the scene factory once a coupon is spent, its tutorial done: a finger
// swipes along the cob's rows, one move a frame, and the grains are put back before the cob is finished, so
// that every move is tested against a full cob.
struct CornMembers : CronScene {
    static int state(CronScene* game) { return game->*(&CornMembers::m_ncornstate); }
    static float& remaining(CronScene* game) { return game->*(&CornMembers::m_fremaintime); }
    static int counted(CronScene* game) { return game->*(&CornMembers::m_ncorncount); }
    static const std::vector<ImageView*>& grains(CronScene* game) { return game->*(&CornMembers::m_vgrains); }
};

class CornSwipe {
public:
    CornSwipe() {
        GlobalData* store = startBenchWorld(m_folder.path());
        store->getActivityData()["CornGuide"] = 1;
        store->enterCornGame();
        Scene* scene = GameSceneManager::getSceneById(kSceneCorn);
        m_game = dynamic_cast<CronScene*>(scene ? scene->getChildByName("rootlayer") : nullptr);
        if (!m_game) return;
        Director* director = Director::getInstance();
        director->runWithScene(scene);
        director->step(kFrame);
        for (int i = 0; i < 600 && CornMembers::state(m_game) != kCornGamePlaying; ++i) frame();
        if (CornMembers::state(m_game) != kCornGamePlaying || CornMembers::grains(m_game).empty()) {
            m_game = nullptr;
            return;
        }
        TaskPool::getInstance()->drain();
        view()->handleTouch(EventTouch::EventCode::BEGAN, 0, kFrom);
    }
    ~CornSwipe() { endBenchWorld(); }
    CornSwipe(const CornSwipe&) = delete;
    CornSwipe& operator=(const CornSwipe&) = delete;

    bool built() const { return m_game != nullptr; }
    CronScene* game() const { return m_game; }

    // One move of the swipe and the director's step.
    void frame() {
        const float t = static_cast<float>(m_move % kMoves) / kMoves;
        view()->handleTouch(EventTouch::EventCode::MOVED, 0, kFrom + (kTo - kFrom) * t);
        ++m_move;
        Director::getInstance()->step(kFrame);
    }
    // The cob whole again and the clock far from its end.
    void refill() {
        for (ImageView* grain : CornMembers::grains(m_game)) grain->setVisible(true);
        CornMembers::remaining(m_game) = 60.0f;
    }

private:
    static GLView* view() { return Director::getInstance()->getOpenGLView(); }

    // Along the first row of grains and back to its start: 12 moves of 20 points.
    static constexpr int kMoves = 12;
    const Vec2 kFrom{680.0f, 347.0f};
    const Vec2 kTo{920.0f, 347.0f};

    BenchFolder m_folder{"corn-swipe-bench"};
    CronScene* m_game = nullptr;
    int m_move = 0;
};

// Ten seconds of frames of a swipe over the full cob; no cob is ever counted.
void BM_CornSwipeFrame(benchmark::State& state) {
    CornSwipe world;
    if (!world.built()) {
        state.SkipWithError("the corn game was not built");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        world.refill();
        state.ResumeTiming();
    }
    state.counters["grains"] = static_cast<double>(CornMembers::grains(world.game()).size());
    state.counters["cobs"] = CornMembers::counted(world.game());
    state.counters["playing"] = CornMembers::state(world.game()) == kCornGamePlaying;
}
BENCHMARK(BM_CornSwipeFrame)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The Christmas level at its busiest, built by the scene factory once the event is entered: every machine at
// its top level and every food owned, a roast in each of the oven's four slots, the candy machine making, the
// red-wine cups pouring or full, four customers waiting at the four seats and four coin piles.
constexpr int kChristmas = 14;

struct ChristmasMembers : ChristmasScene {
    static int state(ChristmasScene* level) { return level->*(&ChristmasMembers::m_ngamestate); }
    static std::vector<Customer*>& customers(ChristmasScene* level) {
        return level->*(&ChristmasMembers::m_vcustomer);
    }
    static std::vector<VariantMap>& piles(ChristmasScene* level) {
        return level->*(&ChristmasMembers::m_vmoneydata);
    }
    static ChmOven* oven(ChristmasScene* level) { return level->*(&ChristmasMembers::m_pchmoven); }
    static ChmCandyMachine* candy(ChristmasScene* level) { return level->*(&ChristmasMembers::m_pchmcandy); }
    static ChmRedWineMachine* wine(ChristmasScene* level) {
        return level->*(&ChristmasMembers::m_pchmredwine);
    }
};

class BusyChristmas {
public:
    BusyChristmas() {
        GlobalData* store = startBenchWorld(m_folder.path());
        DataManager* data = DataManager::shareDataManager();
        Director* director = Director::getInstance();
        ownEverything(store, kChristmas, 2, 3);
        if (!store->enterChristmasGame()) return;
        data->readFromPsdFile(kChristmas);
        Scene* scene = GameSceneManager::getSceneById(kSceneChristmas);
        m_level = dynamic_cast<ChristmasScene*>(scene ? scene->getChildByName("rootlayer") : nullptr);
        if (!m_level) return;
        director->runWithScene(scene);
        director->step(kFrame);
        for (int i = 0; i < 600 && ChristmasMembers::state(m_level) != kGameStatePlaying; ++i) frame();
        if (ChristmasMembers::state(m_level) != kGameStatePlaying || !ChristmasMembers::oven(m_level) ||
            !ChristmasMembers::candy(m_level) || !ChristmasMembers::wine(m_level)) {
            m_level = nullptr;
            return;
        }
        seatAndPay<ChristmasMembers>(m_level, [this] { frame(); });
        rearm();
        TaskPool::getInstance()->drain();
        for (int i = 0; i < 6; ++i) frame();
    }
    ~BusyChristmas() { endBenchWorld(); }
    BusyChristmas(const BusyChristmas&) = delete;
    BusyChristmas& operator=(const BusyChristmas&) = delete;

    bool built() const { return m_level != nullptr; }
    ChristmasScene* level() const { return m_level; }

    void frame() { Director::getInstance()->step(kFrame); }

    // What finished since is started again: a burnt roast taken out of the oven and its slots filled, a
    // candy taken when the tray is full so that another is made, and a full glass taken so that it pours
    // anew.
    void rearm() {
        ChmOven* oven = ChristmasMembers::oven(m_level);
        const VariantList& roasts = oven->getMeatData();
        for (size_t i = 0; i < roasts.size(); ++i) {
            if (roasts[i].asMap().at("Materialstatus").asInt() != 2) continue;
            oven->touchMaterial(static_cast<int>(i));
            oven->removeMaterial(static_cast<int>(i));
            break;
        }
        for (;;) {
            const size_t before = oven->getMeatData().size();
            m_level->MachineAddMaterial(ChmOven::kEquipment, kRoastingTurkey);
            if (oven->getMeatData().size() == before) break;
        }
        ChmCandyMachine* candy = ChristmasMembers::candy(m_level);
        if (candy->getMachineFreeindex() < 0) {
            candy->touchMaterial(0);
            candy->removeMaterial(0);
        }
        ChmRedWineMachine* wine = ChristmasMembers::wine(m_level);
        const auto& cups = *wine->getOperateAnivec();
        for (size_t cup = 0; cup < cups.size(); ++cup) {
            if (cups[cup]->getTag() != kFullGlass) continue;
            wine->touchMaterial(static_cast<int>(cup));
            wine->removeMaterial(static_cast<int>(cup));
            break;
        }
    }

private:
    static constexpr int kRoastingTurkey = 1293, kFullGlass = 1286;

    BenchFolder m_folder{"christmas-frame-bench"};
    ChristmasScene* m_level = nullptr;
};

// Ten seconds of frames of the busy Christmas level; the counters show every machine still busy.
void BM_ChristmasFrameAtItsBusiest(benchmark::State& state) {
    BusyChristmas world;
    if (!world.built()) {
        state.SkipWithError("the Christmas level was not built");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        world.rearm();
        state.ResumeTiming();
    }
    ChristmasScene* level = world.level();
    double waiting = 0;
    for (const Customer* customer : ChristmasMembers::customers(level)) waiting += customer->isWaiting();
    double pouring = 0;
    for (const SkeletonAnimation* cup : *ChristmasMembers::wine(level)->getOperateAnivec())
        pouring += cup->getTag() != 1286;
    state.counters["customers_waiting"] = waiting;
    state.counters["piles"] = static_cast<double>(ChristmasMembers::piles(level).size());
    state.counters["oven"] = static_cast<double>(ChristmasMembers::oven(level)->getMeatData().size());
    state.counters["cups_pouring"] = pouring;
    state.counters["candy_free_slot"] = ChristmasMembers::candy(level)->getMachineFreeindex();
    state.counters["playing"] = ChristmasMembers::state(level) == kGameStatePlaying;
}
BENCHMARK(BM_ChristmasFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
