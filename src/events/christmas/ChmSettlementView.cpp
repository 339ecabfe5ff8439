/*
 * Builds the result screen of a Christmas level and plays its reveal. createWithVec builds the
 * layout and fills the nodes from the value list; activeAction then starts a chain in which each
 * step receives the next as a callback: numbers, stars, buttons. The node lists filled while
 * building are what those steps animate, so building has to be finished before activeAction runs.
 * Two listened events drive the tip banner and the spent look of the video offer.
 */
#include "events/christmas/ChmSettlementView.h"

#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "events/CountBadge.h"
#include "events/christmas/ChristmasTries.h"
#include "host/SDKManager.h"
#include "screens/NativeAdArea.h"
#include "screens/SettlementNodes.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kStarCount = 3;
constexpr int kPrizeRows = 4;
// Titles of prize rows 1 to 4, in the same order as the targets in actionnumjumpaction: customers
// served, tips, bills, diamonds.
const char* const kPrizeTexts[kPrizeRows] = {"text7", "text6", "text10", "text867"};
// Indexed by the star count, 0 to 3, so it needs kStarCount + 1 entries.
const char* const kPrizeIcons[] = {"AllRes/Picture/Common/S46.png", "AllRes/Picture/Common/S45.png",
                                   "AllRes/Picture/Common/S43.png", "AllRes/Picture/Common/S42.png"};

const char* const kVideoButton = "AllRes/Picture/Common/S53.png";
const char* const kVideoImage = "AllRes/Picture/Common/S16.png";
const char* const kSpentVideoButton = "AllRes/Picture/Common/S54.png";
const char* const kSpentVideoImage = "AllRes/Picture/Common/S17.png";

const CountBadge::Look kReplayBadge = {"Replay_Button",
                                       "Replay_Image",
                                       "AllRes/Picture/Common/S19.png",
                                       "AllRes/Picture/Common/S293.png",
                                       "ThanksBg_Image",
                                       "AllRes/Picture/ThankGiving/Thg32.png",
                                       "AllRes/Picture/ThankGiving/Thg31.png",
                                       "ThanksNum_Label"};

std::string plus(int amount) {
    return "+" + std::to_string(amount);
}

// Takes a hold on a node that goes into one of the member lists; the destructor gives the holds
// back through releaseAll. A null node is passed over.
void keep(Node* node) {
    if (node) node->retain();
}

}  // namespace

// ---- Building ----

Node* ChmSettlementView::createWithVec(ViewArgs values) {
    values.at(0).asInt();
    // The advertisement layout is never shown here, whatever the opener asked for.
    values.at(0) = Variant(0);
    // The lambda borrows values by reference, so it has to run before this function returns.
    return ViewBuilder::build<ChmSettlementView>(kLayout, [&values](ChmSettlementView& view, Node* root) {
        return view.initwithWithVec(root, values);
    });
}

// Covers only what is still in the lists. A button taken out earlier by dropButton is no longer
// reached from here.
ChmSettlementView::~ChmSettlementView() {
    SettlementNodes::releaseAll(m_vstarimages);
    SettlementNodes::releaseAll(m_vprizelabels);
    SettlementNodes::releaseAll(m_vnumbercounts);
    SettlementNodes::releaseAll(m_vbuttons);
}

// Depends on m_nviewtype, so that field must be set before the first widget lookup.
const char* ChmSettlementView::layoutKey() const {
    return m_nviewtype == 1 ? kAdLayout : kLayout;
}

template <typename T>
T* ChmSettlementView::widget(Node* parent, const std::string& name) const {
    return UiManager::GetWidgetByName<T>(parent, name, layoutKey());
}

// Reads the values by position, so their order is a contract with whoever opens the view. The
// layout is filled next, and setUpUIWithData comes last because it needs the final button list.
bool ChmSettlementView::initwithWithVec(Node* root, const ViewArgs& values) {
    SDKManager::hideNative();
    m_prootnode = root;
    // Only 1 selects the advertisement layout; any other number, such as 2 or -1, becomes 0.
    m_nviewtype = values.at(0).asInt() == 1 ? 1 : 0;
    m_nchapternum = values.at(1).asInt();
    m_nstar = values.at(2).asInt();
    m_nservedcustomer = values.at(3).asInt();
    m_ntipnum = values.at(4).asInt();
    m_npaynum = values.at(5).asInt();
    m_ndiamondnum = values.at(6).asInt();
    if (m_nviewtype == 1)
        initAd();
    else
        initNormal();
    setUpUIWithData();
    return true;
}

