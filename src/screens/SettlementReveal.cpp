/*
 * Runs the three stages of a result screen's reveal as timed actions on the screen's nodes:
 * rollNumbers, revealStars and popButtons. Each stage takes a callback for its end, and the screen
 * chains them by starting the next stage there; the returned seconds only inform. bind must come
 * before the numbers, the stars' landing and the tip, which use the root, and setStars before
 * revealStars. Many actions capture this object, so it has to outlive them.
 */
#include "screens/SettlementReveal.h"

#include <memory>
#include <utility>

#include "app/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "ui/CommonMethod.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Marks the tip's timeline among the root's actions, so that playTip can stop that one and leave
// the number and star callbacks running.
constexpr int kTipTimelineTag = 0x5e77;
constexpr int kStarCount = 3;
// Where star 1, 2 and 3 start, relative to their places: all 768 below, the outer two shifted 100
// towards the middle star's side.
const Vec2 kStarOffsets[kStarCount] = {Vec2(100.0f, -768.0f), Vec2(0.0f, -768.0f), Vec2(-100.0f, -768.0f)};

void play(const std::string& sound) {
    AudioManager::shareManager()->PlayVoiceEffect(sound, false);
}

}  // namespace

void SettlementReveal::bind(Node* root, const char* layout) {
    m_proot = root;
    m_slayout = layout ? layout : "";
}

void SettlementReveal::setStars(Node* bar, const std::vector<ImageView*>& stars,
                                const std::vector<Vec2>& places, int earned) {
    m_pbar = bar;
    m_vstars = stars;
    m_vplaces = places;
    m_nearned = earned;
}

// ---- Numbers ----

float SettlementReveal::rollStart(int i) {
    // Number 2 starts at (0.5 + 0.1) x 2 = 1.2 s.
    return (kNumberRoll + kNumberGap) * static_cast<float>(i);
}

float SettlementReveal::rollsEnd(int n) {
    // No gap follows the last number: five of them end at 0.6 x 4 + 0.5 = 2.9 s. With n below 1
    // there is nothing to wait for.
    return n < 1 ? 0.0f : rollStart(n - 1) + kNumberRoll;
}

float SettlementReveal::rollNumbers(const std::vector<TextAtlas*>& labels, const std::vector<int>& targets,
                                    std::vector<NumberCount*>& counters, std::function<void()> then) {
    const int n = static_cast<int>(targets.size());
    for (int i = 0; i < n; ++i) {
        auto* counter = createAndInit<NumberCount>();
        counter->setTag(i);
        m_proot->addChild(counter);
        // This second hold, beside the root's, belongs to the list: whoever owns counters releases
        // it.
        counter->retain();
        counters.push_back(counter);
        // labels may be shorter than targets or hold nulls; the counter still runs and plays its
        // sound, so the timing is the same.
        if (i < static_cast<int>(labels.size()) && labels[static_cast<size_t>(i)])
            counter->setTextAtlas(labels[static_cast<size_t>(i)]);
        const int target = targets[static_cast<size_t>(i)];
        counter->setRollPace(target);
        counter->runAction(
            Sequence::create(DelayTime::create(rollStart(i)), CallFuncN::create([target](Node* node) {
                                 play("voice/Number_Roll");
                                 static_cast<NumberCount*>(node)->setNumber(target, 0, true);
                             })));
    }
    const float end = rollsEnd(n);
    // The callback hangs on the root's clock and not on the last counter, so it comes even when
    // targets is empty, after a delay of 0.
    if (then) m_proot->runAction(Sequence::create(DelayTime::create(end), CallFunc::create(std::move(then))));
    return end;
}

// ---- Stars ----

float SettlementReveal::revealStars(std::function<void()> then) {
    // Stored before the check below, because landStar and crack call it much later.
    m_starsDone = std::move(then);
    // A layout without the stars still lets the buttons in.
    if (lastStarTag() == 0) {
        if (m_starsDone) m_starsDone();
        return 0.0f;
    }
    for (ImageView* star : m_vstars) {
        if (m_nearned < 1)
            shakeOff(star);
        else if (star->getTag() <= m_nearned)
            flyInStar(star);
    }
    // Two stars give 1.0 s, the flights alone: the jitter that follows the last landing is not
    // counted.
    return m_nearned < 1 ? 0.0f : kStarFlight * static_cast<float>(m_nearned);
}

// The highest tag among the stars that take part. With two earned it is 2, or 1 if the layout
// lacks star 2, so a missing star cannot hold back the buttons.
int SettlementReveal::lastStarTag() const {
    int last = 0;
    for (ImageView* star : m_vstars)
        if ((m_nearned < 1 || star->getTag() <= m_nearned) && star->getTag() > last) last = star->getTag();
    return last;
}

