// Save files from arbitrary bytes: a record that does not parse must read as missing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "CoreFunc.h"
#include "ProtoCommon.pb.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    auto* files = engine::FileUtils::getInstance();
    static const std::string folder = "/tmp/fuzz_save_file_" + std::to_string(getpid()) + "/";
    files->setWritablePath(folder);
    files->writeDataToFile(data, size, folder + "fuzz.dat");

    ProtoCommon::UserData record;
    record.set_championcount(3);
    if (CoreFunc::protobufLoad("fuzz.dat", record)) {
        CoreFunc::protobufSave("fuzz.dat", record);
    } else if (record.championcount() != 3) {
        __builtin_trap();  // a failed load changed the caller's record
    }
    files->removeFile(folder + "fuzz.dat.damaged");
    return 0;
}
