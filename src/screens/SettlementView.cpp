/*
 * Shows a level's result in one of two layouts, with or without an ad area, and pays out nothing
 * itself: it displays the numbers passed in and the balance it reads. initwithWithVec stores the
 * eight values, binds the widgets and hides the buttons. activeAction then starts a chain in which
 * each stage's callback starts the next: numbers, stars, buttons, then the pig and collect
 * banners. SettlementNodes and SettlementReveal do the shared work on nodes that this view retains
 * and its destructor releases. Events bring the reward tip and the end of the video.
 */
#include "screens/SettlementView.h"

#include <algorithm>
#include <string>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "host/UrlManager.h"
#include "level/LevelExit.h"
#include "meta/VideoTag.h"
#include "screens/SettlementNodes.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// The number of PrizeNum_Label widgets, which must match the five targets in actionnumjumpaction.
constexpr int kNumberLines = 5;
// The banner's offset to the right before it slides in; the two inward moves of slideBanner, 100
// and 400, have to add up to it.
constexpr float kBannerShift = 500.0f;
// The x of home, replay and next when the video button leaves the row.
constexpr float kRowWithoutVideo[] = {170.0f, 410.0f, 649.0f};

const char* const kVideoButton = "AllRes/Picture/Common/S53.png";
const char* const kVideoImage = "AllRes/Picture/Common/S16.png";
const char* const kGreyVideoButton = "AllRes/Picture/Common/S54.png";
const char* const kGreyVideoImage = "AllRes/Picture/Common/S17.png";

std::string plus(int amount) {
    return "+" + std::to_string(amount);
}

}  // namespace

// ---- Building ----

Node* SettlementView::createWithVec(ViewArgs values) {
    // The layout must be chosen before the view exists; initwithWithVec reads the same value
    // again, so that layoutKey names the layout loaded here.
    const bool ad = values.at(0).asInt() == 1;
    return ViewBuilder::build<SettlementView>(
        ad ? kAdLayout : kLayout,
        [&values](SettlementView& view, Node* root) { return view.initwithWithVec(root, values); });
}

// Gives back the holds taken by collectStars, initCommon, rollNumbers and bindButtons. The label
// list may contain nulls, which releaseAll skips.
SettlementView::~SettlementView() {
    SettlementNodes::releaseAll(m_vstarimg);
    SettlementNodes::releaseAll(m_vnumlabel);
    SettlementNodes::releaseAll(m_vnumcount);
    SettlementNodes::releaseAll(m_vbtn);
}

// Depends on m_nadlayout, so that field has to be set before the first widget lookup.
const char* SettlementView::layoutKey() const {
    return m_nadlayout == 1 ? kAdLayout : kLayout;
}

template <typename T>
T* SettlementView::widget(Node* parent, const std::string& name) const {
    return UiManager::GetWidgetByName<T>(parent, name, layoutKey());
}

void SettlementView::keep(Node* node) {
    if (node) node->retain();
}

bool SettlementView::initwithWithVec(Node* root, const ViewArgs& values) {
    SDKManager::hideNative();
    m_proot = root;
    // Any first value but 1 names the plain layout, which createWithVec loaded.
    m_nadlayout = values.at(0).asInt() == 1 ? 1 : 0;
    // From here each position has a fixed meaning, and getValues must return the same order.
    m_nchapterno = values.at(1).asInt();
    m_nstar = values.at(2).asInt();
    m_nservednum = values.at(3).asInt();
    m_ntipnum = values.at(4).asInt();
    m_npaynum = values.at(5).asInt();
    m_npigreward = values.at(6).asInt();
    m_ncollectnum = values.at(7).asInt();
    if (m_nadlayout != 0)
        initAd();
    else
        initNormal();
    // Comes after the layout's own setup, because updatevideobtn may still take the video button
    // out of the row.
    setUpUIWithData();
    return true;
}

