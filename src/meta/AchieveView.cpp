/*
 * Lists the achievements and pays out the reward of a reached one. The configuration rows are
 * sorted once at opening, and from then on a row is known by its index in that list: the table
 * asks for cells by index, the cell's button carries it as a tag, and claim() gets it back. What a
 * row shows comes from the save store, where a claim row holds the state and a separate value row
 * the progress. The list is built after the sort, because the tutorial check looks at the first
 * row.
 */
#include "meta/AchieveView.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/NativeAdArea.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "ui/RewardPictures.h"
#include "ui/TableList.h"
#include "ui/TableListCell.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

const char* const kTable = "achievement";
// The cell's content is added under this name and found again by it when the cell is reused.
const char* const kCellNode = "cellnode";
// The achievements tutorial: restaurant 0, chapter 2; its first key waits for the claim, which posts the
// next.
constexpr int kGuideShop = 0;
// GetGuideStatus() and SetUpGuideStepData() take this pair together.
constexpr int kGuideChapter = 2;
const char* const kGuideClaimKey = "Gt0_2_1";
const char* const kGuideClaimedKey = "Gt0_2_2";
const Vec2 kListPosition(31.77f, 20.53f);
constexpr int kNativePlace = 4;
// Analytics sources of this view's rewards.
constexpr int kGoldSource = 5;
constexpr int kDiamondSource = 9;
// The "receive" field of a claim row is 0 while the goal is not reached, 1 when the reward waits
// to be claimed and 2 once it is taken.
constexpr int kReceived = 2;
constexpr int kReachable = 1;

int required(const VariantMap& row, const char* key) {
    return ConfigValue::require(row, key, kTable).asInt();
}

// Finds the saved counterpart of a configuration row; id, type and subtype together make the key.
// The result is null when the save has no such row.
VariantMap* claimRowOf(const VariantMap& row) {
    return GlobalData::shareGlobalData()->getAchieveDatabyIdandType(
        required(row, "id"), required(row, "type"), required(row, "subtype"));
}

template <typename T>
T* cellWidget(Node* below, const char* name) {
    return UiManager::GetWidgetByName<T>(below, name, AchieveView::kCellLayout);
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A format with a single %d simply ignores b, so one helper serves both "%d" and "%d/%d".
void setNumber(TextAtlas* label, const char* format, int a, int b = 0) {
    if (!label) return;
    char text[48];
    std::snprintf(text, sizeof text, format, a, b);
    label->setString(text);
}

}  // namespace

Node* AchieveView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<AchieveView>(
        kLayout, [&values](AchieveView& view, Node* root) { return view.initwithWithVec(root, values); });
}

// Rows with "receive" 2, 0 and 1 give the keys (false, true, -2), (false, false, 0) and (false,
// false, -1), so the order becomes 1, 0, 2: claimable, in progress, claimed. Type, subtype and
// goal settle equal states. Each comparison looks up both claim rows in the save store.
bool AchieveView::Cmp_by_AchieveStatus(const Variant& a, const Variant& b) {
    // A tuple per row, compared in order, so that the sort sees a strict weak order.
    auto order = [](const Variant& value) {
        const VariantMap& row = value.asMap();
        const int type = required(row, "type");
        const int subtype = required(row, "subtype");
        const int goal = required(row, "goal");
        const VariantMap* claim = claimRowOf(row);
        const int receive = claim ? claim->at("receive").asInt() : 0;
        // Claimed rows last, the others by their state high to low; rows without a claim row after all.
        return std::make_tuple(claim == nullptr, receive == kReceived, -receive, type, subtype, goal);
    };
    return order(a) < order(b);
}

// Prepares the widgets, sorts the rows and leaves building the list to setupGuideData().
bool AchieveView::initwithWithVec(Node* root, const ViewArgs& /*values*/) {
    SDKManager::hideNative();
    m_prootnode = root;
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text3");
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::After); });
    m_padpanel = UiManager::GetWidgetByName<Panel>(root, "Ad_Panel", kLayout);
    m_plistpanel = UiManager::GetWidgetByName<Panel>(root, "TableList_Panel", kLayout);
    if (m_padpanel) {
        m_padbutton = UiManager::GetWidgetByName<Button>(m_padpanel, "Ad_Button", kLayout);
        if (m_padbutton) m_padbutton->addClickEventListener([](Ref*) { SDKManager::clicknative(); });
    }

    // Sorted again at every opening; a claim does not move its row while the list is open.
    m_pachieverows = DataManager::shareDataManager()->getSortAchieveData();
    // The sort works in place on the list that m_pachieverows points to. The view keeps using that
    // list, so reordering it while cells are shown would make their button tags point to other
    // rows.
    std::stable_sort(m_pachieverows->begin(), m_pachieverows->end(), &AchieveView::Cmp_by_AchieveStatus);
    // The table is told this count, so it has to be set before setupGuideData() loads the cells.
    m_nachievecount = static_cast<int>(m_pachieverows->size());
    setupGuideData();
    return true;
}

