// One frame of the hamburger restaurant's level at its busiest, built from the sample tree by the scene
// factory: four customers waiting at the four seats, four coin piles waiting, every machine at its top
// level with every slot in use (four patties in the pan, the keep-warm tray's three slots, four plates,
// both baskets of chips and of chicken frying, both finished-food trays full) and the three cola pourers
// pouring. The frame is the director's step: the level's tick, the customers' and machines' ticks, the
// actions and the frame's touch-free dispatch.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchFolder.h"
#include "BenchWorld.h"
#include "app/GameSceneManager.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "level/LevelEntry.h"
#include "restaurants/hamburger/ColaMachine.h"
#include "restaurants/hamburger/FryGrillPot.h"
#include "restaurants/hamburger/FryingPan.h"
#include "restaurants/hamburger/HamburgerScene.h"
#include "restaurants/hamburger/KeepHot.h"
#include "restaurants/hamburger/Slaver.h"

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
};

class BusyLevel {
public:
    BusyLevel() {
        GlobalData* store = startBenchWorld(m_folder.path());
        DataManager* data = DataManager::shareDataManager();
        Director* director = Director::getInstance();
        // A player with the whole restaurant at its top levels, past its tutorials.
        for (int id = 2002; id <= 2009; ++id) {
            if (VariantMap* row = store->getEquipmentDatabyid(kShop, id)) (*row)["materiallv"] = 2;
        }
        for (const Variant& id : *data->getShopFoodDataByid(kShop)) {
            if (VariantMap* row = store->getFoodDatabyid(kShop, id.asInt())) (*row)["materiallv"] = 0;
        }
        for (int chapter = 1; chapter <= 6; ++chapter) {
            if (VariantMap* guide = store->getGuideDataById(kShop, chapter)) (*guide)["status"] = 1;
        }

        LevelEntry::selectLevel(kShop, kChapter);
        data->readFromPsdFile(kShop);
        director->runWithScene(GameSceneManager::getGameSceneById(kShop));
        director->step(kFrame);
        m_level = dynamic_cast<HamburgerScene*>(director->getRunningScene()->getChildByName("rootlayer"));
        while (m_level && LevelMembers::state(m_level) != kGameStatePlaying && m_frames < 600) frame();
        if (m_level) fill();
        TaskPool::getInstance()->drain();
    }
    ~BusyLevel() { endBenchWorld(); }

    void frame() {
        Director::getInstance()->step(kFrame);
        ++m_frames;
    }
    HamburgerScene* level() const { return m_level; }

    // What finished since is started again: a full cup taken, so that its pourer pours anew, and an emptied
    // basket filled.
    void rearm() {
        for (ColaMachine* pourer : LevelMembers::pourers(m_level)) {
            if (pourer->getOperateCola()) pourer->removeCola();
        }
        FryGrillPot* fryer = LevelMembers::fryer(m_level);
        while (fryer->getfreechippotindex() >= 0 && fryer->getChipData().size() < 4)
            m_level->MachineAddMaterial(2006, 1014);
        while (fryer->getfreechickenpotindex() >= 0 && fryer->getChickenData().size() < 4)
            m_level->MachineAddMaterial(2007, 1015);
    }

private:
    void fill() {
        HamburgerScene* level = m_level;
        // Four customers, to the four seats, who wait as long as the bench runs.
        for (int seat = 0; seat < 4; ++seat) level->loadCustomer();
        std::vector<Customer*>& customers = LevelMembers::customers(level);
        for (Customer* customer : customers) customer->setAdditionAttri(100000, 0, 0);
        for (int i = 0; i < 900 && !allWaiting(customers); ++i) frame();
        // Every customer has paid once before: four piles, left lying.
        for (Customer* customer : customers) level->customerPayCallBack(customer, 12, 6, 8, 10);
        for (VariantMap& pile : LevelMembers::piles(level)) pile["lefttime"] = 100000.0f;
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
        rearm();
    }
    static bool allWaiting(const std::vector<Customer*>& customers) {
        if (customers.size() < 4) return false;
        for (const Customer* customer : customers) {
            if (!customer->isWaiting()) return false;
        }
        return true;
    }

    BenchFolder m_folder{"level-frame-bench"};
    HamburgerScene* m_level = nullptr;
    int m_frames = 0;
};

void BM_LevelFrameAtItsBusiest(benchmark::State& state) {
    BusyLevel world;
    HamburgerScene* level = world.level();
    if (!level) {
        state.SkipWithError("the level was not built");
        return;
    }
    for (int i = 0; i < 6; ++i) world.frame();
    // Pours and the chips at the top level last a few seconds: every tenth of a second (the machines' tick),
    // outside the timing, what finished is started again.
    int frames = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        world.rearm();
        state.ResumeTiming();
    }
    int waiting = 0;
    for (const Customer* customer : LevelMembers::customers(level)) waiting += customer->isWaiting() ? 1 : 0;
    state.counters["customers_waiting"] = waiting;
    state.counters["piles"] = static_cast<double>(LevelMembers::piles(level).size());
    state.counters["pan_items"] = static_cast<double>(LevelMembers::pan(level)->getMeatData().size());
    state.counters["plates"] = static_cast<double>(LevelMembers::plates(level)->getPlateData().size());
    int pouring = 0;
    for (const ColaMachine* pourer : LevelMembers::pourers(level))
        pouring += pourer->getOperateCola() ? 0 : 1;
    state.counters["pouring"] = pouring;
    state.counters["tray_items"] = static_cast<double>(LevelMembers::tray(level)->getOperateImgVec().size());
    FryGrillPot* fryer = LevelMembers::fryer(level);
    state.counters["baskets"] =
        static_cast<double>(fryer->getChipData().size() + fryer->getChickenData().size());
    state.counters["finished"] =
        static_cast<double>(fryer->getChipTrayData().size() + fryer->getChickenTrayData().size());
    state.counters["playing"] = LevelMembers::state(level) == kGameStatePlaying ? 1 : 0;
}
// Ten seconds of frames; the counters, read at the end, show every station still busy.
BENCHMARK(BM_LevelFrameAtItsBusiest)->Unit(benchmark::kMicrosecond)->Iterations(599)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
