/*
 * Builds the result screen and plays its reveal as a chain of callbacks. createWithVec leads to
 * initwithWithVec, which stores the values, finds the widgets and settles whether the video button
 * stays. activeAction later starts the chain: numbers, stars, buttons, and last the shake of the
 * video button. The lists of stars, labels, buttons and counters hold references that the
 * destructor gives back. Home, replay and corn leave through m_exit, while the video button opens
 * a prompt over the screen.
 */
#include "events/thanksgiving/ThanksSettlementView.h"

#include <string>
#include <utility>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "events/CountBadge.h"
#include "events/thanksgiving/ThanksGames.h"
#include "host/SDKManager.h"
#include "screens/SettlementNodes.h"
#include "screens/ViewBuilder.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Ties together the label texts, the numbered widgets in the layout and the four values given to
// rollNumbers; a fifth line would need all of them extended.
constexpr int kNumberLines = 4;
// The x of home, replay and corn when the video button leaves the row.
constexpr float kRowWithoutVideo[] = {170.0f, 410.0f, 649.0f};

const char* const kVideoButton = "AllRes/Picture/Common/S53.png";
const char* const kVideoImage = "AllRes/Picture/Common/S16.png";
const char* const kGreyVideoButton = "AllRes/Picture/Common/S54.png";
const char* const kGreyVideoImage = "AllRes/Picture/Common/S17.png";

// Takes the reference that the destructor's releaseAll calls give back. Null is let through
// because a widget may be absent from the layout.
void keep(Node* node) {
    if (node) node->retain();
}

}  // namespace

// ---- Building ----

Node* ThanksSettlementView::createWithVec(ViewArgs values) {
    // The ad layout is never shown here, whatever the caller asked for.
    values.at(0) = 0;
    // The lambda borrows values by reference, so it has to run before this function returns.
    return ViewBuilder::build<ThanksSettlementView>(
        kLayout,
        [&values](ThanksSettlementView& view, Node* root) { return view.initwithWithVec(root, values); });
}

// Only the lists own references. Single pointers such as m_ptipbg are borrowed from the node tree
// and must not be released here.
ThanksSettlementView::~ThanksSettlementView() {
    SettlementNodes::releaseAll(m_vstars);
    SettlementNodes::releaseAll(m_vnumlabels);
    SettlementNodes::releaseAll(m_vbuttons);
    SettlementNodes::releaseAll(m_vnumcounters);
}

// A null parent gives null instead of a search, so callers need to test only the final result.
template <typename T>
T* ThanksSettlementView::widget(Node* parent, const std::string& name) const {
    return parent ? UiManager::GetWidgetByName<T>(parent, name, kLayout) : nullptr;
}

bool ThanksSettlementView::initwithWithVec(Node* root, const ViewArgs& values) {
    // Comes before the length check, so the native ad is hidden even when the list is too short
    // and the call throws.
    SDKManager::hideNative();
    m_prootnode = root;
    values.at(6);  // all seven are needed before anything is kept
    m_nchapter = values.at(1).asInt();
    m_nstars = values.at(2).asInt();
    m_nserved = values.at(3).asInt();
    m_ntips = values.at(4).asInt();
    m_npay = values.at(5).asInt();
    m_ncoupons = values.at(6).asInt();
    // Must run before setUpUIWithData, which works on the button list and the particle node that
    // are filled in here.
    initNormal();
    setUpUIWithData();
    return true;
}

// The order matches the reads in initwithWithVec, so the result can serve as the arguments for
// opening the same screen again.
ViewArgs ThanksSettlementView::getValues() const {
    return {0, m_nchapter, m_nstars, m_nserved, m_ntips, m_npay, m_ncoupons};
}

