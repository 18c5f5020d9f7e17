// The data tools on inputs they cannot use: a clear error on the error output
// and exit code 1, never a crash or an unbounded read.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class ToolInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/test_tools_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
    }
    void TearDown() override { std::system(("rm -rf " + _dir).c_str()); }

    std::string dir() const { return _dir; }
    std::string put(const std::string& name, const std::string& bytes) const {
        std::ofstream(_dir + name, std::ios::binary) << bytes;
        return _dir + name;
    }
    // A file of the given size that takes no disk space.
    std::string sparse(const std::string& name, long long size) const {
        const std::string path = put(name, "");
        EXPECT_EQ(truncate(path.c_str(), size), 0);
        return path;
    }
    // Runs a tool of the build with arguments; its exit code, stderr in *errors.
    int run(const std::string& toolAndArgs, std::string* errors) const {
        const std::string errorFile = _dir + "stderr.txt";
        const std::string command =
            std::string(TEST_BUILD_DIR) + "/" + toolAndArgs + " > /dev/null 2> " + errorFile;
        const int status = std::system(command.c_str());
        std::ifstream in(errorFile);
        errors->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        EXPECT_EQ(errors->find("Sanitizer"), std::string::npos) << *errors;  // no report under the sanitizers
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    std::string _dir;
};

TEST_F(ToolInputTest, UnusableInputsGiveAClearErrorAndExitCodeOne) {
    const std::string folder = dir() + "folder";
    ASSERT_EQ(std::system(("mkdir " + folder).c_str()), 0);
    const std::string huge = sparse("huge", 1LL << 36);  // 64 GiB, past every tool's cap
    const std::string missing = dir() + "missing.json";
    const std::string out = " " + dir() + "out.bin";
    // Each tool, its arguments before and after the input.
    const struct {
        const char* before;
        std::string after;
    } tools[] = {
        {"uifile_writer ", out},
        {"uifile_dump ", ""},
        {"level_builder level ", out},
        {"level_builder catalogue ", out},
        {"level_dump ", ""},
        {"asset_index_packer ", " " + dir() + " " + dir() + "packed"},
    };
    const struct {
        std::string input;
        const char* error;
    } inputs[] = {
        {folder, "is a folder"},
        {huge, "too large"},
        {missing, "no such file"},
    };
    for (const auto& tool : tools) {
        for (const auto& input : inputs) {
            const std::string command = tool.before + input.input + tool.after;
            SCOPED_TRACE(command);
            std::string errors;
            EXPECT_EQ(run(command, &errors), 1) << errors;
            EXPECT_NE(errors.find(input.error), std::string::npos) << errors;
        }
    }
    // A source the description names is read the same way.
    const std::string description = put(
        "index.json", R"({"packageName": "game.fizzlemarch.puzzle", "path": {"a": {"fileName": "a.bin", "source": "folder"}}})");
    std::string errors;
    EXPECT_EQ(run("asset_index_packer " + description + " " + dir() + " " + dir() + "packed", &errors), 1);
    EXPECT_NE(errors.find("is a folder"), std::string::npos) << errors;
}

TEST_F(ToolInputTest, LevelsWithoutBubblesOrMovesAreRefused) {
    std::string errors;
    // An empty level file parses as a level with nothing on the board.
    EXPECT_EQ(run("level_dump " + put("empty.lvdat", ""), &errors), 1);
    EXPECT_NE(errors.find("no bubbles"), std::string::npos) << errors;

    EXPECT_EQ(run("level_builder level " + put("blank.json", R"({"steps": 20, "board": []})") + " " +
                      dir() + "blank.lvdat",
                  &errors),
              1);
    EXPECT_NE(errors.find("no bubbles"), std::string::npos) << errors;

    put("lvA.json", R"({"board": [" R G B . . . . . . ."]})");  // no "steps"
    EXPECT_EQ(run("level_builder catalogue " + put("catalogue.json", R"({"levels": ["lvA"]})") + " " +
                      dir() + "level.lvbi",
                  &errors),
              1);
    EXPECT_NE(errors.find("no move count"), std::string::npos) << errors;

    // A good level still passes both ways.
    const std::string level = dir() + "lvB.lvdat";
    EXPECT_EQ(run("level_builder level " + put("lvB.json", R"({"steps": 5, "board": [" R G B . . . . . . ."]})") + " " + level,
                  &errors),
              0)
        << errors;
    EXPECT_EQ(run("level_dump " + level, &errors), 0) << errors;
}

}  // namespace