// Gives the values in the order initwithWithVec reads them, with the layout flag already reduced
// to 0 or 1.
ViewArgs ChmSettlementView::getValues() const {
    return {m_nviewtype, m_nchapternum, m_nstar, m_nservedcustomer, m_ntipnum, m_npaynum, m_ndiamondnum};
}

// Widget names count from 1 while the arrays count from 0, so row 1 is "Prize_Label1" with
// kPrizeTexts[0]. The label lookups go through the root; the holder is needed only for the icon.
void ChmSettlementView::initCommon(const char* prizeParent, bool icons) {
    for (int i = 1; i <= kPrizeRows; ++i) {
        const std::string n = std::to_string(i);
        Node* holder = widget<Node>(m_prootnode, prizeParent + n);
        UiManager::setBMFontValue(widget<TextBMFont>(m_prootnode, "Prize_Label" + n), kPrizeTexts[i - 1]);
        auto* label = widget<TextAtlas>(m_prootnode, "PrizeNum_Label" + n);
        if (label) label->setString("0");
        keep(label);
        // Pushed even when the label was not found, so that entry i - 1 still belongs to row i
        // when the numbers roll.
        m_vprizelabels.push_back(label);
        // Only row 3, the bills, has an icon that changes with the stars. The label is already
        // recorded by now, so skipping the rest loses nothing.
        if (!icons || i != 3 || !holder) continue;
        if (auto* icon = widget<ImageView>(holder, "PrizeIcon_Image" + n)) {
            icon->setUnifySizeEnabled(true);
            // Stars past three show the three-star icon.
            icon->loadTexture(kPrizeIcons[m_nstar < 0 ? 0 : (m_nstar > kStarCount ? kStarCount : m_nstar)]);
        }
    }

    m_phomebutton = widget<Button>(m_prootnode, "Home_Button");
    if (m_phomebutton) m_phomebutton->addClickEventListener([this](Ref*) { goHome(); });
    // The tries left are read once, here; the badge is not refreshed by this view afterwards.
    m_preplaybutton = CountBadge::show(m_prootnode, kReplayBadge, christmas_tries::left(),
                                       CountBadge::Style::Menu, layoutKey());
    if (m_preplaybutton) m_preplaybutton->addClickEventListener([this](Ref*) { replay(); });
    m_pvideobutton = widget<Button>(m_prootnode, "Video_Button");
    m_pvideoimage = widget<ImageView>(m_prootnode, "Video_Image");
    m_pvideonumlabel = widget<TextAtlas>(m_prootnode, "VideoNum_Label");
    // This order, video then Home then Replay, is the order popButtons receives. Buttons missing
    // from the layout are left out, so the list holds no null.
    for (Button* button : {m_pvideobutton, m_phomebutton, m_preplaybutton}) {
        if (!button) continue;
        keep(button);
        m_vbuttons.push_back(button);
    }

    m_ptipbg = widget<ImageView>(m_prootnode, "TipBg_Image");
    // The banner stays hidden until updateAddTip plays it.
    if (m_ptipbg) m_ptipbg->setVisible(false);
    m_ptipnumlabel = widget<TextAtlas>(m_prootnode, "TipNum_Label");
    m_pbottomparticle = widget<ParticleSystem>(m_prootnode, "Bottom_Particle");
}

// The stars are collected before setStars passes them to the reveal. updatevideobtn comes after
// initCommon because it uses the buttons found there and may take one out of m_vbuttons.
void ChmSettlementView::initNormal() {
    const bool won = m_nstar >= 1;
    auto* bar = widget<ImageView>(m_prootnode, "ColourBar_Image");
    if (bar) bar->loadTexture(won ? "AllRes/Picture/Common/S26.png" : "AllRes/Picture/Common/S189.png");
    SettlementNodes::collectStars(bar, layoutKey(), won, m_vstarimages, m_vstarpositions);
    UiManager::setBMFontValue(widget<TextBMFont>(m_prootnode, "Chapter_Label"), "text4",
                              std::to_string(m_nchapternum));
    initCommon("PrizeBg_Image", true);
    m_reveal.bind(m_prootnode, layoutKey());
    m_reveal.setStars(bar, m_vstarimages, m_vstarpositions, m_nstar);
    updatevideobtn();
}

