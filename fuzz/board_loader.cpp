// Boards from arbitrary level bytes (as stored, scrambled): every bubble entry
// the reader accepts goes through the board loader into the board manager, and
// a shot's drop step runs over the result. Nothing may crash, and the board's
// counters must stay consistent with the map.
#include <cstddef>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "AppSingletons.h"
#include "ProtoLevels.pb.h"
#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/LevelFile.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
// The sample data (the board layer's UI file, the bubble pictures) beside the binary.
std::string sampleDataFolder() {
    char path[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    const std::string exe = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string("./");
    return exe.substr(0, exe.rfind('/') + 1) + "data";
}

MNorGameScene* levelScene() {
    static MNorGameScene* scene = [] {
        engine::setLogEcho(false);
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(sampleDataFolder());
        MNorGameScene* s = MNorGameScene::create();
        s->retain();
        TQSceneMng::getInstance()->setGameScene(s);
        engine::Director::getInstance()->runWithScene(s);
        engine::Director::getInstance()->stepFrame(0.f);
        return s;
    }();
    return scene;
}
}  // namespace

// Before the first input: without the sample data no board can be set up, and
// every input would look like a crash.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogCapture quiet;
    if (!levelScene()->getMGameLayer()) {
        std::fprintf(stderr, "board_loader: no game layer from the sample data in %s (is it built?)\n",
                     sampleDataFolder().c_str());
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    MNorGameScene* scene = levelScene();
    ProtoLevels::Level level;
    if (!protoParseScrambled(data, size, &level, "fuzz.lvdat")) return 0;
    dropOffBoardBubbles(level, "fuzz.lvdat");
    auto loader = MBubLoader::create();
    int made = 0;
    for (const auto& b : level.bubbles()) {
        BubbleItemId items{b.item0(), b.item1(), b.item2(), b.item3(), b.item4()};
        MBubble* bubble = loader->matchBubble(b.id(), b.index(), items);
        if (!bubble) continue;
        if (bubble->getIndex() != b.index()) __builtin_trap();
        loader->getBubbleMap()->insert(b.index(), bubble);
        ++made;
    }
    MBubbleMng* board = MBubbleMng::getInstance();
    board->reset();
    board->configUI(scene->getMGameLayer()->getBattleLayer(), loader->getBubbleMap());
    board->dropBubbles_step(0.f);
    if (board->getNormalBubbleCount() < 0 || board->getNumOfBuddyBubbles() < 0) __builtin_trap();
    board->removeAllBubbleFromLayer();
    board->reset();
    loader.reset();
    scene->getMGameLayer()->getBattleLayer()->stopAllActions();
    engine::Director::getInstance()->stepFrame(1.f / 60.f);
    engine::AutoreleasePool::getInstance()->clear();
    (void)made;
    return 0;
}
