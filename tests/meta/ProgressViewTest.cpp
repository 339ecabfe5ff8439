/*
 * Shared ground for the suites of the progress views: it prepares the texts and pictures these
 * views need and offers helpers to find, read and tap their widgets. SetUp rewrites the language
 * table so that a text shows its own key followed by its numbers, which lets a test name the text
 * it expects without knowing any wording. The lookup helpers search below a given root or, without
 * one, below the top view, and textOf builds on in, so a missing widget is reported by name in
 * either case.
 */
#include "ProgressViewTest.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "meta/DailyPrizeView.h"
#include "ui/RewardPictures.h"
#include "ui/UiManager.h"

namespace meta_test {

using namespace engine;

namespace {

// The texts these views show, with the numbers each takes.
const std::pair<const char*, int> kTexts[] = {
    {"text3", 0},
    {"text178", 0},
    {"text182", 0},
    {"text434", 0},
    {"text907", 0},
    {"text908", 0},
    {"text919", 0},
    {"text920", 0},
    {"text921", 1},
    {"text922", 0},
    {"text923", 0},
    {"text924", 0},
    {"text935", 2},
    {"text936", 2},
    {"text937", 0},
    {"text938", 1},
    {"text939", 0},
    {"text940", 1},
    {"text941", 0},
    {"text942", 1},
    {"text943", 0},
    {"text944", 0},
    {"text946", 0},
    {"text947", 0},
    {"text951", 1},
    // The activity centre and the sprint view.
    {"text1009", 0},
    {"text1010", 0},
    {"text1011", 0},
    {"text1012", 1},
    {"text1013", 1},
    {"text1014", 1},
    {"text1015", 1},
    {"text1016", 1},
    {"text1017", 1},
    {"text1019", 1},
    {"text1020", 1},
    {"text1021", 1},
    {"text1022", 1},
    {"text1025", 0},
    {"text1026", 1},
    {"text1027", 1},
    {"text1028", 1},
    {"text1029", 0},
    {"text1030", 0},
    {"text1031", 0},
    {"text1032", 0},
    {"text1033", 0},
    {"text1036", 0},
    {"text1038", 0},
    {"text1039", 0},
    {"text1040", 0},
    {"text1041", 0},
};

// The titles and descriptions of the achievement rows of the suites: "text300" to "text309", "text400" to
// "text409".
bool isRowText(const std::string& key) {
    // Six fixed characters and one more: "text305" is a row text, while "text30" and "text3051"
    // are not.
    return key.size() == 7 && (key.compare(0, 6, "text30") == 0 || key.compare(0, 6, "text40") == 0);
}

}  // namespace

void ProgressViewTest::SetUp() {
    MainMapTest::SetUp();
    editTable("Language", [](rapidjson::Document& rows) {
        auto& allocator = rows.GetAllocator();
        for (auto& row : rows.GetArray()) {
            const std::string key = row["name"].GetString();
            // -1 marks a text that these views do not use, as 0 is already a valid count of
            // numbers. Such rows are skipped below and keep their wording.
            int numbers = isRowText(key) ? 0 : -1;
            for (const auto& [shown, taken] : kTexts)
                if (key == shown) numbers = taken;
            if (numbers < 0) continue;
            // "text935" takes two numbers and becomes "text935 %d %d", so with 3 and 10 filled in
            // it would read "text935 3 10".
            std::string text = key;
            for (int i = 0; i < numbers; ++i) text += " %d";
            // Both languages get the same text, so expectations do not depend on which is chosen.
            // The allocator makes the document keep its own copy, which it needs because the
            // string ends with this round of the loop.
            for (const char* language : {"Chinese", "English"})
                row[language].SetString(text.c_str(), static_cast<rapidjson::SizeType>(text.size()),
                                        allocator);
            row["Type"].SetString("describe");
        }
    });
    addFrame(RewardPictures::kGold, 50.0f, 50.0f);
    addFrame(RewardPictures::kDiamonds, 50.0f, 50.0f);
    addFrame(RewardPictures::kCoupons, 50.0f, 50.0f);
    for (size_t position = 0; position < 3; ++position)
        addFrame(DailyPrizeView::pictureOf(position), 36.0f, 36.0f);
}

// A missing node fails the test but does not stop it, so callers have to cope with the null that
// comes back.
Node* ProgressViewTest::in(const std::string& name, Node* root) const {
    Node* below = root ? root : topRoot();
    Node* node = below ? findNode(name, below) : nullptr;
    EXPECT_NE(node, nullptr) << "no " << name;
    return node;
}

std::string ProgressViewTest::textOf(const std::string& name, Node* root) const {
    // A null node passes through the casts below as null, so a missing widget ends in "<no
    // label>", just like one that is no label.
    Node* node = in(name, root);
    if (auto* atlas = dynamic_cast<TextAtlas*>(node)) return atlas->getString();
    if (auto* label = dynamic_cast<TextBMFont*>(node)) return label->getString();
    if (auto* text = dynamic_cast<Text*>(node)) return text->getString();
    return "<no label>";
}

// A node can be visible itself and still be hidden by a parent, so the whole chain up to the root
// is checked. Null counts as shown.
bool ProgressViewTest::shown(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

void ProgressViewTest::tapOn(const Node* node) {
    // This leaves just the helper; the calling test goes on after the failure.
    ASSERT_NE(node, nullptr);
    tap(worldCenterOf(node));
}

// A stop carries no file name to match, so it is recognised by the id of an earlier matching play.
// If 4 matches and 5 does not, then play 4, play 5, stop 5, stop 4 gives "play 4" and "stop 4", in
// the order of the calls.
std::vector<std::string> ProgressViewTest::soundCalls(const std::string& fragment) {
    std::vector<std::string> calls;
    std::vector<int> ids;
    for (const AudioEngine::Call& call : AudioEngine::calls()) {
        if (call.operation == "play" && call.file.find(fragment) != std::string::npos) {
            ids.push_back(call.id);
            calls.push_back("play " + std::to_string(call.id));
        } else if (call.operation == "stop" && std::find(ids.begin(), ids.end(), call.id) != ids.end()) {
            calls.push_back("stop " + std::to_string(call.id));
        }
    }
    return calls;
}

}  // namespace meta_test