// The list in the order initwithWithVec reads it, so it fits createWithVec again. The first value
// comes back as 0 or 1, whatever was passed.
ViewArgs SettlementView::getValues() const {
    return {m_nadlayout, m_nchapterno, m_nstar,      m_nservednum,
            m_ntipnum,   m_npaynum,    m_npigreward, m_ncollectnum};
}

void SettlementView::initCommon() {
    const bool won = m_nstar >= 1;
    // Looked up first, as the stars are searched for under this bar; without it the star list
    // stays empty and the reveal goes straight to the buttons.
    m_pcolourbar = widget<ImageView>(m_proot, "ColourBar_Image");
    SettlementNodes::collectStars(m_pcolourbar, layoutKey(), won, m_vstarimg, m_vstarpos);

    // Must run before the replay picture is set, since it finds that button. A win and a failure
    // differ here in the picture alone.
    bindButtons();
    if (m_preplaybtn)
        m_preplaybtn->loadTextureNormal(won ? "AllRes/Picture/Common/S53.png"
                                            : "AllRes/Picture/Common/S188.png");

    for (int i = 1; i <= kNumberLines; ++i) {
        auto* label = widget<TextAtlas>(m_proot, "PrizeNum_Label" + std::to_string(i));
        if (label) label->setString("0");
        keep(label);
        // A missing label is kept as null: leaving it out would move later numbers onto the wrong
        // labels.
        m_vnumlabel.push_back(label);
    }

    m_ptipbg = widget<ImageView>(m_proot, "TipBg_Image");
    if (m_ptipbg) m_ptipbg->setVisible(false);
    m_ptipnum = widget<TextAtlas>(m_proot, "TipNum_Label");

    m_ppigbg = widget<ImageView>(m_proot, "PigBg_Image");
    m_ppigdes = widget<TextBMFont>(m_proot, "PigDes");
    m_ppignum = widget<TextAtlas>(m_proot, "PigNum_Label");
    if (m_ppigbg) m_ppigbg->setVisible(false);

    m_pcollectbg = widget<ImageView>(m_proot, "CollectBg_Image");
    m_pcollecticon = widget<ImageView>(m_proot, "CollectIcon");
    m_pcollectdes = widget<TextBMFont>(m_proot, "CollectDes");
    m_pcollectnum = widget<TextAtlas>(m_proot, "CollectNum_Label");
    if (m_pcollectbg) m_pcollectbg->setVisible(false);

    m_pbottomparticle = widget<ParticleSystem>(m_proot, "Bottom_Particle");
    m_reveal.bind(m_proot, layoutKey());
    // The reveal copies both lists, so this has to follow collectStars; a later change to them
    // would not reach it.
    m_reveal.setStars(m_pcolourbar, m_vstarimg, m_vstarpos, m_nstar);
}

void SettlementView::bindButtons() {
    m_pvideobtn = widget<Button>(m_proot, "Video_Button");
    m_pvideoimg = widget<ImageView>(m_proot, "Video_Image");
    m_pvideonum = widget<TextAtlas>(m_proot, "VideoNum_Label");
    m_phomebtn = widget<Button>(m_proot, "Home_Button");
    m_preplaybtn = widget<Button>(m_proot, "Replay_Button");
    m_pnextbtn = widget<Button>(m_proot, "Next_Button");
    // This order is the order in which the buttons grow in: video, home, replay, next. Missing
    // ones are left out, so code that walks m_vbtn needs no null checks.
    for (Button* button : {m_pvideobtn, m_phomebtn, m_preplaybtn, m_pnextbtn}) {
        if (!button) continue;
        keep(button);
        m_vbtn.push_back(button);
    }
    if (m_phomebtn) m_phomebtn->addClickEventListener([this](Ref*) { goHome(); });
    if (m_preplaybtn) m_preplaybtn->addClickEventListener([this](Ref*) { replay(); });
    if (m_pnextbtn) m_pnextbtn->addClickEventListener([this](Ref*) { next(); });
}

