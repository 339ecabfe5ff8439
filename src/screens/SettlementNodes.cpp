/*
 * Sets up and winds down the nodes of a result screen through static helpers that keep no state of
 * their own: stars and buttons live in lists the caller owns. Each star is retained as it is
 * collected, so the caller must hand that list to releaseAll in the end. prepareReveal hides the
 * buttons first; startReveal then queues the callback that carries the reveal on.
 */
#include "screens/SettlementNodes.h"

#include <string>
#include <utility>

#include "app/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "host/SDKManager.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kStarCount = 3;
const char* const kGreyVideoButton = "AllRes/Picture/Common/S54.png";
const char* const kGreyVideoImage = "AllRes/Picture/Common/S17.png";

}  // namespace

void SettlementNodes::collectStars(Node* parent, const char* layout, bool won, std::vector<ImageView*>& stars,
                                   std::vector<Vec2>& places) {
    if (!parent) return;
    for (int i = 1; i <= kStarCount; ++i) {
        auto* star = UiManager::GetWidgetByName<ImageView>(parent, "Star_Image" + std::to_string(i), layout);
        // A missing star is left out of both lists, so stars[i] and places[i] stay a pair even
        // when the star's tag is not i + 1.
        if (!star) continue;
        star->retain();
        stars.push_back(star);
        places.push_back(star->getPosition());
        star->loadTexture(won ? "AllRes/Picture/Common/S14.png" : "AllRes/Picture/Common/S190.png");
        star->setVisible(!won);
        star->setTag(i);
    }
}

void SettlementNodes::reportResult(bool won) {
    if (won)
        SDKManager::iswinshow();
    else
        SDKManager::isfailshow();
}

void SettlementNodes::startReveal(Node* root, ParticleSystem* bottom, bool won, std::function<void()> first) {
    if (!won && bottom) bottom->resetSystem();
    root->runAction(Sequence::create(DelayTime::create(0.0f), CallFunc::create(std::move(first))));
}

void SettlementNodes::prepareReveal(ParticleSystem* bottom, const std::vector<Button*>& buttons, bool won) {
    if (bottom) bottom->stopSystem();
    for (Button* button : buttons) {
        button->setVisible(false);
        button->setTouchEnabled(false);
    }
    AudioManager::shareManager()->PlayVoiceEffect(won ? "voice/upwin" : "voice/Fail_Page", false);
}

void SettlementNodes::dropButton(std::vector<Button*>& buttons, Button* button) {
    for (auto it = buttons.begin(); it != buttons.end(); ++it) {
        if (*it != button) continue;
        // The erase invalidates the iterator, hence the return below. The release comes last, as
        // it may drop the final hold on the button.
        buttons.erase(it);
        button->release();
        return;
    }
}

void SettlementNodes::greyVideo(Button* button, ImageView* image) {
    if (!button) return;
    button->setTouchEnabled(false);
    // An action stopped halfway leaves the node as it stood, so the rotation is set back to 0
    // next.
    button->stopAllActions();
    button->setRotation(0.0f);
    button->loadTextureNormal(kGreyVideoButton);
    if (image) image->loadTexture(kGreyVideoImage);
}

void SettlementNodes::shakeOnAndOn(Node* node) {
    CommonMethod::PlayShake(node, 3, 0.04f, 20, 2,
                            CallFuncN::create([](Node* shaken) { shakeAgain(shaken); }));
}

// Called by the action that ends a round; shakeOnAndOn then queues the next one with the same
// ending.
void SettlementNodes::shakeAgain(Node* node) {
    node->stopAllActions();
    shakeOnAndOn(node);
}
