/*
 * Builds a restaurant's level list from two sources: the chapter table gives the order and number
 * of levels, the save store gives each one's stars and marks. fill clones one layout row per five
 * levels, and showLevel dresses each button from its save row. Drawing can also write: a locked
 * first level is opened in the store and flushed. The other methods work out the scroll position,
 * read a level's stars and animate a locked button.
 */
#include "screens/ChapterList.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kStars = 3;
// The "starlv" of a locked level; 0 is open but not yet won, 1 to 3 are the stars earned.
constexpr int kLocked = -1;

// The open and the locked picture of a level button, and its star frame's, by the row's "newyear".
struct ChapterLook {
    const char* open;
    const char* locked;
    const char* starFrame;  // null: the layout's
    bool gift;
};
const ChapterLook kNewYearGift = {"AllRes/Picture/ShopMenu/NY72.png", "AllRes/Picture/ShopMenu/NY73.png",
                                  "AllRes/Picture/ShopMenu/NY74.png", true};
const ChapterLook kNewYear = {"AllRes/Picture/ShopMenu/NY72.png", "AllRes/Picture/ShopMenu/NY73.png",
                              "AllRes/Picture/ShopMenu/NY74.png", false};
const ChapterLook kPlain = {"AllRes/Picture/ShopMenu/S73.png", "AllRes/Picture/ShopMenu/S72.png", nullptr,
                            false};

// Values 0 and 1 share their pictures and differ in the gift mark, which 0 alone shows. Every
// other value gets the plain look.
const ChapterLook& lookOf(int newyear) {
    if (newyear == 0) return kNewYearGift;
    if (newyear == 1) return kNewYear;
    return kPlain;
}

// The collect activity's mark by its running kind; null keeps the layout's picture.
const char* collectPicture(int kind) {
    switch (kind) {
        case 0:
        case 2:
        case 3:
            return "AllRes/Picture/CommonActivity/CommonAcitivty35.png";
        case 1:
            return "AllRes/Picture/CommonActivity/CommonAcitivty44.png";
        default:
            return nullptr;
    }
}

std::string digitPicture(int digit) {
    char name[48];
    // The ten digit pictures are numbered in a row from S221, so 0 gives S221.png and 7 gives
    // S228.png. The argument has to be a single digit.
    std::snprintf(name, sizeof name, "AllRes/Picture/ShopMenu/S%d.png", 221 + digit);
    return name;
}

template <typename T>
T* groupWidget(Node* below, const std::string& name) {
    return UiManager::GetWidgetByName<T>(below, name, ChapterList::kGroupLayout);
}

// Accepts null, so a mark the layout lacks is passed over.
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// One level button: its marks, digits, stars and picture; the first level saved open.
void showLevel(Button* button, int shopId, int chapter, int position, int collectKind, VariantMap& saved,
               const ChapterList::Tap& onTap) {
    const int starlv = ConfigValue::require(saved, "starlv", "chapterdata").asInt();
    const int newyear = ConfigValue::require(saved, "newyear", "chapterdata").asInt();
    const int comact = ConfigValue::require(saved, "comact", "chapterdata").asInt();

    button->setVisible(true);
    auto* gift = groupWidget<ImageView>(button, "Gift_Image");
    auto* collect = groupWidget<ImageView>(button, "Collect_Image");
    auto* frame = groupWidget<ImageView>(button, "StarFrame_Image");
    auto* allStars = groupWidget<ImageView>(button, "Allstar_Image");
    ImageView* stars[kStars] = {};
    show(gift, false);
    show(collect, false);
    for (int k = 0; k < kStars; ++k) {
        stars[k] = groupWidget<ImageView>(frame, "Star_Image" + std::to_string(k + 1));
        show(stars[k], false);
    }
    button->setTag(chapter);
    button->setUserObject(position);
    button->setZoomScale(-0.1f);
    // Each button's listener keeps its own copy of onTap, so the caller's may go once the list is
    // filled.
    button->addClickEventListener([onTap](Ref* sender) { onTap(static_cast<Button*>(sender)); });
    if (auto* tens = groupWidget<ImageView>(button, "Num_Image1"))
        tens->loadTexture(digitPicture((position + 1) / 10 % 10));
    if (auto* ones = groupWidget<ImageView>(button, "Num_Image2"))
        ones->loadTexture(digitPicture((position + 1) % 10));
    show(frame, false);
    show(allStars, false);

    const ChapterLook& look = lookOf(newyear);
    if (look.starFrame && frame) frame->loadTexture(look.starFrame);
    show(gift, look.gift);
    if (comact == 0 && collect) {
        collect->setVisible(true);
        if (const char* picture = collectPicture(collectKind)) collect->loadTexture(picture);
    }

    // Only the first position turns locked into open; any other level keeps its saved value.
    const int state = position == 0 && starlv == kLocked ? 0 : starlv;
    button->loadTextures(state == kLocked ? look.locked : look.open, "", "");
    show(frame, state >= 1 && state <= kStars);
    show(allStars, state == kStars);
    // Runs no round for a locked (-1) or unwon (0) level, and the min keeps the index inside the
    // three stars.
    for (int k = 0; k < std::min(state, kStars); ++k) show(stars[k], true);
    // True only for a first level that was still locked. saved is the store's own row, so the
    // change is made there before the flush, and the next fill finds 0 and writes nothing.
    if (state != starlv) {
        saved["starlv"] = state;
        GlobalData::shareGlobalData()->FlushChapterData(shopId, chapter, true);
    }
}

}  // namespace

