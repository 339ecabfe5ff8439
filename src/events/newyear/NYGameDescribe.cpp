/*
 * Shows the event's rules pop-up: the builder passes the layout root to the init, which writes
 * three texts and binds the close button, and closing the view posts an event.
 */
#include "events/newyear/NYGameDescribe.h"

#include <utility>

#include "engine/ui/TextBMFont.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

Node* NYGameDescribe::createWithVec(ViewArgs values) {
    return ViewBuilder::build<NYGameDescribe>(
        kLayout, [&values](NYGameDescribe& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool NYGameDescribe::initwithWithVec(Node* root, const ViewArgs& /*values*/) {
    // Stored first, because bindCloseButton looks for its button below m_prootnode.
    m_prootnode = root;
    bindCloseButton(kLayout);
    for (const auto& [label, key] :
         {std::pair{"Title_FontLabel", "text916"}, std::pair{"Time_FontLabel", "text918"},
          std::pair{"Describe_FontLabel", "text917"}})
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, label, kLayout), key);
    setUpUIWithData();
    return true;
}

void NYGameDescribe::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
}