void SettlementView::initNormal() {
    initCommon();
    if (auto* chapter = widget<TextBMFont>(m_proot, "Chapter_Label"))
        UiManager::setBMFontValue(chapter, "text4", std::to_string(m_nchapterno));
    if (m_pcolourbar)
        m_pcolourbar->loadTexture(m_nstar >= 1 ? "AllRes/Picture/Common/S26.png"
                                               : "AllRes/Picture/Common/S189.png");

    // Indexed by the stars earned, from 0 to 3; the index below is clamped, so -1 takes the first
    // picture and 5 the last.
    static const char* const kPrizeIcons[] = {
        "AllRes/Picture/Common/S46.png", "AllRes/Picture/Common/S45.png", "AllRes/Picture/Common/S43.png",
        "AllRes/Picture/Common/S42.png"};
    auto* prizeBg = widget<ImageView>(m_proot, "PrizeBg_Image3");
    if (auto* icon = prizeBg ? widget<ImageView>(prizeBg, "PrizeIcon_Image3") : nullptr) {
        icon->setUnifySizeEnabled(true);
        // Stars past three show the three-star prize.
        icon->loadTexture(kPrizeIcons[m_nstar < 0 ? 0 : (m_nstar > 3 ? 3 : m_nstar)]);
    }
    static const char* const kPrizeTexts[] = {"text7", "text6", "text10"};
    for (int i = 0; i < 3; ++i)
        UiManager::setBMFontValue(widget<TextBMFont>(m_proot, "Prize_Label" + std::to_string(i + 1)),
                                  kPrizeTexts[i]);
    UiManager::setBMFontValue(widget<TextBMFont>(m_proot, "TotalGetGold_Label"), "text991");
    UiManager::setBMFontValue(widget<TextBMFont>(m_proot, "UserGold_Label"), "text992");
    // Needs the buttons bound by initCommon, and has to finish before the row is hidden for the
    // reveal.
    updatevideobtn();
}

void SettlementView::initAd() {
    SDKManager::hideBanner();
    initCommon();
    UiManager::setBMFontValue(widget<TextBMFont>(m_proot, "Chapter_Label"), "text4");
    if (auto* number = widget<TextAtlas>(m_proot, "ChaperNum_Label"))
        number->setString(std::to_string(m_nchapterno));
    if (m_pcolourbar)
        m_pcolourbar->loadTexture(m_nstar >= 1 ? "AllRes/Picture/Common/S216.png"
                                               : "AllRes/Picture/Common/S215.png");
    // The last two keys fill labels 4 and 5 here, whereas the plain layout has separately named
    // labels for the same two texts.
    static const char* const kPrizeTexts[] = {"text7", "text6", "text10", "text991", "text992"};
    for (int i = 0; i < 5; ++i)
        UiManager::setBMFontValue(widget<TextBMFont>(m_proot, "Prize_Label" + std::to_string(i + 1)),
                                  kPrizeTexts[i]);

    // Binds the ad area's nodes now; ShowCallback fills it once the view is up.
    m_padarea.bind(m_proot, layoutKey());
    updatevideobtn();
}

