/*
 * Turns touches into husked grains and finished cobs. Every touch phase ends in checkGrainfinish,
 * which hides the grains under the finger; once none is left it locks the touches and finishCob
 * counts the cob. An action then shows the grains again and lifts the lock. The results go into
 * fields that the scene's tick reads: the time left, the celebration time and the tutorial flag.
 */
#include "app/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/WholeNumber.h"
#include "engine/events/Touch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextAtlas.h"
#include "events/thanksgiving/CronScene.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr float kTouchSide = 6.0f;  // the touch's square, in world points
constexpr float kCelebrationStep = 0.3f;
constexpr float kCelebrationMost = 1.0f;
constexpr float kGrainsBack = 0.3f;
constexpr float kTouchesBack = 0.2f;  // after the grains are back
constexpr float kPopStep = 0.2f;
constexpr float kPopScale = 1.5f;

}  // namespace

bool CronScene::onTouchBegan(Touch* touch, Event* /*event*/) {
    if (m_btouchlock) return false;
    checkGrainfinish(touch);
    return true;
}

void CronScene::onTouchMoved(Touch* touch, Event* /*event*/) {
    // A touch taken before the lock is ignored while the lock lasts and husks again as soon as it
    // lifts, so one long swipe can go on to the next cob.
    if (!m_btouchlock) checkGrainfinish(touch);
}

void CronScene::onTouchEnded(Touch* touch, Event* /*event*/) {
    if (!m_btouchlock) checkGrainfinish(touch);
}

void CronScene::onTouchCancelled(Touch* touch, Event* event) {
    onTouchEnded(touch, event);
}

void CronScene::checkGrainfinish(Touch* touch) {
    const Vec2 at = touch->getLocation();
    const Rect square(at.x - kTouchSide / 2, at.y - kTouchSide / 2, kTouchSide, kTouchSide);
    // A layout without grains: every touch the layer takes is a cob.
    if (m_vgrains.empty()) {
        m_btouchlock = true;
        finishCob();
        return;
    }
    // Set when a visible grain lies outside the square. The loop goes through all grains even
    // after a hit, since only a full pass shows whether the cob is bare.
    bool left = false;
    for (size_t i = 0; i < m_vgrains.size(); ++i) {
        Node* grain = m_vgrains[i];
        if (!grain->isVisible()) continue;
        if (!CommonMethod::getWorldBoundingBox(grain).intersectsRect(square)) {
            left = true;
            continue;
        }
        grain->setVisible(false);
        if (ParticleSystem* particle = m_vgrainparticles[i]) particle->resetSystem();
        // The limit is tested before adding, so the time can pass 1.0: from zero, four grains make
        // 1.2 and a fifth adds nothing.
        if (m_ffinishtime <= kCelebrationMost) m_ffinishtime += kCelebrationStep;
        // The first grain husked ends the tutorial: GuideStateUpdate waits for this flag, and the
        // stored "CornGuide" sends later games straight to play.
        if (m_bguide) {
            m_bguide = false;
            GlobalData* store = GlobalData::shareGlobalData();
            store->getActivityData()["CornGuide"] = 1;
            store->FlushActivityData(true);
        }
        if (m_nvoiceid == -1) {
            m_nvoiceid = AudioManager::shareManager()->PlayVoiceEffect("voice/corn_fall_single", false);
            if (m_nvoiceid != -1) {
                AudioEngine::setFinishCallback(m_nvoiceid, [this](int audioId, const std::string& path) {
                    voiceEndCallback(audioId, path);
                });
            }
        }
    }
    // The lock has to hold while all grains are hidden: another touch would find no visible grain
    // left over and count the same cob again.
    m_btouchlock = !left;
    if (left) return;
    finishCob();
}

void CronScene::finishCob() {
    m_ncorncount = addSaturated(m_ncorncount, 1);
    m_nhuskcount = addSaturated(m_nhuskcount, 1);
    m_fremaintime += m_faddtime;
    m_ftotaltime += m_faddtime;
    AudioManager::shareManager()->PlayVoiceEffect("voice/corn_refresh1", false);
    for (ParticleSystem* particle : m_vgrainparticles)
        if (particle) particle->resetSystem();
    // Only the pop starts here; the new number is written by showTime at the next playing tick.
    if (m_pcountlabel) CommonMethod::PlayPopOutAndIn(m_pcountlabel, 2, kPopStep, kPopScale);
    if (m_pdiamondparticle) m_pdiamondparticle->resetSystem();
    // The grains return after 0.3 s and touches 0.2 s later, 0.5 s in all. The lock goes last,
    // when there are grains to husk again.
    runAction(Sequence::create(DelayTime::create(kGrainsBack), CallFunc::create([this] {
                                   for (Node* grain : m_vgrains) grain->setVisible(true);
                               }),
                               DelayTime::create(kTouchesBack),
                               CallFunc::create([this] { m_btouchlock = false; })));
}
