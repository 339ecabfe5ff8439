#pragma once

#include <string>

#include "events/newyear/NewYearPrizePopUp.h"
#include "ui/ViewArgs.h"

namespace engine {
class ImageView;
class TextAtlas;
}  // namespace engine

// The red packets a bought New Year pack has given: [row of the "NewYearActivity" group]; an empty list
// raises the list's error. The purchase grant has already credited them; this only shows the pack's picture
// by its packets' kind and their number. Its close posts "Event_CloseNYActivityPrizeView".
class NYActivityPrizeView : public NewYearPrizePopUp {
public:
    static constexpr const char* kLayout = "NewYear/NYActivityPrizeView.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "NYActivityPrizeView"; }

    void setUpUIWithData();
    void CloseCallBack() override;

private:
    engine::ImageView* m_pprizeimg = nullptr;
    engine::TextAtlas* m_pnumlabel = nullptr;
};
