// uifile_dump FILE.zuvream [OUTPUT.json]
// Prints the file as the UI-file writer's JSON description (to OUTPUT.json,
// written atomically, or to stdout). The file is also read with the game's
// reader; a file either of them refuses prints the error and exits with 1.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "UIFileDump.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "uifile/NodeLoader.h"
#include "uifile/NodeLoaderLibrary.h"
#include "uifile/ZUVReader.h"

namespace {

// Largest UI file read.
constexpr uint64_t kMaxInputBytes = 64ull * 1024 * 1024;

// Lets go of the loader library and of everything the readers autoreleased,
// on every way out.
struct ReleaseAtExit {
    zuvream::NodeLoaderLibrary* library;
    ~ReleaseAtExit() {
        engine::AutoreleasePool::getInstance()->clear();
        library->release();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s FILE.zuvream [OUTPUT.json]\n", argv[0]);
        return 2;
    }
    engine::setLogEcho(false);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string path = argv[1];
    if (path.empty() || path[0] != '/') {
        char cwd[PATH_MAX] = {};
        if (getcwd(cwd, sizeof cwd)) path = std::string(cwd) + "/" + path;
    }
    std::vector<uint8_t> bytes;
    std::string error = "no such file";
    if (engine::FileUtils::readDiskFile(path, kMaxInputBytes, &bytes, &error) != engine::FileUtils::DiskRead::Ok) {
        std::fprintf(stderr, "uifile_dump: cannot read %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    // Embedded files and pictures are looked up beside the file.
    const size_t slash = path.rfind('/');
    files->addSearchPath(slash == std::string::npos ? std::string(".") : path.substr(0, slash), true);

    auto* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->retain();
    const ReleaseAtExit releaseAtExit{library};
    auto* reader = new zuvream::ZUVReader(library);
    uifile_tool::DumpResult dump;
    const bool dumped = uifile_tool::dumpUIFile(
        bytes,
        [reader](const std::string& name) {
            return reader->resolveSpriteFrame(std::string(), name) != nullptr;
        },
        &dump);
    reader->release();
    if (!dumped) {
        std::fprintf(stderr, "uifile_dump: %s: %s\n", path.c_str(), dump.error.c_str());
        return 1;
    }

    // The game's reader must take the file too; screen classes it does not
    // know get plain nodes, and frames the file names as textures stand in.
    for (const std::string& name : dump.classNames)
        if (!library->getNodeLoader(name)) library->registerNodeLoader(name, zuvream::NodeLoader::create());
    auto* blank = new engine::Texture2D();
    blank->initWithSize(1, 1, engine::Texture2D::PixelFormat::RGBA8888);
    for (const std::string& name : dump.textureFrames)
        if (!engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(blank, engine::Rect(0, 0, 1, 1)), name);
    blank->release();
    int status = 0;
    {
        engine::LogCapture log;
        auto* game = new zuvream::ZUVReader(library);
        if (!game->readNodeGraphFromData(bytes, nullptr, engine::Size(640, 1136))) {
            std::fprintf(stderr, "uifile_dump: %s: the game's reader gives no node\n", path.c_str());
            for (const std::string& line : log.lines()) std::fprintf(stderr, "  %s\n", line.c_str());
            status = 1;
        }
        game->release();
    }
    if (status != 0) return status;

    if (argc == 3) {
        if (!files->writeStringToFile(dump.json, argv[2])) {
            std::fprintf(stderr, "uifile_dump: cannot write %s\n", argv[2]);
            return 1;
        }
    } else {
        std::fputs(dump.json.c_str(), stdout);
    }
    return 0;
}