void SettlementView::updatevideobtn() {
    // The gold shown on the button and in the tip comes from row 0 of this table, so the two
    // cannot differ.
    const VariantMap& reward =
        DataManager::shareDataManager()->requireMainConfigItemRow("settlementvideo", 0);
    const int gold = ConfigValue::read(reward, "videogold").asInt();
    // Kept for the whole view: a video that becomes ready later is not offered here.
    m_bvideoready = SDKManager::hasAwardAd(0);
    if (m_pvideonum) m_pvideonum->setString(plus(gold));
    if (m_ptipnum) m_ptipnum->setString(plus(gold));
    if (m_pvideoimg) m_pvideoimg->setUnifySizeEnabled(true);

    // With ads in the build the button is offered even when no video is ready; watchVideo then
    // answers the tap with a prompt.
    if (SDKManager::isIncludeAd()) {
        if (m_pvideobtn) {
            m_pvideobtn->loadTextures(kVideoButton, "", "");
            m_pvideobtn->addClickEventListener([this](Ref*) { watchVideo(); });
        }
        if (m_pvideoimg) m_pvideoimg->loadTexture(kVideoImage);
        return;
    }
    if (m_pvideoimg) m_pvideoimg->loadTexture(kGreyVideoImage);
    if (!m_pvideobtn) return;
    m_pvideobtn->loadTextureNormal(kGreyVideoButton);
    m_pvideobtn->addClickEventListener([](Ref*) {});
    m_pvideobtn->setVisible(false);
    // Hiding alone would not do: popButtons makes every button in the list visible again. The row
    // then holds up to three, and the last has grown at 0.4 + 0.2 = 0.6 s. The member pointer
    // stays set.
    SettlementNodes::dropButton(m_vbtn, m_pvideobtn);
    Button* row[] = {m_phomebtn, m_preplaybtn, m_pnextbtn};
    // Spreads the remaining three over the width; a missing button leaves its slot empty and does
    // not move the others.
    for (int i = 0; i < 3; ++i)
        if (row[i]) row[i]->setPositionX(kRowWithoutVideo[i]);
}

void SettlementView::setUpUIWithData() {
    SettlementNodes::prepareReveal(m_pbottomparticle, m_vbtn, m_nstar >= 1);
}

void SettlementView::registerEventDispatcher() {
    listen("Event_AddRewardTip", [this](EventCustom*) { updateAddTip(); });
    listen("Event_FinishSettleAd", [this](EventCustom*) { finishVideo(); });
    listen("Event_WatchComVideo", [](EventCustom*) {});
    listen("Event_showNativeAd", [](EventCustom*) {});
}

// ---- Opening and closing ----

void SettlementView::ShowCallback() {
    // The plain layout never binds the ad area, so it is shown for layout 1 alone.
    if (m_nadlayout == 1) m_padarea.show(3);
    SettlementNodes::reportResult(m_nstar >= 1);
}

void SettlementView::CloseCallBack() {
    // Must happen on closing, because a picture download may still answer later and would
    // otherwise reach for these nodes.
    m_padarea.forgetPictures();
    postEvent("Event_ChangeFinishMenuState");
}

// ---- The reveal ----

float SettlementView::activeAction() {
    // The work is queued for the next frame and takes its own time, so the 0 returned is not the
    // reveal's length.
    SettlementNodes::startReveal(m_proot, m_pbottomparticle, m_nstar >= 1, [this] { actionnumjumpaction(); });
    return 0.0f;
}

float SettlementView::actionnumjumpaction() {
    // The balance is read now: the level has paid this level's gold already.
    const int balance =
        ConfigValue::require(GlobalData::shareGlobalData()->getPlayerData(), "glod", "userdata").asInt();
    // The total is what the level paid: the sum within the int range, never below 0.
    const int earned = std::max(0, addSaturated(m_ntipnum, m_npaynum));
    // In the order of PrizeNum_Label1 to 5. With 30 in tips and 120 paid, the fourth rolls to 150,
    // and the fifth to the player's whole balance.
    const std::vector<int> targets = {m_nservednum, m_ntipnum, m_npaynum, earned, balance};
    std::vector<TextAtlas*> labels(m_vnumlabel.begin(), m_vnumlabel.end());
    // m_vnumcount receives one retained counter per target. A second run would append five more,
    // all released with the view.
    return m_reveal.rollNumbers(labels, targets, m_vnumcount, [this] { activestaraction(); });
}

float SettlementView::activestaraction() {
    return m_reveal.revealStars([this] { activebtnaction(); });
}

float SettlementView::activebtnaction() {
    return SettlementReveal::popButtons(m_vbtn, [this] { buttonsArrived(); });
}

