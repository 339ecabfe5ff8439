#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/base/Variant.h"

namespace engine {
class Node;
}

// The motion of the lottery's three reels from the start of a draw until each stands on the symbol the draw
// decided. A reel is a column of five symbol frames moving up, 100 points apart; the frame that passes the
// top is put back below the lowest. Each reel spins at full speed for its time (1, 2 and 3 s, cut short by
// its stop button), then slows down in five steps so that its target frame comes to rest on the pay line.
//
// The lottery drives it from its 1/60 s update and wires the hooks to its stop buttons, its sound player and
// the end of the spin. Engine thread only.
class LotteryReels {
public:
    static constexpr int kReels = 3;
    static constexpr int kFrames = 5;
    static constexpr float kPayLine = 100.0f;
    static constexpr const char* kStopSound = "voice/Stop_Reward";

    // Record statuses.
    static constexpr int kSpinning = 1;
    static constexpr int kSlowing = 2;
    static constexpr int kStanding = 3;

    struct Hooks {
        // A reel's first slowing-down update: its stop button no longer works.
        std::function<void(int reel)> stopButtonOff;
        // A sound to play once (kStopSound when a reel stands).
        std::function<void(const char* sound)> playSound;
        // The update after the last reel stood; the spin is over when it runs.
        std::function<void()> spinEnded;
    };

    LotteryReels() = default;
    ~LotteryReels();
    LotteryReels(const LotteryReels&) = delete;
    LotteryReels& operator=(const LotteryReels&) = delete;

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    // The reel's five frames, frame s showing symbol s; held (retained) until replaced or the reels go.
    // A list of another length, or one with a null frame, leaves the reel without frames.
    void setReelFrames(int reel, const std::vector<engine::Node*>& frames);
    // Frames 1 to 5 of every reel at Y 200, 100, 0, -100, -200, as when the lottery opens.
    void placeFrames();

    // A spin onto the result (a symbol per reel, reel 0 first): fresh records, spinning. A reel without a
    // target frame (no frames, or a symbol outside 0 to 4) stands at once, logged, so the spin still ends.
    void startSpin(const std::vector<int>& result);
    // The fresh records: {"status" 1, "speed" 25, "time" i + 1, "Deceleration" false} for reel i.
    void generatePrizeData();
    // One update of dt seconds; does nothing unless spinning.
    void updateGameLogic(float dt);
    // The reel's stop button: only a reel still at full speed slows down; the other reels at full speed get
    // 1 s and 2 s more from now, in reel order.
    void stopLuckDraw(int reel);

    bool isSpinning() const { return m_bspinning; }
    // The records, reel 0 first: "status", "speed", "time" (seconds of full speed left), "Deceleration".
    const engine::VariantList& getReelData() const { return m_vreeldata; }
    int getStatus(int reel) const;
    // Null for a reel or symbol out of range or a reel without frames.
    engine::Node* getFrame(int reel, int symbol) const;

    // The steps of an update, per reel.
    void updateItempos(int reel);
    void updateDecelerationSpeed(int reel);
    bool isArriveDestination(int reel) const;

private:
    engine::Node* targetFrame(int reel) const;
    void releaseFrames(int reel);

    std::array<std::vector<engine::Node*>, kReels> m_vreelframes;
    std::vector<int> m_vresult;
    engine::VariantList m_vreeldata;
    bool m_bspinning = false;
    Hooks m_hooks;
};
