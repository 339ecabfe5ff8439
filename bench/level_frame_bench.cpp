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
// screen: the growth pair runs one level and the copies in turn in one process, nine rounds of a block of
// frames each per repetition, and reports the median of its rounds' ratios of a frame's time to a single
// level's per repetition.
// Frames are timed by the engine thread's CPU time, which a machine busy with other work disturbs least.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchWorld.h"
#include "BusyFrames.h"
#include "BusyLevel.h"
#include "BusyStations.h"
#include "CpuClock.h"
#include "LevelMembersOf.h"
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
struct LevelMembers : LevelMembersOf<HamburgerScene> {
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

// The hamburger level, past the tutorials of its first six chapters with its foods at their first level.
struct HamburgerFill {
    using Level = HamburgerScene;
    using Members = LevelMembers;
    static constexpr const char* kFolder = "level-frame-bench";
    static LevelOpening opening() { return {kShop, 0, 6, kChapter}; }
    static bool ready(HamburgerScene*) { return true; }
    static HamburgerScene* copy() { return LevelMembers::make(kLayout); }

    // Every slot in use, the cups taken so that each pourer pours anew.
    static void fill(HamburgerScene* level, const std::function<void()>&) {
        for (int i = 0; i < 4; ++i) level->MachineAddMaterial(2004, 1011);
        for (int slot = 0; slot < 3; ++slot) LevelMembers::tray(level)->addSlicedMeat(kShop, 1010, slot);
        for (int i = 0; i < 4; ++i) level->MachineAddMaterial(2003, 1000);
        for (int i = 0; i < 2; ++i) {
            level->MachineAddMaterial(2006, 1014);
            level->MachineAddMaterial(2007, 1015);
            level->MachineAddMaterial(2008, 1018);
            level->MachineAddMaterial(2009, 1022);
        }
    }

    // What finished since is started again: a full cup taken, so that its pourer pours anew, and an emptied
    // basket filled.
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
};

// copies busy levels in one running scene.
class BusyLevels : public BusyLevel<HamburgerFill> {
public:
    explicit BusyLevels(int copies) : BusyLevel(copies, &HamburgerFill::copy) {}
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
    if (!runBusyFrames(state, world, "the level was not built")) return;
    countBusy(state, world);
}
BENCHMARK(BM_LevelFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The growth pair: per repetition nine rounds, each a block of frames of one busy level and then the same
// block of the copies, each in a world of its own built just before. A busy machine slows a block of a
// millisecond or two by as much as twice now and then (the pair of one level against one shows it), so
// each side's frame time is its median round, and the growth is the median of the rounds' ratios: a slow
// block then weighs on its own round only, where the ratio of the two medians could pair a slow block of
// one side with a fast one of the other.
constexpr int kGrowthFrames = 600;
constexpr int kGrowthRounds = 9;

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
        std::vector<double> ratios;
        for (int round = 0; round < kGrowthRounds; ++round) ratios.push_back(many[round] / single[round]);
        const double one = medianOf(single), all = medianOf(many);
        state.SetIterationTime(all);
        state.counters["one_us"] = one * 1e6;
        state.counters["copies_us"] = all * 1e6;
        state.counters["growth"] = medianOf(ratios);
    }
}

BENCHMARK(BM_LevelFrameGrowth)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Apply(pairedRuns);

// The seafood restaurant's level at its busiest, built from the sample tree by the scene factory: every
// machine at its top level and every food owned, three crabs boiling under their lids, three shrimps and
// three corns frying, a dish on each of the six plates, the four juice cups pouring or full and the pudding
// maker making with its other slots full, four customers waiting at the four seats and four coin piles.
constexpr int kSeafood = 5;
constexpr int kSeafoodChapter = 3;

struct SeafoodMembers : LevelMembersOf<SeaFoodScene> {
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

struct SeafoodFill {
    using Level = SeaFoodScene;
    using Members = SeafoodMembers;
    static constexpr const char* kFolder = "seafood-frame-bench";
    static LevelOpening opening() { return chapterOpening(kSeafood, kSeafoodChapter); }
    static bool ready(SeaFoodScene* level) { return SeafoodMembers::juicer(level) != nullptr; }

    // A dish on the way on every plate; every pot and place cooking.
    static void fill(SeaFoodScene* level, const std::function<void()>&) {
        for (int plate = 0; plate < kPlaces; ++plate) {
            SeafoodMembers::crabPlates(level)->addOtherMaterial(kSeafood, 1087, plate);
            SeafoodMembers::shrimpPlates(level)->addOtherMaterial(kSeafood, 1087, plate);
        }
    }

