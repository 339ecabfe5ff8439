/*
 * Checks how UiManager turns text keys into labels and strings, and the string helpers behind
 * that. The fixture loads a small table whose rows become text1, text2 and so on by their
 * position, and keeps one label that the label tests write to. A row's type names the font and,
 * for plain labels, decides whether the text is set too. The tests for splitting, line breaks and
 * formatting need no table and run without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "engine/base/Variant.h"
#include "engine/ui/TextBMFont.h"
#include "ui/TextFormat.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

class UiManagerTextsTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // The order matters, since the key is the position: a row put in between would shift the
        // keys of all rows after it.
        loadTexts({
            {"标题", "title"},       // text1
            {"说明", "describe"},    // text2
            {"%d", "label"},         // text3
            {"按钮", "button"},      // text4
            {"共%d个%s", "button"},  // text5
            {"无类型", ""},          // text6: no "Type"
        });
        m_label = TextBMFont::create("old", "old.fnt");
        // The label hangs on no parent, so the fixture holds a reference of its own until TearDown
        // gives it back.
        m_label->retain();
    }
    void TearDown() override {
        m_label->release();
        ViewTest::TearDown();
    }
    TextBMFont* m_label = nullptr;
};

TEST_F(UiManagerTextsTest, ALabelGetsTheFontOfItsKeyAndTheTextOnlyForTheThreeTextTypes) {
    struct LabelCase {
        const char* key;
        const char* tail;
        const char* head;
        const char* font;
        const char* text;
    };
    // The text is head, row text and tail joined, so "text1" with tail "E" gives "标题E". An empty
    // key still sets the describe font and joins head and tail, whereas an unknown key leaves the
    // label as it was.
    const LabelCase cases[] = {
        {"", "E", "H", "describe.fnt", "HE"},  // no look-up at all
        {"text1", "E", "", "title.fnt", "标题E"}, {"text2", "", "H", "describe.fnt", "H说明"},
        {"text3", "!", "", "label.fnt", "%d!"},    // not a format here
        {"text4", "E", "H", "button.fnt", "old"},  // another type: the font only
        {"text99", "E", "H", "old.fnt", "old"},    // no row: nothing changes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        m_label->setFntFile("old.fnt");
        m_label->setString("old");
        UiManager::setBMFontValue(m_label, c.key, c.tail, c.head);
        EXPECT_EQ(m_label->getFntFile(), c.font);
        EXPECT_EQ(m_label->getString(), c.text);
    }
}

// Here a button row does get its text, unlike with setBMFontValue. The empty key differs as well:
// it leaves both font and text untouched.
TEST_F(UiManagerTextsTest, AFormattedLabelGetsItsTextWhateverTheType) {
    UiManager::setFormatBMFontValue(m_label, "text5", 3, "个");
    EXPECT_EQ(m_label->getFntFile(), "button.fnt");
    EXPECT_EQ(m_label->getString(), "共3个个");
    for (const char* key : {"", "text99"}) {
        SCOPED_TRACE(key);
        m_label->setFntFile("old.fnt");
        m_label->setString("old");
        UiManager::setFormatBMFontValue(m_label, key, 3);
        EXPECT_EQ(m_label->getFntFile(), "old.fnt");
        EXPECT_EQ(m_label->getString(), "old");
    }
}

TEST_F(UiManagerTextsTest, TextsOfKeys) {
    EXPECT_EQ(UiManager::getStrByKey("text1"), "标题");
    EXPECT_EQ(UiManager::getStrByKey("text3"), "%d");
    EXPECT_EQ(UiManager::getStrByKey(""), "");
    EXPECT_EQ(UiManager::getStrByKey("text99"), "");
    EXPECT_EQ(UiManager::getStrByFormatKey("text3", 5), "5");
    EXPECT_EQ(UiManager::getStrByFormatKey("text99", 5), "");
    EXPECT_EQ(UiManager::getStrByFormatKey("", 5), "");
}

TEST_F(UiManagerTextsTest, ARowWithoutItsTypeIsAFatalDataError) {
    // The font needs the type, so a row without one throws; reading only its text does not ask for
    // the type and works.
    EXPECT_THROW(UiManager::setBMFontValue(m_label, "text6"), KeyNotFound);
    EXPECT_EQ(UiManager::getStrByKey("text6"), "无类型");
}

TEST_F(UiManagerTextsTest, TheUnpackingNoticeIsKindZeroOnly) {
    UiManager::setBMFontValueManual(m_label, 1);
    EXPECT_EQ(m_label->getString(), "old");
    EXPECT_EQ(m_label->getFntFile(), "old.fnt");
    UiManager::setBMFontValueManual(m_label, 0);
    EXPECT_EQ(m_label->getFntFile(), "describe.fnt");
    EXPECT_EQ(m_label->getString(), "解压资源包中，请耐心等待(过程不消耗流量)");
}

TEST(UiManagerSplitTest, PiecesBetweenSeparators) {
    struct SplitCase {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    };
    // There is always one piece more than there are separators found, so separators at an end or
    // side by side give empty pieces, and an empty text gives one. An empty separator never
    // matches and returns the text whole.
    const SplitCase cases[] = {
        {"a,b", ",", {"a", "b"}},
        {"abc", ",", {"abc"}},
        {",a", ",", {"", "a"}},
        {"a,", ",", {"a", ""}},
        {"a,,b", ",", {"a", "", "b"}},
        {"a::b::c", "::", {"a", "b", "c"}},
        {"a", "ab", {"a"}},  // shorter than the separator
        {"abc", "", {"abc"}},
        {"", ",", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UiManager::splitStr(c.text, c.separator), c.pieces);
    }
}

TEST(UiManagerInsertEnterTest, BreaksFallAfterEveryCountCharactersAndNeverSplitOne) {
    struct BreakCase {
        int count;
        const char* text;
        const char* broken;
    };
    // Five characters of three bytes are 15 bytes, and at 3 x 2 bytes a break that allows two,
    // enough to part them all. Twelve one-byte letters also allow two, so the rest stays in one
    // line. "abc" is shorter than 3 x 5 bytes and gets none. A count of 0 returns the text as it
    // came.
    const BreakCase cases[] = {
        {2, "一二三四五", "一二\n三四\n五"},
        {2, "abcdefghijkl", "ab\ncd\nefghijkl"},  // at most one break per 3 x count bytes
        {5, "abc", "abc"},
        {0, "abc", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UiManager::InsertEnter(c.count, c.text), c.broken);
    }
}

TEST(TextFormatTest, ConversionsTakeTheirArgumentsByKindAndNeverReadPastThem) {
    struct FormatCase {
        const char* format;
        std::vector<TextFormat::Arg> args;
        const char* text;
    };
    // Only a real conversion uses up an argument: "%n" disappears and "%y" is copied, and in both
    // cases the following "%d" still gets the first argument. A star takes one for the width, so
    // {4, 7} prints 7 in four places.
    const FormatCase cases[] = {
        {"%d", {5}, "5"},
        {"%s-%d", {"a", 3}, "a-3"},
        {"%05.1f", {3.14159}, "003.1"},
        {"%d%%", {50}, "50%"},
        {"%ld/%lld", {9, 10}, "9/10"},
        {"%x %X %o", {255, 255, 8}, "ff FF 10"},
        {"%c", {65}, "A"},
        {"%*d", {4, 7}, "   7"},
        {"%s", {7}, "7"},                // a number where a text is asked
        {"%d", {"12abc"}, "12"},         // a text where a number is asked
        {"%d and %d", {1}, "1 and %d"},  // no argument left: the conversion stays
        {"%n%d", {2}, "2"},              // nothing is written through an argument
        {"%y%d", {1}, "%y1"},            // not a conversion
        {"100%", {}, "100%"},
        {"plain", {1, 2}, "plain"},
        // A real where a number is asked: cut towards zero; past the range, its nearest end on every
        // processor, and NaN 0.
        {"%d", {-2.9}, "-2"},
        {"%d", {1e30}, "9223372036854775807"},
        {"%d", {-1e30}, "-9223372036854775808"},
        {"%d", {std::nan("")}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(TextFormat::format(c.format, c.args, 1000), c.text);
    }
    // The last parameter is the limit in bytes and holds for plain text too.
    EXPECT_EQ(TextFormat::format("abcdef", {}, 4), "abcd");
}

TEST_F(UiManagerTextsTest, AFormattedTextIsCutToTheWorkBuffer) {
    // The text before the conversion is already longer than the limit, so the number falls away
    // entirely.
    loadTexts({{std::string(102500, 'x') + "%d", "describe"}});
    const std::string text = UiManager::getStrByFormatKey("text1", 1);
    EXPECT_EQ(text.size(), 102399u);
}

}  // namespace
