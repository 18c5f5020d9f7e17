// Save files from arbitrary bytes: whatever a load keeps, whole or up to the
// damage, is a record that saves and loads back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "CoreFunc.h"
#include "FuzzScratch.h"
#include "ProtoCommon.pb.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    auto* files = engine::FileUtils::getInstance();
    static const std::string folder = fuzz_scratch::folder("save_file");
    files->setWritablePath(folder);
    files->writeDataToFile(data, size, folder + "fuzz.dat");

    ProtoCommon::UserData record;
    record.set_championcount(3);
    CoreFunc::protobufLoad("fuzz.dat", record);
    CoreFunc::protobufSave("fuzz.dat", record);
    ProtoCommon::UserData again;
    if (!CoreFunc::protobufLoad("fuzz.dat", again) ||
        again.SerializeAsString() != record.SerializeAsString()) {
        __builtin_trap();  // what was kept does not survive a save
    }
    files->removeFile(folder + "fuzz.dat.bak");
    files->removeFile(folder + "fuzz.dat.damaged");
    for (int i = 1; i < 10; ++i) files->removeFile(folder + "fuzz.dat.damaged." + std::to_string(i));
    return 0;
}
