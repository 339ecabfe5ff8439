/*
 * Slides two cannons in from the sides, fires their skeletons and lets the events of one skeleton
 * restart the particle bursts on both sides. initWithVec collects the nodes and stops the
 * particles, activeAction starts the slides that end in fire, and fire sets the listener that
 * leads to animationEvent. A cannon's index in m_vhornnode and its tag are the same number, 0 left
 * and 1 right, and steps that must happen once are tied to tag 1.
 */
#include "meta/HornRibbon.h"

#include <string>

#include "app/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

const char* const kSideNames[] = {"LeftHorn_Node", "RightHorn_Node"};
const char* const kSkeletonName = "hornribbon";
const char* const kIdle = "daiji";
const char* const kFire = "dianji";
const char* const kFanfare = "voice/Victory";
constexpr int kBursts = 3;

constexpr float kSlide = 0.5f;
constexpr float kBeforeFire = 0.1f;
constexpr float kCelebrationStay = 2.0f;
constexpr float kOpening = 0.8f;
constexpr float kAccompanimentClosing = 0.6f;

std::string burstName(int k) {
    return "Particle_" + std::to_string(k);
}

}  // namespace

Node* HornRibbon::createWithVec(ViewArgs values) {
    return ViewBuilder::build<HornRibbon>(
        kLayout, [&values](HornRibbon& effect, Node* root) { return effect.initWithVec(root, values); },
        ViewBuilder::FailedInit::Keep, BaseView::kEffectName);
}

HornRibbon::~HornRibbon() {
    // The listener calls back into this object. The skeletons are not retained themselves but live
    // as children of the retained cannons, so this has to come before the release below.
    for (SkeletonAnimation* skeleton : {m_pleftskeleton, m_prightskeleton})
        if (skeleton) skeleton->setEventListener(nullptr);
    for (Node* cannon : m_vhornnode) {
        if (!cannon) continue;
        // Their actions call back into this object.
        cannon->stopAllActions();
        cannon->release();
    }
}

Vec2 HornRibbon::offsetOf(int side) {
    return Vec2(side == 0 ? -kSlideOffset : kSlideOffset, 0.0f);
}

bool HornRibbon::initWithVec(Node* root, const ViewArgs& values) {
    m_nslide = values.at(0).asInt();
    m_prootnode = root;
    for (const char* sideName : kSideNames) {
        Node* side = UiManager::GetWidgetByName<Node>(root, sideName, kLayout);
        Node* cannon = side ? UiManager::GetWidgetByName<Node>(side, "Horn_Node", kLayout) : nullptr;
        if (cannon) cannon->retain();
        // A missing cannon is stored as null so that the index still names the side.
        m_vhornnode.push_back(cannon);
    }
    m_pupwinparticle = UiManager::GetWidgetByName<ParticleSystem>(root, "UpWin_Particle", kLayout);
    if (m_pupwinparticle) m_pupwinparticle->stopSystem();

    const std::string skeleton(kSkeleton);
    for (size_t i = 0; i < m_vhornnode.size(); ++i) {
        Node* cannon = m_vhornnode[i];
        if (!cannon) continue;
        // The engine logs a skeleton it cannot read; the cannon then slides without firing.
        SkeletonAnimation* ribbon =
            SkeletonAnimation::createWithJsonFile(skeleton + ".json", skeleton + ".atlas", 1.0f);
        if (ribbon) {
            ribbon->setAnimation(0, kIdle, false);
            // fire finds the skeleton again by this name.
            ribbon->setName(kSkeletonName);
            cannon->addChild(ribbon);
            if (i == 1) ribbon->setFlippedX(true);
        }
        (i == 0 ? m_pleftskeleton : m_prightskeleton) = ribbon;
        for (int k = 1; k <= kBursts; ++k)
            if (auto* burst =
                    UiManager::GetWidgetByName<ParticleSystem>(cannon->getParent(), burstName(k), kLayout))
                burst->stopSystem();
    }
    return true;
}

