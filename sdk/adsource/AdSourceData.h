#pragma once
// The stored side of install attribution: the last record of every source
// kind, the best record, the per-kind finished flags, the two gateway flags
// and the attribution log, all in stored settings. Holds no state itself.
#include <memory>
#include <string>

#include "sdk/adsource/AdSource.h"

namespace adsource {

class AdSourceData {
public:
    static AdSourceData* getInstance();
    static void resetForTest();

    static std::string _key_isSourceReuestFinished(int kind);
    bool isSourceRequestFinished(int kind) const;
    void setSourceReuestFinished(int kind);

    void saveAdSource(const AdSource* record);
    // A new autoreleased record each call; the empty record when nothing
    // readable is stored.
    AdSource* getSource(int kind) const;
    void saveMaxPrioritySource(const AdSource* record);
    AdSource* getMaxPrioritySource() const;

    bool isIgnoreS2SRequestSent() const;
    void onIgnoreS2SRequestSent();
    bool isLogSynched() const;
    void setLogSynched(bool flag);

    std::string getSourceLogString() const;
    // tag + "@_@" + text, cut to 499 bytes and "_cutted" past 500.
    void addAndSaveLog(const std::string& tag, const std::string& text);
    // Dropped once the log holds 2000 bytes.
    void addAndSaveLog(const std::string& entry);

    // The record's stored text.
    static std::string recordText(const AdSource* record);
    // A record from a stored text; the empty record when it does not parse.
    static AdSource* recordFromText(const std::string& text);

    static constexpr size_t kLogLimit = 2000;
    static constexpr size_t kEntryLimit = 500;
};

}  // namespace adsource
