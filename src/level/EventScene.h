#pragma once

#include <functional>
#include <new>
#include <string>

#include "level/StationScene.h"

namespace engine {
class Scene;
}  // namespace engine

// What an event restaurant states about its level; the rest is EventScene's, the same for every event.
struct EventRules {
    // The one layout of every chapter.
    std::string layout;
    // The event target prompt's two text keys.
    std::string title;
    std::string description;
    const char* pauseView = nullptr;
    const char* settlementView = nullptr;
    // Diamonds each star earns besides one corn coupon.
    int diamondsPerStar = 0;
    // The settlement's last value is the diamonds the stars earned; else the coupons.
    bool showsDiamonds = false;
    // The gold bar's star pictures.
    std::string starEmpty;
    std::string starFull;
    // Reports to the host: the level was entered; won with the stars; ended without stars. Empty: none.
    std::function<void()> entered;
    std::function<void(int stars)> won;
    std::function<void()> lost;
};

// The level of an event restaurant (a chapter drawn at random, a try spent before it): a StationScene on
// one fixed layout, built by create() without initwithfile, whose chapter-1 tutorial runs whatever chapter
// was drawn. Its own four states:
// - ready: the event target prompt with the rules' two keys, closing by itself after 2 s; no level-start
//   report;
// - playing: the base's tick, whose end goes straight to the settlement: no rating prompt, red packet or
//   prize box;
// - pause: the event's pause view [1 when a native ad is ready else 0, true], play held, a drag put down;
// - settlement, once: one corn coupon per star and the gold (and the diamonds) in one write, the event's
//   settlement view [native ad, 1, stars, customers that left, tips, bills, coupons or diamonds] with the
//   ribbon from one star, the failed flag, the won or lost report and the level's analytics. No chapter row,
//   task, piggy bank or unlock. When the view cannot be built everything is granted all the same and the
//   level leaves for the main map.
//
// Engine thread only.
class EventScene : public StationScene {
public:
    // Layer's init, initSystemData, registerUI on the rules' layout, setUpUIWithData, then the four set-up
    // hooks. False when the layer or the level's row fails.
    bool init() override;
    // The template's set-up, then the star pictures and the entry report.
    void setUpApparatus() override;

    void ReadyStateUpdate(float dt) override;
    void PauseStateUpdate(float dt) override;
    void FinishStateUpdate(float dt) override;

protected:
    explicit EventScene(EventRules rules);

    // A derived scene's create: initialised and autoreleased, or null when init fails.
    template <class Derived>
    static Derived* createEvent() {
        auto* scene = new (std::nothrow) Derived();
        if (!scene) return nullptr;
        bool built = false;
        try {
            built = scene->init();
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
    template <class Derived>
    static engine::Scene* createEventScene() {
        return sceneOf(createEvent<Derived>());
    }

    void endPlay() override;

    const EventRules& eventRules() const { return m_events; }

private:
    EventRules m_events;
};
