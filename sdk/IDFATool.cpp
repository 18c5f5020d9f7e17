/*
 * Reads the advertising id from the user defaults and, while it is missing, queues callers behind
 * one repeating timer. Each tick of check reads the store again and ends in answerAll once an id
 * appears or the limit is reached. The queue, the flag and the counter belong to the current poll
 * and start afresh with the next.
 */
#include "IDFATool.h"

#include "SingletonRegistry.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/UserDefault.h"

namespace {

std::unique_ptr<IDFATool>& instanceSlot() {
    static std::unique_ptr<IDFATool> instance;
    return instance;
}

constexpr const char* kPollKey = "IDFATool_check";
constexpr float kPollSeconds = 1.f;

}  // namespace

IDFATool* IDFATool::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<IDFATool>();
        REGISTER_SINGLETON_RESET(IDFATool);
    }
    return slot.get();
}

void IDFATool::resetForTest() {
    instanceSlot().reset();
}

IDFATool::~IDFATool() {
    // The timer captures this and must not outlive the object.
    if (engine::Director* director = engine::Director::getInstanceIfCreated()) {
        director->getScheduler()->unscheduleAllForTarget(this);
    }
}

std::string IDFATool::getIDFAForUnity() {
    return engine::UserDefault::getInstance()->getStringForKey(kStoredKey, "");
}

void IDFATool::getIdfa(const Callback& callback) {
    const std::string id = getIDFAForUnity();
    if (!id.empty()) {
        if (callback) callback(id);
        return;
    }
    _waiting.push_back(callback);
    // Later callers join the running poll and share its remaining looks.
    if (_polling) return;
    _polling = true;
    // Each poll gets its own 30 looks.
    _emptyPolls = 0;
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { check(dt); }, this, kPollSeconds,
                                                              false, kPollKey);
}

void IDFATool::check(float) {
    const std::string id = getIDFAForUnity();
    if (!id.empty()) {
        answerAll(id);
        return;
    }
    // At one look per second, the thirtieth empty one gives up after about 30 seconds.
    if (++_emptyPolls >= kMaxEmptyPolls) {
        engine::log("advertising id: none stored after %d polls; %zu callbacks answered with an empty id",
                    _emptyPolls, _waiting.size());
        answerAll(std::string());
    }
}

void IDFATool::answerAll(const std::string& id) {
    // Timer and flag are cleared before the callbacks run; otherwise a getIdfa call from inside
    // one would join a poll that has already ended.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    _polling = false;
    // A callback may ask again: it then waits for a poll of its own.
    std::vector<Callback> waiting;
    waiting.swap(_waiting);
    for (const Callback& callback : waiting)
        if (callback) callback(id);
}
