#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

class NumberCount;

namespace engine {
class Button;
class ImageView;
class Node;
class TextAtlas;
}  // namespace engine

// The reveal a level's result screen plays once it has grown in, written once for every such screen: its
// numbers roll up one after another, then the stars earned fly in from below (or, with none, the star bar
// shakes and its grey stars crack), then the buttons grow in one after another and answer touches when the
// last has arrived. The screen keeps the nodes; the reveal only points at them and runs its actions on them.
class SettlementReveal {
public:
    static constexpr float kNumberRoll = 0.5f;  // seconds given to each number
    static constexpr float kNumberGap = 0.1f;   // between one number's time and the next one's start
    static constexpr float kStarFlight = 0.5f;  // also the gap between two stars
    static constexpr float kButtonGap = 0.2f;   // also the time a button takes to grow in
    static constexpr float kNoStarMark = 0.2f;  // from a grey star's burst to its crack
    static constexpr const char* kNoStarMarkPicture = "AllRes/Picture/Common/S192.png";

    // The view's root (the actions' clock) and its layout key (for the log).
    void bind(engine::Node* root, const char* layout);
    // The star bar, its stars (tags 1 to 3, each with its layout position) and the stars earned.
    void setStars(engine::Node* bar, const std::vector<engine::ImageView*>& stars,
                  const std::vector<engine::Vec2>& places, int earned);

    // The seconds after which number i of n starts rolling (0, 0.6, 1.2...), and when the last one's time
    // is over.
    static float rollStart(int i);
    static float rollsEnd(int n);
    // A counter per label (a missing label leaves its counter blind), added under the root with tag i and
    // appended to counters; each shows 0 and rolls to its target at its own start with "voice/Number_Roll".
    // then runs when the last one's time is over. Gives that time.
    float rollNumbers(const std::vector<engine::TextAtlas*>& labels, const std::vector<int>& targets,
                      std::vector<NumberCount*>& counters, std::function<void()> then);

    // The earned stars fly in 0.5 s apart, or with none every star is shaken off and cracked; then runs at
    // the last star's landing jitter or the last crack (at once without stars in the layout). Gives the
    // seconds the flights take (0 without a star earned).
    float revealStars(std::function<void()> then);

    // Buttons i grow in at 0.2 i s, each from hidden, small and clear; when the last has grown every one
    // of them answers touches and then runs. Gives the sum of the delays.
    static float popButtons(const std::vector<engine::Button*>& buttons, std::function<void()> then);

    // Plays "voice/Coins_Buy", shows the tip and runs the layout's "tip" timeline once on the root; the
    // tip hides at its end. A tip shown again starts over.
    void playTip(engine::ImageView* tip);

private:
    // The star whose arrival (or crack, with no star) lets the buttons in; 0 when the layout has none.
    int lastStarTag() const;
    void flyInStar(engine::ImageView* star);
    void landStar(engine::Node* star);
    void shakeOff(engine::Node* star);
    void crack(engine::Node* star);
    void addParticle(engine::Node* parent, const char* file) const;

    engine::Node* m_proot = nullptr;
    std::string m_slayout;
    engine::Node* m_pbar = nullptr;
    std::vector<engine::ImageView*> m_vstars;
    std::vector<engine::Vec2> m_vplaces;
    int m_nearned = 0;
    std::function<void()> m_starsDone;
};
