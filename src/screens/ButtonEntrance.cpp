/*
 * Plays a dialog's buttons in one by one and holds back touches until the end. play starts a
 * separate timed action on each button it finds, and the action of the last one calls
 * letButtonsAnswer for the whole group.
 */
#include "screens/ButtonEntrance.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

void letButtonsAnswer(Node* root, const std::vector<std::string>& buttons, const std::string& close) {
    for (const std::string& name : buttons) {
        if (auto* each = dynamic_cast<Button*>(UiManager::GetChildByName(root, name)))
            each->setTouchEnabled(true);
    }
    if (auto* closeButton = dynamic_cast<Button*>(UiManager::GetChildByName(root, close)))
        closeButton->setTouchEnabled(true);
}

}  // namespace

void ButtonEntrance::play(Node* root, const std::vector<std::string>& buttons, const std::string& close,
                          float firstDelay) {
    std::vector<Button*> found;
    for (const std::string& name : buttons)
        found.push_back(dynamic_cast<Button*>(UiManager::GetChildByName(root, name)));
    // The highest index that has a button. Of three names with the third missing it is 1, so the
    // signal still comes from a button that exists.
    int last = -1;
    for (size_t i = 0; i < found.size(); ++i)
        if (found[i]) last = static_cast<int>(i);
    // Without a button no action would run to give the signal, so touches are allowed at once.
    if (last < 0) {
        letButtonsAnswer(root, buttons, close);
        return;
    }
    for (size_t i = 0; i < found.size(); ++i) {
        Button* button = found[i];
        if (!button) continue;
        button->setTag(static_cast<int>(i));
        button->setTouchEnabled(false);
        button->setScale(kStartScale);
        button->setOpacity(0);
        auto arrived = CallFuncN::create([root, buttons, close, last](Node* node) {
            if (node->getTag() == last) letButtonsAnswer(root, buttons, close);
        });
        // With the default delay, button 2 starts at 0.1 + 0.2 * 2 = 0.5 s, is full size at 0.7 s
        // and reports at 0.8 s. The stagger equals the grow time, so each starts as the one before
        // it in the list is full.
        button->runAction(
            Sequence::create(DelayTime::create(firstDelay + kStagger * static_cast<float>(i)),
                             Spawn::create(ScaleTo::create(kGrowTime, 1.0f), FadeIn::create(kGrowTime)),
                             DelayTime::create(kSettleTime), arrived));
    }
}
