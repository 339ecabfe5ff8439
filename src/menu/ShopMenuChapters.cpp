/*
 * Fills the level list and starts the level that is tapped. ChapterList::fill hands each tapped
 * button to onChapterClicked, which takes the chapter from the button's tag, refuses a locked one,
 * reports the start to the host and passes control to LevelEntry.
 */
#include "data/ConfigValue.h"
#include "engine/ui/Button.h"
#include "host/SDKManager.h"
#include "level/LevelEntry.h"
#include "menu/ShopMenu.h"
#include "screens/ChapterList.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

constexpr int kLocked = -1;
// The host's analytics: a level was started from the menu.
constexpr int kStartedFromMenu = 2;

}  // namespace

// Needs m_pchapterlist and m_nshopid set; updateRightPanelPosition calls it only once the panel
// exists.
void ShopMenu::initThemechapter() {
    m_pchapterlistview =
        ChapterList::fill(m_pchapterlist, m_nshopid, [this](Button* level) { onChapterClicked(level); });
}

void ShopMenu::onChapterClicked(Button* level) {
    playTapSound();
    const int chapter = level->getTag();
    GlobalData* store = GlobalData::shareGlobalData();
    const VariantMap* saved = store->getChapterDatabyid(m_nshopid, chapter);
    // A chapter with no save row counts as locked, just like one whose starlv is -1.
    const int starlv = saved ? ConfigValue::require(*saved, "starlv", "chapterdata").asInt() : kLocked;
    const int comact = saved ? ConfigValue::require(*saved, "comact", "chapterdata").asInt() : kLocked;
    const VariantMap& challenge = store->getComActData();
    const int sprintOpen = ConfigValue::require(challenge, "sprintopen", "comactdata").asInt();
    const int sprintCurrent = ConfigValue::require(challenge, "sprintcur", "comactdata").asInt();
    const int sprintTop = ConfigValue::require(challenge, "sprinttarget3", "comactdata").asInt();
    // Leaves before the tutorial key and the host events, so a refused tap reports nothing.
    if (starlv == kLocked) {
        ChapterList::wobbleLocked(level);
        return;
    }
    if (store->isGuideEvent("Gt0_0_2")) postGuideKey("Gt0_0_3");
    if (comact == 0) SDKManager::ComActCollectEvent(kStartedFromMenu);
    // Reported only for a chapter at starlv 0 while the sprint is open and below its third target:
    // 4 of 10 reports, 10 of 10 does not.
    if (starlv == 0 && sprintOpen == 1 && sprintCurrent < sprintTop)
        SDKManager::ComActChallengeEvent(kStartedFromMenu, 0);
    // The button's position is the level's in the restaurant's list, which the selection looks up again.
    LevelEntry::startLevel(m_nshopid, chapter);
}
