#include "mainmap/MainScene.h"

using namespace engine;

// The wheel's tap on an open or locked restaurant.
void MainScene::ShopClicked(Node* /*building*/) {}

// The activity and offer buttons.
void MainScene::updateNewPlayerBtnAndActivityBtn() {}
void MainScene::updateThanksGivingBtn() {}
void MainScene::updateChristmasBtn() {}
void MainScene::updateNewYearBtn() {}
void MainScene::updateDailyTaskBtn() {}
void MainScene::updateEvaluateBtn() {}
void MainScene::updateRealName() {}
void MainScene::updatePigView() {}
void MainScene::updateYiYuan() {}
void MainScene::updateCommonActivity() {}

// The rewarded video.
void MainScene::videoclicked(Ref* /*sender*/) {}

// The arrival pop-ups.
void MainScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
}
