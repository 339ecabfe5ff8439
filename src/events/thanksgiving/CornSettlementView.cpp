/*
 * Shows the result of a corn game and offers the ways onward. The init fills in the texts, binds
 * the buttons and leaves them hidden, with the numbers at zero. activeAction then rolls the
 * numbers up and brings the buttons in after them. All exits go through m_exit, which receives the
 * function that prepares the next scene. Labels and buttons are retained in the init and released
 * by the destructor.
 */
#include "events/thanksgiving/CornSettlementView.h"

#include <iterator>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "events/CountBadge.h"
#include "events/thanksgiving/ThanksGames.h"
#include "host/SDKManager.h"
#include "screens/ButtonEntrance.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kNumberLines = 2;
// Also the order of the entrance and of the tags given in the init.
const char* const kButtons[] = {"Home_Button", "ThanksGame_Button", "Replay_Button"};

}  // namespace

Node* CornSettlementView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<CornSettlementView>(kLayout, [&values](CornSettlementView& view, Node* root) {
        return view.initwithWithVec(root, values);
    });
}

// Label entries can be null where the layout lacks one, hence the check. Buttons are stored only
// when found, so they need none.
CornSettlementView::~CornSettlementView() {
    for (TextAtlas* label : m_vnumlabels)
        if (label) label->release();
    for (NumberCount* counter : m_vnumcounters) counter->release();
    for (Button* button : m_vbuttons) button->release();
}

bool CornSettlementView::initwithWithVec(Node* root, const ViewArgs& values) {
    SDKManager::hideNative();
    m_prootnode = root;
    m_nhuskcount = values.at(0).asInt();
    m_ncorncount = values.at(1).asInt();
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_Label", kLayout),
                              "text854");

    if (auto* home = UiManager::GetWidgetByName<Button>(root, "Home_Button", kLayout))
        home->addClickEventListener([this](Ref*) { goHome(); });
    // The button's listener keeps a copy of the game's enter function, while the badge shows the
    // count as it was when the view opened.
    for (const EventPauseRules::Game* game : {&thanks_games::kThanksFromCorn, &thanks_games::kCornReplay}) {
        Button* button = CountBadge::show(root, game->badge, game->count(), CountBadge::Style::Menu, kLayout);
        if (button) button->addClickEventListener([this, enter = game->enter](Ref*) { leave(enter); });
    }

    static const char* const kLineTexts[kNumberLines] = {"text855", "text856"};
    for (int i = 1; i <= kNumberLines; ++i) {
        const std::string n = std::to_string(i);
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Prize_Label" + n, kLayout),
                                  kLineTexts[i - 1]);
        auto* number = UiManager::GetWidgetByName<TextAtlas>(root, "PrizeNum_Label" + n, kLayout);
        if (number) {
            // The starting text before activeAction rolls the number up to its count.
            number->setString("0");
            number->retain();
        }
        // Pushed even when null, so that index 0 stays the husk count and index 1 the corn count
        // when activeAction pairs labels with values.
        m_vnumlabels.push_back(number);
    }

    int tag = 0;
    for (const char* name : kButtons) {
        auto* button = UiManager::GetWidgetByName<Button>(root, name, kLayout);
        if (!button) continue;
        button->retain();
        m_vbuttons.push_back(button);
        // Only buttons that exist use up a tag: if "ThanksGame_Button" is missing, "Home_Button"
        // has 0 and "Replay_Button" has 1.
        button->setTag(tag++);
        // Invisible buttons would still take taps, so touch is off as well until the entrance.
        button->setTouchEnabled(false);
        button->setScale(ButtonEntrance::kStartScale);
        button->setOpacity(0);
    }
    m_reveal.bind(root, kLayout);
    return true;
}

// Returns the length of the whole opening: the roll, the first delay and one stagger per button
// name. If these were 2 s, 0.5 s and 0.1 s, the result would be 2 + 0.5 + 3 * 0.1 = 2.8 s. The
// three names count even when the layout lacks a button.
float CornSettlementView::activeAction() {
    const float rolled =
        m_reveal.rollNumbers(m_vnumlabels, {m_nhuskcount, m_ncorncount}, m_vnumcounters, nullptr);
    const float first = rolled + ButtonEntrance::kFirstDelay;
    ButtonEntrance::play(m_prootnode, {std::begin(kButtons), std::end(kButtons)}, "", first);
    return first + ButtonEntrance::kStagger * static_cast<float>(std::size(kButtons));
}

void CornSettlementView::ShowCallback() {
    SDKManager::iswinshow();
}

void CornSettlementView::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
}

// Going home needs no entry check, so the function just selects scene 0 and reports success.
void CornSettlementView::goHome() {
    m_exit.leave(EventExit::Tap::BeforeEntry, [] {
        GlobalData::shareGlobalData()->nextSceneId = 0;
        return true;
    });
}

// Takes a plain function pointer, so nothing of this view is captured in the entry function.
void CornSettlementView::leave(bool (*enter)()) {
    m_exit.leave(EventExit::Tap::AfterLoading, enter);
}