// Differs from initNormal in where things lie: the level number has its own label, the prize rows
// have no icon to change, and setStars gets no bar. Ad_Panel is remembered for ShowCallback.
// createWithVec forces the flag to 0, so only a direct initwithWithVec call with 1 leads here.
void ChmSettlementView::initAd() {
    SDKManager::hideBanner();
    const bool won = m_nstar >= 1;
    auto* bar = widget<ImageView>(m_prootnode, "ColourBar_Image");
    if (bar) bar->loadTexture(won ? "AllRes/Picture/Common/S216.png" : "AllRes/Picture/Common/S215.png");
    // The stars of this layout lie directly under the root.
    SettlementNodes::collectStars(m_prootnode, layoutKey(), won, m_vstarimages, m_vstarpositions);
    UiManager::setBMFontValue(widget<TextBMFont>(m_prootnode, "Chapter_Label"), "text4");
    if (auto* number = widget<TextAtlas>(m_prootnode, "ChaperNum_Label"))
        number->setString(std::to_string(m_nchapternum));
    initCommon("Prize_Panel", false);
    m_padpanel = widget<Node>(m_prootnode, "Ad_Panel");
    m_reveal.bind(m_prootnode, layoutKey());
    m_reveal.setStars(nullptr, m_vstarimages, m_vstarpositions, m_nstar);
    updatevideobtn();
}

void ChmSettlementView::updatevideobtn() {
    const VariantMap& reward =
        DataManager::shareDataManager()->requireMainConfigItemRow("settlementvideo", 0);
    const int videoGold = ConfigValue::require(reward, "videogold", "settlementvideo").asInt();
    const int interstitialGold = ConfigValue::require(reward, "interstitialgold", "settlementvideo").asInt();
    // Settled at build: a video that becomes ready later is not offered here.
    m_bvideoready = SDKManager::hasAwardAd(0);
    // One text serves both the button's label and the tip banner, so the two show the same amount.
    // An amount of 50 reads "+50".
    const std::string shown = plus(m_bvideoready ? interstitialGold : videoGold);
    if (m_pvideonumlabel) m_pvideonumlabel->setString(shown);
    if (m_ptipnumlabel) m_ptipnumlabel->setString(shown);
    if (m_bvideoready) {
        if (m_pvideobutton) {
            m_pvideobutton->loadTextureNormal(kVideoButton);
            m_pvideobutton->addClickEventListener(
                [](Ref*) { UiManager::ShowUI(kVideoPrompt, {}, CloseType::Code); });
        }
        if (m_pvideoimage) {
            m_pvideoimage->setUnifySizeEnabled(true);
            m_pvideoimage->loadTexture(kVideoImage);
        }
        // With a video ready, the button stays in m_vbuttons and Home and Replay keep their places
        // from the layout.
        return;
    }
    if (m_pvideoimage) m_pvideoimage->loadTexture(kSpentVideoImage);
    if (!m_pvideobutton) return;
    m_pvideobutton->loadTextureNormal(kSpentVideoButton);
    m_pvideobutton->addClickEventListener([](Ref*) {});
    m_pvideobutton->setVisible(false);
    // Hiding the button is not enough: popButtons works through m_vbuttons, so the button has to
    // leave that list too. m_pvideobutton itself stays set.
    SettlementNodes::dropButton(m_vbuttons, m_pvideobutton);
    // With the video button gone, Home goes to x 220 and Replay to x 605.
    if (m_phomebutton) m_phomebutton->setPositionX(kHomeXWithoutVideo);
    if (m_preplaybutton) m_preplaybutton->setPositionX(kReplayXWithoutVideo);
}

// Runs after updatevideobtn, so a withdrawn video button is not among those prepared.
void ChmSettlementView::setUpUIWithData() {
    SettlementNodes::prepareReveal(m_pbottomparticle, m_vbuttons, m_nstar >= 1);
}

