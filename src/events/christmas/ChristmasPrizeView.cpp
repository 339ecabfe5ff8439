/*
 * Builds the prize pop-up in two phases. initwithWithVec looks up the layout's parts, writes the
 * diamond count and hides what is to appear later; ShowCallback then starts the skeleton and
 * schedules reveal, which brings in the particles and the diamonds. The parts are kept in members
 * and tested before use, so a layout without one of them still plays the rest.
 */
#include "events/christmas/ChristmasPrizeView.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/TextAtlas.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

Node* ChristmasPrizeView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<ChristmasPrizeView>(kLayout, [&values](ChristmasPrizeView& view, Node* root) {
        return view.initwithWithVec(root, values);
    });
}

bool ChristmasPrizeView::initwithWithVec(Node* root, const ViewArgs& values) {
    m_prootnode = root;
    const int diamonds = values.at(0).asInt();
    const std::string skeleton = kSkeleton;
    m_pskeleton = SkeletonAnimation::createWithJsonFile(skeleton + ".json", skeleton + ".atlas", 1.0f);
    if (Node* place = UiManager::GetWidgetByName<Node>(root, "Animation_Node", kLayout)) {
        if (m_pskeleton) {
            place->addChild(m_pskeleton);
            m_pskeleton->setVisible(false);
        }
    } else {
        // Without its anchor the skeleton has no parent to draw it, so the pointer is dropped and
        // the later steps skip the animation.
        m_pskeleton = nullptr;
    }
    m_pshowparticle = UiManager::GetWidgetByName<ParticleSystem>(root, "Show_Particle", kLayout);
    if (m_pshowparticle) m_pshowparticle->setVisible(false);
    m_pdiamondnode = UiManager::GetWidgetByName<Node>(root, "Daimond_Node", kLayout);
    if (m_pdiamondnode) m_pdiamondnode->setVisible(false);
    m_pdiamondlabel = UiManager::GetWidgetByName<TextAtlas>(root, "DiamondNum_Label", kLayout);
    if (m_pdiamondlabel) m_pdiamondlabel->setString("+" + std::to_string(diamonds));
    setUpUIWithData();
    return true;
}

void ChristmasPrizeView::ShowCallback() {
    if (m_pskeleton) {
        m_pskeleton->setVisible(true);
        m_pskeleton->setAnimation(0, "chuxian", false);
        // Queued on the same track, so the looping daiji follows once the single run of chuxian
        // has ended.
        m_pskeleton->addAnimation(0, "daiji", true);
    }
    // Scheduled outside the skeleton test: the diamonds still appear when there is no animation.
    runAction(Sequence::create(DelayTime::create(kRevealDelay), CallFunc::create([this] { reveal(); })));
}

void ChristmasPrizeView::reveal() {
    if (m_pshowparticle) {
        m_pshowparticle->setVisible(true);
        m_pshowparticle->resetSystem();
    }
    if (m_pskeleton) m_pskeleton->runAction(FadeOut::create(kRevealSeconds));
    if (m_pdiamondnode) {
        m_pdiamondnode->setVisible(true);
        // Starts at a tenth of its size and grows to full size in the 0.2 s the skeleton takes to
        // fade.
        m_pdiamondnode->setScale(0.1f);
        m_pdiamondnode->runAction(EaseBackInOut::create(ScaleTo::create(kRevealSeconds, 1.0f)));
    }
}

void ChristmasPrizeView::CloseCallBack() {
    postEvent("Event_ChristmasPrizeViewClose");
}
