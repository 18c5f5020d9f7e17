// The level-update reply from arbitrary bytes. The stored level version is
// the largest int, so no reply ever applies and nothing is downloaded.
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzScratch.h"
#include "core/gamedata/HotAssetsModule.h"
#include "engine/base/Ref.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    static const bool ready = [] {
        const std::string folder = fuzz_scratch::folder("level_update_reply");
        engine::FileUtils::getInstance()->setWritablePath(folder);
        engine::UserDefault::setFilePath(folder + "UserDefault.xml");
        HotAssetsModule::getInstance()->setLevelVersion(INT_MAX);
        return true;
    }();
    (void)ready;

    auto* request = new engine::HttpRequest();
    auto* response = new engine::HttpResponse(request);
    request->release();
    response->setSucceed(true);
    response->setResponseCode(200);
    response->setResponseData(std::vector<char>(data, data + size));
    HotAssetsModule* module = HotAssetsModule::getInstance();
    module->onRequestCfgCallback(nullptr, response);
    response->release();
    if (module->getLevelVersion() != INT_MAX) __builtin_trap();
    // What a frame would let go of (the usage client's records among it).
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
