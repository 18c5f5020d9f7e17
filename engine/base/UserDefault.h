#pragma once
// Stored settings: the engine's persistent key-value store.
//
// Values live in one XML property list in the writable folder
// ("UserDefault.xml" unless pointed elsewhere). Changes are written together
// once a frame: the director's frame step ends with writing the whole store
// atomically (temporary file, fsync, rename) when anything changed in it, so a
// crash loses at most the changes of the frame it struck (a set that changes
// nothing writes nothing). flush() writes at once; so do going to the
// background, the process's exit, resetForTest and setFilePath, when changes
// wait. Each write then puts the same bytes in the last good copy beside the
// file (its name + ".bak"). A file that does not parse (or is
// gone while its copy stays) is logged, moved aside with a ".damaged" suffix,
// and the store reads the copy instead, saying what that loses; with no good
// copy it starts empty. Engine-thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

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

    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);
    // Writes the store now; false when the write failed.
    bool flush();
    // Writes the store when changes wait (the end of a frame, the background).
    static void flushPending();
    bool hasPendingChanges() const { return _pending; }

    // Parses a stored-settings file image; false (and out untouched) when the
    // bytes are not a valid store.
    static bool parseStore(const uint8_t* data, size_t size, ValueMap* out);
    // The last good copy kept beside a store file.
    static std::string copyPathOf(const std::string& storePath) { return storePath + ".bak"; }

private:
    UserDefault();
    void load();
    // After the file at _path did not read (damaged holds its bytes; none when
    // it is gone): the last good copy, when there is one.
    bool loadCopy(const std::vector<uint8_t>* damaged);
    void changed();

    std::string _path;
    ValueMap _values;
    bool _pending = false;
    static std::unique_ptr<UserDefault> s_instance;
    static std::string s_customPath;
};

}  // namespace engine