float HornRibbon::activeAction() {
    for (size_t i = 0; i < m_vhornnode.size(); ++i) {
        Node* cannon = m_vhornnode[i];
        if (!cannon) continue;
        const int side = static_cast<int>(i);
        const Vec2 place = cannon->getPosition();
        // The layout position is where the cannon comes to rest. A left cannon laid out at x 0 is
        // put at -564 and slides back to 0; a right one would start at 564.
        const Vec2 away = place + offsetOf(side);
        cannon->setPosition(away);
        // The callbacks get only the node, so the tag tells them which side it is.
        cannon->setTag(side);
        if (!isCelebration()) {
            // Firing comes after 0.5 s of slide and 0.1 s of pause, so 0.2 s before the 0.8 s this
            // method returns are over.
            cannon->runAction(Sequence::create(MoveTo::create(kSlide, place), DelayTime::create(kBeforeFire),
                                               CallFuncN::create([this](Node* n) { fire(n, false); })));
            continue;
        }
        cannon->runAction(Sequence::create(MoveTo::create(kSlide, place), DelayTime::create(kBeforeFire),
                                           CallFuncN::create([this](Node* n) { fire(n, true); }),
                                           DelayTime::create(kCelebrationStay),
                                           CallFuncN::create([this](Node* n) {
                                               // Both cannons run this step; the tag test restarts
                                               // the large particle once.
                                               if (n->getTag() == 1 && m_pupwinparticle)
                                                   m_pupwinparticle->resetSystem();
                                           }),
                                           MoveTo::create(kSlide, away)));
    }
    return kOpening;
}

void HornRibbon::fire(Node* cannon, bool withSound) {
    // Each cannon sounds its own fanfare: the player hears two at once.
    if (withSound) AudioManager::shareManager()->PlayVoiceEffect(kFanfare, false);
    if (auto* ribbon = cannon->getChildByName<SkeletonAnimation*>(kSkeletonName))
        ribbon->setAnimation(0, kFire, false);
    if (cannon->getTag() != 1) return;
    // One listener drives the bursts of both sides: the right skeleton's when the cannons stay, the left
    // one's when they leave by themselves.
    SkeletonAnimation* driver = withSound ? m_pleftskeleton : m_prightskeleton;
    // animationEvent serves both sides by itself, so listening to both skeletons would restart
    // each burst twice.
    if (driver)
        driver->setEventListener([this, driver](TrackEntry* entry, const SkeletonEvent& event) {
            animationEvent(driver, entry, event);
        });
}

void HornRibbon::animationEvent(SkeletonAnimation* /*skeleton*/, TrackEntry* /*entry*/,
                                const SkeletonEvent& event) {
    // The event name carries the burst number: "fashe_02" gives 2 and restarts "Particle_2", while
    // a name that matches none leaves 0 and is ignored.
    int k = 0;
    for (int n = 1; n <= kBursts; ++n)
        if (event.name == "fashe_0" + std::to_string(n)) k = n;
    if (k == 0) return;
    for (Node* cannon : m_vhornnode) {
        if (!cannon || !cannon->getParent()) continue;
        auto* burst =
            dynamic_cast<ParticleSystem*>(UiManager::GetChildByName(cannon->getParent(), burstName(k)));
        if (burst) burst->resetSystem();
    }
}

float HornRibbon::getActiveDuration() {
    // Track 0 holds the idle animation until fire replaces it, so the result depends on when this
    // is asked. Without a left skeleton it is the 0.5 s slide alone.
    TrackEntry* current = m_pleftskeleton ? m_pleftskeleton->getCurrent(0) : nullptr;
    return (current ? current->getAnimationDuration() : 0.0f) + kSlide;
}

float HornRibbon::closeAction() {
    if (isCelebration()) return 0.0f;
    for (size_t i = 0; i < m_vhornnode.size(); ++i) {
        Node* cannon = m_vhornnode[i];
        if (!cannon) continue;
        // A view closed before its cannons fired: they leave without firing.
        cannon->stopAllActions();
        // Counted from where the cannon is now: a left one stopped halfway, at -282 for a place of
        // 0, leaves towards -846.
        const Vec2 away = cannon->getPosition() + offsetOf(static_cast<int>(i));
        cannon->runAction(Sequence::create(MoveTo::create(kSlide, away), CallFuncN::create([this](Node* n) {
                                               // One removal is enough, so the right cannon alone
                                               // asks for it, after 0.5 s and thus within the 0.6 s
                                               // returned.
                                               if (n->getTag() == 1) removeFromParent();
                                           })));
    }
    return kAccompanimentClosing;
}
