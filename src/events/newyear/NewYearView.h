#pragma once

#include <string>

#include "ui/CloseOnceView.h"

// What the New Year views share: the layout root they keep, a close that runs once however often it is
// asked for, the "Close_Button" that asks first and plays the tap sound after, and the swinging lantern at
// their top.
class NewYearView : public CloseOnceView {
public:
    static constexpr const char* kLantern = "Lantern/denglong";

    // The lantern skeleton playing "play" looped under the layout's "Lantern_Node"; the view works without
    // it when the node or the skeleton is missing (both logged). The pack offer has it too.
    static void showLantern(engine::Node* root, const std::string& layout);

protected:
    // "Close_Button" below the root, when the layout has one (logged when it lacks it).
    void bindCloseButton(const std::string& layout);

    engine::Node* m_prootnode = nullptr;
};
