#pragma once

#include <array>
#include <string>

#include "events/newyear/NewYearView.h"
#include "events/newyear/RedPacket.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class TextAtlas;
}  // namespace engine

// The screen on which the player opens the red packets, one at a time; it reads no values. Each of the
// three kinds shows its unopened count, a button for its prize list and an open button, disabled once the
// kind has none. An opening draws a prize row of the kind by cumulative percent, pays it at once and shows it
// in the prize pop-up, whose appearing refreshes the counts here. Closed by its button or the back key.
class NYOpenPrizeView : public NewYearView {
public:
    static constexpr const char* kLayout = "NewYear/NYOpenPrizeView.csb";
    static constexpr const char* kOpenPicture = "AllRes/Picture/Common/S128.png";
    static constexpr const char* kEmptyPicture = "AllRes/Picture/Common/S295.png";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "NYOpenPrizeView"; }

    void registerEventDispatcher() override;
    // The counts shown again; a kind left without packets is disabled (never enabled again here).
    void updateUI();
    // Opens one packet of the kind: the prize row drawn, the packet spent and the prize paid in one save
    // transaction; the row's index, or -1 when no row was drawn (nothing paid or spent then).
    static int generateprizeindex(int kind);

    void setUpUIWithData() {}
    void CloseCallBack() override;

private:
    void showKind(int kind);
    void openPacket(int kind);

    // In kind order; null where the layout lacks the widget.
    std::array<engine::TextAtlas*, RedPacket::kKinds> m_vnumlabel{};
    std::array<engine::Button*, RedPacket::kKinds> m_vopenbutton{};
};
