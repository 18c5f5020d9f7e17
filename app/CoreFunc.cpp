#include "CoreFunc.h"

#include <google/protobuf/message_lite.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "GameBridge.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "Tool/QuorvidTool.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "gtuser2/GTUser.h"

std::map<std::string, long> CoreFunc::LastTimeMap;

namespace {

const char kBase62Digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct ParallelGroupState {
    int group = -1;
    bool initialised = false;
};
ParallelGroupState& parallelGroup() {
    static ParallelGroupState state;
    return state;
}

int& scheduleCounter() {
    static int counter = 0;
    return counter;
}

std::string savePath(const std::string& name) {
    std::string path = CoreFunc::getWritablePath();
    if (path.empty() || path.back() != '/') path += '/';
    return path + name;
}

}  // namespace

void CoreFunc::resetForTest() {
    parallelGroup() = ParallelGroupState();
    scheduleCounter() = 0;
    LastTimeMap.clear();
}

// ---- save files -----------------------------------------------------------------

std::string CoreFunc::getWritablePath() {
    return engine::FileUtils::getInstance()->getWritablePath();
}

bool CoreFunc::protobufLoad(const std::string& name, google::protobuf::MessageLite& message) {
    const std::string path = savePath(name);
    auto* files = engine::FileUtils::getInstance();
    std::vector<uint8_t> bytes;
    if (!files->isFileExist(path) || !files->readFile(path, &bytes)) return false;

    // Parse into a scratch message first so a damaged file leaves the caller's untouched.
    std::unique_ptr<google::protobuf::MessageLite> scratch(message.New());
    if (!scratch->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        const std::string keep = path + ".damaged";
        const bool kept = files->writeDataToFile(bytes, keep);
        engine::log("save file %s: %zu bytes do not parse as %s; treated as missing%s%s", path.c_str(),
                    bytes.size(), message.GetTypeName().c_str(),
                    kept ? ", copy kept at " : ", and no copy could be kept", kept ? keep.c_str() : "");
        return false;
    }
    message.Clear();
    message.CheckTypeAndMergeFrom(*scratch);
    return true;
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

// ---- base-62 --------------------------------------------------------------------

char CoreFunc::zuv62char(int value) {
    if (value < 0 || value > 61) {
        engine::log("zuv62char: %d is not a base-62 digit", value);
        return '0';
    }
    return kBase62Digits[value];
}

int CoreFunc::zuv62num(char character) {
    const int b = static_cast<signed char>(character);
    if (b <= 64) return b - 48;
    if (b <= 96) return b - 55;
    if (b <= 122) return b - 61;
    return -1;
}

int CoreFunc::convert62To10(const std::string& text) {
    // Unsigned arithmetic: an over-long text wraps instead of overflowing.
    uint32_t value = 0;
    for (const char c : text) {
        const int digit = zuv62num(c);
        if (digit < 0) return -1;
        value = value * 62u + static_cast<uint32_t>(digit);
    }
    return static_cast<int>(value);
}

std::string CoreFunc::convert10To62(int value, int width) {
    std::string digits;
    while (value > 0) {
        digits.insert(digits.begin(), kBase62Digits[value % 62]);
        value /= 62;
    }
    if (width > 0 && static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// ---- groups ---------------------------------------------------------------------

int CoreFunc::getABCTestForFirstLaunchRandom(const std::string& key, const std::vector<int>& values,
                                             int count, const std::vector<int>* weights) {
    if (!QuorvidFile::getInstance()->isFirstLaunchGame()) return QuorvidPlatform::getIntForKey(key, 0);

    if (count <= 0 || count > static_cast<int>(values.size())) {
        engine::log("group draw %s: %d values asked of a list of %zu; keeping 0", key.c_str(), count,
                    values.size());
        return 0;
    }
    int index = QuorvidTool::getInstance()->randomInt(0, count - 1);
    if (weights) {
        std::vector<int> firstWeights(weights->begin(),
                                      weights->begin() + std::min<size_t>(weights->size(), count));
        const int weighted = randomIndex(firstWeights);
        if (weighted >= 0) index = weighted;
    }
    const int value = values[index];
    QuorvidPlatform::setIntForKey(key, value);
    return value;
}

int CoreFunc::parallelGroupInit(const std::vector<uint16_t>& groups, bool redraw) {
    ParallelGroupState& state = parallelGroup();
    if (!state.initialised) {
        state.initialised = true;
        state.group = engine::UserDefault::getInstance()->getIntegerForKey("group_parallel_1", -1);
        if (state.group >= 0 && !redraw) return state.group;
    } else if (!redraw) {
        return state.group;
    }
    if (groups.empty()) {
        engine::log("parallelGroupInit: no groups to draw from; keeping %d", state.group);
        return state.group;
    }
    state.group = groups[static_cast<size_t>(rand()) % groups.size()];
    engine::UserDefault::getInstance()->setIntegerForKey("group_parallel_1", state.group);
    return state.group;
}

int CoreFunc::parallelGroupGet() {
    return parallelGroup().group;
}

int CoreFunc::getUserGroup() {
    return gtuser2::GTUser::getInstance()->getUserGroup();
}

bool CoreFunc::isFirstLaunchGame() {
    return QuorvidFile::getInstance()->isFirstLaunchGame();
}

// ---- random draws -----------------------------------------------------------------

namespace {

// Both ratio draws: v, then the direction bit, then a scan that stops where v
// first falls below the running total.
template <class T, class Draw>
int ratioDraw(const T* ratios, int count, Draw drawValue) {
    if (!ratios || count <= 0) return -1;
    T sum = 0;
    for (int i = 0; i < count; ++i) sum += ratios[i];
    if (!(sum > 0)) return -1;
    const T v = drawValue(sum);
    const int d = rand();
    if (d & 1) {
        int index = count - 1;
        T total = ratios[index];
        while (!(v < total)) {
            if (--index < 0) return -1;
            total += ratios[index];
        }
        return index;
    }
    int index = 0;
    T total = ratios[0];
    while (!(v < total)) {
        if (++index >= count) return -1;
        total += ratios[index];
    }
    return index;
}

}  // namespace

int CoreFunc::getRandomIndexForRatioArray(const int* ratios, int count) {
    return ratioDraw<int>(ratios, count, [](int sum) { return rand() % sum; });
}

int CoreFunc::getRandomIndexForRatioArray1(const std::vector<int>& ratios) {
    return getRandomIndexForRatioArray(ratios.data(), static_cast<int>(ratios.size()));
}

int CoreFunc::getRandomIndexForRatioArray2(const std::vector<float>& ratios) {
    return ratioDraw<float>(ratios.data(), static_cast<int>(ratios.size()), [](float sum) {
        const int whole = static_cast<int>(sum);
        const int r = rand();
        return static_cast<float>(whole > 0 ? r % whole : r);
    });
}

int CoreFunc::randomIndex(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    std::vector<long long> cumulative(weights.size());
    long long total = 0;
    for (size_t i = 0; i < weights.size(); ++i) cumulative[i] = total += weights[i];
    const int r = rand();
    const long long v = total > 0 ? r % total : r;
    long long below = 0;
    for (size_t i = 0; i < cumulative.size(); ++i) {
        if (below <= v && v < cumulative[i]) return static_cast<int>(i);
        below = cumulative[i];
    }
    return 0;
}

int CoreFunc::randomInt(int a, int b) {
    if (a == b) return a;
    const long long span = b > a ? static_cast<long long>(b) - a : static_cast<long long>(a) - b;
    const long long step = rand() % (span + 1);
    return static_cast<int>(b > a ? a + step : a - step);
}

int CoreFunc::randomRange(int a, int b) {
    return randomInt(a, b);
}

std::string CoreFunc::randomString(const std::string& prefix, int a, int b) {
    return prefix + std::to_string(a == b ? a : randomRange(a, b));
}

std::string CoreFunc::randomString(const std::string& prefix, const std::vector<int>& values,
                                   const std::vector<int>& weights) {
    const int index = randomIndex(weights);
    if (index < 0 || index >= static_cast<int>(values.size())) {
        engine::log("randomString %s: drawn index %d outside %zu values", prefix.c_str(), index,
                    values.size());
        return prefix;
    }
    return prefix + std::to_string(values[index]);
}

// ---- bit flags --------------------------------------------------------------------

bool CoreFunc::isUnlock(int bit, int flags) {
    if (bit < 0 || bit > 31) return false;
    return (static_cast<uint32_t>(flags) >> bit) & 1u;
}

int CoreFunc::setIsUnlock(int bit, int& flags, bool on) {
    if (bit < 0 || bit > 31) return flags;
    const uint32_t mask = 1u << bit;
    const uint32_t value =
        on ? (static_cast<uint32_t>(flags) | mask) : (static_cast<uint32_t>(flags) & ~mask);
    flags = static_cast<int>(value);
    return flags;
}

// ---- forwarding helpers ------------------------------------------------------------

void CoreFunc::getItem(int item, int count) {
    if (count == 0) return;
    ItemModule::getInstance()->exchangeItems(0, item, count, nullptr, false, 0.0f, -1);
}

void CoreFunc::useItem(int item, int count) {
    getItem(item, -count);
}

void CoreFunc::buglyUploadUserData_LastLevel() {
    buglySetUserValue("last_level", std::to_string(MPlayerData::getInstance()->getLastLevel()));
}

int CoreFunc::parse2ugender(int gender) {
    return gender >= 0 && gender <= 2 ? gender : 0;
}

int CoreFunc::getFirstLoginTime() {
    return engine::UserDefault::getInstance()->getIntegerForKey("UserData_FirstLogin", -1);
}

// ---- delayed calls -----------------------------------------------------------------

namespace {

// Keeps a node alive for as long as the holder lives.
std::shared_ptr<engine::Node> keepAlive(engine::Node* node) {
    if (node) node->retain();
    return std::shared_ptr<engine::Node>(node, [](engine::Node* n) {
        if (n) n->release();
    });
}

engine::Node* newTimerNode(const std::function<void()>& fn, float seconds) {
    engine::Node* timer = engine::Node::create();
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                              engine::CallFunc::create(fn), engine::RemoveSelf::create()));
    return timer;
}

}  // namespace

void CoreFunc::delayNodeFunction(const std::function<void()>& fn, engine::Node* node, float seconds) {
    if (!node) {
        engine::log("delayNodeFunction: no node to wait on; the call is dropped");
        return;
    }
    node->addChild(newTimerNode(fn, seconds));
}

void CoreFunc::delayFunction(const std::function<void()>& fn, engine::Node* node, float seconds) {
    if (!fn) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::log("delayFunction: no running scene to wait on; the call is dropped");
        return;
    }
    std::shared_ptr<engine::Node> target = keepAlive(node);
    scene->addChild(newTimerNode([fn, target] { fn(); }, seconds));
}

