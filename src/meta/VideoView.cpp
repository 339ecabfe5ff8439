/*
 * Builds a prompt whose one button asks the host for a rewarded video under the tag "mainvideo",
 * and posts an event when it closes.
 */
#include "meta/VideoView.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "meta/VideoTag.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

Node* VideoView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<VideoView>(
        kLayout, [&values](VideoView& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool VideoView::initwithWithVec(Node* root, const ViewArgs& values) {
    // The value is unused; at(0) is there for its range check, made before the view changes
    // anything.
    static_cast<void>(values.at(0));
    m_prootnode = root;
    SDKManager::hideNative();
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_Label", kLayout),
                              "text171");
    if (auto* watch = UiManager::GetWidgetByName<Button>(root, "Watch_Button", kLayout)) {
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(watch, "Watch_FontLabel", kLayout),
                                  "text174");
        // No sound: the video follows at once.
        watch->addClickEventListener([this](Ref*) { watchvideo(0); });
    }
    return true;
}

void VideoView::watchvideo(int /*unused*/) {
    // Uses the default place 0. The prompt does not close itself here, so a further tap makes a
    // new request.
    VideoTag::request("mainvideo");
}

void VideoView::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
}
