/*
 * Moves the reels' frames step by step and takes each reel from spinning through slowing to
 * standing. startSpin stores the result and makes one record per reel; updateGameLogic then reads
 * and changes these records on each update, moving the frames first and judging the target's new
 * position afterwards. stopLuckDraw steps in by rewriting the same records. The exact stop depends
 * on the frames' spacing, the speeds and the marks fitting together, so none of them can be
 * changed alone.
 */
#include "meta/LotteryReels.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Speeds are points per update, not per second; dt only counts down the spinning time.
constexpr int kFullSpeed = 25;
constexpr float kTopY = 200.0f;
constexpr float kSpacing = 100.0f;
constexpr float kWrapAt = 260.0f;  // a frame this high goes back below the lowest

// The slowing marks: the target frame at Y gives the reel that speed. Every position stays on whole points,
// so the comparisons are exact; from full speed the target always meets them in this order.
struct Mark {
    float y;
    int speed;
};
// Traced for the target: from 100 it climbs by 20 to 260 and wraps to -240, reaches -160 and goes
// on by 15 to -70, by 10 to -10, by 5 to 20, then by 1 to the pay line at 100. A speed that steps
// over the next mark would leave the reel at its old speed.
constexpr Mark kMarks[] = {{100.0f, 20}, {-160.0f, 15}, {-70.0f, 10}, {-10.0f, 5}, {20.0f, 1}};
constexpr int kCreepSpeed = 1;

void setFullSpeed(VariantMap& record, int status, double time) {
    record["status"] = status;
    record["speed"] = kFullSpeed;
    record["time"] = time;
    record["Deceleration"] = false;
}

}  // namespace

LotteryReels::~LotteryReels() {
    for (int reel = 0; reel < kReels; ++reel) releaseFrames(reel);
}

void LotteryReels::releaseFrames(int reel) {
    for (Node* frame : m_vreelframes[reel]) frame->release();
    m_vreelframes[reel].clear();
}

void LotteryReels::setReelFrames(int reel, const std::vector<Node*>& frames) {
    if (reel < 0 || reel >= kReels) return;
    releaseFrames(reel);
    const bool complete = frames.size() == static_cast<size_t>(kFrames) &&
                          std::find(frames.begin(), frames.end(), nullptr) == frames.end();
    if (!complete) {
        Log::warn("UI", "lottery reel %d: %zu of its %d frames given; it cannot turn", reel, frames.size(),
                  kFrames);
        return;
    }
    for (Node* frame : frames) frame->retain();
    m_vreelframes[reel] = frames;
}

void LotteryReels::placeFrames() {
    for (const auto& frames : m_vreelframes)
        for (size_t i = 0; i < frames.size(); ++i)
            frames[i]->setPositionY(kTopY - kSpacing * static_cast<float>(i));
}

void LotteryReels::generatePrizeData() {
    m_vreeldata.clear();
    for (int reel = 0; reel < kReels; ++reel) {
        VariantMap record;
        setFullSpeed(record, kSpinning, reel + 1.0);
        m_vreeldata.push_back(Variant(std::move(record)));
    }
}

void LotteryReels::startSpin(const std::vector<int>& result) {
    m_vresult = result;
    generatePrizeData();
    for (int reel = 0; reel < kReels; ++reel) {
        if (targetFrame(reel)) continue;
        Log::warn("UI", "lottery reel %d has no frame for its symbol; it stands at once", reel);
        // Even if all reels stand at once, spinEnded is not called from here but by the next
        // update.
        m_vreeldata[reel].asMap()["status"] = kStanding;
    }
    m_bspinning = true;
}

int LotteryReels::getStatus(int reel) const {
    // Before the first spin there are no records; 0 is none of the statuses, so stopLuckDraw then
    // does nothing.
    if (reel < 0 || static_cast<size_t>(reel) >= m_vreeldata.size()) return 0;
    return m_vreeldata[reel].asMap().at("status").asInt();
}

