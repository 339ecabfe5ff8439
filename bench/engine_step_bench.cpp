// One director step of a busy scene: nodes each running a repeating sequence of actions, and event listeners
// on every sixth or seventh node (half of them hearing a custom event posted every frame), against its limit:
// the same maths on plain structs, written here without the engine (each node's time line of parts in a
// vector, the same easing and interpolation, the same call per lap, the same listeners called in draw order).
//
// Both run in one process, in turn, a block of frames each, so that a busy machine slows both alike; frames
// are timed by the thread's CPU time. Even so the same block costs up to half as much again now and then
// (the machine's other work moves between cores), so a repetition runs fifteen rounds of a short block each,
// in turn, takes the ratio of each round's two blocks and counts their median; the median, lowest and
// highest over the repetitions are reported (ratio_one_round: the first round's alone).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "CpuClock.h"
#include "PairedRuns.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/Interpolate.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerBlock = 40;
// One node in this many has a listener (2,000 nodes: 334 listeners).
constexpr int kListenerEvery = 6;

float offsetOf(int i) {
    return static_cast<float>(i % 7) * 0.01f;
}
Vec2 placeOf(int i) {
    return Vec2(static_cast<float>(i % 40) * 40.0f, static_cast<float>(i / 40) * 15.0f);
}

// ---- The engine ----------------------------------------------------------------------------------------

class EngineWorld {
public:
    explicit EngineWorld(int nodes) {
        SingletonRegistry::resetAll();
        Director* director = Director::getInstance();
        GLView* view = GLView::createWithRect("bench", Rect(0, 0, 1664, 768), 1.0f);
        director->setOpenGLView(view);
        view->setDesignResolutionSize(1664, 768, ResolutionPolicy::NO_BORDER);
        Scene* scene = Scene::create();
        director->runWithScene(scene);
        EventDispatcher* dispatcher = director->getEventDispatcher();

        Layer* layer = Layer::create();
        scene->addChild(layer);
        for (int i = 0; i < nodes; ++i) {
            Node* node = Node::create();
            node->setContentSize(Size(40, 40));
            node->setPosition(placeOf(i));
            layer->addChild(node, i % 3);
            node->runAction(RepeatForever::create(Sequence::create(
                MoveBy::create(0.25f + offsetOf(i), Vec2(10, 0)), ScaleTo::create(0.2f, 1.2f),
                FadeTo::create(0.1f, 128), DelayTime::create(0.05f), CallFunc::create([] {}),
                MoveBy::create(0.25f, Vec2(-10, 0)), EaseBackInOut::create(ScaleTo::create(0.2f, 1.0f)),
                FadeTo::create(0.1f, 255))));
            if (i % kListenerEvery != 0) continue;
            if ((i / kListenerEvery) % 2 == 0) {
                auto* touch = EventListenerTouchOneByOne::create();
                touch->onTouchBegan = [](Touch*, Event*) { return false; };
                dispatcher->addEventListenerWithSceneGraphPriority(touch, node);
            } else {
                dispatcher->addEventListenerWithSceneGraphPriority(
                    EventListenerCustom::create("Event_Tick", [this](EventCustom*) { ++m_heard; }), node);
            }
        }
        for (int i = 0; i < 60; ++i) frame();  // warm up: every sequence under way
    }
    ~EngineWorld() { SingletonRegistry::resetAll(); }

    void frame() {
        Director* director = Director::getInstance();
        director->step(kFrame);
        director->getEventDispatcher()->dispatchCustomEvent("Event_Tick");
    }
    long heard() const { return m_heard; }
    size_t runningActions() const {
        return Director::getInstance()->getActionManager()->getNumberOfRunningActions();
    }

private:
    long m_heard = 0;
};

// ---- The limit: plain structs --------------------------------------------------------------------------

struct PlainNode {
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    uint8_t opacity = 255;
    bool transformDirty = true;
};

enum class PartKind { MoveBy, ScaleTo, EasedScaleTo, FadeTo, Delay, Call };

struct PlainPart {
    PartKind kind;
    double start = 0, duration = 0;
    float dx = 0, dy = 0;        // MoveBy
    float endScale = 1;          // ScaleTo
    uint8_t endOpacity = 255;    // FadeTo
    float fromX = 0, fromY = 0;  // start values, read when the part starts
    float previousX = 0, previousY = 0;
    uint8_t fromOpacity = 255;
};

struct PlainTimeline {
    PlainNode node;
    std::vector<PlainPart> parts;
    std::function<void()> call;
    double length = 0, elapsed = 0, lapStart = 0;
    size_t current = 0;
    bool currentStarted = false;
};

void startPart(PlainPart& part, const PlainNode& node) {
    switch (part.kind) {
        case PartKind::MoveBy:
            part.fromX = part.previousX = node.x;
            part.fromY = part.previousY = node.y;
            break;
        case PartKind::ScaleTo:
        case PartKind::EasedScaleTo:
            part.fromX = node.scaleX;
            part.fromY = node.scaleY;
            break;
        case PartKind::FadeTo:
            part.fromOpacity = node.opacity;
            break;
        case PartKind::Delay:
        case PartKind::Call:
            break;
    }
}

void applyPart(PlainPart& part, PlainTimeline& line, float t) {
    PlainNode& node = line.node;
    switch (part.kind) {
        case PartKind::MoveBy:
            part.fromX += node.x - part.previousX;
            part.fromY += node.y - part.previousY;
            node.x = part.previousX = part.fromX + part.dx * t;
            node.y = part.previousY = part.fromY + part.dy * t;
            node.transformDirty = true;
            break;
        case PartKind::EasedScaleTo:
            t = easing::backInOut(t);
            [[fallthrough]];
        case PartKind::ScaleTo:
            node.scaleX = interpolate(part.fromX, part.endScale, t);
            node.scaleY = interpolate(part.fromY, part.endScale, t);
            node.transformDirty = true;
            break;
        case PartKind::FadeTo:
            node.opacity = interpolateByte(part.fromOpacity, part.endOpacity, t);
            break;
        case PartKind::Delay:
            break;
        case PartKind::Call:
            line.call();
            break;
    }
}

