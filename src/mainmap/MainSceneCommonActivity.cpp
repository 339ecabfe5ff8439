/*
 * Fills the map's activity panel with one goal, its title picture and the time left, all taken
 * from the shared activity row. updateCommonActivity picks the first that applies of the sprint,
 * the collection and the daily goals, then writes the result to the widgets in one place at the
 * end. goalText turns a kind and a target into the text, and ComActDisplay supplies the remaining
 * time.
 */
#include <initializer_list>
#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "mainmap/MainScene.h"
#include "meta/ComActDisplay.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

const char* const kChallengeTitle = "AllRes/Picture/CommonActivity/CommonAcitivty6.png";
const char* const kDailyTitle = "AllRes/Picture/CommonActivity/CommonAcitivty7.png";

// Throws when the column is missing, so the row must carry each column that the chosen branch
// reads.
int value(const VariantMap& row, const std::string& column) {
    return row.at(column).asInt();
}

// The goal text of the kind-th key with its target; a kind without a key has none.
std::string goalText(std::initializer_list<const char*> keys, int kind, int target) {
    // Guards the index: with two keys, kinds 0 and 1 give a text, while 2 or -1 gives an empty
    // string.
    if (kind < 0 || kind >= static_cast<int>(keys.size())) return std::string();
    return UiManager::getStrByFormatKey(*(keys.begin() + kind), target);
}

}  // namespace

// Safe to repeat, since it rebuilds everything from the row and keeps nothing between calls.
void MainScene::updateCommonActivity() {
    if (m_pcomactpanel) m_pcomactpanel->setVisible(true);
    if (m_pcomactreddot) m_pcomactreddot->setVisible(true);

    const VariantMap& row = GlobalData::shareGlobalData()->getComActData();
    const char* title = kChallengeTitle;
    std::string text;
    const char* timeKey = nullptr;
    std::string left;
    // A challenge shows while one of its prizes waits; the daily goals otherwise.
    const bool sprint =
        value(row, "sprintopen") == 1 &&
        !(value(row, "sprintrec1") == 1 && value(row, "sprintrec2") == 1 && value(row, "sprintrec3") == 1);
    if (sprint) {
        // The first prize not yet received sets the target: with sprintrec1 at 1 and sprintrec2 at
        // 0 it is sprinttarget2. The third needs no test of its own, because the sprint branch is
        // entered only while one of the three is open.
        const int target = value(row, "sprintrec1") != 1   ? value(row, "sprinttarget1")
                           : value(row, "sprintrec2") != 1 ? value(row, "sprinttarget2")
                                                           : value(row, "sprinttarget3");
        text = goalText({"text1049", "text1050", "text1051"}, value(row, "sprinttype"), target);
        timeKey = "text1025";
        left = ComActDisplay::windowLeft(row, "sprint");
    } else if (value(row, "collectopen") == 1 && value(row, "collectrec") != 1) {
        text = goalText({"text1043", "text1044", "text1045", "text1046"}, value(row, "collecttype"),
                        value(row, "collecttarget"));
        timeKey = "text1018";
        left = ComActDisplay::windowLeft(row, "collect");
    } else {
        title = kDailyTitle;
        // The daily goals come one after another: video, then levels, then resources. Once all
        // three are received the text stays empty, but the time to the day's end still shows.
        if (value(row, "videorec") != 1)
            text = UiManager::getStrByFormatKey("text1012", value(row, "targetvideo"));
        else if (value(row, "passrec") != 1)
            text = goalText({"text1013", "text1014", "text1015"}, value(row, "passlvtype"),
                            value(row, "targetpass"));
        else if (value(row, "resrec") != 1)
            text = goalText({"text1016", "text1017"}, value(row, "restype"), value(row, "targetres"));
        timeKey = "text1032";
        left = ComActDisplay::dayLeft(row);
    }

    // Loaded only when it changes: the panel is refreshed every second.
    if (m_pcomacttitle && m_pcomacttitle->getPictureName() != title) m_pcomacttitle->loadTexture(title);
    // An empty text is written as well, which clears the goal left from an earlier refresh.
    if (m_pcomactdes) m_pcomactdes->setString(text);
    UiManager::setBMFontValue(m_pcomacttime, timeKey, ":" + left);
}
