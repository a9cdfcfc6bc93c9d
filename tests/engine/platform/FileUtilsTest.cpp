/*
 * Tests how FileUtils finds files, reads them as bytes or property lists, and picks the writable
 * folder. FileUtils is one shared instance, so the fixture saves its root and search paths, points
 * it at a temporary tree, and puts everything back after each test. Log lines are collected so
 * that a test can check both the result and how often a failure was reported. The writable folder
 * also depends on environment variables, which a scoped helper sets and restores.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/base/Log.h"
#include "tests/support/TempDir.h"

namespace {

using engine::FileUtils;

// Puts the shared FileUtils on a private resource tree and restores it afterwards.
class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FileUtils& files = FileUtils::getInstance();
        // The old settings must be read before the setters below overwrite them, or TearDown would
        // restore the test's own values.
        m_savedRoot = files.getResourceRoot();
        m_savedPaths = files.getSearchPaths();
        files.setResourceRoot(m_dir.path() + "res");
        files.setSearchPaths({});
        engine::setLogSink([this](const std::string& line) { m_lines.push_back(line); });
    }
    void TearDown() override {
        FileUtils& files = FileUtils::getInstance();
        files.setResourceRoot(m_savedRoot);
        files.setSearchPaths(m_savedPaths);
        // Drops a folder chosen by a test, so that the next lookup goes by the environment again.
        files.setWritablePath("");
        engine::setLogSink(nullptr);
    }

    testutil::TempDir m_dir;
    std::vector<std::string> m_lines;

  private:
    std::string m_savedRoot;
    std::vector<std::string> m_savedPaths;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot) {
    // write() gives back the full path of the new file, which is the form the lookups are compared
    // with. The name a.png exists in three folders, so the path returned shows which folder won.
    const std::string inNumber = m_dir.write("res/Image/Number/a.png", "number");
    const std::string inImage = m_dir.write("res/Image/a.png", "image");
    const std::string onlyInImage = m_dir.write("res/Image/b.png", "image");
    const std::string atRoot = m_dir.write("res/a.png", "root");
    const std::string elsewhere = m_dir.write("outside/c.png", "outside");
    m_dir.write("res/Image/dir.png/placeholder", "");  // a folder is not a file

    FileUtils& files = FileUtils::getInstance();
    // The order decides: a.png is in both folders and the first one wins, while b.png is missing
    // from Image/Number and comes from Image. Image/a.png is under neither search path and is
    // found from the resource root.
    files.setSearchPaths({"Image/Number", "Image"});
    EXPECT_EQ(files.fullPathForFilename("a.png"), inNumber);
    EXPECT_EQ(files.fullPathForFilename("b.png"), onlyInImage);
    EXPECT_EQ(files.fullPathForFilename("Image/a.png"), inImage);
    // The file exists, but in a folder that no search path or root covers yet. It is found further
    // down, once that folder is added.
    EXPECT_EQ(files.fullPathForFilename("c.png"), "");
    EXPECT_EQ(files.fullPathForFilename("dir.png"), "");
    EXPECT_EQ(files.fullPathForFilename(""), "");
    // An absolute path skips the search and comes back unchanged, provided that the file exists.
    EXPECT_EQ(files.fullPathForFilename(elsewhere), elsewhere);
    EXPECT_EQ(files.fullPathForFilename(m_dir.path() + "outside/none.png"), "");

    // The flag puts the folder in front, even though it is already in the list, so a.png now comes
    // from Image instead of Image/Number.
    files.addSearchPath("Image", true);
    EXPECT_EQ(files.fullPathForFilename("a.png"), inImage);
    files.setSearchPaths({});
    EXPECT_EQ(files.fullPathForFilename("a.png"), atRoot);
    // A search path may be absolute and lie outside the resource root.
    files.addSearchPath(m_dir.path() + "outside");
    EXPECT_TRUE(files.isFileExist("c.png"));
    EXPECT_FALSE(files.isFileExist("missing.png"));
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsBytes) {
    // The six bytes include a zero, a CR LF pair and 0xff, so stopping at the zero, translating
    // line ends or decoding text would each change the result.
    const std::string bytes("a\0b\r\n\xff", 6);
    m_dir.write("res/data.bin", bytes);
    m_dir.write("res/empty.bin", "");
    FileUtils& files = FileUtils::getInstance();
    EXPECT_EQ(files.getDataFromFile("data.bin"), std::optional<std::string>(bytes));
    // An empty file is a successful read of no bytes and must stay distinct from a missing file,
    // which gives no value at all.
    EXPECT_EQ(files.getDataFromFile("empty.bin"), std::optional<std::string>(""));
    EXPECT_EQ(files.getDataFromFile("missing.bin"), std::nullopt);
}

TEST_F(FileUtilsTest, PropertyListFilesGiveEmptyResultsWithOneLineWhenUnusable) {
    m_dir.write("res/map.plist", "<plist><dict><key>k</key><string>v</string></dict></plist>");
    m_dir.write("res/list.plist", "<plist><array><string>v</string></array></plist>");
    m_dir.write("res/bad.plist", "<plist><dict><key>k</key>");
    FileUtils& files = FileUtils::getInstance();
    EXPECT_EQ(files.getValueMapFromFile("map.plist").at("k").asString(), "v");
    EXPECT_EQ(files.getValueVectorFromFile("list.plist").at(0).asString(), "v");
    EXPECT_TRUE(m_lines.empty());

    // Each loader meets a missing file, a truncated one and a well-formed one whose root is of the
    // other kind. All give an empty container, so the log line is the only sign of what went
    // wrong, and it has to name the file.
    const struct {
        const char* name;
        bool wantMap;
    } cases[] = {
        {"missing.plist", true},  {"bad.plist", true},  {"list.plist", true},
        {"missing.plist", false}, {"bad.plist", false}, {"map.plist", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.wantMap ? " as map" : " as list"));
        // The count below is per case, so lines from the case before must go first.
        m_lines.clear();
        if (c.wantMap) {
            EXPECT_TRUE(files.getValueMapFromFile(c.name).empty());
        } else {
            EXPECT_TRUE(files.getValueVectorFromFile(c.name).empty());
        }
        ASSERT_EQ(m_lines.size(), 1u);
        EXPECT_NE(m_lines[0].find(c.name), std::string::npos) << m_lines[0];
    }
}

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    // A null value clears the variable. The old text is copied before the change, because the
    // pointer from getenv may not survive setenv.
    ScopedEnv(const char* name, const std::string* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again, since set-but-empty is a different
        // state from unset.
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST_F(FileUtilsTest, WritableDirectoryFollowsTheEnvironmentAndIsCreated) {
    const std::string dataDir = m_dir.path() + "data/dir";
    const std::string xdg = m_dir.path() + "xdg";
    const std::string home = m_dir.path() + "home";
    // A null pointer means that the variable is unset for that case. The first row sets both
    // variables to show which one wins, and each later row takes one away to reach the next
    // choice.
    const struct {
        const char* label;
        const std::string* dataDir;
        const std::string* xdg;
        std::string expected;
    } cases[] = {
        {"MAHJONG_DATA_DIR first", &dataDir, &xdg, dataDir + "/"},
        {"then XDG_DATA_HOME", nullptr, &xdg, xdg + "/sichuan-mahjong/"},
        {"then the home folder", nullptr, nullptr, home + "/.local/share/sichuan-mahjong/"},
    };
    // HOME points into the temporary tree for the whole test, so the fallback case does not create
    // folders in the real home.
    ScopedEnv homeEnv("HOME", &home);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ScopedEnv dataEnv("MAHJONG_DATA_DIR", c.dataDir);
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
        // The same instance must answer differently in each round, so the folder cannot be fixed
        // at the first call. The expected paths end in a slash, although the variables are set
        // without one.
        EXPECT_EQ(FileUtils::getInstance().getWritablePath(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }

    ScopedEnv dataEnv("MAHJONG_DATA_DIR", &dataDir);
    // A folder set by code goes before the environment, even with MAHJONG_DATA_DIR set, and it is
    // also created and given its closing slash.
    FileUtils::getInstance().setWritablePath(m_dir.path() + "chosen");
    EXPECT_EQ(FileUtils::getInstance().getWritablePath(), m_dir.path() + "chosen/");
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.path() + "chosen"));
    FileUtils::getInstance().setWritablePath("");
    EXPECT_EQ(FileUtils::getInstance().getWritablePath(), dataDir + "/");
}

}  // namespace
