#include <filesystem>
#include <fstream>

#include "ServicesTest.h"
#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

namespace services_test {
namespace {

using engine::FileUtils;

class FileUtilsTest : public ServicesTest {
protected:
    void put(const std::string& root, const std::string& name, const std::string& text) {
        std::filesystem::path path = std::filesystem::path(root) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    FileUtils* files() { return FileUtils::getInstance(); }
};

TEST_F(FileUtilsTest, NamesAreFoundAtTheRootFirstThenUnderTheSearchPathsInOrder) {
    testing_support::TempDir elsewhere;
    put(m_assets.path(), "top.txt", "root");
    put(m_assets.path(), "res/top.txt", "res");
    put(m_assets.path(), "res/voice/Tap.ogg", "res");
    put(m_assets.path(), "res/AllRes/voice/Tap.ogg", "allres");
    put(m_assets.path(), "res/AllRes/Data/level.json", "data");
    put(elsewhere.path(), "outside.txt", "outside");
    std::filesystem::create_directories(m_assets.file("res/AllRes/Fonts/dir.fnt"));
    for (const char* p : {"res", "res/AllRes", "res/AllRes/Data"}) files()->addSearchPath(p);
    files()->addSearchPath(elsewhere.path());

    struct Case {
        std::string name;
        std::string contents;  // "" for not found
    };
    const Case kCases[] = {
        {"top.txt", "root"},                         // the root before any search path
        {"voice/Tap.ogg", "res"},                    // the first search path that has it
        {"level.json", "data"},                      // only the third has it
        {"outside.txt", "outside"},                  // an absolute search path
        {elsewhere.file("outside.txt"), "outside"},  // an absolute name
        {"AllRes/Fonts/dir.fnt", ""},                // folders are not files
        {"missing.png", ""},
        {"", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files()->isFileExist(c.name), !c.contents.empty());
        EXPECT_EQ(files()->getStringFromFile(c.name), c.contents);
        EXPECT_EQ(files()->fullPathForFilename(c.name).empty(), c.contents.empty());
    }
    EXPECT_TRUE(files()->getDataFromFile("missing.png").empty());
}

TEST_F(FileUtilsTest, ARelativeAssetRootStillGivesFullPathsThatReadBackFromElsewhere) {
    put(m_assets.path(), "res/sheet.png", "png");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(m_assets.path());
    files()->setAssetRoot(".");
    files()->addSearchPath("res");
    const std::string full = files()->fullPathForFilename("sheet.png");
    std::filesystem::current_path(before);
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(full.front(), '/');
    // The texture cache looks a full path up again, from whatever the working folder is by then.
    EXPECT_EQ(files()->getStringFromFile(full), "png");
}

TEST_F(FileUtilsTest, TheWritablePathEndsWithASeparatorAndExists) {
    testing_support::TempDir base;
    files()->setWritablePath(base.path() + "nested/save");
    std::string path = files()->getWritablePath();
    EXPECT_EQ(path, base.path() + "nested/save/");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(FileUtilsTest, WritingReplacesTheWholeFile) {
    std::string path = m_writable.file("state.json");
    ASSERT_TRUE(files()->writeStringToFile(std::string(5000, 'a'), path));
    ASSERT_TRUE(files()->writeStringToFile("short", path));
    EXPECT_EQ(files()->getStringFromFile(path), "short");
    EXPECT_FALSE(files()->writeStringToFile("x", m_writable.file("no/such/folder/f")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_writable.path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace services_test