ListView* ChapterList::fill(Node* panel, int shopId, const Tap& onTap) {
    auto* list = UiManager::GetWidgetByName<ListView>(panel, "Chapter_ListView", kLayout);
    if (!list) return nullptr;
    list->setScrollBarEnabled(false);
    Node* group = LayoutLoader::createNode(kGroupLayout);
    auto* model = groupWidget<Widget>(group, "Group_Panel");
    if (!model) return nullptr;
    // The model has to be set before the loop below, as pushBackDefaultItem makes each row from
    // it.
    list->setItemModel(model);
    list->setItemsMargin(12.0f);

    GlobalData* store = GlobalData::shareGlobalData();
    const VariantList* ids = DataManager::shareDataManager()->getShopChaptersDataByid(shopId);
    // Without a chapter table the count is 0, and the list comes back without rows rather than as
    // null.
    const int count = ids ? static_cast<int>(ids->size()) : 0;
    const int collectKind = ConfigValue::require(store->getComActData(), "collecttype", "comactdata").asInt();

    // Rounds up, so a part-filled row counts: 12 levels give (12 + 5 - 1) / 5 = 3 rows.
    const int rows = (count + kRowLength - 1) / kRowLength;
    int scrollRow = -1;
    for (int r = 0; r < rows; ++r) {
        list->pushBackDefaultItem();
        Widget* row = list->getItems().back();
        for (int j = 0; j < kRowLength; ++j) {
            auto* button = groupWidget<Button>(row, "Item_Button" + std::to_string(j + 1));
            if (!button) continue;
            // Hidden first, and shown again by showLevel alone. With 12 levels the third row shows
            // two buttons and the three past the end stay hidden.
            button->setVisible(false);
            const int position = kRowLength * r + j;
            if (position >= count) continue;
            const int chapter = (*ids)[static_cast<size_t>(position)].asInt();
            VariantMap* saved = store->getChapterDatabyid(shopId, chapter);
            if (!saved) {
                // The loading gives every chapter of the table its row; a button without one stays hidden.
                Log::warn("UI", "level list: no save row for shop %d chapter %d", shopId, chapter);
                continue;
            }
            showLevel(button, shopId, chapter, position, collectKind, *saved, onTap);
            // Read again after showLevel, which may just have opened the first level. Later rows
            // overwrite earlier ones, so the last match decides; -1 remains when there is none,
            // and the list then keeps its top.
            if (ConfigValue::require(*saved, "starlv", "chapterdata").asInt() == 0) scrollRow = r;
        }
    }
    if (scrollRow >= 0 && rows > kRowsShown) list->jumpToPercentVertical(scrollPercent(scrollRow, rows));
    return list;
}

float ChapterList::scrollPercent(int row, int rows) {
    if (rows <= kRowsShown) return 0.0f;
    // The scroll covers only the rows that do not fit. With 8 rows that is 5, so row 2 gives 40
    // percent, while row 7 gives 140 and is clamped to 100. The check above also keeps the divisor
    // from being zero.
    const float percent = static_cast<float>(row) * 100.0f / static_cast<float>(rows - kRowsShown);
    return std::clamp(percent, 0.0f, 100.0f);
}

int ChapterList::starsOf(int shopId, int chapterId) {
    const VariantMap* saved = GlobalData::shareGlobalData()->getChapterDatabyid(shopId, chapterId);
    return saved ? ConfigValue::require(*saved, "starlv", "chapterdata").asInt() : kLocked;
}

void ChapterList::wobbleLocked(Button* level) {
    // Switched off before the wobble starts, so taps cannot stack a second one; the callback at
    // its end switches touches on again.
    level->setTouchEnabled(false);
    UiManager::PlayActionCombination(level, kActionWobble, CallFuncN::create([](Node* node) {
                                         static_cast<Widget*>(node)->setTouchEnabled(true);
                                     }));
}
