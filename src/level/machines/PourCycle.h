#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class ImageView;
class Node;
class Ref;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

// How one cup of a pouring machine pours, whatever machine holds it.
struct PourCycleRules {
    std::string pourSound;
    // A looped pouring sound runs until the cup is full; a single one may end first.
    bool pourSoundLoops = false;
    std::string fullSound;
    // A pick moves the cup off screen, where a fly-back fetches it, instead of hiding it.
    bool parkOnPick = false;
    // A cup dropped nowhere flies back to this point of the cup's parent space and ends this wide; without
    // it, to the cup's home at the cup's width.
    struct FlyBackTarget {
        engine::Vec2 point;
        float width;
    };
    std::optional<FlyBackTarget> flyBackTo;
    // The width a cup flies back to is the one its box had when the last pour filled it.
    bool widthWhenFilled = false;
    // The cup's animations: one pour (once), the full cup (looped), the empty cup (once); and the stream's
    // (looped), which runs from the build on.
    std::string pourAnimation = "play";
    std::string fullAnimation = "daiji";
    std::string emptyAnimation = "play2";
    std::string streamAnimation = "play1";
    // The first pour is settled by a frame of no time before its length is read.
    bool settleBeforeMeasure = false;
};

// The pour cycle of one cup: a cup skeleton whose "play" pours while a stream skeleton ("play1") runs;
// when "play" completes the cup rests full ("daiji") until the player takes it (the rules may name other
// animations). The cup's time scale makes
// one "play" last the pour's time. The cup's tag is the poured food while empty or pouring and the full
// cup's food once full. The machine binds the cup's listeners to its own operations, which find their
// cycle by the cup's integer user object (its station) and hand it the track entry; the cycle acts on
// "play" alone. A pouring machine holds one cycle per cup.
class PourCycle {
public:
    using Listener = std::function<void(engine::SkeletonAnimation* cup, engine::TrackEntry* entry)>;
    using SoundEnded = std::function<void(int audioId, const std::string& path)>;

    // What a machine gives a cup.
    struct Cup {
        // The skeleton's files before ".json" and ".atlas"; the cup and the stream are both made from them.
        std::string skeleton;
        engine::Node* cupNode = nullptr;
        engine::Node* flowNode = nullptr;
        // The cup's user object, by which the machine's listeners find it.
        int station = 0;
        // The cup's tag while it is empty or pours.
        int food = -1;
        Listener start, end, complete;
        // Told when the pouring sound ended by itself, after the cycle has let go of it.
        SoundEnded soundEnded;
    };

    // The food a cup pours, as its row gives it: the wait w in whole seconds ("wt" - time, time where "wt"
    // is -1, 0 without "wt") and the full cup's food ("upid", -1 without).
    struct Food {
        int wait = 0;
        int full = -1;
    };
    static Food readFood(int shopId, int foodId, int time);

    // The cup added to its node, already playing a "play" whose completion counts like any other, and the
    // stream, hidden, in its own; null when the skeleton cannot be read (logged).
    static std::unique_ptr<PourCycle> create(PourCycleRules rules, const Cup& cup);
    ~PourCycle();
    PourCycle(const PourCycle&) = delete;
    PourCycle& operator=(const PourCycle&) = delete;

    // The cycle of a machine's cup, found by the cup's user object; null for any other node. A machine's
    // cycles are listed by station, with no cycle where a station has no cup.
    static PourCycle* of(const std::vector<std::unique_ptr<PourCycle>>& cycles,
                         const engine::SkeletonAnimation* cup);
    // The cups of a machine's cycles, by station; null where a station has none.
    static std::vector<engine::SkeletonAnimation*> cupsOf(
        const std::vector<std::unique_ptr<PourCycle>>& cycles);

    engine::SkeletonAnimation* cup() const { return m_pcup; }
    engine::SkeletonAnimation* stream() const { return m_pflow; }
    int station() const { return m_nstation; }
    // "play" at time scale 1, in seconds.
    float playDuration() const { return m_fplayduration; }
    int audioId() const { return m_naudioid; }
    void setFullFood(int food) { m_nfullid = food; }
    int fullFood() const { return m_nfullid; }
    // The cup's tag is no longer the poured food.
    bool isFull() const;

    // One "play" lasts seconds from now on; 0 or less, or a "play" without length, plays at the
    // skeleton's own pace.
    void pourIn(float seconds);
    // The stream runs and the cup starts its "play".
    void pour();
    // The cup's start listener: for "play", the cup takes the poured food's tag, cup and stream show and
    // the pouring sound starts (a sound of a pour it replaces stops). False for any other animation.
    bool startPour(engine::TrackEntry* entry);
    // The cup's complete listener: for "play", the pouring sound stops, the full sound plays, the cup rests
    // full ("daiji") with the full cup's food as its tag and the stream hides. False for anything else.
    bool completePour(engine::TrackEntry* entry);

    // A drag of the full cup begins: the cup leaves its place.
    void pick();
    // The cup in its place again after a pick.
    void putBack();
    // The cup back in its place, empty ("play2"), tagged with the poured food.
    void showEmpty();
    // The dragged picture flies back and is removed; the cup is put back, then landed runs. owner (the
    // machine) lives until then.
    void flyBack(engine::ImageView* dragged, engine::Ref* owner, std::function<void()> landed);

    // The cup's animation and actions, and the pouring sound.
    void pause();
    void resume();

    // The pouring sound ended by itself (the audio engine's finish callback): the cycle lets go of it, then
    // tells the machine.
    void soundEnded(int audioId, const std::string& path);

private:
    PourCycle(PourCycleRules rules, const Cup& cup);

    PourCycleRules m_rules;
    engine::SkeletonAnimation* m_pcup = nullptr;
    engine::SkeletonAnimation* m_pflow = nullptr;
    int m_nstation = 0;
    int m_nfood = -1;
    int m_nfullid = -1;
    float m_fplayduration = 0.0f;
    int m_naudioid = -1;
    engine::Vec2 m_cuppos;
    engine::Size m_cupsize;
    SoundEnded m_soundended;
};
