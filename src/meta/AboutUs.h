#pragma once

#include <string>

#include "ui/CloseOnceView.h"
#include "ui/ViewArgs.h"

// The about dialog: its title and three contact lines (e-mail, telephone, web site), each a caption and a
// value from the language table. It reads no values; the catalogue knows it, though no screen opens it.
class AboutUs : public CloseOnceView {
public:
    static constexpr const char* kLayout = "AboutUs/AboutUs.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root);
    std::string getDescription() const override { return "AboutUs"; }
    void setUpUIWithData() {}
    void ShowCallback() override {}
    void CloseCallBack() override;

private:
    engine::Node* m_prootnode = nullptr;
};