void ThanksSettlementView::initNormal() {
    // One star is enough for a win; zero or a negative count is a loss. The same test is repeated
    // in setUpUIWithData, ShowCallback and activeAction and has to stay equal in all of them.
    const bool won = m_nstars >= 1;
    auto* bar = widget<ImageView>(m_prootnode, "ColourBar_Image");
    if (bar) bar->loadTexture(won ? "AllRes/Picture/Common/S26.png" : "AllRes/Picture/Common/S189.png");
    SettlementNodes::collectStars(bar, kLayout, won, m_vstars, m_vstarpos);
    UiManager::setBMFontValue(widget<TextBMFont>(m_prootnode, "Chapter_Label"), "text4",
                              std::to_string(m_nchapter));

    m_pbuttonpanel = widget<Node>(m_prootnode, "Button_Panel");
    m_phomebutton = widget<Button>(m_prootnode, "Home_Button");
    if (m_phomebutton) m_phomebutton->addClickEventListener([this](Ref*) { goHome(); });
    const EventPauseRules::Game& replay = thanks_games::kThanksReplay;
    m_preplaybutton =
        CountBadge::show(m_prootnode, replay.badge, replay.count(), CountBadge::Style::Menu, kLayout);
    // The listener copies the entry's function pointer, so a tap later needs nothing from this
    // function's locals.
    if (m_preplaybutton)
        m_preplaybutton->addClickEventListener([this, enter = replay.enter](Ref*) { leave(enter); });
    const EventPauseRules::Game& corn = thanks_games::kCornFromThanks;
    m_pcornbutton = CountBadge::show(m_prootnode, corn.badge, corn.count(), CountBadge::Style::Menu, kLayout);
    if (m_pcornbutton)
        m_pcornbutton->addClickEventListener([this, enter = corn.enter](Ref*) { leave(enter); });

    m_pvideobutton = widget<Button>(m_prootnode, "Video_Button");
    m_pvideoimg = widget<ImageView>(m_prootnode, "Video_Image");
    m_pvideonum = widget<TextAtlas>(m_prootnode, "VideoNum_Label");

    static const char* const kLineTexts[kNumberLines] = {"text7", "text6", "text10", "text857"};
    static const char* const kStarPictures[] = {
        "AllRes/Picture/Common/S46.png", "AllRes/Picture/Common/S45.png", "AllRes/Picture/Common/S43.png",
        "AllRes/Picture/Common/S42.png"};
    // Widget names count from 1 and the text array from 0: j = 4 sets "Prize_Label4" to "text857",
    // the coupon line. The numbers stay at "0" until actionnumjumpaction rolls them up.
    for (int j = 1; j <= kNumberLines; ++j) {
        const std::string n = std::to_string(j);
        UiManager::setBMFontValue(widget<TextBMFont>(m_prootnode, "Prize_Label" + n), kLineTexts[j - 1]);
        auto* number = widget<TextAtlas>(m_prootnode, "PrizeNum_Label" + n);
        if (number) number->setString("0");
        keep(number);
        // A missing label is pushed as null too, which keeps each position in line with its value;
        // skipping label 2 would put the bills' label where the tips belong.
        m_vnumlabels.push_back(number);
    }
    if (auto* icon = widget<ImageView>(m_prootnode, "PrizeIcon_Image3")) {
        icon->setUnifySizeEnabled(true);
        // Stars outside 0 to 3 show the nearest end.
        icon->loadTexture(kStarPictures[m_nstars < 0 ? 0 : (m_nstars > 3 ? 3 : m_nstars)]);
    }

    // The list order is the order of appearance: video, home, replay, corn. Unlike the number
    // labels, missing buttons are left out, since no second list is matched by position.
    for (Button* button : {m_pvideobutton, m_phomebutton, m_preplaybutton, m_pcornbutton}) {
        if (!button) continue;
        keep(button);
        m_vbuttons.push_back(button);
    }
    m_ptipbg = widget<ImageView>(m_prootnode, "TipBg_Image");
    if (m_ptipbg) m_ptipbg->setVisible(false);
    m_ptipnum = widget<TextAtlas>(m_prootnode, "TipNum_Label");
    m_pbottomparticle = widget<ParticleSystem>(m_prootnode, "Bottom_Particle");

    m_reveal.bind(m_prootnode, kLayout);
    m_reveal.setStars(bar, m_vstars, m_vstarpos, m_nstars);
    // Has to follow the loop that fills m_vbuttons, because it may take the video button out of
    // that list again.
    updatevideobtn();
}

