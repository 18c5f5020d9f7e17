// CoreFunc: save files in the writable folder.
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include <memory>
#include <vector>

#include "CoreFunc.h"
#include "engine/base/ChecksumTrailer.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/FileWriteQueue.h"

namespace {

std::string savePath(const std::string& name) {
    std::string path = CoreFunc::getWritablePath();
    if (path.empty() || path.back() != '/') path += '/';
    return path + name;
}

using engine::ChecksumTrailer;
constexpr ChecksumTrailer::Form kSum = ChecksumTrailer::Form::Protobuf;

// The last good copy kept beside a save file.
std::string copyPathOf(const std::string& path) {
    return path + ".bak";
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

namespace {

// One stored image of a save file: its bytes and what reading them found.
struct SaveImage {
    bool present = false;
    std::vector<uint8_t> bytes;
    ChecksumTrailer::Check sum = ChecksumTrailer::Check::Missing;
    size_t body = 0;  // the bytes before the checksum
};

SaveImage readImage(const std::string& path) {
    SaveImage image;
    auto* files = engine::FileUtils::getInstance();
    image.present = files->isFileExist(path) && files->readFile(path, &image.bytes);
    if (image.present)
        image.sum = ChecksumTrailer::check(image.bytes.data(), image.bytes.size(), kSum, &image.body);
    return image;
}

// Why an image cannot be taken as it stands, or empty when it parses into
// scratch (a file from before the sums that is empty held a record of defaults).
std::string refusalOf(const SaveImage& image, bool isCopy, bool copySummed,
                      google::protobuf::MessageLite& scratch) {
    if (const char* refused = ChecksumTrailer::refusal(image.sum, isCopy, copySummed))
        return image.bytes.empty() ? "is empty" : refused;
    if (!scratch.ParseFromArray(image.bytes.data(), static_cast<int>(image.body)))
        return "does not parse as " + scratch.GetTypeName();
    return std::string();
}

void take(google::protobuf::MessageLite& message, const google::protobuf::MessageLite& scratch) {
    message.Clear();
    message.CheckTypeAndMergeFrom(scratch);
}

}  // namespace

bool CoreFunc::protobufLoad(const std::string& name, google::protobuf::MessageLite& message) {
    // A save still queued is read back as written.
    engine::FileWriteQueue::shared().drain();
    const std::string path = savePath(name);
    const std::string copyPath = copyPathOf(path);
    const SaveImage file = readImage(path);
    const SaveImage copy = readImage(copyPath);
    if (!file.present && !copy.present) return false;

    std::unique_ptr<google::protobuf::MessageLite> scratch(message.New());
    const bool copySummed = copy.sum != ChecksumTrailer::Check::Missing;
    const std::string refused = file.present ? refusalOf(file, false, copySummed, *scratch) : "is gone";
    if (refused.empty()) {
        take(message, *scratch);
        return true;
    }
    const std::string kept = file.present ? keepDamagedCopy(path, file.bytes) : std::string();
    const std::string aside = kept.empty() ? std::string() : ", kept aside as " + kept;

    // The last good copy, when it reads.
    scratch->Clear();
    const std::string copyRefused = copy.present ? refusalOf(copy, true, false, *scratch) : "is missing";
    if (copyRefused.empty()) {
        take(message, *scratch);
        engine::logError(
            "save file %s: %s (%zu bytes)%s; read its last good copy %s (%zu bytes) as %s instead",
            path.c_str(), refused.c_str(), file.bytes.size(), aside.c_str(), copyPath.c_str(),
            copy.bytes.size(), message.GetTypeName().c_str());
        // The file is good again at once.
        if (!engine::FileUtils::getInstance()->writeDataToFile(copy.bytes, path))
            engine::logError("save file %s: could not be rewritten from its copy", path.c_str());
        return true;
    }
    if (!file.present) {
        engine::logError("save file %s: is gone and its copy %s %s; treated as missing", path.c_str(),
                         copyPath.c_str(), copyRefused.c_str());
        return false;
    }

    // Nothing good is left: keep the fields read before the damage.
    std::vector<uint8_t> readable(file.bytes.begin(),
                                  file.bytes.begin() + static_cast<std::ptrdiff_t>(file.body));
    const size_t prefix = parseReadablePrefix(readable, *scratch);
    if (prefix > 0) take(message, *scratch);
    const std::string what = prefix > 0
                                 ? "the fields in the first " + std::to_string(prefix) + " bytes are kept"
                                 : std::string("treated as missing");
    engine::logError("save file %s: %zu bytes %s as %s and no good copy is left (%s %s); %s%s", path.c_str(),
                     file.bytes.size(), refused.c_str(), message.GetTypeName().c_str(), copyPath.c_str(),
                     copyRefused.c_str(), what.c_str(),
                     kept.empty() ? ", and no copy of the damage could be kept" : aside.c_str());
    return false;
}

namespace {

// The file image of message (its bytes and their checksum); false, logged, when
// it does not serialise.
bool fileImageOf(const std::string& path, const google::protobuf::MessageLite& message, std::string& bytes) {
    if (!message.SerializeToString(&bytes)) {
        engine::log("save file %s: %s does not serialise (missing required fields?); file left as it was",
                    path.c_str(), message.GetTypeName().c_str());
        return false;
    }
    bytes += ChecksumTrailer::of(bytes, kSum);
    return true;
}

}  // namespace

bool CoreFunc::protobufSaveLater(const std::string& name, const google::protobuf::MessageLite& message) {
    const std::string path = savePath(name);
    std::string bytes;
    if (!fileImageOf(path, message, bytes)) return false;
    const size_t size = bytes.size();
    // The file synced, its copy left to the system's writeback, as protobufSave writes them.
    engine::FileUtils::getInstance()->writeDataToFilesLater(
        std::move(bytes), {path, copyPathOf(path)}, engine::FileUtils::Sync::FirstPath,
        [path, size](size_t written) {
            if (written == 0)
                engine::logError("save file %s: writing %zu bytes failed; the previous file is intact",
                                 path.c_str(), size);
            else if (written == 1)
                engine::log("save file %s: its last good copy was not written", path.c_str());
        });
    return true;
}

bool CoreFunc::protobufSave(const std::string& name, const google::protobuf::MessageLite& message) {
    // The saves handed over before this one land first.
    engine::FileWriteQueue::shared().drain();
    const std::string path = savePath(name);
    std::string bytes;
    if (!fileImageOf(path, message, bytes)) return false;
    auto* files = engine::FileUtils::getInstance();
    if (!files->writeDataToFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), path)) {
        engine::log("save file %s: writing %zu bytes failed; the previous file is intact", path.c_str(),
                    bytes.size());
        return false;
    }
    // The copy follows the file, left to the system's writeback (the file itself
    // is durable); a copy that fails to write keeps its earlier good bytes.
    if (!files->writeDataToFiles(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                 {copyPathOf(path)}, engine::FileUtils::Sync::Nothing))
        engine::log("save file %s: its last good copy was not written", path.c_str());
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
