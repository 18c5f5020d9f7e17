/*
 * Reads the configuration into a map of entries keyed by name, then acts as a cursor over it.
 * start() places the cursor on the root, and each reported outcome follows one link of the current
 * entry. Every move goes through moveTo, the one place that sets _running to true.
 */
#include "QuorvidAd/layer/PreloadStrategy.h"

#include <new>

#include "Tool/QuorvidTool.h"
#include "engine/base/Log.h"

namespace ad {

namespace {
std::string stringMember(const json11::Json::object& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->second.is_string() ? it->second.string_value() : std::string();
}

// Only the number 1 sets a flag; a JSON true or the string "1" reads as false.
bool flagMember(const json11::Json::object& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->second.is_number() && it->second.int_value() == 1;
}
}  // namespace

PreloadStrategy* PreloadStrategy::create() {
    PreloadStrategy* strategy = new (std::nothrow) PreloadStrategy();
    if (!strategy) return nullptr;
    strategy->autorelease();
    return strategy;
}

void PreloadStrategy::init(const json11::Json::object& object, const std::string& suffix) {
    // Replaced on each call, even if the strategy object turns out to be missing, whereas entries
    // accumulate.
    _root = stringMember(object, "root");
    const auto strategy = object.find("strategy");
    if (strategy == object.end() || !strategy->second.is_object()) {
        engine::log("preload strategy with root \"%s\" has no \"strategy\" object: no entries read",
                    _root.c_str());
        return;
    }
    for (const auto& [name, value] : strategy->second.object_items()) {
        if (!value.is_object()) {
            engine::log("preload strategy entry \"%s\" is not an object: left out", name.c_str());
            continue;
        }
        const json11::Json::object& entry = value.object_items();
        Preload_Strategy_Item item;
        // An entry "a" with suffix "_x" gets the adapter key "a_x". The map key stays "a", because
        // links and root use the bare name.
        item.adapterKey = name + suffix;
        item.adKey = name;
        item.platform = stringMember(entry, "platform");
        item.suc = flagMember(entry, "suc");
        item.suc_next = stringMember(entry, "suc_next");
        item.fail = flagMember(entry, "fail");
        item.fail_next = stringMember(entry, "fail_next");
        // emplace does not overwrite, so the first entry read under a name wins over later ones.
        _entries.emplace(name, std::move(item));
    }
}

void PreloadStrategy::start() {
    // Must precede moveTo: a root left over from the last walk would count as already tried and
    // end this one.
    _visited.clear();
    _current = Preload_Strategy_Item();
    _running = false;
    moveTo(_root, "root");
}

void PreloadStrategy::moveTo(const std::string& name, const char* link) {
    const auto it = _entries.find(name);
    if (it == _entries.end()) {
        engine::log("preload strategy: %s \"%s\" names no entry, the walk ends", link, name.c_str());
        _running = false;
        return;
    }
    // If "a" fails over to "b" and "b" back to "a", the second insert of "a" is refused and the
    // walk stops.
    if (!_visited.insert(name).second) {
        QuorvidTool::AdLog("PreloadStrategy: %s \"%s\" was already tried in this walk, the walk ends", link,
                           name.c_str());
        _running = false;
        return;
    }
    // name may refer to a link string inside _current, which this assignment overwrites, so it
    // must not be read afterwards.
    _current = it->second;
    _running = true;
}

void PreloadStrategy::onAdPreloadSuccess(const std::string&) {
    // The flag decides whether the link is followed at all; without it suc_next is ignored and a
    // success ends the walk.
    if (!_current.suc) {
        _running = false;
        return;
    }
    moveTo(_current.suc_next, "suc_next");
}

void PreloadStrategy::onAdPreloadFailed(const std::string&) {
    if (!_current.fail) {
        _running = false;
        return;
    }
    moveTo(_current.fail_next, "fail_next");
}

}  // namespace ad
