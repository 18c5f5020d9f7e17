// CoreFunc: save files in the writable folder.
#include <google/protobuf/message_lite.h>

#include <memory>
#include <vector>

#include "CoreFunc.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

std::string savePath(const std::string& name) {
    std::string path = CoreFunc::getWritablePath();
    if (path.empty() || path.back() != '/') path += '/';
    return path + name;
}

}  // namespace

std::string CoreFunc::getWritablePath() {
    return engine::FileUtils::getInstance()->getWritablePath();
}

bool CoreFunc::protobufLoad(const std::string& name, google::protobuf::MessageLite& message) {
    const std::string path = savePath(name);
    auto* files = engine::FileUtils::getInstance();
    std::vector<uint8_t> bytes;
    if (!files->isFileExist(path) || !files->readFile(path, &bytes)) return false;

    // Parse into a scratch message first so a damaged file leaves the caller's untouched.
    std::unique_ptr<google::protobuf::MessageLite> scratch(message.New());
    if (!scratch->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        const std::string keep = path + ".damaged";
        const bool kept = files->writeDataToFile(bytes, keep);
        engine::log("save file %s: %zu bytes do not parse as %s; treated as missing%s%s", path.c_str(),
                    bytes.size(), message.GetTypeName().c_str(),
                    kept ? ", copy kept at " : ", and no copy could be kept", kept ? keep.c_str() : "");
        return false;
    }
    message.Clear();
    message.CheckTypeAndMergeFrom(*scratch);
    return true;
}

bool CoreFunc::protobufSave(const std::string& name, const google::protobuf::MessageLite& message) {
    const std::string path = savePath(name);
    std::string bytes;
    if (!message.SerializeToString(&bytes)) {
        engine::log("save file %s: %s does not serialise (missing required fields?); file left as it was",
                    path.c_str(), message.GetTypeName().c_str());
        return false;
    }
    if (!engine::FileUtils::getInstance()->writeDataToFile(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                           bytes.size(), path)) {
        engine::log("save file %s: writing %zu bytes failed; the previous file is intact", path.c_str(),
                    bytes.size());
        return false;
    }
    return true;
}

void CoreFunc::deleteAllProtobufData() {
    const std::string path = getWritablePath();
    if (path.empty() || path == "/") {
        engine::log("deleteAllProtobufData: refusing to remove writable folder \"%s\"", path.c_str());
        return;
    }
    if (!engine::FileUtils::getInstance()->removeDirectory(path)) {
        engine::log("deleteAllProtobufData: could not remove %s", path.c_str());
    }
}
