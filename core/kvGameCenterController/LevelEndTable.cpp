#include "core/kvGameCenterController/LevelEndTable.h"

#include <cstring>
#include <set>

#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Log.h"

namespace {

const char* eventName(LevelEndEvent event) {
    switch (event) {
        case LevelEndEvent::Won:
            return "won";
        case LevelEndEvent::OutOfSteps:
            return "out of steps";
        case LevelEndEvent::Failed:
            return "failed";
        case LevelEndEvent::Report:
            return "report";
    }
    return "?";
}

LevelEndTable::Watcher& watcher() {
    static LevelEndTable::Watcher w;
    return w;
}

constexpr LevelEndEvent kEvents[] = {LevelEndEvent::Won, LevelEndEvent::OutOfSteps, LevelEndEvent::Failed,
                                     LevelEndEvent::Report};

}  // namespace

std::vector<LevelEndReceiver>& LevelEndTable::receivers() {
    // Made on first use: registrations run in the static initialisers of
    // other files, in no set order.
    static std::vector<LevelEndReceiver> all;
    return all;
}

bool LevelEndTable::add(std::initializer_list<LevelEndReceiver> added) {
    for (const LevelEndReceiver& receiver : added) receivers().push_back(receiver);
    return true;
}

void LevelEndTable::run(LevelEnd& end) {
    const LevelEndOrder order = levelEndOrder(end.event);
    for (size_t i = 0; i < order.count && !end.stop; ++i) {
        const LevelEndReceiver* row = nullptr;
        for (const LevelEndReceiver& receiver : receivers())
            if (receiver.event == end.event && std::strcmp(receiver.name, order.names[i]) == 0)
                row = &receiver;
        if (!row) {
            engine::log("level end (%s): no receiver registered for %s", eventName(end.event),
                        order.names[i]);
            continue;
        }
        if (row->when && !row->when(end)) continue;
        if (watcher()) watcher()(end, row->name);
        row->receive(end);
    }
}

std::vector<std::string> LevelEndTable::order(LevelEndEvent event) {
    const LevelEndOrder order = levelEndOrder(event);
    return std::vector<std::string>(order.names, order.names + order.count);
}

std::vector<std::string> LevelEndTable::problems() {
    std::vector<std::string> found;
    for (LevelEndEvent event : kEvents) {
        const std::vector<std::string> listed = order(event);
        const std::set<std::string> listedSet(listed.begin(), listed.end());
        if (listedSet.size() != listed.size())
            found.push_back(std::string(eventName(event)) + ": a name listed twice");
        std::set<std::string> registered;
        for (const LevelEndReceiver& receiver : receivers()) {
            if (receiver.event != event) continue;
            if (!registered.insert(receiver.name).second)
                found.push_back(std::string(eventName(event)) + ": registered twice: " + receiver.name);
            if (!listedSet.count(receiver.name))
                found.push_back(std::string(eventName(event)) + ": not listed: " + receiver.name);
        }
        for (const std::string& name : listed)
            if (!registered.count(name))
                found.push_back(std::string(eventName(event)) + ": no receiver: " + name);
    }
    return found;
}

void LevelEndTable::setWatcher(Watcher w) {
    watcher() = std::move(w);
}

bool LevelEndTable::inChampionPlay(const LevelEnd&) {
    return GameModelController::getInstance()->isChampionPlay();
}

bool LevelEndTable::outsideChampionPlay(const LevelEnd& end) {
    return !inChampionPlay(end);
}

bool LevelEndTable::wonOutsideChampionPlay(const LevelEnd& end) {
    return outsideChampionPlay(end) && GameModelController::getInstance()->isGameWin();
}
