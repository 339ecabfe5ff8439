/*
 * Runs the sample-tree generator over the committed assets and over a throwaway copy of them, and
 * compares the trees file by file. Most tests take the same path: the fixture copies the committed
 * tree, shopsWith swaps one shop's describe function, SampleTree::write or check runs on the copy,
 * and snapshots are compared. The committed tree is only read; whatever a test writes or damages
 * lies in a temporary directory. The text helpers compare tables line by line, so they rely on
 * each row standing on a line of its own. The exit codes expected are 0 for success, 1 for a tree
 * that differs and 2 for a description that is refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "SampleTree.h"
#include "Shop.h"
#include "engine/base/JsonReader.h"
#include "shops/Shops.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using sample_tree::SampleTree;
using sample_tree::Shop;
using sample_tree::ShopEntry;
using testing_support::readFile;

namespace {

// Every file of a tree, by path below it.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    // An ordered map makes two snapshots comparable with ==, whatever order the directory is
    // walked in. The keys use forward slashes on every platform, so they match the paths spelled
    // out in the tests.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(root).generic_string()] = readFile(entry.path().string());
    return files;
}

// A parse failure is an EXPECT because an ASSERT cannot be used in a function that returns a
// value; the caller goes on with the document as the reader left it.
rapidjson::Document parse(const std::string& text) {
    rapidjson::Document document;
    engine::JsonReader::Error error;
    EXPECT_TRUE(engine::JsonReader::readDocument(text, document, error)) << error.text;
    return document;
}

// Splits at newlines and drops one trailing comma per line, so a row reads the same whether or not
// it is the last of its array. "[", "{..}," and "{..}" keep their rows equal even when the row
// after them is removed.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    // A final newline gives no empty last entry, while a blank line in the middle is kept as an
    // empty string.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == ',') line.pop_back();
        out.push_back(line);
        start = end + 1;
    }
    return out;
}

// The lines of a table that no registered shop gives (shop 1's and those without "sid").
// The shop of a table line: its first "sid" (a guide row names its step before it); -1 for none.
int shopOfRow(const std::string& line) {
    // The space after the colon is part of the key, so this depends on how the tables are spaced.
    // atoi stops at the first character that is no digit: "sid": 2, "ID": 7 gives 2.
    const std::string key = "\"sid\": ";
    const size_t at = line.find(key);
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size());
}

std::vector<std::string> handWrittenRows(const std::string& text) {
    std::vector<std::string> rows;
    for (const std::string& line : lines(text)) {
        bool generated = false;
        for (const ShopEntry& shop : sample_tree::registeredShops())
            generated = generated || shopOfRow(line) == shop.id;
        if (!generated) rows.push_back(line);
    }
    return rows;
}

// Shop 2 as registered but with one picture drawn larger than before.
void describeIceCreamWithALargerCherry(Shop& shop) {
    // The registered description runs first, so the rest of the shop is described as usual and the
    // call below changes the size of one picture.
    sample_tree::describeIceCream(shop);
    shop.picture("AllRes/Picture/Material/2/ic71.png", 120, 70);
}

// The shop stays in the list but gives no files, rows or sounds.
void describeNothing(Shop&) {}

// Changes its own copy of the registered list. An id that no shop has returns the list unchanged.
std::vector<ShopEntry> shopsWith(int id, void (*describe)(Shop&)) {
    std::vector<ShopEntry> shops = sample_tree::registeredShops();
    for (ShopEntry& shop : shops)
        if (shop.id == id) shop.describe = describe;
    return shops;
}

// GoogleTest builds a new fixture for each test, so a test may change m_copy freely without
// affecting the next.
class SampleTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_committed = fs::path(SW_TEST_ASSETS);
        // The copy sits in a subdirectory, which keeps other files of the temporary directory,
        // such as the tool's error output, out of the snapshots.
        m_copy = fs::path(m_dir.path()) / "assets";
        // Without the recursive option only the files directly in the top directory would be
        // copied.
        fs::copy(m_committed, m_copy, fs::copy_options::recursive);
    }

    fs::path m_committed;
    testing_support::TempDir m_dir;
    fs::path m_copy;
};

TEST_F(SampleTreeTest, TheCommittedTreeMatchesItsDescriptions) {
    const SampleTree::Result result = SampleTree::check(m_committed.string(), sample_tree::registeredShops());
    EXPECT_EQ(result.exitCode, 0) << result.message;

    // The tool says the same, and names the first file that differs once one does.
    const std::string errors = m_dir.file("errors.txt");
    // Runs the real program with --check on a tree and gives its exit code; what it reports is
    // read back from the errors file.
    auto run = [&](const fs::path& root) {
        std::vector<std::string> command = testing_support::commandOfThisBuild(SW_SAMPLE_TREE_TOOL);
        command.push_back("--check");
        command.push_back(root.string());
        return testing_support::waitProgram(testing_support::startProgram(command, {}, "", errors));
    };
    EXPECT_EQ(run(m_committed), 0);
    const fs::path pots = m_copy / "res/GameScene/Scene/IceCream/Cream/Cream.csb.json";
    // Two bytes off the end are enough to make the file differ from its description.
    fs::resize_file(pots, fs::file_size(pots) - 2);
    // Taken after the damage, so the last comparison also shows that a check does not repair the
    // file.
    const auto before = snapshot(m_copy);
    EXPECT_EQ(run(m_copy), 1);
    EXPECT_NE(readFile(errors).find("res/GameScene/Scene/IceCream/Cream/Cream.csb.json differs"),
              std::string::npos)
        << readFile(errors);
    EXPECT_EQ(snapshot(m_copy), before);  // a check writes nothing
}

TEST_F(SampleTreeTest, ADescriptionChangedWithoutRegeneratingFailsNamingTheFile) {
    const auto shops = shopsWith(2, describeIceCreamWithALargerCherry);
    SampleTree::Result result = SampleTree::check(m_copy.string(), shops);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.message, "res/AllRes/Picture/Material/2/Material2.plist.json differs");

    result = SampleTree::write(m_copy.string(), shops);
    // Once written from the same descriptions, the tree must pass the check that has just failed.
    ASSERT_EQ(result.exitCode, 0) << result.message;
    EXPECT_EQ(SampleTree::check(m_copy.string(), shops).exitCode, 0);
}

TEST_F(SampleTreeTest, TwoRunsGiveTheSameBytes) {
    testing_support::TempDir other;
    const fs::path second = fs::path(other.path()) / "assets";
    fs::copy(m_committed, second, fs::copy_options::recursive);
    // A changed description gives the first write something to do; the registered ones would leave
    // the copy as committed.
    const auto shops = shopsWith(2, describeIceCreamWithALargerCherry);
    ASSERT_EQ(SampleTree::write(m_copy.string(), shops).exitCode, 0);
    const auto first = snapshot(m_copy);
    const SampleTree::Result again = SampleTree::write(m_copy.string(), shops);
    EXPECT_EQ(again.message, "0 files written");
    EXPECT_EQ(snapshot(m_copy), first);
    // The second tree starts from a fresh copy in another directory, so equal bytes show that
    // neither the location nor an earlier run affects the output.
    ASSERT_EQ(SampleTree::write(second.string(), shops).exitCode, 0);
    EXPECT_EQ(snapshot(second), first);
}

// A restaurant described with nothing takes its files, rows and sounds away, and nothing else.
TEST_F(SampleTreeTest, RegeneratingOneShopLeavesShopOneAndTheOtherShopsAsTheyWere) {
    const auto before = snapshot(m_copy);
    const auto shops = shopsWith(2, describeNothing);
    ASSERT_EQ(SampleTree::write(m_copy.string(), shops).exitCode, 0);
    const auto after = snapshot(m_copy);

    // Reads a shop's list from the snapshot taken before the write, since shop 2's own list is
    // among the files that change. Its lines "file <path>" lose their first five characters.
    auto filesOf = [&before](int shop) {
        std::set<std::string> files;
        for (const std::string& line : lines(before.at("sample-tree/shop" + std::to_string(shop) + ".txt")))
            if (line.rfind("file ", 0) == 0) files.insert(line.substr(5));
        return files;
    };
    // A file that another shop writes as well (a sound two restaurants play) stays.
    std::set<std::string> ofShop2;
    for (const std::string& path : filesOf(2)) {
        bool shared = false;
        for (const ShopEntry& other : sample_tree::registeredShops())
            shared = shared || (other.id != 2 && filesOf(other.id).count(path));
        if (!shared) ofShop2.insert(path);
    }
    // With an empty set, the loop below would pass without testing any removal.
    ASSERT_FALSE(ofShop2.empty());
    // These files change but are not removed, so the loop leaves them out of its byte comparison;
    // the texts and the sound lengths are looked at after it.
    const std::set<std::string> shared = {"audio-lengths.json", "sample-tree/shop2.txt",
                                          "res/AllRes/Data/Language.json"};
    std::set<std::string> tables;
    for (const char* table : {"food", "facility", "confihecheng", "level", "guide"})
        tables.insert(std::string("res/AllRes/Data/") + table + ".json");
    for (const auto& [path, content] : before) {
        SCOPED_TRACE(path);
        if (ofShop2.count(path)) {
            EXPECT_EQ(after.count(path), 0u);
        } else if (tables.count(path)) {
            // A table keeps every row that is not shop 2's, in its place.
            std::vector<std::string> kept;
            for (const std::string& line : lines(content))
                if (shopOfRow(line) != 2) kept.push_back(line);
            // Compared as sequences, so the order of the rows counts as well. Because lines()
            // drops the commas, it does not matter if shop 2's rows stood at the end of the table.
            EXPECT_EQ(lines(after.at(path)), kept);
            EXPECT_EQ(handWrittenRows(after.at(path)), handWrittenRows(content));
        } else if (!shared.count(path)) {
            EXPECT_EQ(after.at(path), content);
        }
    }
    // The texts are found by their numbers: shop 2's become fillers again, in their places.
    const std::vector<std::string> textsBefore = lines(before.at("res/AllRes/Data/Language.json"));
    const std::vector<std::string> textsAfter = lines(after.at("res/AllRes/Data/Language.json"));
    // Must hold before the loop, which indexes both vectors with the same row.
    ASSERT_EQ(textsAfter.size(), textsBefore.size());
    for (size_t row = 1; row + 1 < textsAfter.size(); ++row) {
        SCOPED_TRACE(textsBefore[row]);
        if (row >= 1100 && row < 1200)
            EXPECT_EQ(textsAfter[row], "  {\"name\": \"text" + std::to_string(row) +
                                           "\", \"Type\": \"Font_Common\", \"Chinese\": \"文本" +
                                           std::to_string(row) + "\", \"English\": \"Text " +
                                           std::to_string(row) + "\"}");
        else
            EXPECT_EQ(textsAfter[row], textsBefore[row]);
    }
    const std::string lengths = after.at("audio-lengths.json");
    // Shop 2's music leaves the table of lengths, while shop 3's music and the hand-written length
    // of Add_Cola stay.
    EXPECT_EQ(lengths.find("backmusic/2.mp3"), std::string::npos);
    EXPECT_NE(lengths.find("backmusic/3.mp3"), std::string::npos);
    EXPECT_NE(lengths.find("\"voice/Add_Cola.ogg\": 1.6"), std::string::npos);
    EXPECT_EQ(SampleTree::check(m_copy.string(), shops).exitCode, 0);
}

// Each picture that a generated layout, food row or picture layout names is a frame of the sheet the game
// finds it in.
TEST_F(SampleTreeTest, EveryPictureNamedIsInASheet) {
    const auto tree = snapshot(m_committed);
    std::set<std::string> framesInSheets;
    for (const auto& [path, content] : tree) {
        // The suffix is 11 characters long. The size test comes first because size() - 11 would
        // wrap around for a shorter path.
        if (path.size() < 11 || path.compare(path.size() - 11, 11, ".plist.json") != 0) continue;
        const rapidjson::Document sheet = parse(content);
        if (!sheet.IsObject() || !sheet.HasMember("frames")) continue;  // a particle effect
        for (const auto& frame : sheet["frames"].GetArray()) framesInSheets.insert(frame["name"].GetString());
    }
    // Counts the names looked up, so that the test cannot pass by finding nothing to check.
    int named = 0;
    // An EXPECT lets one run report every missing picture, each with the file that names it.
    auto expectInASheet = [&](const std::string& frame, const std::string& where) {
        EXPECT_TRUE(framesInSheets.count(frame)) << frame << " named by " << where;
        ++named;
    };
    for (const ShopEntry& shop : sample_tree::registeredShops()) {
        const std::string id = std::to_string(shop.id);
        for (const std::string& line : lines(tree.at("sample-tree/shop" + id + ".txt"))) {
            if (line.rfind("file ", 0) != 0 || line.find(".csb.json") == std::string::npos) continue;
            const std::string path = line.substr(5);
            // A stack of nodes still to visit replaces recursion. The pointers lead into the
            // layout document, which is not modified during the walk.
            std::vector<const rapidjson::Value*> nodes;
            const rapidjson::Document layout = parse(tree.at(path));
            nodes.push_back(&layout["root"]);
            while (!nodes.empty()) {
                // The reference is to the value in the document, not to the stack's slot, so it
                // outlives the pop_back below.
                const rapidjson::Value& node = *nodes.back();
                nodes.pop_back();
                if (node.HasMember("image")) expectInASheet(node["image"].GetString(), path);
                if (node.HasMember("children"))
                    for (const auto& child : node["children"].GetArray()) nodes.push_back(&child);
            }
        }
        const rapidjson::Document foods = parse(tree.at("res/AllRes/Data/food.json"));
        for (const auto& row : foods.GetArray()) {
            // The food table holds the rows of several shops, and a row may have no pictures.
            if (row["sid"].GetInt() != shop.id || !row.HasMember("img")) continue;
            for (const auto& picture : row["img"].GetArray())
                expectInASheet("AllRes/Picture/Gameshop/" + id + "/" + picture["pic"].GetString(), "food");
        }
        const auto pictures = tree.find("res/AllRes/Data/" + id + "/" + id + ".json");
        // A shop without a picture layout has nothing more to check.
        if (pictures == tree.end()) continue;
        const rapidjson::Document dishes = parse(pictures->second);
        // A piece's "pn" has no extension, so ".png" is added to it, whereas a food row's "pic" is
        // used as it stands.
        for (const auto& dish : dishes.GetArray())
            for (const auto& item : dish["items"].GetArray())
                for (const auto& level : item["lv"].GetArray())
                    for (const auto& piece : level["pic"].GetArray())
                        expectInASheet(
                            "AllRes/Picture/Gameshop/" + id + "/" + piece["pn"].GetString() + ".png",
                            pictures->first);
    }
    EXPECT_GT(named, 100);
}

// This and the functions below each stand in for shop 2's whole description and hold a single
// mistake, so the refusal can come from nothing else in it.
void namesAnotherShopsPicture(Shop& shop) {
    sample_tree::Layout layout;
    layout.key = "Scene/IceCream/Stray.csb";
    layout.root = sample_tree::image("Stray_Image", "AllRes/Picture/Gameshop/3/wf9.png");
    shop.layout(layout);
}
void namesAPictureOfNoSheet(Shop& shop) {
    sample_tree::Layout layout;
    layout.key = "Scene/IceCream/Stray.csb";
    layout.root = sample_tree::image("Stray_Image", "AllRes/Picture/Nowhere/x.png");
    shop.layout(layout);
}
void replacesAHandWrittenLayout(Shop& shop) {
    sample_tree::Layout layout;
    // A layout's key is its path below res/GameScene without the .json ending, which makes this
    // one the hand-written file named in the expected message.
    layout.key = "Scene/HamburgerScene/ColaMachine/ColaMachine.csb";
    shop.layout(layout);
}
void givesAHandWrittenSoundAnotherLength(Shop& shop) {
    // The hand-written length is 1.6, so 3.0 contradicts it. The sound is named here without its
    // .ogg ending.
    shop.sound("voice/Add_Cola", 3.0);
}
void givesARowOfAnotherShop(Shop& shop) {
    // The row says "sid" 1 but is given by shop 2.
    shop.row("food", sample_tree::Json::object({{"sid", 1}, {"ID", 1}}));
}

TEST_F(SampleTreeTest, AWrongDescriptionWritesNothingAndSaysWhy) {
    const struct {
        void (*describe)(Shop&);
        const char* says;
    } cases[] = {
        {namesAnotherShopsPicture, "a picture of shop 3"},
        {namesAPictureOfNoSheet, "no sheet is known for the picture AllRes/Picture/Nowhere/x.png"},
        {replacesAHandWrittenLayout,
         "would replace the hand-written "
         "res/GameScene/Scene/HamburgerScene/ColaMachine/ColaMachine.csb.json"},
        {givesAHandWrittenSoundAnotherLength, "voice/Add_Cola.ogg has a hand-written length of its own"},
        {givesARowOfAnotherShop, "a food row of another shop"},
    };
    // One snapshot serves all the cases: a refused write must leave the copy untouched, so each
    // case starts from the same tree.
    const auto before = snapshot(m_copy);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const SampleTree::Result result = SampleTree::write(m_copy.string(), shopsWith(2, c.describe));
        EXPECT_EQ(result.exitCode, 2);
        // Looks for a part of the message, so its other wording may change without breaking the
        // test.
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
    }
    EXPECT_EQ(snapshot(m_copy), before);
}

}  // namespace