void ThanksSettlementView::updatevideobtn() {
    const VariantMap& reward =
        DataManager::shareDataManager()->requireMainConfigItemRow("settlementvideo", 0);
    // Kept for buttonsArrived, which needs to know whether the button was left visible here.
    m_bvideoready = SDKManager::hasAwardAd(0);
    const int gold = ConfigValue::read(reward, m_bvideoready ? "interstitialgold" : "videogold").asInt();
    const std::string shown = "+" + std::to_string(gold);
    if (m_pvideonum) m_pvideonum->setString(shown);
    if (m_ptipnum) m_ptipnum->setString(shown);
    if (m_pvideoimg) m_pvideoimg->setUnifySizeEnabled(true);
    if (m_pvideobutton) m_pvideobutton->addClickEventListener([this](Ref*) { offerVideo(); });
    if (m_bvideoready) {
        if (m_pvideoimg) m_pvideoimg->loadTexture(kVideoImage);
        if (m_pvideobutton) m_pvideobutton->loadTextures(kVideoButton, "", "");
        return;
    }
    if (m_pvideoimg) m_pvideoimg->loadTexture(kGreyVideoImage);
    if (!m_pvideobutton) return;
    m_pvideobutton->loadTextures(kGreyVideoButton, "", "");
    m_pvideobutton->setVisible(false);
    // Same order as kRowWithoutVideo: home moves to 170, replay to 410 and corn to 649. A missing
    // button leaves its place empty and does not shift the others.
    Button* const row[] = {m_phomebutton, m_preplaybutton, m_pcornbutton};
    for (int i = 0; i < 3; ++i)
        if (row[i]) row[i]->setPositionX(kRowWithoutVideo[i]);
    // The hidden button must not take a turn when activebtnaction grows in the list.
    SettlementNodes::dropButton(m_vbuttons, m_pvideobutton);
}

void ThanksSettlementView::setUpUIWithData() {
    SettlementNodes::prepareReveal(m_pbottomparticle, m_vbuttons, m_nstars >= 1);
}

void ThanksSettlementView::registerEventDispatcher() {
    // The 0 is a filler: updateAddTip ignores its amount, and the tip shows the text that
    // updatevideobtn wrote into m_ptipnum.
    listen("Event_AddRewardTip", [this](EventCustom*) { updateAddTip(0); });
    listen("Event_ShowInterstitialAd",
           [this](EventCustom*) { SettlementNodes::greyVideo(m_pvideobutton, m_pvideoimg); });
}

// ---- Opening and closing ----

void ThanksSettlementView::ShowCallback() {
    SettlementNodes::reportResult(m_nstars >= 1);
}

void ThanksSettlementView::CloseCallBack() {
    postEvent("Event_ChangeFinishMenuState");
}

// ---- The reveal ----

float ThanksSettlementView::activeAction() {
    // First link of the reveal. The stars and buttons wait on this callback as well, since each
    // step is started by the one before it.
    SettlementNodes::startReveal(m_prootnode, m_pbottomparticle, m_nstars >= 1,
                                 [this] { actionnumjumpaction(); });
    return 0.0f;
}

float ThanksSettlementView::actionnumjumpaction() {
    // The values stand in the order of the label lines, so "PrizeNum_Label4" rolls up to
    // m_ncoupons.
    return m_reveal.rollNumbers(m_vnumlabels, {m_nserved, m_ntips, m_npay, m_ncoupons}, m_vnumcounters,
                                [this] { activestaraction(); });
}

float ThanksSettlementView::activestaraction() {
    return m_reveal.revealStars([this] { activebtnaction(); });
}

void ThanksSettlementView::activebtnaction() {
    SettlementReveal::popButtons(m_vbuttons, [this] { buttonsArrived(); });
}

void ThanksSettlementView::buttonsArrived() {
    // Readiness is asked again because it can change while the reveal plays; the stored flag still
    // counts, as the button was hidden when no video was ready at the start.
    if (m_bvideoready && m_pvideobutton && SDKManager::hasAwardAd(0))
        SettlementNodes::shakeOnAndOn(m_pvideobutton);
}

void ThanksSettlementView::shakeEnd(Node* node) {
    SettlementNodes::shakeAgain(node);
}

void ThanksSettlementView::updateAddTip(int /*amount*/) {
    m_reveal.playTip(m_ptipbg);
}

// ---- Buttons ----

void ThanksSettlementView::offerVideo() {
    UiManager::ShowUI(kVideoPrompt, {}, CloseType::Code, 2.0f);
}

void ThanksSettlementView::goHome() {
    m_exit.leave(EventExit::Tap::AfterLoading, &EventExit::toMapClearedFromAd);
}

// Takes the same way out as goHome and differs only in the function passed: enterThanksGiving for
// replay, enterCorn for corn.
void ThanksSettlementView::leave(bool (*enter)()) {
    m_exit.leave(EventExit::Tap::AfterLoading, enter);
}