Node* LotteryReels::getFrame(int reel, int symbol) const {
    if (reel < 0 || reel >= kReels) return nullptr;
    const auto& frames = m_vreelframes[reel];
    if (symbol < 0 || static_cast<size_t>(symbol) >= frames.size()) return nullptr;
    return frames[symbol];
}

Node* LotteryReels::targetFrame(int reel) const {
    if (reel < 0 || static_cast<size_t>(reel) >= m_vresult.size()) return nullptr;
    return getFrame(reel, m_vresult[reel]);
}

void LotteryReels::updateGameLogic(float dt) {
    if (!m_bspinning) return;
    bool done = true;
    for (int reel = 0; reel < static_cast<int>(m_vreeldata.size()); ++reel) {
        VariantMap& record = m_vreeldata[reel].asMap();
        const int status = record.at("status").asInt();
        if (status == kSpinning) {
            updateItempos(reel);
            double time = record.at("time").asDouble() - dt;
            if (time <= 0.0) {
                record["status"] = kSlowing;
                time = 0.0;
            }
            record["time"] = time;
            done = false;
        } else if (status == kSlowing) {
            // Read before it is set below: false only on the first slowing update, which turns the
            // stop button off and cannot count as the arrival.
            const bool slowing = record.at("Deceleration").asBool();
            if (!slowing && m_hooks.stopButtonOff) m_hooks.stopButtonOff(reel);
            updateItempos(reel);
            record["Deceleration"] = true;
            // Read before the marks are applied, because the pay line is also the first mark: on
            // arrival the record's speed jumps from 1 to 20. The old speed also tells the arrival
            // from an earlier pass over the same height.
            const int speed = record.at("speed").asInt();
            updateDecelerationSpeed(reel);
            if (speed == kCreepSpeed && slowing && isArriveDestination(reel)) {
                if (m_hooks.playSound) m_hooks.playSound(kStopSound);
                record["status"] = kStanding;
            }
            done = false;
        }
    }
    if (!done) return;
    // Cleared before the hook runs, so a hook that starts the next spin keeps its flag.
    m_bspinning = false;
    if (m_hooks.spinEnded) m_hooks.spinEnded();
}

void LotteryReels::updateItempos(int reel) {
    if (reel < 0 || reel >= kReels) return;
    const float speed = static_cast<float>(m_vreeldata[reel].asMap().at("speed").asInt());
    float low = 0.0f;
    Node* wrap = nullptr;
    for (Node* frame : m_vreelframes[reel]) {
        const float y = frame->getPositionY() + speed;
        frame->setPositionY(y);
        low = std::min(low, y);
        if (y >= kWrapAt) wrap = frame;
    }
    // Done after the loop, when low covers all the moved frames. With the top frame at 275 the
    // lowest is at -125, so the top one goes to -225, exactly 500 down, and the spacing holds.
    if (wrap) wrap->setPositionY(low - kSpacing);
}

void LotteryReels::updateDecelerationSpeed(int reel) {
    const Node* target = targetFrame(reel);
    if (!target) return;
    const float y = target->getPositionY();
    for (const Mark& mark : kMarks)
        if (y == mark.y) m_vreeldata[reel].asMap()["speed"] = mark.speed;
}

bool LotteryReels::isArriveDestination(int reel) const {
    const Node* target = targetFrame(reel);
    return target && target->getPositionY() == kPayLine;
}

void LotteryReels::stopLuckDraw(int reel) {
    if (getStatus(reel) != kSpinning) return;
    setFullSpeed(m_vreeldata[reel].asMap(), kSlowing, 0.0);
    // The new times replace what was left. If reel 2 is stopped after 0.9 s, reel 0 gets 1 s
    // instead of its last 0.1 s, and reel 1 gets 2 s.
    double next = 1.0;
    for (int other = 0; other < static_cast<int>(m_vreeldata.size()); ++other) {
        if (other == reel) continue;
        VariantMap& record = m_vreeldata[other].asMap();
        const int status = record.at("status").asInt();
        // A reel already slowing keeps its speed, as going back to full speed would make it miss
        // its marks.
        if (status == kSlowing || status == kStanding) continue;
        setFullSpeed(record, kSpinning, next);
        next += 1.0;
    }
}