void CoreFunc::delayFunctionN(const std::function<void(engine::Node*)>& fn, engine::Node* node,
                              float seconds) {
    if (!node) return;
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFuncN::create(fn)));
}

void CoreFunc::delaySchedule(const std::function<void(float)>& fn, void* target, float seconds) {
    int& counter = scheduleCounter();
    ++counter;
    engine::Director::getInstance()->getScheduler()->schedule(fn, target, 0.f, 0, seconds, false,
                                                              std::to_string(counter));
    if (counter > 10000) counter = 0;
}

// ---- screen locks ---------------------------------------------------------------------

namespace {

engine::Layer* newLockLayer() {
    engine::Layer* layer = engine::Layer::create();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    return layer;
}

}  // namespace

void CoreFunc::lockScreenForSec(float seconds) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    engine::Layer* layer = newLockLayer();
    scene->addChild(layer);
    layer->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

void CoreFunc::lockScreenByTag(int tag) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    scene->addChild(newLockLayer(), 10002, tag);
}

void CoreFunc::unLockScreenByTag(int tag) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene && scene->getChildByTag(tag)) scene->removeChildByTag(tag);
}

// ---- screen layout --------------------------------------------------------------------

namespace {
constexpr float kDesignWidth = 640.f;
constexpr float kDesignHeight = 1136.f;
}  // namespace

