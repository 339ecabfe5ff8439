#pragma once

#include <new>
#include <string>
#include <utility>

#include "engine/scene/Node.h"
#include "ui/BaseView.h"

// How every view is made from its layout file: the layout's tree becomes the root, a new view is made and
// initialised on the root and its values, its listeners are bound to it, and it goes under the root by its
// object name. The view manager names the root and finds the view again by that name.
class ViewBuilder {
public:
    ViewBuilder() = delete;

    enum class FailedInit {
        Keep,     // most views show what their init managed
        Discard,  // views that cannot show without their data give nothing
    };

    // The root (autoreleased) holding the new view; null when the layout is missing (the loader logs it),
    // the view cannot be made, or init fails and the view discards itself. init(view, root) reads the
    // values; an error it raises (too few values) reaches the caller after the view is freed.
    template <class View, class Init>
    static engine::Node* build(const std::string& layoutPath, Init&& init,
                               FailedInit failed = FailedInit::Keep,
                               const char* objectName = BaseView::kViewName) {
        engine::Node* root = loadRoot(layoutPath);
        if (!root) return nullptr;
        View* view = new (std::nothrow) View();
        if (!view || !view->init()) {
            delete view;
            return nullptr;
        }
        bool initialised = false;
        try {
            initialised = std::forward<Init>(init)(*view, root);
        } catch (...) {
            delete view;
            throw;
        }
        if (!initialised && failed == FailedInit::Discard) {
            delete view;
            return nullptr;
        }
        // Bound to the view node: the listeners go when the view leaves the scene.
        view->registerEventDispatcher();
        view->setName(objectName);
        root->addChild(view);
        view->autorelease();
        return root;
    }

private:
    static engine::Node* loadRoot(const std::string& layoutPath);
};