void SettlementView::buttonsArrived() {
    // All three conditions must hold for the badge shake; the switch and the video are asked about
    // now, at the end of the reveal.
    if (m_pvideobtn && SDKManager::hasAwardAd(0) && SDKManager::isIncludeAd() && SDKManager::getswichState(4))
        CommonMethod::PlayBadgeShake(m_pvideobtn);
    // Shrinks to 0.8 and grows back in 0.6 s, over and over. It starts here, after the grow-in, as
    // both drive the button's scale.
    if (m_pnextbtn)
        m_pnextbtn->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.3f, 0.8f), ScaleTo::create(0.3f, 1.0f))));
    // The inner call runs first and gives the time its banner needs, which becomes the collect
    // banner's wait: 2.1 s with a pig reward, 0 without.
    activeCollectResAction(activePigAction());
}

void SettlementView::shakeEnd(Node* node) {
    node->stopAllActions();
    CommonMethod::PlayBadgeShake(node);
}

float SettlementView::activePigAction() {
    if (m_npigreward < 1) return 0.0f;
    UiManager::setBMFontValue(m_ppigdes, "text1005");
    if (m_ppignum) m_ppignum->setString(plus(m_npigreward));
    slideBanner(m_ppigbg, 0.0f);
    // The banner runs for 0.1 + 0.4 + 1.2 + 0.4 + 0.1 = 2.2 s, so the next one sets off while this
    // one is fading out.
    return 2.1f;
}

float SettlementView::activeCollectResAction(float delay) {
    // Checked before the activity data is read, so its required "collecttype" matters only when
    // something was collected.
    if (m_ncollectnum < 1) return 0.0f;
    UiManager::setBMFontValue(m_pcollectdes, "text1042");
    if (m_pcollectnum) m_pcollectnum->setString(plus(m_ncollectnum));
    const int kind =
        ConfigValue::require(GlobalData::shareGlobalData()->getComActData(), "collecttype", "comactdata")
            .asInt();
    // Any kind outside 0 to 3 keeps the picture the layout came with.
    if (m_pcollecticon) {
        if (kind == 0 || kind == 2 || kind == 3)
            m_pcollecticon->loadTexture("AllRes/Picture/CommonActivity/CommonAcitivty35.png");
        else if (kind == 1)
            m_pcollecticon->loadTexture("AllRes/Picture/CommonActivity/CommonAcitivty44.png");
    }
    slideBanner(m_pcollectbg, delay);
    return 1.8f;
}

bool SettlementView::slideBanner(Node* banner, float delay) {
    if (!banner) return false;
    banner->setVisible(true);
    banner->setOpacity(0);
    // The moves are relative to this shifted start. A banner laid out at x 360 starts at 860,
    // fades in up to 760, stops at 360 for 1.2 s, then leaves through -40 and fades out at -140.
    banner->setPositionX(banner->getPositionX() + kBannerShift);
    banner->runAction(
        Sequence::create(DelayTime::create(delay),
                         Spawn::create(MoveBy::create(0.1f, Vec2(-100.0f, 0.0f)), FadeIn::create(0.1f)),
                         MoveBy::create(0.4f, Vec2(-400.0f, 0.0f)), DelayTime::create(1.2f),
                         MoveBy::create(0.4f, Vec2(-400.0f, 0.0f)),
                         Spawn::create(MoveBy::create(0.1f, Vec2(-100.0f, 0.0f)), FadeOut::create(0.1f))));
    return true;
}

// ---- Buttons and rewards ----

void SettlementView::goHome() {
    // Silences the result's sounds before the tap sound at the end; the other way round the tap
    // would be cut off too.
    AudioManager::shareManager()->stopAllAudio();
    SDKManager::hideNative();
    LevelExit::toScene(0);
    playTapSound();
}

