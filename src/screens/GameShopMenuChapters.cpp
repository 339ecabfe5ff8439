/*
 * Handles what the chapter list and the leaving buttons do. A tapped chapter is either refused
 * with a wobble or started as a level, while Main, Next and Replay silence the audio and change
 * the scene through LevelExit. Next and Replay share the destination kept in GlobalData's
 * nextSceneId. Next rewrites that destination and the chapter selection first, whereas Replay
 * leaves both as they are.
 */
#include "app/AudioManager.h"
#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "level/LevelEntry.h"
#include "level/LevelExit.h"
#include "screens/ChapterList.h"
#include "screens/GameShopMenu.h"
#include "state/GlobalData.h"

using namespace engine;

void GameShopMenu::initThemechapter() {
    m_pchapterlist =
        ChapterList::fill(m_pchapterpanel, m_nshopid, [this](Button* level) { onChapterClicked(level); });
}

void GameShopMenu::onChapterClicked(Ref* sender) {
    playTapSound();
    auto* button = static_cast<Button*>(sender);
    const int chapter = button->getTag();
    // A star count of -1 marks a locked chapter. Returning here also keeps the tutorial key below
    // from being posted, so a tap on a locked chapter doesn't advance the guide.
    if (ChapterList::starsOf(m_nshopid, chapter) == -1) {
        ChapterList::wobbleLocked(button);
        return;
    }
    if (GlobalData::shareGlobalData()->isGuideEvent("Gt0_0_2")) postGuideKey("Gt0_0_3");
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
    // This must come before the scene change, because it settles the nextSceneId read on the next
    // line.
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
    // With five chapters, index 2 moves to 3 and scene 1, while index 4 is the last and gives
    // scene 0. An index beyond the list matches neither branch and leaves the store untouched.
    if (index >= 0 && index + 1 < count) {
        store->curChapterIndex = index + 1;
        store->curChapterId = (*ids)[static_cast<size_t>(index + 1)].asInt();
        store->levelEntryPage = "lvpage";
        store->nextSceneId = 1;
    } else if (index == count - 1) {
        store->nextSceneId = 0;
    }
}
