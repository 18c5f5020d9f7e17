// Every sound of the game goes through Sound, which keeps the two switches:
// no game source starts one on the audio engine itself. The UI-file reader's
// sound keyframes are the one exception; they follow the effects switch through
// the engine setting Sound keeps. Reads the sources.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "support/SourceScan.h"

namespace {

TEST(SoundRoutingScanTest, NoGameSourcePlaysOnTheAudioEngineDirectly) {
    const std::set<std::string> allowed = {"app/Sound.cpp", "uifile/ZUVKeyframeActions.cpp"};
    const std::regex direct(R"(AudioEngine\s*::\s*play2d\s*\()");
    const source_scan::Matches found = source_scan::codeLinesMatching(
        {"app", "common", "components", "core", "extesions", "particles", "sdk", "uifile"}, direct,
        [&](const std::string& name) { return allowed.count(name) > 0; });
    EXPECT_GT(found.filesRead, 100) << "the game's rooms were found";
    EXPECT_EQ(found.lines, "");
}

}  // namespace
