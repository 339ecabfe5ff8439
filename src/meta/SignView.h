#pragma once

#include "meta/SignInView.h"

// The seven-day sign-in; it reads no values.
class SignView : public SignInView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