void SettlementView::replay() {
    AudioManager::shareManager()->stopAllAudio();
    SDKManager::hideNative();
    // Set before leaving, so that the page name is in place when the scene change is asked for.
    GlobalData::shareGlobalData()->levelEntryPage = "replaypage";
    LevelExit::toScene(1);
    playTapSound();
}

void SettlementView::next() {
    // Closes this view without going through LevelExit, unlike goHome and replay, and leaves the
    // audio running.
    UiManager::CloseUI(0.0f);
    SDKManager::hideNative();
    playTapSound();
}

void SettlementView::watchVideo() {
    playTapSound();
    // Uses the answer stored while building the view, so a tap without a ready video ends in the
    // prompt and requests nothing.
    if (!m_bvideoready) {
        UiManager::ShowWavePrompt("text1056");
        return;
    }
    VideoTag::request("settle", 7);
}

// Runs on "Event_FinishSettleAd". The button turns deaf, so the view offers no second video; its
// badge shake stops as well.
void SettlementView::finishVideo() {
    SettlementNodes::greyVideo(m_pvideobtn, m_pvideoimg);
}

void SettlementView::updateAddTip() {
    m_reveal.playTip(m_ptipbg);
}

// ---- Built, and called by nothing yet ----

void SettlementView::updatenativead(const VariantMap& texts) {
    const std::string key = texts.at("eventkey").asString();
    // Looks up each key just to insist that it is there, before the early return, so an incomplete
    // map shows up for any event key.
    for (const char* name : {"key1", "key2", "key3", "key4", "key5", "key6"})
        static_cast<void>(texts.at(name));
    if (key != "end") return;
    struct Picture {
        const char* textKey;
        const char* idTail;
        ImageView* (NativeAdArea::*node)() const;
    };
    // Pairs each address with the getter of its node, so both pictures go through the same steps.
    const Picture pictures[] = {{"key2", "icon", &NativeAdArea::image},
                                {"key3", "logo", &NativeAdArea::logo}};
    for (const Picture& p : pictures) {
        const std::string address = texts.at(p.textKey).asString();
        // "loading" stands in for an address that is not there yet: the picture is hidden and no
        // download starts.
        if (address == "loading") {
            if (ImageView* image = (m_padarea.*p.node)()) image->setVisible(false);
            continue;
        }
        // Copies the getter, not the node: the callback asks the ad area again on arrival and gets
        // null if the node has been forgotten. The task ids are "endicon" and "endlogo".
        const auto node = p.node;
        // Called back only while the view is still shown; CloseCallBack has forgotten the nodes by then.
        UrlManager::shareUrlManager()->startTexturetask(address, key + p.idTail, this,
                                                        [this, node](Texture2D* texture) {
                                                            if (ImageView* image = (m_padarea.*node)())
                                                                image->loadTexture(texture);
                                                        });
    }
    if (Text* title = m_padarea.title()) title->setString(texts.at("key4").asString());
    if (Text* describe = m_padarea.describe()) describe->setString(texts.at("key5").asString());
    if (TextBMFont* label = m_padarea.label()) label->setVisible(texts.at("key6").asString() != "loading");
}

void SettlementView::generateNextChapterData() {
    GlobalData* store = GlobalData::shareGlobalData();
    const VariantList* chapters = DataManager::shareDataManager()->getShopChaptersDataByid(store->curShopId);
    if (!chapters || chapters->empty()) return;
    const int last = static_cast<int>(chapters->size()) - 1;
    // With three chapters last is 2: index 1 moves on to 2 and scene 1, while index 2 stays and
    // sets scene 0. An index beyond the list changes nothing.
    if (store->curChapterIndex < last) {
        store->curChapterIndex += 1;
        // The id is read with the index just raised; the two must change together to name the same
        // chapter.
        store->curChapterId = chapters->at(static_cast<size_t>(store->curChapterIndex)).asInt();
        store->levelEntryPage = "lvpage";
        store->nextSceneId = 1;
    } else if (store->curChapterIndex == last) {
        store->nextSceneId = 0;
    }
}
