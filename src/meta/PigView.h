#pragma once

#include <string>

#include "meta/OfferView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class TextBMFont;
}  // namespace engine

// The piggy bank; it reads no values. It shows the diamonds stored ("PigCur") against the capacity of the
// tier in force (row min("PigIndex", 1) of "PigStorage"), those lost to overflow ("PigLose", shown up to 99)
// and the break's price. The first break ("PigIndex" 0) is free once the pig is full and is granted at once
// without the host; every later one is bought with pay index 48 as soon as one diamond is stored. Every
// granted purchase redraws it.
class PigView : public OfferView {
public:
    static constexpr const char* kLayout = "PigView/PigView.csb";
    static constexpr int kPayIndex = 48;

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root);
    std::string getDescription() const override { return "PigView"; }
    void registerEventDispatcher() override;
    void CloseCallBack() override;

    // The pig's state as the activity row holds it now.
    void updateUI();

private:
    void breakPig();

    engine::TextBMFont* m_pcurlabel = nullptr;
    engine::TextBMFont* m_ploselabel = nullptr;
    engine::TextBMFont* m_pdeslabel = nullptr;
    engine::TextBMFont* m_pchargelabel = nullptr;
    engine::Node* m_ptipbg = nullptr;
    engine::Node* m_plosemark = nullptr;
    engine::Node* m_pfullmark = nullptr;
    engine::Button* m_pchargebutton = nullptr;
};
