#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "ui/ViewArgs.h"

namespace engine {
class EventCustom;
}

// The base of every modal view, and of the effect shown above one. The view manager opens a view by its
// layout path, finds this object under the view's layout root by name ("SelfClass", "EffectClass" for an
// effect) and drives it only through the virtual operations below. A view never opens or removes itself: it
// asks the manager to close the top view (UiManager::CloseUI).
//
// A plain node: the dimmed panel behind the view takes the touches, not the view.
class BaseView : public engine::Node {
public:
    static constexpr const char* kViewName = "SelfClass";
    static constexpr const char* kEffectName = "EffectClass";

    std::string getDescription() const override { return "BaseView"; }

    // Adds the view's listeners, bound to the view node so that they go with it; createWithVec calls it.
    virtual void registerEventDispatcher() {}
    // Starts the opening animation and gives its length in seconds. Asked only of views opened with an
    // effect (after ShowCallback) and of the effect itself (before the view grows in).
    virtual float activeAction() { return 0.0f; }
    virtual float getActiveDuration() { return 0.0f; }
    // Once, when the view has finished growing in.
    virtual void ShowCallback() {}
    // Asked on every close request; false keeps the view open and drops the request.
    virtual bool CloseEnable() { return true; }
    // Starts the closing animation and gives its length; the manager waits that long before shrinking.
    virtual float closeAction() { return 0.0f; }
    virtual float getCloseDuration() { return 0.0f; }
    // Once, after the view has left the view stack and just before its panel leaves the scene; views tell
    // the rest of the game here that they have closed.
    virtual void CloseCallBack() {}

protected:
    BaseView() = default;

    // Posts through the view's own dispatcher; every listener has run when it returns.
    void postEvent(const std::string& name, void* userData = nullptr);
    // The button sound of every view.
    static void playTapSound();
    // A custom-event listener bound to the view node, so that it goes with the view.
    void listen(const char* eventName, std::function<void(engine::EventCustom*)> effect);
};
