#include <algorithm>
#include <cstdio>
#include <string>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "level/LevelEntry.h"
#include "level/LevelExit.h"
#include "screens/GameShopMenuWidgets.h"
#include "state/GlobalData.h"

using namespace engine;
using game_shop_menu::widget;

namespace {

constexpr int kRowLength = 5;
constexpr int kStars = 3;
constexpr int kLocked = -1;
// With more rows than fit, the list jumps to the row of the last chapter to play.
constexpr int kRowsShown = 3;

// The open and the locked picture of a chapter button, and its star frame's, by the row's "newyear".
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
    std::snprintf(name, sizeof name, "AllRes/Picture/ShopMenu/S%d.png", 221 + digit);
    return name;
}

template <typename T>
T* chapterWidget(Node* below, const std::string& name) {
    return widget<T>(below, name, GameShopMenu::kChapterGroupLayout);
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

void GameShopMenu::initThemechapter() {
    m_pchapterlist = widget<ListView>(m_pchapterpanel, "Chapter_ListView", kChapterLayout);
    if (!m_pchapterlist) return;
    m_pchapterlist->setScrollBarEnabled(false);
    Node* group = LayoutLoader::createNode(kChapterGroupLayout);
    auto* model = widget<Widget>(group, "Group_Panel", kChapterGroupLayout);
    if (!model) return;
    m_pchapterlist->setItemModel(model);
    m_pchapterlist->setItemsMargin(12.0f);

    GlobalData* store = GlobalData::shareGlobalData();
    const VariantList* ids = DataManager::shareDataManager()->getShopChaptersDataByid(m_nshopid);
    const int count = ids ? static_cast<int>(ids->size()) : 0;
    const int collectKind = ConfigValue::require(store->getComActData(), "collecttype", "comactdata").asInt();

    const int rows = (count + kRowLength - 1) / kRowLength;
    int scrollRow = -1;
    for (int r = 0; r < rows; ++r) {
        m_pchapterlist->pushBackDefaultItem();
        Widget* row = m_pchapterlist->getItems().back();
        for (int j = 0; j < kRowLength; ++j) {
            auto* button = chapterWidget<Button>(row, "Item_Button" + std::to_string(j + 1));
            if (!button) continue;
            button->setVisible(false);
            const int position = kRowLength * r + j;
            if (position >= count) continue;
            const int chapter = (*ids)[static_cast<size_t>(position)].asInt();
            VariantMap* saved = store->getChapterDatabyid(m_nshopid, chapter);
            if (!saved) {
                // The loading gives every chapter of the table its row; a button without one stays hidden.
                Log::warn("UI", "upgrade screen: no save row for shop %d chapter %d", m_nshopid, chapter);
                continue;
            }
            const int starlv = ConfigValue::require(*saved, "starlv", "chapterdata").asInt();
            const int newyear = ConfigValue::require(*saved, "newyear", "chapterdata").asInt();
            const int comact = ConfigValue::require(*saved, "comact", "chapterdata").asInt();

            button->setVisible(true);
            auto* gift = chapterWidget<ImageView>(button, "Gift_Image");
            auto* collect = chapterWidget<ImageView>(button, "Collect_Image");
            auto* frame = chapterWidget<ImageView>(button, "StarFrame_Image");
            auto* allStars = chapterWidget<ImageView>(button, "Allstar_Image");
            ImageView* stars[kStars] = {};
            show(gift, false);
            show(collect, false);
            for (int k = 0; k < kStars; ++k) {
                stars[k] = chapterWidget<ImageView>(frame, "Star_Image" + std::to_string(k + 1));
                show(stars[k], false);
            }
            button->setTag(chapter);
            button->setUserObject(position);
            button->setZoomScale(-0.1f);
            button->addClickEventListener([this](Ref* sender) { onChapterClicked(sender); });
            if (auto* tens = chapterWidget<ImageView>(button, "Num_Image1"))
                tens->loadTexture(digitPicture((position + 1) / 10 % 10));
            if (auto* ones = chapterWidget<ImageView>(button, "Num_Image2"))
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

            // The restaurant's first chapter opens when its list is first shown.
            const int state = position == 0 && starlv == kLocked ? 0 : starlv;
            button->loadTextures(state == kLocked ? look.locked : look.open, "", "");
            if (state == 0) scrollRow = r;
            show(frame, state >= 1 && state <= kStars);
            show(allStars, state == kStars);
            for (int k = 0; k < std::min(state, kStars); ++k) show(stars[k], true);
            if (state != starlv) {
                (*saved)["starlv"] = state;
                store->FlushChapterData(m_nshopid, chapter, true);
            }
        }
    }
    if (scrollRow >= 0 && rows > kRowsShown) {
        const float percent = static_cast<float>(scrollRow) * 100.0f / static_cast<float>(rows - kRowsShown);
        m_pchapterlist->jumpToPercentVertical(std::clamp(percent, 0.0f, 100.0f));
    }
}

void GameShopMenu::onChapterClicked(Ref* sender) {
    playTapSound();
    auto* button = static_cast<Button*>(sender);
    const int chapter = button->getTag();
    GlobalData* store = GlobalData::shareGlobalData();
    const VariantMap* saved = store->getChapterDatabyid(m_nshopid, chapter);
    const int starlv = saved ? ConfigValue::require(*saved, "starlv", "chapterdata").asInt() : kLocked;
    if (starlv == kLocked) {
        button->setTouchEnabled(false);
        UiManager::PlayActionCombination(button, kActionWobble, CallFuncN::create([](Node* node) {
                                             static_cast<Widget*>(node)->setTouchEnabled(true);
                                         }));
        return;
    }
    if (store->isGuideEvent("Gt0_0_2")) postGuideKey("Gt0_0_3");
    // The chapter's position is the button's, since both come from the restaurant's chapter list.
    LevelEntry::startLevel(m_nshopid, chapter);
}

void GameShopMenu::onMainClicked() {
    AudioManager::shareManager()->stopAllAudio();
    LevelExit::toScene(0);
    playTapSound();
}

void GameShopMenu::onNextClicked() {
    AudioManager::shareManager()->stopAllAudio();
    guideNextClicked();
    generateNextChapterData();
    LevelExit::toScene(GlobalData::shareGlobalData()->nextSceneId);
}

void GameShopMenu::onReplayClicked() {
    AudioManager::shareManager()->stopAllAudio();
    guideNextClicked();
    // The selection still names the level just played, and the restaurant is still the next scene.
    LevelExit::toScene(GlobalData::shareGlobalData()->nextSceneId);
}

void GameShopMenu::generateNextChapterData() {
    GlobalData* store = GlobalData::shareGlobalData();
    const VariantList* ids = DataManager::shareDataManager()->getShopChaptersDataByid(store->curShopId);
    const int count = ids ? static_cast<int>(ids->size()) : 0;
    const int index = store->curChapterIndex;
    if (index >= 0 && index + 1 < count) {
        store->curChapterIndex = index + 1;
        store->curChapterId = (*ids)[static_cast<size_t>(index + 1)].asInt();
        store->levelEntryPage = "lvpage";
        store->nextSceneId = 1;
    } else if (index == count - 1) {
        store->nextSceneId = 0;
    }
}
