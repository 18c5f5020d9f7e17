// CoreFunc: save files in the writable folder.
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message_lite.h>
#include <google/protobuf/wire_format_lite.h>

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

// Damaged copies kept of one save file: name.damaged, then name.damaged.1 and on.
constexpr int kMaxDamagedCopies = 10;

// Merges into message every whole top-level field from the start of bytes up to
// the first one that is cut or does not parse; answers how many bytes that took.
size_t parseReadablePrefix(const std::vector<uint8_t>& bytes, google::protobuf::MessageLite& message) {
    using google::protobuf::internal::WireFormatLite;
    message.Clear();
    google::protobuf::io::CodedInputStream input(bytes.data(), static_cast<int>(bytes.size()));
    std::unique_ptr<google::protobuf::MessageLite> field(message.New());
    size_t readable = 0;
    while (true) {
        const uint32_t tag = input.ReadTag();
        if (tag == 0 || !WireFormatLite::SkipField(&input, tag)) break;
        const size_t end = static_cast<size_t>(input.CurrentPosition());
        // One field parsed alone and merged is the same as parsing it in sequence.
        if (!field->ParseFromArray(bytes.data() + readable, static_cast<int>(end - readable))) break;
        message.CheckTypeAndMergeFrom(*field);
        readable = end;
    }
    return readable;
}

// Writes the damaged bytes beside the file without replacing an earlier copy
// (a copy with the same bytes counts as kept); the copy's path, or empty.
std::string keepDamagedCopy(const std::string& path, const std::vector<uint8_t>& bytes) {
    auto* files = engine::FileUtils::getInstance();
    for (int i = 0; i < kMaxDamagedCopies; ++i) {
        const std::string keep = path + ".damaged" + (i == 0 ? std::string() : "." + std::to_string(i));
        if (files->isFileExist(keep)) {
            std::vector<uint8_t> earlier;
            if (files->readFile(keep, &earlier) && earlier == bytes) return keep;
            continue;
        }
        return files->writeDataToFile(bytes, keep) ? keep : std::string();
    }
    return std::string();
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

    std::unique_ptr<google::protobuf::MessageLite> scratch(message.New());
    if (scratch->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        message.Clear();
        message.CheckTypeAndMergeFrom(*scratch);
        return true;
    }

    // Damaged: keep the fields read before the damage, and the bytes aside.
    const size_t readable = parseReadablePrefix(bytes, *scratch);
    const std::string keep = keepDamagedCopy(path, bytes);
    if (readable > 0) {
        message.Clear();
        message.CheckTypeAndMergeFrom(*scratch);
    }
    const std::string kept = readable > 0
                                 ? "the fields in the first " + std::to_string(readable) + " bytes are kept"
                                 : std::string("treated as missing");
    engine::logError("save file %s: %zu bytes do not parse as %s; %s%s%s", path.c_str(), bytes.size(),
                message.GetTypeName().c_str(), kept.c_str(),
                keep.empty() ? ", and no copy could be kept" : ", copy kept at ", keep.c_str());
    return false;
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
