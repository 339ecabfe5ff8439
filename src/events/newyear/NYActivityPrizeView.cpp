/*
 * Turns a row number into a picture and a packet count. initwithWithVec opens the pop-up, looks
 * the row up in the NewYearActivity group and either fills the two widgets or hides both.
 * setUpUIWithData comes last and starts the rotation in both cases, so a missing row still gives a
 * working pop-up.
 */
#include "events/newyear/NYActivityPrizeView.h"

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

// The bought packs' own kind; any other kind shows the sign-in's packet.
constexpr int kBoughtKind = 3;
const char* const kBoughtPicture = "AllRes/Picture/NewYear/NY31.png";
const char* const kOtherPicture = "AllRes/Picture/NewYear/NY32.png";

}  // namespace

Node* NYActivityPrizeView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<NYActivityPrizeView>(kLayout, [&values](NYActivityPrizeView& view, Node* root) {
        return view.initwithWithVec(root, values);
    });
}

bool NYActivityPrizeView::initwithWithVec(Node* root, const ViewArgs& values) {
    const int row = values.at(0).asInt();
    openPopUp(root, kLayout);
    m_pprizeimg = UiManager::GetWidgetByName<ImageView>(root, "Prize_Image", kLayout);
    m_pnumlabel = UiManager::GetWidgetByName<TextAtlas>(root, "Num_Label", kLayout);
    const VariantMap* pack = DataManager::shareDataManager()->findMainConfigItemRow("NewYearActivity", row);
    if (!pack) {
        // Logged by the look-up: no row past the group's end is read, and no packets are shown.
        if (m_pprizeimg) m_pprizeimg->setVisible(false);
        // Hidden along with the picture, since the number set in the layout would otherwise stay
        // and read as a gain.
        if (m_pnumlabel) m_pnumlabel->setVisible(false);
    } else {
        const int kind = ConfigValue::read(*pack, "RedPackageType").asInt();
        WidgetLook::showSized(m_pprizeimg, kind == kBoughtKind ? kBoughtPicture : kOtherPicture);
        WidgetLook::showGain(m_pnumlabel, ConfigValue::read(*pack, "RedPackageNum").asInt());
    }
    setUpUIWithData();
    // Success is reported even when the row was not found: a bad index costs the contents, not the
    // view.
    return true;
}

void NYActivityPrizeView::setUpUIWithData() {
    playRotate(kLayout);
}

void NYActivityPrizeView::CloseCallBack() {
    postEvent("Event_CloseNYActivityPrizeView");
}