void SettlementReveal::flyInStar(ImageView* star) {
    const int number = star->getTag();
    // The tag indexes kStarOffsets below, so anything outside 1 to 3 must stop here.
    if (number < 1 || number > kStarCount) return;
    Vec2 home;
    // Looks the place up by the node and not by the tag, since a skipped star shifts the list.
    for (size_t i = 0; i < m_vstars.size() && i < m_vplaces.size(); ++i)
        if (m_vstars[i] == star) home = m_vplaces[i];
    const Vec2 offset = kStarOffsets[number - 1];
    // Star 3 waits 0.5 x 2 = 1.0 s and lands at 1.5 s, just as flights 1 and 2 are over. The 720
    // degrees are two full turns, so it lands upright.
    star->runAction(
        Sequence::create(DelayTime::create(kStarFlight * static_cast<float>(number - 1)),
                         CallFuncN::create([home, offset](Node* node) {
                             node->setPosition(home + offset);
                             node->setScale(0.01f);
                             node->setVisible(true);
                         }),
                         Spawn::create(MoveTo::create(kStarFlight, home), ScaleTo::create(kStarFlight, 1.0f),
                                       RotateTo::create(kStarFlight, 720.0f)),
                         CallFuncN::create([this](Node* node) { landStar(node); })));
}

void SettlementReveal::landStar(Node* star) {
    play("voice/Star_" + std::to_string(star->getTag()));
    addParticle(star, "bomb_02.plist");
    // The last star's jitter lets the buttons in.
    FiniteTimeAction* then = star->getTag() == lastStarTag() && m_starsDone
                                 ? CallFunc::create([this] { m_starsDone(); })
                                 : nullptr;
    UiManager::PlayActionCombination(m_proot, kActionJitter, then);
}

// One missed star's share: the bar shakes (the star's parent stands in for a missing bar), the
// burst follows, and 0.2 s later the crack.
void SettlementReveal::shakeOff(Node* star) {
    CommonMethod::PlayShake(
        m_pbar ? m_pbar : star->getParent(), 3, 0.015f, 8, 0, CallFunc::create([this, star] {
            addParticle(star, "bomb_01.plist");
            star->runAction(Sequence::create(DelayTime::create(kNoStarMark),
                                             CallFuncN::create([this](Node* node) { crack(node); })));
        }));
}

void SettlementReveal::crack(Node* star) {
    if (Sprite* mark = Sprite::createWithSpriteFrameName(kNoStarMarkPicture)) {
        // Its lower-left corner on the star's origin.
        mark->setPosition(Vec2(mark->getContentSize().width * 0.5f, mark->getContentSize().height * 0.5f));
        star->addChild(mark);
    } else {
        Log::warn("Assets", "%s: no picture \"%s\" for a missed star", m_slayout.c_str(), kNoStarMarkPicture);
    }
    // Outside the picture check, so a missing picture does not keep the buttons away.
    if (star->getTag() == lastStarTag() && m_starsDone) m_starsDone();
}

void SettlementReveal::addParticle(Node* parent, const char* file) const {
    ParticleSystem* burst = ParticleSystem::create(file);
    if (!burst) return;  // the engine has logged the missing effect
    const Size& size = parent->getContentSize();
    // A child's position counts from its parent's lower-left corner, so half the size is the
    // centre.
    burst->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    parent->addChild(burst);
    burst->resetSystem();
}

// ---- Buttons ----

float SettlementReveal::popButtons(const std::vector<Button*>& buttons, std::function<void()> then) {
    // The sum of all waits, not the stage's length: four buttons give 0 + 0.2 + 0.4 + 0.6 = 1.2,
    // while the last has grown at 0.6 + 0.2 = 0.8 s.
    float delays = 0.0f;
    const int last = static_cast<int>(buttons.size()) - 1;
    if (last < 0) {
        if (then) then();
        return 0.0f;
    }
    // Holds its own copy of the list, whose buttons must stay alive until the last has grown; the
    // shared pointer spares each button's action a further copy.
    auto arrived = std::make_shared<std::function<void()>>([buttons, then] {
        for (Button* button : buttons) button->setTouchEnabled(true);
        if (then) then();
    });
    for (int j = 0; j <= last; ++j) {
        Button* button = buttons[static_cast<size_t>(j)];
        // The tag tells the last button from the others when its action ends, and replaces any tag
        // the button had.
        button->setTag(j);
        const float delay = kButtonGap * static_cast<float>(j);
        delays += delay;
        button->runAction(
            Sequence::create(DelayTime::create(delay), CallFuncN::create([](Node* node) {
                                 node->setVisible(true);
                                 node->setScale(0.1f);
                                 node->setOpacity(0);
                             }),
                             Spawn::create(ScaleTo::create(kButtonGap, 1.0f), FadeIn::create(kButtonGap)),
                             CallFuncN::create([arrived, last](Node* node) {
                                 if (node->getTag() == last) (*arrived)();
                             })));
    }
    return delays;
}

// ---- Reward tip ----

void SettlementReveal::playTip(ImageView* tip) {
    play("voice/Coins_Buy");
    if (tip) tip->setVisible(true);
    ActionTimeline* timeline = LayoutLoader::createTimeline(m_slayout);
    if (!timeline) return;
    // A tip shown again starts over; the earlier one must not hide the new one at its end.
    m_proot->stopActionByTag(kTipTimelineTag);
    timeline->setTag(kTipTimelineTag);
    m_proot->runAction(timeline);
    timeline->play("tip", false);
    timeline->setLastFrameCallFunc([tip] {
        if (tip) tip->setVisible(false);
    });
}
