/*
 * Shows one lottery prize, whose kind comes as the first value, and closes when the panel is
 * tapped. showPrize does the drawing purely from its arguments and leaves the view's fields alone;
 * init passes it this view's widgets and a multiplier of 1. The closing flag lets a single close
 * request through.
 */
#include "meta/PrizeView.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextAtlas.h"
#include "meta/LoopedAnimation.h"
#include "meta/LotteryPrize.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

Node* PrizeView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<PrizeView>(
        kLayout, [&values](PrizeView& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool PrizeView::initwithWithVec(Node* root, const ViewArgs& values) {
    m_nprizekind = values.at(0).asInt();
    m_prootnode = root;
    m_pprizeimg = UiManager::GetWidgetByName<ImageView>(root, "Prize_Image", kLayout);
    m_pnumlabel = UiManager::GetWidgetByName<TextAtlas>(root, "Num_Label", kLayout);
    showPrize(m_pprizeimg, m_pnumlabel, m_nprizekind, 1, kLayout);
    if (auto* panel = UiManager::GetWidgetByName<Panel>(root, "Clicked_Panel", kLayout))
        panel->addClickEventListener([this](Ref*) { askToClose(); });
    setUpUIWithData();
    return true;
}

void PrizeView::showPrize(ImageView* picture, TextAtlas* amount, int kind, int times, const char* layout) {
    const LotteryPrize* prize = LotteryPrize::ofKind(kind);
    // For an unknown kind both widgets are hidden, so the layout's own picture and number cannot
    // pass for a prize.
    if (!prize) {
        Log::warn("UI", "%s: no lottery prize of kind %d; none is shown", layout, kind);
        if (picture) picture->setVisible(false);
        if (amount) amount->setVisible(false);
        return;
    }
    WidgetLook::showSized(picture, prize->picturePath());
    // The amount shown is multiplied: a prize of 5 with times 3 reads as 15.
    WidgetLook::showGain(amount, prize->amount * times);
}

void PrizeView::setUpUIWithData() {
    LoopedAnimation::play(m_prootnode, kLayout, "Rotate");
}

void PrizeView::askToClose() {
    // Once: a second tap while it shrinks asks for nothing more.
    if (m_bclosing) return;
    // Raised before CloseUI, so a tap arriving during the close already finds it set.
    m_bclosing = true;
    UiManager::CloseUI(0.0f);
}

void PrizeView::CloseCallBack() {
    postEvent("Event_ClosePrizeView");
}