    // What finished since is started again: a burnt crab, shrimp or corn taken out and a raw one put in, a
    // full cup and a finished pudding taken, so that their machines work anew.
    static void rearm(SeaFoodScene* level) {
        renew(level, SeafoodMembers::pots(level), kCrabPots, kRawCrab);
        renew(level, SeafoodMembers::shrimps(level), kShrimpPan, kRawShrimp);
        renew(level, SeafoodMembers::corn(level), kCornPan, kRawCorn);
        Juicer* juicer = SeafoodMembers::juicer(level);
        const VariantList& cups = juicer->getSlotData();
        for (size_t cup = 0; cup < cups.size(); ++cup) {
            if (cups[cup].asMap().at("status").asInt() == 2) juicer->removeJuicer(static_cast<int>(cup));
        }
        takeOneWhenAllMade(SeafoodMembers::maker(level), false);
    }

    static constexpr int kCrabPots = 2039, kShrimpPan = 2040, kCornPan = 2041;
    static constexpr int kRawCrab = 1092, kRawShrimp = 1096, kRawCorn = 1100;
    static constexpr int kPlaces = 3;

    template <class Pan>
    static void renew(SeaFoodScene* level, Pan* pan, int equipment, int raw) {
        takeOutBurnt(pan, false);
        addRaw(level, pan, equipment, raw, kPlaces);
    }
};
using BusySeafood = BusyLevel<SeafoodFill>;

// Ten seconds of frames of the busy seafood level; the counters show every machine still busy.
void BM_SeafoodFrameAtItsBusiest(benchmark::State& state) {
    BusySeafood world;
    if (!runBusyFrames(state, world, "the seafood level was not built")) return;
    SeaFoodScene* level = world.level();
    double cups = 0, puddings = 0, plates = 0;
    for (const Variant& cup : SeafoodMembers::juicer(level)->getSlotData())
        cups += cup.asMap().at("status").asInt() >= 1;
    for (const Variant& slot : SeafoodMembers::maker(level)->getSlotData())
        puddings += slot.asMap().at("status").asInt() >= 1;
    for (int plate = 0; plate < 3; ++plate) {
        plates += SeafoodMembers::crabPlates(level)->getCombinationId(0, plate) == 4511;
        plates += SeafoodMembers::shrimpPlates(level)->getCombinationId(0, plate) == 4517;
    }
    state.counters["pots"] = static_cast<double>(SeafoodMembers::pots(level)->getMeatData().size());
    state.counters["shrimps"] = static_cast<double>(SeafoodMembers::shrimps(level)->getMeatData().size());
    state.counters["corn"] = static_cast<double>(SeafoodMembers::corn(level)->getMeatData().size());
    state.counters["plates"] = plates;
    state.counters["cups"] = cups;
    state.counters["puddings"] = puddings;
    countSeats<SeafoodMembers>(state, level);
}
BENCHMARK(BM_SeafoodFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The pasta restaurant's level at its busiest, built from the sample tree by the scene factory: every
// machine at its top level and every food owned, six noodles boiling in the six pots, every soda slot and
// the cake maker's making or full, a dish on the way on each of the four plates, every slot of the drain
// tray holding a cooked pasta, four customers waiting at the four seats and four coin piles.
constexpr int kPasta = 6;
constexpr int kPastaChapter = 3;

struct PastaMembers : LevelMembersOf<PastaScene> {
    static PaSodaMachine* soda(PastaScene* level) { return level->*(&PastaMembers::m_psodamachine); }
    static PaCakeMachine* maker(PastaScene* level) { return level->*(&PastaMembers::m_pcakemachine); }
    static PaFryingPan* pots(PastaScene* level) { return level->*(&PastaMembers::m_pfryingpan); }
    static PaSlaver* plates(PastaScene* level) { return level->*(&PastaMembers::m_pslaver); }
    static PaWaterTrap* tray(PastaScene* level) { return level->*(&PastaMembers::m_pwatertrap); }
};

struct PastaFill {
    using Level = PastaScene;
    using Members = PastaMembers;
    static constexpr const char* kFolder = "pasta-frame-bench";
    static LevelOpening opening() { return chapterOpening(kPasta, kPastaChapter); }
    static bool ready(PastaScene* level) {
        return PastaMembers::soda(level) && PastaMembers::pots(level) && PastaMembers::plates(level) &&
               PastaMembers::tray(level);
    }

    // A dish on the way on every plate, a cooked pasta on every slot of the tray.
    static void fill(PastaScene* level, const std::function<void()>& frame) {
        for (int plate = 0; plate < kPlates; ++plate)
            PastaMembers::plates(level)->addMaterial(kPasta, 1132, plate);
        for (int slot = 0; slot < kTraySlots; ++slot)
            PastaMembers::tray(level)->addMaterial(kPasta, 1136, slot);
        // The cake maker makes one cake at a time: the level runs until its slots are full.
        for (int i = 0; i < 60 * 90 && !allMade(PastaMembers::maker(level)->getSlotData()); ++i) {
            frame();
            if (i % 6 == 5) rearm(level);
        }
    }

    // What finished since is started again: a burnt noodle taken out and a raw one put in, a ready soda and
    // a cake taken, so that their machines work anew.
    static void rearm(PastaScene* level) {
        PaFryingPan* pots = PastaMembers::pots(level);
        takeOutBurnt(pots, false);
        addRaw(level, pots, kNoodlePot, kSpaghetti, kPots);
        takeMade(PastaMembers::soda(level));
        takeOneWhenAllMade(PastaMembers::maker(level), false);
    }

    static constexpr int kNoodlePot = 2048, kSpaghetti = 1134;
    static constexpr size_t kPots = 6;
    static constexpr int kPlates = 4, kTraySlots = 3;
};
using BusyPasta = BusyLevel<PastaFill>;

// Ten seconds of frames of the busy pasta level; the counters show every machine still busy.
void BM_PastaFrameAtItsBusiest(benchmark::State& state) {
    BusyPasta world;
    if (!runBusyFrames(state, world, "the pasta level was not built")) return;
    PastaScene* level = world.level();
    double sodas = 0, cakes = 0, plates = 0, tray = 0;
    for (const Variant& slot : PastaMembers::soda(level)->getSlotData())
        sodas += slot.asMap().at("status").asInt() >= 1;
    for (const Variant& slot : PastaMembers::maker(level)->getSlotData())
        cakes += slot.asMap().at("status").asInt() >= 1;
    for (int plate = 0; plate < 4; ++plate)
        plates += PastaMembers::plates(level)->getMaterialVec(plate).size() > 1;
    for (int slot = 0; slot < 3; ++slot) tray += !PastaMembers::tray(level)->getMachineisfree(slot);
    state.counters["noodles"] = static_cast<double>(PastaMembers::pots(level)->getMeatData().size());
    state.counters["sodas"] = sodas;
    state.counters["cakes"] = cakes;
    state.counters["plates"] = plates;
    state.counters["tray"] = tray;
    countSeats<PastaMembers>(state, level);
}
BENCHMARK(BM_PastaFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The bar's level at its busiest, built from the sample tree by the scene factory: every machine at its top
// level and every food owned, the three mix cups shaking a rum on the rocks, the three beer taps filling,
// the ice machine making a batch, a dish on the way on the plate, four customers waiting at the four seats
// and four coin piles.
constexpr int kBar = 7;
constexpr int kBarChapter = 3;

struct BarMembers : LevelMembersOf<BarScene> {
    static BarBeerMachine* taps(BarScene* level) { return level->*(&BarMembers::m_pbeermachine); }
    static BarIceMachine* ice(BarScene* level) { return level->*(&BarMembers::m_picemachine); }
    static BarSlaver* plate(BarScene* level) { return level->*(&BarMembers::m_pslaver); }
    static BarWineMachine* mixer(BarScene* level) { return level->*(&BarMembers::m_pwinemachine); }
};

struct BarFill {
    using Level = BarScene;
    using Members = BarMembers;
    static constexpr const char* kFolder = "bar-frame-bench";
    static LevelOpening opening() { return chapterOpening(kBar, kBarChapter); }
    static bool ready(BarScene* level) {
        return BarMembers::taps(level) && BarMembers::ice(level) && BarMembers::plate(level) &&
               BarMembers::mixer(level);
    }

    static void fill(BarScene* level, const std::function<void()>&) {
        BarMembers::plate(level)->addMaterial(kBar, 1152, 0);
    }

    // What finished since is started again: a mixed drink taken and the cup filled and shaken anew, a full
    // glass taken, a batch of ice used up.
    static void rearm(BarScene* level) {
        BarWineMachine* mixer = BarMembers::mixer(level);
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
        takeMade(BarMembers::taps(level));
        BarIceMachine* ice = BarMembers::ice(level);
        if (!ice->isProducing()) {
            for (int portion = 0; portion < BarIceMachine::kPortions; ++portion) ice->removeMaterial(portion);
        }
    }

    static constexpr int kRum = 1159, kIce = 1161;
};
using BusyBar = BusyLevel<BarFill>;

// Ten seconds of frames of the busy bar; the counters show every machine still busy.
void BM_BarFrameAtItsBusiest(benchmark::State& state) {
    BusyBar world;
    double shaking = 0, filling = 0, icing = 0, looked = 0;
    const bool ran = runBusyFrames(state, world, "the bar level was not built", [&] {
        BarScene* level = world.level();
        for (const Variant& cup : BarMembers::mixer(level)->getCupData())
            shaking += cup.asMap().at("status").asInt() == 1;
        for (const Variant& glass : BarMembers::taps(level)->getSlotData())
            filling += glass.asMap().at("status").asInt() == 1;
        icing += BarMembers::ice(level)->isProducing();
        ++looked;
    });
    if (!ran) return;
    BarScene* level = world.level();
    // On average over the looks, before each rearm.
    state.counters["cups_shaking"] = looked ? shaking / looked : 0;
    state.counters["taps_filling"] = looked ? filling / looked : 0;
    state.counters["ice_making"] = looked ? icing / looked : 0;
    state.counters["plate"] = BarMembers::plate(level)->getCombinationId(kBar, 0);
    countSeats<BarMembers>(state, level);
}
BENCHMARK(BM_BarFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The cake shop's level at its busiest, built from the sample tree by the scene factory: every machine at
// its top level and every food owned, three batters in the fryer and three in the oven, the tea maker
// brewing, four customers waiting at the four seats and four coin piles.
constexpr int kCake = 8;
constexpr int kCakeChapter = 3;

struct CakeMembers : LevelMembersOf<CakeScene> {
    static CakeFryPot* fryer(CakeScene* level) { return level->*(&CakeMembers::m_pfrypot); }
    static CakeOven* oven(CakeScene* level) { return level->*(&CakeMembers::m_poven); }
    static CakeTeaTable* tea(CakeScene* level) { return level->*(&CakeMembers::m_pteatable); }
};

struct CakeFill {
    using Level = CakeScene;
    using Members = CakeMembers;
    static constexpr const char* kFolder = "cake-frame-bench";
    static LevelOpening opening() { return chapterOpening(kCake, kCakeChapter); }
    static bool ready(CakeScene* level) {
        return CakeMembers::fryer(level) && CakeMembers::oven(level) && CakeMembers::tea(level);
    }

    // Nothing but what the rearm puts in.
    static void fill(CakeScene*, const std::function<void()>&) {}

    // What finished since is started again: a burnt base taken out of each machine and the slots filled
    // with batters, and with every cup of tea ready one taken, so that the maker brews anew.
    static void rearm(CakeScene* level) {
        refill(level, CakeMembers::fryer(level), CakeFryPot::kEquipment, kDarkBatter, kSlots);
        refill(level, CakeMembers::oven(level), CakeOven::kEquipment, kBatter, kSlots);
        takeOneWhenNoneFree(CakeMembers::tea(level));
    }

    static constexpr int kBatter = 1178, kDarkBatter = 1182;
    static constexpr size_t kSlots = 3;
};
using BusyCake = BusyLevel<CakeFill>;

// Ten seconds of frames of the busy cake level; the counters show every machine still busy.
void BM_CakeFrameAtItsBusiest(benchmark::State& state) {
    BusyCake world;
    if (!runBusyFrames(state, world, "the cake level was not built")) return;
    CakeScene* level = world.level();
    state.counters["fryer"] = static_cast<double>(CakeMembers::fryer(level)->getMeatData().size());
    state.counters["oven"] = static_cast<double>(CakeMembers::oven(level)->getMeatData().size());
    state.counters["tea_free_slot"] = CakeMembers::tea(level)->getMachineFreeindex();
    countSeats<CakeMembers>(state, level);
}
BENCHMARK(BM_CakeFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The barbecue restaurant's level at its busiest, built from the sample tree by the scene factory: every
// machine at its top level and every food owned, the grill pan and the skillet full, the tray's three slots
// full, a food on every plate, every cup of the dispenser pouring or full, four customers waiting at the
// four seats and four coin piles.
constexpr int kBarbecue = 11;
constexpr int kBarbecueChapter = 3;

struct BbcMembers : LevelMembersOf<BbcScene> {
    static BbcFryingPan* grill(BbcScene* level) { return level->*(&BbcMembers::m_pfryingpan); }
    static BbcSkillet* skillet(BbcScene* level) { return level->*(&BbcMembers::m_pskillet); }
    static BbcKeepHot* tray(BbcScene* level) { return level->*(&BbcMembers::m_pkeephot); }
    static BbcSlaver* plates(BbcScene* level) { return level->*(&BbcMembers::m_pslaver); }
    static BbcWineMachine* wine(BbcScene* level) { return level->*(&BbcMembers::m_pwinemachine); }
};

struct BarbecueFill {
    using Level = BbcScene;
    using Members = BbcMembers;
    static constexpr const char* kFolder = "barbecue-frame-bench";
    static LevelOpening opening() { return chapterOpening(kBarbecue, kBarbecueChapter); }
    static bool ready(BbcScene* level) {
        return BbcMembers::grill(level) && BbcMembers::skillet(level) && BbcMembers::tray(level) &&
               BbcMembers::wine(level);
    }

    // A food on every plate that can hold one, and every tray slot full.
    static void fill(BbcScene* level, const std::function<void()>&) {
        BbcSlaver* plates = BbcMembers::plates(level);
        for (size_t plate = 0; plate < plates->getCollisionVec()->size(); ++plate)
            if (!plates->addMaterial(kBarbecue, 1245, static_cast<int>(plate)))
                plates->addMaterial(kBarbecue, 1247, static_cast<int>(plate));
        BbcKeepHot* tray = BbcMembers::tray(level);
        for (size_t slot = 0; slot < tray->getCollisionVec()->size(); ++slot)
            tray->addMaterial(kBarbecue, slot % 2 ? 1256 : 1252, static_cast<int>(slot));
    }

    // What finished since is started again: a burnt food taken out of each pan and the pans filled with raw
    // meat, and every full cup served, so that it pours anew.
    static void rearm(BbcScene* level) {
        refill(level, BbcMembers::grill(level), BbcFryingPan::kEquipment, 1251, SIZE_MAX, kTries);
        refill(level, BbcMembers::skillet(level), BbcSkillet::kEquipment, 1255, SIZE_MAX, kTries);
        serveFullCups(BbcMembers::wine(level), kGlass);
    }

    static constexpr int kGlass = 1242, kTries = 6;
};
using BusyBarbecue = BusyLevel<BarbecueFill>;

// Ten seconds of frames of the busy barbecue level; the counters show every machine still busy.
void BM_BarbecueFrameAtItsBusiest(benchmark::State& state) {
    BusyBarbecue world;
    if (!runBusyFrames(state, world, "the barbecue level was not built")) return;
    BbcScene* level = world.level();
    double pouring = 0, plates = 0, tray = 0;
    for (const auto* cup : *BbcMembers::wine(level)->getOperateAnivec()) pouring += cup->getTag() == 1241;
    for (const auto* plate : *BbcMembers::plates(level)->getOperateMaterialImgVec())
        plates += plate->getTag() > 0;
    for (const auto* slot : *BbcMembers::tray(level)->getOperateMaterialImgVec()) tray += slot->getTag() > 0;
    state.counters["grill"] = static_cast<double>(BbcMembers::grill(level)->getMeatData().size());
    state.counters["skillet"] = static_cast<double>(BbcMembers::skillet(level)->getMeatData().size());
    state.counters["cups_pouring"] = pouring;
    state.counters["plates_busy"] = plates;
    state.counters["tray_busy"] = tray;
    countSeats<BbcMembers>(state, level);
}
BENCHMARK(BM_BarbecueFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The pizza restaurant's level at its busiest, built from the sample tree by the scene factory: every
// machine at its top level and every food owned, three pizzas baking in the oven, every cola tap pouring or
// full, four customers waiting at the four seats and four coin piles.
constexpr int kPizza = 9;
constexpr int kPizzaChapter = 3;

struct PizzaMembers : LevelMembersOf<PizzaScene> {
    static PizzaOven* oven(PizzaScene* level) {
        return dynamic_cast<PizzaOven*>(level->*(&PizzaMembers::m_poven));
    }
    static PizzaColaMachine* cola(PizzaScene* level) { return level->*(&PizzaMembers::m_pcolamachine); }
};

struct PizzaFill {
    using Level = PizzaScene;
    using Members = PizzaMembers;
    static constexpr const char* kFolder = "pizza-frame-bench";
    static LevelOpening opening() { return chapterOpening(kPizza, kPizzaChapter); }
    static bool ready(PizzaScene* level) { return PizzaMembers::oven(level) && PizzaMembers::cola(level); }

    // Nothing but what the rearm puts in.
    static void fill(PizzaScene*, const std::function<void()>&) {}

    // What finished since is started again: a burnt pizza taken out of the oven and its slots filled with
    // raw salami pizzas, and every full cup served, so that it pours anew.
    static void rearm(PizzaScene* level) {
        PizzaOven* oven = PizzaMembers::oven(level);
        takeOutBurnt(oven);
        const VariantList salami = {kBase, kSalami};
        for (;;) {
            const size_t before = oven->getMeatData().size();
            oven->addMaterial(kPizza, PizzaOven::kRawPizza, salami);
            if (oven->getMeatData().size() == before) break;
        }
        serveFullCups(PizzaMembers::cola(level), kCola);
    }

    static constexpr int kBase = 1201, kSalami = 1198, kCola = 1191;
};
using BusyPizza = BusyLevel<PizzaFill>;

// Ten seconds of frames of the busy pizza level; the counters show every machine still busy.
void BM_PizzaFrameAtItsBusiest(benchmark::State& state) {
    BusyPizza world;
    if (!runBusyFrames(state, world, "the pizza level was not built")) return;
    PizzaScene* level = world.level();
    double pouring = 0;
    for (const auto* cup : *PizzaMembers::cola(level)->getOperateAnivec()) pouring += cup->getTag() == 1190;
    state.counters["oven"] = static_cast<double>(PizzaMembers::oven(level)->getMeatData().size());
    state.counters["taps"] = static_cast<double>(PizzaMembers::cola(level)->getOperateAnivec()->size());
    state.counters["cups_pouring"] = pouring;
    countSeats<PizzaMembers>(state, level);
}
BENCHMARK(BM_PizzaFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The Chinese level at its busiest, built from the sample tree by the scene factory: every machine at its
// top level and every food owned, the wok's three slots frying, the tea pot pouring into its cups, the
// meat-bun maker making, four customers waiting at the four seats and four coin piles.
constexpr int kChinese = 10;
constexpr int kChineseChapter = 3;

struct ChineseMembers : LevelMembersOf<ChineseFoodScene> {
    static ChFryingPan* wok(ChineseFoodScene* level) { return level->*(&ChineseMembers::m_pfryingpan); }
    static ChTeaTable* tea(ChineseFoodScene* level) { return level->*(&ChineseMembers::m_pteatable); }
    static ChMeatClipBuns* buns(ChineseFoodScene* level) {
        return level->*(&ChineseMembers::m_pmeatclipbuns);
    }
};

struct ChineseFill {
    using Level = ChineseFoodScene;
    using Members = ChineseMembers;
    static constexpr const char* kFolder = "chinese-frame-bench";
    static LevelOpening opening() { return chapterOpening(kChinese, kChineseChapter); }
    static bool ready(ChineseFoodScene* level) {
        return ChineseMembers::wok(level) && ChineseMembers::tea(level) && ChineseMembers::buns(level);
    }

    // The maker makes one bun at a time: the level runs until its baskets are full.
    static void fill(ChineseFoodScene* level, const std::function<void()>& frame) {
        for (int i = 0; i < 60 * 90 && !allMade(ChineseMembers::buns(level)->getSlotData()); ++i) {
            frame();
            if (i % 6 == 5) rearm(level);
        }
    }

    // What finished since is started again: burnt noodles taken out of the wok and its slots filled with
    // noodles and rice, every full cup served, so that the pot pours on, and a finished bun taken.
    static void rearm(ChineseFoodScene* level) {
        ChFryingPan* wok = ChineseMembers::wok(level);
        takeOutBurnt(wok);
        for (int raw = 0;; ++raw) {
            const size_t before = wok->getMeatData().size();
            level->MachineAddMaterial(ChFryingPan::kEquipment, raw % 2 ? kRice : kNoodles);
            if (wok->getMeatData().size() == before) break;
        }
        ChTeaTable* tea = ChineseMembers::tea(level);
        for (size_t cup = 0; cup < tea->getOperateAnivec()->size(); ++cup) {
            if (tea->cupState(static_cast<int>(cup)) != 2) continue;
            tea->touchMaterial(static_cast<int>(cup));
            tea->removeMaterial(static_cast<int>(cup));
        }
        takeOneWhenAllMade(ChineseMembers::buns(level), true);
    }

    static constexpr int kNoodles = 1230, kRice = 1234;
};
using BusyChinese = BusyLevel<ChineseFill>;

// Ten seconds of frames of the busy Chinese level; the counters show every machine still busy.
void BM_ChineseFrameAtItsBusiest(benchmark::State& state) {
    BusyChinese world;
    if (!runBusyFrames(state, world, "the Chinese level was not built")) return;
    ChineseFoodScene* level = world.level();
    double buns = 0;
    for (const Variant& slot : ChineseMembers::buns(level)->getSlotData())
        buns += slot.asMap().at("status").asInt() >= 1;
    state.counters["wok"] = static_cast<double>(ChineseMembers::wok(level)->getMeatData().size());
    state.counters["cups"] = static_cast<double>(ChineseMembers::tea(level)->getOperateAnivec()->size());
    state.counters["pouring"] = ChineseMembers::tea(level)->isPouring();
    state.counters["buns"] = buns;
    countSeats<ChineseMembers>(state, level);
}
BENCHMARK(BM_ChineseFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The Indian restaurant's level at its busiest, built from the sample tree by the scene factory: every
// machine at its top level and every food owned, the curry pan and the baking pan full, a food on every
// plate, every tap pouring or full, four customers waiting at the four seats and four coin piles.
constexpr int kIndia = 12;
constexpr int kIndiaChapter = 3;

struct IndiaMembers : LevelMembersOf<IndiaScene> {
    static IndiaFryingPan* curry(IndiaScene* level) { return level->*(&IndiaMembers::m_pfryingpan); }
    static IndiaBakingPan* baking(IndiaScene* level) { return level->*(&IndiaMembers::m_pbakingpan); }
    static IndiaSalver* plates(IndiaScene* level) { return level->*(&IndiaMembers::m_pslaver); }
    static IndiaMilkTea* tea(IndiaScene* level) { return level->*(&IndiaMembers::m_pmilktea); }
};

struct IndiaFill {
    using Level = IndiaScene;
    using Members = IndiaMembers;
    static constexpr const char* kFolder = "india-frame-bench";
    static LevelOpening opening() { return chapterOpening(kIndia, kIndiaChapter); }
    static bool ready(IndiaScene* level) {
        return IndiaMembers::curry(level) && IndiaMembers::baking(level) && IndiaMembers::tea(level);
    }

    // Rice on every plate.
    static void fill(IndiaScene* level, const std::function<void()>&) {
        IndiaSalver* plates = IndiaMembers::plates(level);
        for (size_t plate = 0; plate < plates->getCollisionVec()->size(); ++plate)
            plates->addMaterial(kIndia, kRice, static_cast<int>(plate));
    }

    // What finished since is started again: a burnt food taken out of each pan and the pans filled with raw
    // food, and every full cup served, so that its tap pours anew.
    static void rearm(IndiaScene* level) {
        refill(level, IndiaMembers::curry(level), 2097, kRawChicken, SIZE_MAX, kTries);
        refill(level, IndiaMembers::baking(level), 2098, kRawBread, SIZE_MAX, kTries);
        serveFullCups(IndiaMembers::tea(level), kCupOfTea);
    }

    static constexpr int kRice = 1262, kRawChicken = 1270, kRawBread = 1278, kCupOfTea = 1261;
    static constexpr int kTries = 6;
};
using BusyIndia = BusyLevel<IndiaFill>;

// Ten seconds of frames of the busy Indian level; the counters show every machine still busy.
void BM_IndiaFrameAtItsBusiest(benchmark::State& state) {
    BusyIndia world;
    if (!runBusyFrames(state, world, "the Indian level was not built")) return;
    IndiaScene* level = world.level();
    double pouring = 0, plates = 0;
    for (const auto* cup : *IndiaMembers::tea(level)->getOperateAnivec()) pouring += cup->getTag() == 1260;
    for (const auto* plate : *IndiaMembers::plates(level)->getOperateMaterialImgVec())
        plates += plate->getTag() > 0;
    state.counters["curry_pan"] = static_cast<double>(IndiaMembers::curry(level)->getMeatData().size());
    state.counters["baking_pan"] = static_cast<double>(IndiaMembers::baking(level)->getMeatData().size());
    state.counters["taps"] = static_cast<double>(IndiaMembers::tea(level)->getOperateAnivec()->size());
    state.counters["cups_pouring"] = pouring;
    state.counters["plates_busy"] = plates;
    countSeats<IndiaMembers>(state, level);
}
BENCHMARK(BM_IndiaFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The Thanksgiving level at its busiest, built by the scene factory once the event is entered: every machine
// at its top level and every food owned, corn in the pan, three turkeys in the oven, the tray's three slots
// full, the juice cups pouring or full, four customers waiting at the four seats and four coin piles.
constexpr int kThanks = 13;

struct ThanksMembers : LevelMembersOf<ThanksScene> {
    static ThsFrypan* pan(ThanksScene* level) { return level->*(&ThanksMembers::m_pfrypan); }
    static ThsOven* oven(ThanksScene* level) { return level->*(&ThanksMembers::m_poven); }
    static ThsJuice* juice(ThanksScene* level) { return level->*(&ThanksMembers::m_pjuice); }
    static ThsKeepHot* tray(ThanksScene* level) { return level->*(&ThanksMembers::m_pkeephot); }
};

struct ThanksFill {
    using Level = ThanksScene;
    using Members = ThanksMembers;
    static constexpr const char* kFolder = "thanks-frame-bench";
    static LevelOpening opening() {
        return eventOpening(kThanks, &GlobalData::enterThanksGivingGame, kSceneThanksGiving);
    }
    static bool ready(ThanksScene* level) {
        return ThanksMembers::pan(level) && ThanksMembers::oven(level) && ThanksMembers::juice(level) &&
               ThanksMembers::tray(level);
    }

    static void fill(ThanksScene* level, const std::function<void()>&) {
        for (int slot = 0; slot < 3; ++slot)
            ThanksMembers::tray(level)->addMaterial(kThanks, kFriedCorn, slot);
    }

    // What finished since is started again: a burnt food taken out of the pan and the oven and their slots
    // filled, and a full cup taken so that it pours anew.
    static void rearm(ThanksScene* level) {
        refill(level, ThanksMembers::pan(level), ThsFrypan::kEquipment, kPanCorn);
        refill(level, ThanksMembers::oven(level), ThsOven::kEquipment, kRawTurkey);
        ThsJuice* juice = ThanksMembers::juice(level);
        const auto& cups = *juice->getOperateAnivec();
        for (size_t cup = 0; cup < cups.size(); ++cup) {
            if (cups[cup]->getTag() == ThsJuice::kJuice) continue;
            juice->touchMaterial(static_cast<int>(cup));
            juice->removeMaterial(static_cast<int>(cup));
            break;
        }
    }

    static constexpr int kPanCorn = 1208, kFriedCorn = 1209, kRawTurkey = 1214;
};
using BusyThanks = BusyLevel<ThanksFill>;

// Ten seconds of frames of the busy Thanksgiving level; the counters show every machine still busy.
void BM_ThanksgivingFrameAtItsBusiest(benchmark::State& state) {
    BusyThanks world;
    if (!runBusyFrames(state, world, "the Thanksgiving level was not built")) return;
    ThanksScene* level = world.level();
    state.counters["pan"] = static_cast<double>(ThanksMembers::pan(level)->getMeatData().size());
    state.counters["oven"] = static_cast<double>(ThanksMembers::oven(level)->getMeatData().size());
    countSeats<ThanksMembers>(state, level);
}
BENCHMARK(BM_ThanksgivingFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

// The corn game in play, built by the scene factory once a coupon is spent, its tutorial done: a finger
// swipes along the cob's rows, one move a frame, and the grains are put back before the cob is finished, so
// that every move is tested against a full cob.
struct CornMembers : CronScene {
    static int state(CronScene* game) { return game->*(&CornMembers::m_ncornstate); }
    static float& remaining(CronScene* game) { return game->*(&CornMembers::m_fremaintime); }
    static int counted(CronScene* game) { return game->*(&CornMembers::m_ncorncount); }
    static const std::vector<Node*>& grains(CronScene* game) { return game->*(&CornMembers::m_vgrains); }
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
        for (Node* grain : CornMembers::grains(m_game)) grain->setVisible(true);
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

struct ChristmasMembers : LevelMembersOf<ChristmasScene> {
    static ChmOven* oven(ChristmasScene* level) { return level->*(&ChristmasMembers::m_pchmoven); }
    static ChmCandyMachine* candy(ChristmasScene* level) { return level->*(&ChristmasMembers::m_pchmcandy); }
    static ChmRedWineMachine* wine(ChristmasScene* level) {
        return level->*(&ChristmasMembers::m_pchmredwine);
    }
};

struct ChristmasFill {
    using Level = ChristmasScene;
    using Members = ChristmasMembers;
    static constexpr const char* kFolder = "christmas-frame-bench";
    static LevelOpening opening() {
        return eventOpening(kChristmas, &GlobalData::enterChristmasGame, kSceneChristmas);
    }
    static bool ready(ChristmasScene* level) {
        return ChristmasMembers::oven(level) && ChristmasMembers::candy(level) &&
               ChristmasMembers::wine(level);
    }

    // Nothing but what the rearm puts in.
    static void fill(ChristmasScene*, const std::function<void()>&) {}

    // What finished since is started again: a burnt roast taken out of the oven and its slots filled, a
    // candy taken when the tray is full so that another is made, and a full glass taken so that it pours
    // anew.
    static void rearm(ChristmasScene* level) {
        refill(level, ChristmasMembers::oven(level), ChmOven::kEquipment, kRoastingTurkey);
        takeOneWhenNoneFree(ChristmasMembers::candy(level));
        ChmRedWineMachine* wine = ChristmasMembers::wine(level);
        const auto& cups = *wine->getOperateAnivec();
        for (size_t cup = 0; cup < cups.size(); ++cup) {
            if (cups[cup]->getTag() != kFullGlass) continue;
            wine->touchMaterial(static_cast<int>(cup));
            wine->removeMaterial(static_cast<int>(cup));
            break;
        }
    }

    static constexpr int kRoastingTurkey = 1293, kFullGlass = 1286;
};
using BusyChristmas = BusyLevel<ChristmasFill>;

// Ten seconds of frames of the busy Christmas level; the counters show every machine still busy.
void BM_ChristmasFrameAtItsBusiest(benchmark::State& state) {
    BusyChristmas world;
    if (!runBusyFrames(state, world, "the Christmas level was not built")) return;
    ChristmasScene* level = world.level();
    double pouring = 0;
    for (const SkeletonAnimation* cup : *ChristmasMembers::wine(level)->getOperateAnivec())
        pouring += cup->getTag() != 1286;
    state.counters["oven"] = static_cast<double>(ChristmasMembers::oven(level)->getMeatData().size());
    state.counters["cups_pouring"] = pouring;
    state.counters["candy_free_slot"] = ChristmasMembers::candy(level)->getMachineFreeindex();
    countSeats<ChristmasMembers>(state, level);
}
BENCHMARK(BM_ChristmasFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
