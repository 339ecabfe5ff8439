#pragma once

#include <string>

#include "meta/OfferView.h"
#include "ui/ViewArgs.h"

// The piggy bank's explanation; it reads no values. Each opening counts "PigShowCount" up and writes it; the
// first one ever, once closed, opens the piggy bank itself.
class PigDesView : public OfferView {
public:
    static constexpr const char* kLayout = "PigDesView/PigDesView.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root);
    std::string getDescription() const override { return "PigDesView"; }
    void CloseCallBack() override;
};