// Decides whether the tutorial runs, sizes the panel accordingly and creates the list in it.
void AchieveView::setupGuideData() {
    GlobalData* data = GlobalData::shareGlobalData();
    bool tutorial = false;
    // The count check keeps front() from being called on an empty list.
    if (data->GetGuideStatus(kGuideShop, kGuideChapter) && m_nachievecount > 0) {
        const VariantMap* claim = claimRowOf(m_pachieverows->front().asMap());
        // Claimable rows sort first, so if the front row is not claimable, none is, and the
        // tutorial would have nothing to point at.
        tutorial = claim && claim->at("receive").asInt() == kReachable;
    }
    if (!m_plistpanel) return;
    if (tutorial) {
        data->SetUpGuideStepData(kGuideShop, kGuideChapter);
        UiManager::ShowGuidebyStep(-1, -1);
        // The tutorial gets the full height even when a native ad is available, as ShowCallback()
        // shows no ad while a guide runs.
        m_plistpanel->setContentSize(Size(kListWidth, kListHeight));
    } else {
        m_plistpanel->setContentSize(Size(kListWidth, SDKManager::hasNative() ? kListHeightAd : kListHeight));
    }
    m_plistpanel->setPosition(kListPosition);

    // The list copies its size from the panel, so the panel's size must be final by now.
    m_ptablelist = TableList::create(this, m_plistpanel->getContentSize());
    m_ptablelist->setPosition(Vec2::ZERO);
    m_ptablelist->setScrollBarEnabled(false);
    m_plistpanel->addChild(m_ptablelist);
    // From here the table calls back into this view for the count, the cell size and the cells.
    m_ptablelist->reloadData();
    // Held still until the tutorial's claim.
    if (tutorial) m_ptablelist->setScrollEnable(false);
}

Size AchieveView::TableListCellSizeForIndex(TableList* /*table*/, int64_t /*index*/) {
    return Size(kCellWidth, kCellHeight);
}

int64_t AchieveView::numberOfCellsInTableList(TableList* /*table*/) {
    return m_nachievecount;
}

// Cells are recycled while scrolling, so everything that depends on the row is set again on each
// call, whether the cell is new or reused.
TableListCell* AchieveView::TableListCellAtIndex(TableList* table, int64_t index) {
    TableListCell* cell = table->dequeueCell();
    if (!cell) {
        cell = TableListCell::create();
        // Loaded once per new cell; a reused cell keeps its widgets.
        if (Node* item = LayoutLoader::createNode(kCellLayout)) {
            item->setName(kCellNode);
            cell->addChild(item);
        }
    }
    Node* item = cell->getChildByName(kCellNode);
    // Without its layout the cell stays empty, but the table still gets a valid cell for the
    // index.
    if (!item) return cell;

    auto* process = cellWidget<Panel>(item, "Process_Panel");
    auto* button = cellWidget<Button>(item, "Rec_Button");
    auto* stamp = cellWidget<ImageView>(item, "Finish_Image");
    auto* barFrame = cellWidget<ImageView>(item, "ProcessBg_Image");
    auto* progress = cellWidget<TextAtlas>(item, "Process_Label");
    // A reused cell still shows the state of its former row. Everything is hidden first, and the
    // branches below turn on only what the new state needs.
    for (Node* hidden : std::initializer_list<Node*>{process, button, stamp, barFrame, progress})
        show(hidden, false);
    if (button) {
        // The tag is read at the moment of the tap, so it must name the row the cell shows now.
        button->setTag(static_cast<int>(index));
        button->addClickEventListener(
            [this, button, process, stamp](Ref*) { claim(button->getTag(), process, stamp); });
    }
    UiManager::setBMFontValue(cellWidget<TextBMFont>(item, "Rec_FontLabel"), "text178");

    const VariantMap& row = m_pachieverows->at(static_cast<size_t>(index)).asMap();
    const int gold = required(row, "gold");
    const int diamonds = required(row, "diamond");
    const int goal = required(row, "goal");
    const int type = required(row, "type");
    const int subtype = required(row, "subtype");
    const int id = required(row, "id");
    GlobalData* data = GlobalData::shareGlobalData();
    const VariantMap* claimRow = data->getAchieveDatabyIdandType(id, type, subtype);
    const VariantMap* valueRow = data->getAchieveValuebyIdandType(type, subtype);
    // With either row absent its number falls back to 0: no claim row means state 0, and no value
    // row means no progress.
    if (!claimRow || !valueRow)
        Log::warn("DB", "achievement %d (type %d, subtype %d) has no %s row; it shows as not reached", id,
                  type, subtype, claimRow ? "achievevalue" : "achievedata");
    const int receive = claimRow ? claimRow->at("receive").asInt() : 0;
    const int value = valueRow ? valueRow->at("value").asInt() : 0;

    if (receive == 0) {
        for (Node* shown : std::initializer_list<Node*>{process, barFrame, progress}) show(shown, true);
        // A value of 3 with a goal of 4 shows "3/4" and fills the bar to 75 percent.
        setNumber(progress, "%d/%d", value, goal);
        // A goal of 0 shows an empty bar, not a division by zero.
        const double percent = goal > 0 ? value * 100.0 / goal : 0.0;
        if (auto* bar = cellWidget<LoadingBar>(item, "Process_LoadingBar"))
            bar->setPercent(static_cast<float>(percent));
    } else if (receive == kReachable) {
        show(process, true);
        show(button, true);
    } else {
        // Any state other than 0 and 1 counts as claimed.
        show(stamp, true);
    }

    UiManager::setBMFontValue(cellWidget<TextBMFont>(item, "Title_Label"),
                              ConfigValue::require(row, "name", kTable).asString());
    UiManager::setBMFontValue(cellWidget<TextBMFont>(item, "Describe_Label"),
                              ConfigValue::require(row, "describe", kTable).asString());
    // One currency per row: the gold when there is any, else the diamonds, even when they are 0.
    if (auto* icon = cellWidget<ImageView>(item, "Icon_Image"))
        icon->loadTexture(gold >= 1 ? RewardPictures::kGold : RewardPictures::kDiamonds,
                          PictureSource::Frame);
    // Uses the same test as the icon, so picture and number agree: 0 gold and 5 diamonds show the
    // diamond icon with 5.
    setNumber(cellWidget<TextAtlas>(item, "Num_Label1"), "%d", gold >= 1 ? gold : diamonds);
    setNumber(cellWidget<TextAtlas>(item, "Num_Label2"), "%d", required(row, "exp"));
    return cell;
}

