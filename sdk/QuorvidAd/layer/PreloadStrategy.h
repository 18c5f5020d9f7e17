#pragma once
// A pool's preload strategy from the ad configuration: named entries, each
// one ad unit of one network, with the entry to try after a successful load
// and the one after a failed load. A walk starts at the root and visits each
// entry at most once, so a strategy whose links loop back ends; a link to a
// name the strategy lacks ends the walk with a log line.
#include <map>
#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "json11/json11.h"

namespace ad {

struct Preload_Strategy_Item {
    std::string adapterKey;  // the entry name followed by the strategy's key suffix
    std::string adKey;       // the entry name
    std::string platform;
    bool suc = false;
    bool fail = false;
    std::string suc_next;
    std::string fail_next;
};

class PreloadStrategy : public engine::Ref {
public:
    static PreloadStrategy* create();

    // Adds the entries of a strategy object ("root", "strategy"); entries already read are kept.
    void init(const json11::Json::object& object) { init(object, ""); }
    void init(const json11::Json::object& object, const std::string& suffix);

    // The walk stands on the root; not running when the root names no entry.
    void start();
    bool isRunning() const { return _running; }
    const std::string& getCurrentAdKey() const { return _current.adapterKey; }
    const std::string& getCurrentPlatform() const { return _current.platform; }
    // Advance along the success or failure link of the current entry; the argument is not used.
    void onAdPreloadSuccess(const std::string& adKey);
    void onAdPreloadFailed(const std::string& adKey);

    const std::string& getRoot() const { return _root; }
    const std::map<std::string, Preload_Strategy_Item>& getEntries() const { return _entries; }

private:
    PreloadStrategy() = default;
    // Moves to the named entry, or stops when it is unknown or visited in this walk.
    void moveTo(const std::string& name, const char* link);

    std::string _root;
    Preload_Strategy_Item _current;
    bool _running = false;
    std::map<std::string, Preload_Strategy_Item> _entries;
    std::set<std::string> _visited;
};

}  // namespace ad
