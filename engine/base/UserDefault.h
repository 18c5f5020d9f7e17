#pragma once
// Stored settings: the engine's persistent key-value store.
//
// Values live in one XML property list in the writable folder
// ("UserDefault.xml" unless pointed elsewhere), with a checksum after the
// document (ChecksumTrailer). Changes are written together, at most once a
// second: the director's frame end hands a snapshot of the store to the
// store's writer thread when anything changed and a second of engine time has
// passed since the last hand-off, so a frame never waits for the disk and a
// kill loses at most the last second's changes (a set that changes nothing
// writes nothing). The writer writes atomically (temporary file, rename),
// leaving the sync to the system's writeback. flush() hands the store over to
// be synced to the disk (file and folder), then put with the same bytes in the
// last good copy beside the file (its name + ".bak"), and waits until it is
// (money code calls it before a grant); so do going to the background, the
// process's exit, resetForTest and setFilePath, when changes wait. A file that
// does not parse, whose checksum does not match, that has none while its copy
// has one, or that is gone while its copy stays, is logged, moved aside with a
// ".damaged" suffix, and the store reads the copy instead, saying what that
// loses; with no good copy it starts empty. Engine-thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

class StoreWriter;

class UserDefault {
public:
    static UserDefault* getInstance();
    // Drops the instance; the next getInstance() reads the file afresh.
    static void resetForTest();
    // Points the store at another file (full path) and reloads from it.
    // An empty path goes back to the default file in the writable folder.
    static void setFilePath(const std::string& fullPath);
    static std::string getFilePath();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    int64_t getLongForKey(const std::string& key, int64_t defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setLongForKey(const std::string& key, int64_t value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // A string value made only when it is needed: when the store is handed
    // to its writer (a frame end's hand-off, a flush) or the key is read. A
    // value changed many times between two writes is made once; a value made
    // equal to the stored one changes nothing. A later call replaces the
    // waiting maker; a set or delete of the key drops it.
    void setStringForKeyLater(const std::string& key, std::function<std::string()> make);

    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);
    // How far flush() takes the store: synced to the disk (what a grant
    // depends on), or written to the file only (a kill keeps it, a power cut
    // may not).
    enum class Flush { Synced, Written };
    // Writes the store now and waits until it is written as asked; false when
    // the write failed. A synced flush first waits for the save files queued
    // before it (FileWriteQueue).
    bool flush(Flush how = Flush::Synced);
    // Writes the store now when changes wait (the background, the exit).
    static void flushPending();
    // The director's frame end: hands the changes to the writer when a second
    // has passed since the last hand-off.
    static void frameEnded();
    // Changes not yet handed to the writer.
    bool hasPendingChanges() const {
        settle();
        return _pending;
    }
    // The least engine time between two hand-offs of the frame end.
    static constexpr double kWriteGapSeconds = 1.0;

    // Waits until the writer has written what it was handed (tests).
    void waitForWriterForTest();
    // Store files the writer wrote since the instance was made (tests).
    uint64_t writesForTest() const;

    // Parses a stored-settings file image; false (and out untouched) when the
    // bytes are not a valid store.
    static bool parseStore(const uint8_t* data, size_t size, ValueMap* out);
    // The last good copy kept beside a store file.
    static std::string copyPathOf(const std::string& storePath) { return storePath + ".bak"; }

    ~UserDefault();

private:
    UserDefault();
    void load();
    // After the file at _path did not read (damaged holds its bytes; none when
    // it is gone): the last good copy, when there is one.
    bool loadCopy(const std::vector<uint8_t>* damaged);
    void changed();
    // Stores value under key, a change only when it differs.
    void putValue(const std::string& key, Value value);
    // Makes the values waiting for setStringForKeyLater's makers (key's only,
    // when given) and stores them.
    void settle(const std::string* key = nullptr) const;
    // A file image without a checksum while the copy beside it has one.
    bool unsummedBesideSummedCopy(const std::vector<uint8_t>& bytes) const;
    // Hands a snapshot to the writer; the number it will be written under.
    uint64_t handOff(bool durable);
    // The file and its copy, one after the other (from the writer thread).
    static bool writeFiles(const std::string& path, const ValueMap& values, bool durable);

    std::string _path;
    ValueMap _values;
    bool _pending = false;
    // The makers of values set later, by key.
    mutable std::map<std::string, std::function<std::string()>> _later;
    // Engine time of the last hand-off; none yet.
    double _lastHandOff = -kWriteGapSeconds;
    std::unique_ptr<StoreWriter> _writer;
    uint64_t _lastNumber = 0;  // the last hand-off's number
    bool _lastDurable = false;
    static std::unique_ptr<UserDefault> s_instance;
    static std::string s_customPath;
};

}  // namespace engine