// Pays the reward of the row at index, marks it claimed and updates the tapped cell directly. The
// list is not reloaded, so the scroll position and the other cells stay as they are.
void AchieveView::claim(int index, Panel* process, ImageView* stamp) {
    const VariantMap& row = m_pachieverows->at(static_cast<size_t>(index)).asMap();
    const int gold = required(row, "gold");
    const int diamonds = required(row, "diamond");
    const int experience = required(row, "exp");
    GlobalData* data = GlobalData::shareGlobalData();
    {
        // The reward and the claim mark reach the save together.
        SaveWriteGroup group;
        // The rewards are reported to analytics only when the store accepts the payment.
        if (data->updateUserData(gold, diamonds, experience)) {
            SDKManager::bonus(gold, kGoldSource);
            SDKManager::bonus(diamonds, kDiamondSource);
        }
        const int type = required(row, "type");
        const int subtype = required(row, "subtype");
        const int id = required(row, "id");
        if (VariantMap* claimRow = data->getAchieveDatabyIdandType(id, type, subtype)) {
            (*claimRow)["receive"] = kReceived;
            // Changing the row in memory is not enough; the flush hands the change to the save.
            data->FlushAchieveData(id, type, subtype, true);
        }
    }
    show(process, false);
    if (stamp) {
        stamp->setVisible(true);
        UiManager::PlayActionCombination(stamp, kActionPopIn);
    }
    // Runs after the write group's scope has ended, so it sees the reward and the claim mark
    // already applied.
    data->CheckAchieveStatus();
    AudioManager::shareManager()->PlayVoiceEffect("voice/Receive", false);
    // Applies only while the tutorial waits for this claim. It frees the list that
    // setupGuideData() held still and then moves the guide on to its next key.
    if (data->isGuideEvent(kGuideClaimKey)) {
        if (m_ptablelist) m_ptablelist->setScrollEnable(true);
        // The event takes a pointer to writable characters, hence the local copy of the constant.
        // The pointer is good only until this block ends.
        std::string key = kGuideClaimedKey;
        postEvent("Event_UpdateGuideData", key.data());
    }
}

// The ad panel starts hidden and the method stops there when a guide is running or no native ad is
// available; otherwise the ad is shown over the panel.
void AchieveView::ShowCallback() {
    show(m_padpanel, false);
    if (!m_padpanel || GlobalData::shareGlobalData()->isGuideRuning() || !SDKManager::hasNative()) return;
    NativeAdArea::showOver(m_padpanel, kNativePlace);
}

// The ad is hidden before the events go out, so a listener that brings up another one does not
// have it hidden again by this view.
void AchieveView::CloseCallBack() {
    SDKManager::hideNative();
    postEvent("Event_UICloseShowAd");
    postEvent("Event_CloseAchieve");
}