void CoreFunc::smartScaleHeight(engine::Node* node) {
    if (!node) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (visible.width <= 0 || visible.height / visible.width >= 1.5f) return;
    const float s = visible.height / kDesignHeight;
    node->setScale(s);
    const engine::Size size = node->getContentSize();
    node->setContentSize(engine::Size(size.width, size.height / s));
}

void CoreFunc::smartScaleHeightNoContentSize(engine::Node* node) {
    if (!node) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (visible.width <= 0 || visible.height / visible.width >= 1.5f) return;
    node->setScale(node->getScale() - (1.f - visible.height / kDesignHeight));
}

void CoreFunc::adaptBackGroudByWinSize(engine::Node* node) {
    if (!node) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (visible.width > 0 && visible.height / visible.width > kDesignHeight / kDesignWidth) {
        node->setScale(visible.height / kDesignHeight);
    }
}

engine::Size CoreFunc::getScaleContentSize() {
    const float h = engine::Director::getInstance()->getVisibleSize().height;
    return engine::Size(h * kDesignWidth / kDesignHeight, h);
}

bool CoreFunc::isNeedLayout() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return win.width > 0 && win.height / win.width > 1.775f;
}

float CoreFunc::getLayout() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (win.width > 0 && win.height / win.width > kDesignHeight / kDesignWidth)
        return win.height - kDesignHeight;
    return 0.f;
}

