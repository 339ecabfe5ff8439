#pragma once

#include "meta/SignInView.h"

// The New Year sign-in; it reads no values.
class NYSignView : public SignInView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
