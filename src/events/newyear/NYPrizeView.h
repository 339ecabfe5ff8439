#pragma once

#include <string>

#include "events/newyear/NewYearPrizePopUp.h"
#include "ui/ViewArgs.h"

namespace engine {
class ImageView;
class TextAtlas;
}  // namespace engine

// The prize of one opened red packet: [packet kind, prize row of its table]; fewer values raise the list's
// error. The opening has already paid the row; this shows its diamonds (with their sound) when it has any,
// else its gold, each with a picture by amount. Having appeared it posts "Event_UpdateNYOpenPrizeView", so
// that the counts under it are refreshed; its close posts "Event_CloseNYPrizeView".
class NYPrizeView : public NewYearPrizePopUp {
public:
    static constexpr const char* kLayout = "NewYear/NYPrizeView.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "NYPrizeView"; }

    void setUpUIWithData();
    void ShowCallback() override;
    void CloseCallBack() override;

    // The prize pictures by amount, full sprite-frame names.
    static std::string diamondPicture(int diamonds);
    static std::string goldPicture(int gold);

private:
    void showPrize(const char* sound, const char* icon, const std::string& picture, int amount);

    engine::ImageView* m_pprizeimg = nullptr;
    engine::ImageView* m_piconimg = nullptr;
    engine::TextAtlas* m_pnumlabel = nullptr;
};