void stepTimeline(PlainTimeline& line, float dt) {
    line.elapsed += dt;
    for (;;) {
        const double local = line.elapsed - line.lapStart;
        PlainPart& part = line.parts[line.current];
        if (!line.currentStarted) {
            startPart(part, line.node);
            line.currentStarted = true;
        }
        const double inPart = local - part.start;
        if (inPart < part.duration) {
            applyPart(part, line, static_cast<float>(inPart / part.duration));
            return;
        }
        applyPart(part, line, 1.0f);
        line.currentStarted = false;
        if (++line.current == line.parts.size()) {
            line.current = 0;
            line.lapStart += line.length;
        }
    }
}

class PlainWorld {
public:
    explicit PlainWorld(int nodes) {
        m_lines.resize(static_cast<size_t>(nodes));
        std::vector<std::pair<int, int>> listening;  // (draw place, node)
        for (int i = 0; i < nodes; ++i) {
            PlainTimeline& line = m_lines[static_cast<size_t>(i)];
            const Vec2 place = placeOf(i);
            line.node.x = place.x;
            line.node.y = place.y;
            auto part = [&line](PartKind kind, float duration) -> PlainPart& {
                PlainPart p;
                p.kind = kind;
                p.start = line.length;
                p.duration = duration;
                line.length += p.duration;
                line.parts.push_back(p);
                return line.parts.back();
            };
            PlainPart& out = part(PartKind::MoveBy, 0.25f + offsetOf(i));
            out.dx = 10;
            part(PartKind::ScaleTo, 0.2f).endScale = 1.2f;
            part(PartKind::FadeTo, 0.1f).endOpacity = 128;
            part(PartKind::Delay, 0.05f);
            part(PartKind::Call, 0.0f);
            PlainPart& back = part(PartKind::MoveBy, 0.25f);
            back.dx = -10;
            part(PartKind::EasedScaleTo, 0.2f).endScale = 1.0f;
            part(PartKind::FadeTo, 0.1f).endOpacity = 255;
            line.call = [] {};
            // Drawn by z (i % 3), then in the order they were added.
            if (i % kListenerEvery == 0 && (i / kListenerEvery) % 2 == 1)
                listening.emplace_back((i % 3) * nodes + i, i);
        }
        // Front-most first.
        std::sort(listening.begin(), listening.end(), std::greater<>());
        for (size_t i = 0; i < listening.size(); ++i) m_listeners.push_back([this] { ++m_heard; });
        for (int i = 0; i < 60; ++i) frame();
    }

    void frame() {
        for (PlainTimeline& line : m_lines) stepTimeline(line, kFrame);
        for (const auto& listener : m_listeners) listener();
    }
    long heard() const { return m_heard; }

private:
    std::vector<PlainTimeline> m_lines;
    std::vector<std::function<void()>> m_listeners;
    long m_heard = 0;
};

// ---- Side by side --------------------------------------------------------------------------------------

// The thread's CPU time per frame of a block.
template <typename World>
double secondsPerFrame(World& world) {
    const double start = threadCpuSeconds();
    for (int i = 0; i < kFramesPerBlock; ++i) world.frame();
    return (threadCpuSeconds() - start) / kFramesPerBlock;
}

struct Worlds {
    int nodes = 0;
    std::unique_ptr<EngineWorld> engine;
    std::unique_ptr<PlainWorld> plain;
};

Worlds s_worlds;

Worlds& worldsOf(int nodes) {
    Worlds& worlds = s_worlds;
    if (worlds.nodes != nodes) {
        worlds.engine.reset();
        worlds.plain.reset();
        worlds.nodes = nodes;
        worlds.engine = std::make_unique<EngineWorld>(nodes);
        worlds.plain = std::make_unique<PlainWorld>(nodes);
    }
    return worlds;
}

// Rounds per repetition: short blocks in turn, so that the two blocks of a round meet the same load.
constexpr int kRounds = 15;

// One repetition: rounds of a block of engine frames, then a block of plain ones. The time reported is the
// engine's.
void BM_EngineStepAgainstPlainLoop(benchmark::State& state) {
    Worlds& worlds = worldsOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<double> engineRounds, plainRounds;
        for (int round = 0; round < kRounds; ++round) {
            engineRounds.push_back(secondsPerFrame(*worlds.engine));
            plainRounds.push_back(secondsPerFrame(*worlds.plain));
        }
        std::vector<double> ratios;
        for (int round = 0; round < kRounds; ++round)
            ratios.push_back(engineRounds[round] / plainRounds[round]);
        const double engine = medianOf(engineRounds);
        state.SetIterationTime(engine);
        state.counters["engine_us"] = engine * 1e6;
        state.counters["plain_us"] = medianOf(plainRounds) * 1e6;
        state.counters["ratio"] = medianOf(ratios);
        state.counters["ratio_one_round"] = ratios.front();
    }
    // Both heard the event on every frame from the same listeners.
    state.counters["listeners_heard"] =
        static_cast<double>(worlds.engine->heard()) / static_cast<double>(worlds.plain->heard());
    state.counters["running_actions"] = static_cast<double>(worlds.engine->runningActions());
}

BENCHMARK(BM_EngineStepAgainstPlainLoop)->Arg(500)->Arg(2000)->Arg(8000)->Apply(pairedRuns);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s_worlds.engine.reset();
    return 0;
}
