#pragma once

#include <functional>
#include <vector>

#include "BenchFolder.h"
#include "BenchWorld.h"
#include "LevelOpening.h"
#include "app/GameSceneManager.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "level/LevelEntry.h"

inline bool allWaiting(const std::vector<Customer*>& customers) {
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
    for (engine::VariantMap& pile : Members::piles(level)) pile["lefttime"] = 100000.0f;
}

// A busy level in a running scene of its own (or copies of it side by side, the first from the scene
// factory and the others from copy), reached as Fill's opening says, playing with its customers seated and
// paid, what Fill fills filled and its machines started by Fill's rearm. Fill names the Level, the Members
// that read it and the bench's folder, says whether the level has the machines it fills (ready), and fills
// and rearms one level.
template <class Fill>
class BusyLevel {
public:
    using Level = typename Fill::Level;
    using Members = typename Fill::Members;

    explicit BusyLevel(int copies = 1, Level* (*copy)() = nullptr) {
        const LevelOpening opening = Fill::opening();
        GlobalData* store = startBenchWorld(m_folder.path());
        DataManager* data = DataManager::shareDataManager();
        engine::Director* director = engine::Director::getInstance();
        ownEverything(store, opening.shop, opening.foodLevel, opening.tutorialsDone);
        if (!opening.enterEvent)
            LevelEntry::selectLevel(opening.shop, opening.chapter);
        else if (!(store->*opening.enterEvent)())
            return;
        data->readFromPsdFile(opening.shop);
        engine::Scene* scene = opening.enterEvent ? GameSceneManager::getSceneById(opening.eventScene)
                                                  : GameSceneManager::getGameSceneById(opening.shop);
        if (auto* first = dynamic_cast<Level*>(scene ? scene->getChildByName("rootlayer") : nullptr))
            m_levels.push_back(first);
        for (int made = 1; made < copies && !m_levels.empty(); ++made) {
            Level* level = copy ? copy() : nullptr;
            if (!level) break;
            scene->addChild(level);
            m_levels.push_back(level);
        }
        if (static_cast<int>(m_levels.size()) != copies) {
            m_levels.clear();
            return;
        }
        director->runWithScene(scene);
        director->step(AppDelegate::kFrameInterval);
        for (int i = 0; i < 600 && !allPlaying(); ++i) frame();
        if (!allPlaying() || !allReady()) {
            m_levels.clear();
            return;
        }
        const std::function<void()> step = [this] { frame(); };
        for (Level* level : m_levels) {
            seatAndPay<Members>(level, step);
            Fill::fill(level, step);
            Fill::rearm(level);
        }
        engine::TaskPool::getInstance()->drain();
        for (int i = 0; i < 6; ++i) frame();
    }
    ~BusyLevel() { endBenchWorld(); }
    BusyLevel(const BusyLevel&) = delete;
    BusyLevel& operator=(const BusyLevel&) = delete;

    bool built() const { return !m_levels.empty(); }
    Level* level() const { return m_levels.front(); }
    const std::vector<Level*>& levels() const { return m_levels; }

    void frame() { engine::Director::getInstance()->step(AppDelegate::kFrameInterval); }

    // What finished since is started again, in every level.
    void rearm() {
        for (Level* level : m_levels) Fill::rearm(level);
    }

private:
    bool allPlaying() const {
        for (Level* level : m_levels) {
            if (Members::state(level) != kGameStatePlaying) return false;
        }
        return true;
    }
    bool allReady() const {
        for (Level* level : m_levels) {
            if (!Fill::ready(level)) return false;
        }
        return true;
    }

    BenchFolder m_folder{Fill::kFolder};
    std::vector<Level*> m_levels;
};
