#include "engine/actions/Actions.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Panel.h"
#include "mainmap/MainScene.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr const char* kStarLayout = "StartTwinkle.csb";
constexpr const char* kStarAnimation = "Twinkle";
// Stars appear anywhere across the sky, the upper part of the design area.
constexpr int kSkyLeft = 0, kSkyRight = 1664, kSkyBottom = 500, kSkyTop = 768;
constexpr float kCarSpeed = 100.0f;  // points per second
constexpr float kCarRunOff = 80.0f;  // points past the panel's right edge
constexpr float kCarBaseHeight = 31.0f;

}  // namespace

void MainScene::RandomStar() {
    if (!m_pbackground) return;
    const int count = CommonMethod::getRand(1, 2);
    for (int i = 1; i <= count; ++i) {
        Node* star = LayoutLoader::createNode(kStarLayout);
        if (!star) return;
        const float x = static_cast<float>(CommonMethod::getRand(kSkyLeft, kSkyRight));
        const float y = static_cast<float>(CommonMethod::getRand(kSkyBottom, kSkyTop));
        star->setPosition(Vec2(x, y));
        m_pbackground->addChild(star);
        ActionTimeline* timeline = LayoutLoader::createTimeline(kStarLayout);
        if (!timeline) continue;
        star->runAction(timeline);
        star->setTag(i);
        timeline->play(kStarAnimation, false);
        Node* sky = m_pbackground;
        timeline->setLastFrameCallFunc([this, star, sky, count] {
            // The batch's last star brings the next batch after a pause of 0 to 2 whole seconds.
            if (star->getTag() == count) {
                const float pause = static_cast<float>(CommonMethod::getRand(0, 2));
                sky->runAction(
                    Sequence::create(DelayTime::create(pause), CallFunc::create([this] { RandomStar(); })));
            }
            star->removeFromParent();
        });
    }
}

void MainScene::RandomCarMove() {
    if (!m_pcarpanel) return;
    const float distance = m_pcarpanel->getContentSize().width + kCarRunOff;
    float delay = 0.0f;
    for (size_t i = 0; i < m_vcarlist.size(); ++i) {
        Node* car = m_vcarlist[i];
        car->setTag(static_cast<int>(i));
        car->setPosition(Vec2(0.0f, kCarBaseHeight + static_cast<float>(CommonMethod::getRand(0, 5))));
        car->runAction(Sequence::create(DelayTime::create(delay),
                                        MoveBy::create(distance / kCarSpeed, Vec2(distance, 0.0f)),
                                        CallFuncN::create([this](Node* self) { CarMoveEndCallBack(self); })));
        delay += static_cast<float>(CommonMethod::getRand(1, 2));
    }
}

void MainScene::CarMoveEndCallBack(Node* car) {
    // The last car sets off last and never arrives before the others (the third, unless the layout lacks
    // one).
    if (car->getTag() == static_cast<int>(m_vcarlist.size()) - 1) RandomCarMove();
}