void ChmSettlementView::registerEventDispatcher() {
    listen("Event_AddRewardTip", [this](EventCustom* event) {
        // The event carries a pointer to an int. A missing event or missing data counts as 0.
        const int* gold = event ? static_cast<const int*>(event->getUserData()) : nullptr;
        updateAddTip(gold ? *gold : 0);
    });
    listen("Event_ShowInterstitialAd", [this](EventCustom*) { videoSpent(); });
}

// ---- Opening and closing ----

void ChmSettlementView::ShowCallback() {
    // m_padpanel is set only by initAd, so the plain layout shows no native ad here.
    if (m_nviewtype == 1 && m_padpanel) NativeAdArea::showOver(m_padpanel, 3);
    // One star is enough to count as a win, the same test that picks the bar picture and the
    // reveal.
    SettlementNodes::reportResult(m_nstar >= 1);
}

void ChmSettlementView::CloseCallBack() {
    postEvent("Event_ChangeFinishMenuState");
}

// ---- The reveal ----

float ChmSettlementView::activeAction() {
    // Returns at once; the rest of the reveal runs from the callback given here.
    SettlementNodes::startReveal(m_prootnode, m_pbottomparticle, m_nstar >= 1,
                                 [this] { actionnumjumpaction(); });
    return 0.0f;
}

float ChmSettlementView::actionnumjumpaction() {
    // The order must match the prize rows. With 12 served, 30 in tips, 200 in bills and 1 diamond,
    // rows 1 to 4 roll to 12, 30, 200 and 1.
    const std::vector<int> targets = {m_nservedcustomer, m_ntipnum, m_npaynum, m_ndiamondnum};
    // m_vnumbercounts is handed over here to hold the counters, and the destructor releases them.
    // The stars follow through the callback.
    return m_reveal.rollNumbers(m_vprizelabels, targets, m_vnumbercounts, [this] { activestaraction(); });
}

float ChmSettlementView::activestaraction() {
    return m_reveal.revealStars([this] { activebtnaction(); });
}

float ChmSettlementView::activebtnaction() {
    return SettlementReveal::popButtons(m_vbuttons, [this] { buttonsArrived(); });
}

void ChmSettlementView::buttonsArrived() {
    // Asks for the video again because it may have gone since the build. The m_bvideoready test is
    // needed as well: a withdrawn button is hidden but its pointer is still set.
    if (m_pvideobutton && m_bvideoready && SDKManager::hasAwardAd(0))
        SettlementNodes::shakeOnAndOn(m_pvideobutton);
}

void ChmSettlementView::shakeEnd(Node* node) {
    SettlementNodes::shakeAgain(node);
}

// ---- Buttons and rewards ----

void ChmSettlementView::goHome() {
    // Hands over the function that leads to the map instead of calling it, so m_exit decides when
    // it runs.
    m_exit.leave(EventExit::Tap::AfterLoading, &EventExit::toMapClearedFromAd);
}

void ChmSettlementView::replay() {
    m_exit.leave(EventExit::Tap::AfterLoading, &christmas_tries::enter);
}

// Changes only the look of the offer, through greyVideo; m_bvideoready keeps its value from the
// build.
void ChmSettlementView::videoSpent() {
    SettlementNodes::greyVideo(m_pvideobutton, m_pvideoimage);
}

void ChmSettlementView::updateAddTip(int /*gold*/) {
    // The banner shows the amount set at build, whatever the level paid.
    m_reveal.playTip(m_ptipbg);
}

// ---- Built, and called by nothing ----

void ChmSettlementView::generateNextChapterData() {
    GlobalData* store = GlobalData::shareGlobalData();
    const VariantList* chapters = DataManager::shareDataManager()->getShopChaptersDataByid(store->curShopId);
    // A missing chapter list counts as 0 chapters, which fails both tests below, so the null
    // pointer is never followed.
    const int n = chapters ? static_cast<int>(chapters->size()) : 0;
    const int c = store->curChapterIndex;
    // With 10 chapters, index 3 moves on to index 4 and its id. Index 9 is the last, so the
    // chapter stays and only nextSceneId becomes 0. An index of -1 or 10 changes nothing.
    if (c >= 0 && c < n - 1) {
        store->curChapterIndex = c + 1;
        store->curChapterId = chapters->at(static_cast<size_t>(c + 1)).asInt();
        store->levelEntryPage = "lvpage";
        store->nextSceneId = 1;
    } else if (n > 0 && c == n - 1) {
        store->nextSceneId = 0;
    }
}