// ---- nodes and touches ----------------------------------------------------------------

void CoreFunc::toOtherLayer(engine::Node* node, engine::Node* target, int z) {
    if (!node || !target) return;
    engine::Node* parent = node->getParent();
    if (!parent) {
        target->addChild(node, z);
        return;
    }
    const engine::Vec2 world = parent->convertToWorldSpace(node->getPosition());
    const engine::Vec2 local = target->convertToNodeSpace(world);
    node->retain();
    node->removeFromParentAndCleanup(false);
    target->addChild(node, z);
    node->setPosition(local);
    node->release();
}

engine::Vec2 CoreFunc::getWorldPosition(engine::Node* node) {
    if (!node) return engine::Vec2();
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void CoreFunc::setSafeAnchor(engine::Node* node, float ax, float ay) {
    if (!node) return;
    const engine::Vec2 old = node->getAnchorPoint();
    const engine::Size size = node->getContentSize();
    node->setAnchorPoint(engine::Vec2(ax, ay));
    node->setPosition(node->getPositionX() + (ax - old.x) * size.width * node->getScaleX(),
                      node->getPositionY() + (ay - old.y) * size.height * node->getScaleY());
}

bool CoreFunc::isTouch(engine::Touch* touch, engine::Node* node) {
    return isTouch(touch, node, engine::Size());
}

bool CoreFunc::isTouch(engine::Touch* touch, engine::Node* node, const engine::Size& extra) {
    if (!touch || !node) return false;
    const engine::Vec2 p = node->convertToNodeSpace(touch->getLocation());
    const engine::Size size = node->getContentSize();
    const engine::Rect area(-extra.width / 2, -extra.height / 2, size.width + extra.width,
                            size.height + extra.height);
    return area.containsPoint(p);
}

bool CoreFunc::isMove(const engine::Vec2& a, const engine::Vec2& b) {
    return std::fabs(a.x - b.x) > 50.f || std::fabs(a.y - b.y) > 50.f;
}

bool CoreFunc::isIntervalTimeFinished(const std::string& key, int milliseconds) {
    const long now = static_cast<long>(clock());
    long& last = LastTimeMap[key];
    const long elapsed = std::labs(now - last) / 1000;
    if (milliseconds <= elapsed) {
        last = now;
        return true;
    }
    return false;
}

// ---- text -------------------------------------------------------------------------

int CoreFunc::string2Int(const std::string& text) {
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

std::string CoreFunc::int2String(int n) {
    return std::to_string(n);
}

std::string CoreFunc::intConvertChar(int n) {
    char buffer[32];
    if (n < 1000) {
        std::snprintf(buffer, sizeof buffer, "%d", n);
    } else if (n < 1000000) {
        std::snprintf(buffer, sizeof buffer, "%d,%03d", n / 1000, n % 1000);
    } else if (n < 1000000000) {
        std::snprintf(buffer, sizeof buffer, "%d,%03d,%03d", n / 1000000, n / 1000 % 1000, n % 1000);
    } else {
        std::snprintf(buffer, sizeof buffer, "%d,%03d,%03d,%03d", n / 1000000000, n / 1000000 % 1000,
                      n / 1000 % 1000, n % 1000);
    }
    return buffer;
}

std::string CoreFunc::suffixStr(const std::string& text) {
    const size_t dot = text.rfind('.');
    return dot == std::string::npos ? text : text.substr(dot + 1);
}

std::string CoreFunc::replace(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty() || text.size() < from.size()) return text;
    std::string out;
    size_t pos = 0;
    for (size_t hit = text.find(from); hit != std::string::npos; hit = text.find(from, pos)) {
        out.append(text, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::string CoreFunc::replaceCompress(const std::string& text, const std::string& from,
                                      const std::string& to) {
    return replace(text, from, to);
}

void CoreFunc::split(const std::string& text, const std::string& delimiters,
                     std::vector<std::string>& pieces) {
    size_t start = 0;
    for (size_t hit = text.find_first_of(delimiters); hit != std::string::npos && !delimiters.empty();
         hit = text.find_first_of(delimiters, start)) {
        pieces.push_back(text.substr(start, hit - start));
        start = hit + 1;
    }
    pieces.push_back(text.substr(start));
}

std::vector<std::string> CoreFunc::split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    split(text, delimiters, pieces);
    return pieces;
}
