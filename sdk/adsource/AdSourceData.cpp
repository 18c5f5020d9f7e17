/*
 * Keeps attribution results across runs by writing flags, records and a text log straight into
 * UserDefault; each read goes back to the store. Records are saved as compact JSON text and
 * rebuilt from it, one slot per source kind plus one for the best record. Adding to the log also
 * clears the synched flag, which is what lets a later logs report go out.
 */
#include "sdk/adsource/AdSourceData.h"

#include <cstdio>

#include "SingletonRegistry.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace adsource {

namespace {

// Values already on a device are found only under these exact texts, so changing one hides the old
// flags and records.
constexpr const char* kFinishedPrefix = "asd213_c1";
constexpr const char* kRecordPrefix = "asd213_b1";
constexpr const char* kBestKey = "asd213_z1";
constexpr const char* kIgnoreSentKey = "asd213_a1";
constexpr const char* kLogSynchedKey = "asd213_d1";
constexpr const char* kLogKey = "adsource_logs2";
constexpr const char* kSeparator = "@@_@@";

std::unique_ptr<AdSourceData>& instanceSlot() {
    static std::unique_ptr<AdSourceData> instance;
    return instance;
}

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

// Kind 4 under kRecordPrefix becomes asd213_b1_4. The longest result, a nine-character prefix, an
// underscore, eleven characters of int and the end mark, takes 22 of the 48 bytes.
std::string kindKey(const char* prefix, int kind) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s_%d", prefix, kind);
    return buf;
}

}  // namespace

AdSourceData* AdSourceData::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<AdSourceData>();
        REGISTER_SINGLETON_RESET(AdSourceData);
    }
    return slot.get();
}

void AdSourceData::resetForTest() { instanceSlot().reset(); }

std::string AdSourceData::_key_isSourceReuestFinished(int kind) { return kindKey(kFinishedPrefix, kind); }

bool AdSourceData::isSourceRequestFinished(int kind) const {
    return store()->getBoolForKey(_key_isSourceReuestFinished(kind), false);
}

void AdSourceData::setSourceReuestFinished(int kind) { store()->setBoolForKey(_key_isSourceReuestFinished(kind), true); }

std::string AdSourceData::recordText(const AdSource* record) {
    const AdSource::JsonMap fields = record->toJson();
    return json11::Json(json11::Json::object(fields.begin(), fields.end())).dumpCompact();
}

AdSource* AdSourceData::recordFromText(const std::string& text) {
    AdSource* record = AdSource::create();
    std::string err;
    const json11::Json parsed = json11::Json::parse(text, err);
    if (!err.empty()) {
        engine::log("AdSourceData: stored record does not read (%s), taken as none", err.c_str());
        return record;
    }
    // json11 gives an empty map for a value that is not an object, so a text such as [] also ends
    // as the empty record, without a log line.
    const auto& items = parsed.object_items();
    record->initWithJsonObject(AdSource::JsonMap(items.begin(), items.end()));
    return record;
}

void AdSourceData::saveAdSource(const AdSource* record) {
    store()->setStringForKey(kindKey(kRecordPrefix, record->fromType), recordText(record));
}

AdSource* AdSourceData::getSource(int kind) const {
    return recordFromText(store()->getStringForKey(kindKey(kRecordPrefix, kind), "{}"));
}

void AdSourceData::saveMaxPrioritySource(const AdSource* record) { store()->setStringForKey(kBestKey, recordText(record)); }

AdSource* AdSourceData::getMaxPrioritySource() const { return recordFromText(store()->getStringForKey(kBestKey, "{}")); }

bool AdSourceData::isIgnoreS2SRequestSent() const { return store()->getBoolForKey(kIgnoreSentKey, false); }
void AdSourceData::onIgnoreS2SRequestSent() { store()->setBoolForKey(kIgnoreSentKey, true); }
// True by default, so a fresh install has nothing to report until a log entry or a record clears
// it.
bool AdSourceData::isLogSynched() const { return store()->getBoolForKey(kLogSynchedKey, true); }
void AdSourceData::setLogSynched(bool flag) { store()->setBoolForKey(kLogSynchedKey, flag); }

std::string AdSourceData::getSourceLogString() const { return store()->getStringForKey(kLogKey); }

void AdSourceData::addAndSaveLog(const std::string& tag, const std::string& text) {
    std::string entry = tag + "@_@" + text;
    if (entry.size() > kEntryLimit) entry = entry.substr(0, kEntryLimit - 1) + "_cutted";
    addAndSaveLog(entry);
}

void AdSourceData::addAndSaveLog(const std::string& entry) {
    std::string log = getSourceLogString();
    // Tested before the entry is added, so a log of 1999 bytes still takes one whole entry; later
    // ones are dropped and leave the synched flag as it was.
    if (log.size() >= kLogLimit) return;
    log += kSeparator;
    log += entry;
    store()->setStringForKey(kLogKey, log);
    setLogSynched(false);
}

}  // namespace adsource
