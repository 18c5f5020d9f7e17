/*
 * Reads a UI file into a node tree, checks that its root is a screen, and then drives that
 * screen's timeline, named members and input callbacks. The static loaders all end in readScreen,
 * which hands the animation managers to the new screen and to the screens bound inside it. A play
 * clears the previous play state first, stores its callbacks and names, and then asks the manager
 * to run a sequence. The manager reports the end through completedAnimationSequenceNamed, which
 * either draws the next sequence of a rotation or finishes a single play. That report depends on
 * the delegate set in onEnter and taken back in onExit, so a manager has to be in place before the
 * screen enters.
 */
#include "ccb/QCoreLayer.h"

#include <cstdlib>
#include <new>

#include "CoreFunc.h"
#include "ccb/QCoreLayerLoader.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/Touch.h"
#include "uifile/NodeLoaderLibrary.h"
#include "uifile/ZUVReader.h"

namespace {
// Screens bound as members of members, at most this deep.
constexpr int kMaxNestedScreens = 32;
// The child that waits out a play's start delay, while it waits.
const char* const kDelayWaiterName = "QCoreLayer.playDelay";
}  // namespace

QCoreLayer* QCoreLayer::create() {
    auto* layer = new (std::nothrow) QCoreLayer();
    return layer ? engine::finishCreate(layer, layer->init()) : nullptr;
}

QCoreLayer::~QCoreLayer() {
    // Gives back the reference that setAnimManagerAtDepth took; safeRelease also covers a screen
    // that never had a manager.
    engine::safeRelease(animManager);
}

// ---- loading ----------------------------------------------------------------------

namespace {
// A UI file that gives no screen is a missing asset: logged the first time its
// name is asked for only (a missing file may be asked for once per bubble).
void logNoScreen(const std::string& file) {
    engine::logMissingAsset(file, "QCoreLayer: UI file %s gave no screen", file.c_str());
}

// A UI file with no bytes gives no screen, with no library or reader made for it.
bool noScreenBytes(const std::string& file) {
    if (zuvream::ZUVReader::hasBytesForFile(file)) return false;
    logNoScreen(file);
    return true;
}
}  // namespace

// A null parentSize selects the reader overload without a size; otherwise the root is laid out
// against *parentSize. fileNameToKeep may differ from file, because some callers add a suffix for
// reading but want the bare name in logs and getFileName.
QCoreLayer* QCoreLayer::readScreen(zuvream::NodeLoaderLibrary* library, const std::string& file,
                                   const engine::Size* parentSize, const std::string& fileNameToKeep) {
    if (!library) {
        engine::log("QCoreLayer: no loader library to read UI file %s with", file.c_str());
        return nullptr;
    }
    if (noScreenBytes(file)) return nullptr;
    zuvream::ZUVReader* reader = zuvream::ZUVReader::create(library);
    if (!reader) return nullptr;
    // Holds the reader through the read and until its manager map has been fetched; the release
    // below pairs with this.
    reader->retain();
    engine::Node* root = parentSize ? reader->readNodeGraphFromFile(file, nullptr, *parentSize)
                                    : reader->readNodeGraphFromFile(file);
    // The map has to be fetched before the reader is released. The local pointer then keeps it at
    // hand for setAnimManager.
    const zuvream::ZUVAnimationManagerMapPtr managers = reader->getAnimationManagers();
    reader->release();
    if (!root) {
        logNoScreen(file);
        return nullptr;
    }
    auto* screen = dynamic_cast<QCoreLayer*>(root);
    if (!screen) {
        engine::log("QCoreLayer: the root of UI file %s is no screen", file.c_str());
        return nullptr;
    }
    // Set before setAnimManager, which is virtual, so an override can already use the file name.
    screen->fileName = fileNameToKeep;
    screen->setAnimManager(managers);
    return screen;
}

// The file name is used as given, both for reading and as the kept name. Null loaders are skipped,
// and the given ones are registered after the library has its default and screen loaders.
QCoreLayer* QCoreLayer::readScreenWith(const std::string& file, const LoaderMap& loaders) {
    if (noScreenBytes(file)) return nullptr;
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library) return nullptr;
    for (const auto& entry : loaders)
        if (entry.second) library->registerNodeLoader(entry.first, entry.second);
    return readScreen(library, file, nullptr, file);
}

QCoreLayer* QCoreLayer::Layer(std::string name) {
    if (noScreenBytes(name)) return nullptr;
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    // Adds a plain QCoreLayer loader under the file's own name. A null library is passed on, since
    // readScreen logs that case and returns null.
    if (library) library->registerNodeLoader(name, QCoreLayerLoader::create());
    return readScreen(library, name, nullptr, name);
}

// The suffix goes into the read but not into the kept name: "popup" reads "popup.zuvream", and
// getFileName then gives "popup".
QCoreLayer* QCoreLayer::Layer(const std::string& name, const engine::Size& size) {
    if (noScreenBytes(name + ".zuvream")) return nullptr;
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (library) library->registerNodeLoader(name, QCoreLayerLoader::create());
    return readScreen(library, name + ".zuvream", &size, name);
}

// "shop" is read as "shop.ccbi" while "shop" is kept as the file name. Entries with a null loader
// are skipped.
QCoreLayer* QCoreLayer::Layer(const std::string& name, const LoaderMap& loaders) {
    if (noScreenBytes(name + ".ccbi")) return nullptr;
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (library)
        for (const auto& entry : loaders)
            if (entry.second) library->registerNodeLoader(entry.first, entry.second);
    return readScreen(library, name + ".ccbi", nullptr, name);
}

// ---- reader callbacks ---------------------------------------------------------------

zuvream::MenuHandler QCoreLayer::onResolveZUVCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

zuvream::ControlHandler QCoreLayer::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                  const std::string& name) {
    // onButtonClick is virtual, so a click resolved here reaches a subclass override. Other names
    // and other targets get null.
    if (target == this && name == "onButtonClick")
        return static_cast<zuvream::ControlHandler>(&QCoreLayer::onButtonClick);
    return nullptr;
}

zuvream::CallFuncHandler QCoreLayer::onResolveZUVCCCallFuncSelector(engine::Ref* target,
                                                                    const std::string& name) {
    // Counted before the check, so names that resolve to nothing raise the count too.
    ++callFuncCount;
    if (target == this && name == "onCallFunc")
        return static_cast<zuvream::CallFuncHandler>(&QCoreLayer::onSelectorCallBack);
    return nullptr;
}

// Keeps names in both directions. If node A and then node B arrive as "title", findMember gives A,
// yet the name recorded for B is also "title". If A arrives again as "label", both names find A
// while its recorded name stays "title". The result is true in these cases as well, because it
// tells that the name was accepted, not that a new binding was made.
bool QCoreLayer::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    if (target != this || node == this || !node || name.empty()) return false;
    // A name whose node is gone is free again.
    engine::WeakRef<engine::Node>& bound = memberVariables[name];
    if (!bound.get()) bound = node;
    std::string& nameOfNode = memberNames[node];
    if (nameOfNode.empty()) nameOfNode = name;
    return true;
}

bool QCoreLayer::onAssignZUVCustomProperty(engine::Ref*, const std::string&, const engine::Value&) {
    return true;
}

void QCoreLayer::onNodeLoaded(engine::Node*, zuvream::NodeLoader*) {}

void QCoreLayer::onSelectorCallBack(engine::Node* sender) {
    if (!callFuncCallBack) return;
    // Runs a copy, so a callback that replaces or clears callFuncCallBack does not destroy the
    // function while it is executing.
    const auto callback = callFuncCallBack;
    callback(sender, callFuncCount);
    // Lowered after the call, so with a count of 3 successive callbacks receive 3, 2 and 1,
    // provided nothing is resolved or reset in between.
    --callFuncCount;
}

// ---- members ---------------------------------------------------------------------------

engine::Node* QCoreLayer::findMember(const std::string& name) const {
    // Looks up with find, so asking for an unknown name leaves no empty entry behind. The two log
    // texts tell a name that was never bound from one whose node is gone.
    auto it = memberVariables.find(name);
    if (it == memberVariables.end()) {
        engine::log("ccb无这个变量%s", name.c_str());
        return nullptr;
    }
    engine::Node* node = it->second.get();
    if (!node)
        engine::log("screen %s: member %s has been removed and deleted", fileName.c_str(), name.c_str());
    return node;
}

// A name that is unbound, dead or not a control adds no handler; getCcbVarByName has logged the
// reason by then.
void QCoreLayer::bindControlSelector(engine::Ref* target, const std::string& name,
                                     engine::Control::Handler handler) {
    auto* control = getCcbVarByName<engine::Control>(name);
    if (!control) return;
    control->addTargetWithActionForControlEvents(target, handler,
                                                 engine::Control::EventType::TOUCH_UP_INSIDE);
}

std::string QCoreLayer::getCcbVariableNameByNode(engine::Node* node) const {
    const std::string* name = memberNames.find(node);
    return name ? *name : std::string();
}

// ---- timeline ------------------------------------------------------------------------------

void QCoreLayer::setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    setAnimManagerAtDepth(managers, 0);
}

// Swaps this screen's manager, passes the same map down to nested screens, then preloads sounds.
// The delegate is not set here but in onEnter. A null map, or one without an entry for this
// screen, leaves it with no manager.
void QCoreLayer::setAnimManagerAtDepth(const zuvream::ZUVAnimationManagerMapPtr& managers, int depth) {
    zuvream::ZUVAnimationManager* found = managers ? managers->find(this) : nullptr;
    // Retained before the old one is released: when both are the same manager, its count cannot
    // drop to zero in between.
    if (found) found->retain();
    // The manager let go must not keep this screen as its delegate (it is
    // still the root's user object: that would hold both for good).
    if (animManager && animManager != found && animManager->getDelegate() == this)
        animManager->setDelegate(nullptr);
    engine::safeRelease(animManager);
    animManager = found;

    // The limit ends the recursion if screens are bound as members of each other. A screen at
    // depth 31 still passes the map to depth 32, which takes its own manager but goes no deeper.
    if (depth < kMaxNestedScreens) {
        for (const auto& member : memberVariables) {
            engine::Node* node = member.second.get();
            if (member.first.empty() || !node || node == this) continue;
            if (auto* nested = dynamic_cast<QCoreLayer*>(node))
                nested->setAnimManagerAtDepth(managers, depth + 1);
        }
    }

    // Checked after the loop above, so nested screens get their managers even when this one has
    // none.
    if (!animManager) return;
    for (zuvream::ZUVSequence* sequence : animManager->getSequences()) {
        zuvream::ZUVSequenceProperty* channel = sequence->getSoundChannel();
        if (!channel) continue;
        for (zuvream::ZUVKeyframe* keyframe : channel->getKeyframes()) {
            const engine::ValueVector& value = keyframe->getValue().asValueVector();
            // The first element of the keyframe's value names the sound to load. The empty check
            // must come first, because front() on an empty vector is undefined.
            if (!value.empty()) engine::AudioEngine::preload(value.front().asString(), nullptr);
        }
    }
}

// Each play method calls this before storing its own settings; calling it later would wipe them.
// rangeCount in particular has to be back at 0, since startRange counts up from the current value.
void QCoreLayer::resetVar() {
    // A start delay of the replaced play must not start this one early.
    if (engine::Node* waiter = getChildByName(kDelayWaiterName)) removeChild(waiter, true);
    animEndCallBack = nullptr;
    animEndNodeCallBack = nullptr;
    rangeWeights.clear();
    rangeNames.clear();
    removeOnAnimEnd = false;
    inRangeMode = false;
    callFuncCount = 0;
    rangeCount = 0;
    rangePrefix.clear();
}

// With a delay of 0.5 the screen is shown or hidden as asked, a child waits half a second, and
// playAnimDelayFinished then starts the sequence. With a delay of 0 or less it starts within this
// call and visibleDuringDelay has no effect.
void QCoreLayer::playAnim(const std::string& name, const std::function<void()>& callback, bool removeOnEnd,
                          float delay, bool visibleDuringDelay) {
    resetVar();
    removeOnAnimEnd = removeOnEnd;
    curAnimName = name;
    animEndCallBack = callback;
    if (delay > 0.f) {
        setVisible(visibleDuringDelay);
        // The wait runs on a child, out of reach of what the timeline stops on
        // the screen; it does nothing once the screen has let the child go.
        engine::Node* waiter = engine::Node::create();
        // The name is how resetVar finds a waiting child and cancels it when another play begins.
        waiter->setName(kDelayWaiterName);
        addChild(waiter);
        waiter->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                   engine::CallFuncN::create([this](engine::Node* node) {
                                                       if (node->getParent() != this) return;
                                                       // Done waiting: a play started from here leaves it be.
                                                       node->setName("");
                                                       playAnimDelayFinished();
                                                   }),
                                                   engine::RemoveSelf::create(true)));
    } else {
        playAnimDelayFinished();
    }
}

void QCoreLayer::playAnimN(const std::string& name, const std::function<void(engine::Node*)>& callback,
                           float delay, bool visibleDuringDelay) {
    playAnim(name, nullptr, false, delay, visibleDuringDelay);
    // Stored after playAnim, because the resetVar in there clears this callback.
    animEndNodeCallBack = callback;
}

// Takes the name from curAnimName, as the start may come long after playAnim returned. Visibility
// is restored here for plays that waited hidden.
void QCoreLayer::playAnimDelayFinished() {
    if (!animManager) return;
    setVisible(true);
    animManager->runAnimationsForSequenceNamed(curAnimName);
}

void QCoreLayer::completedAnimationSequenceNamed(const std::string& name) {
    // In a rotation any completed sequence triggers the next draw, whatever its name. curAnimName
    // plays no part there.
    if (inRangeMode) {
        randomAnim();
        return;
    }
    // Ignores the end of a sequence that is not the current play, such as an auto-played one.
    if (name != curAnimName) return;
    // Removal may drop the last holder of the screen.
    retain();
    // The screen is already out of its parent when the callbacks run, so they must not count on
    // getParent().
    if (removeOnAnimEnd) removeFromParentAndCleanup(true);
    if (animEndCallBack) {
        const auto callback = animEndCallBack;
        callback();
    }
    if (animEndNodeCallBack) {
        const auto callback = animEndNodeCallBack;
        callback(this);
    }
    release();
}

void QCoreLayer::playAnimInRange(const std::string& prefix, const std::function<void()>& callback) {
    resetVar();
    // Stored between resetVar and startRange: the former would clear it, and the latter makes the
    // first draw at once, which calls it.
    animEndCallBack = callback;
    startRange(prefix);
}

void QCoreLayer::playAnimInRangeWithArray(const std::string& prefix, std::vector<int>& weights) {
    resetVar();
    // Copied, so later changes to the caller's vector do not affect the rotation. An empty vector
    // gives an even draw.
    rangeWeights = weights;
    startRange(prefix);
}

// The draw produces prefix + 1 up to prefix + count, so the sequences must be numbered from 1
// without gaps, and no other sequence name may contain the prefix. With "idle1", "idle2" and
// "idle3" the count for "idle" is 3.
void QCoreLayer::startRange(const std::string& prefix) {
    rangePrefix = prefix;
    inRangeMode = true;
    if (animManager) {
        for (const zuvream::ZUVSequence* sequence : animManager->getSequences())
            if (sequence->getName().find(prefix) != std::string::npos) ++rangeCount;
    }
    if (rangeCount > 0) {
        randomAnim();
    } else {
        engine::log("Assertion failed: playAnimInRange: no sequence of %s contains \"%s\"", fileName.c_str(),
                    prefix.c_str());
    }
}

// rangeCount stays 0 after the reset, which is what sends randomAnim to the list of names.
void QCoreLayer::playAnimInRangeWithArray(std::vector<std::string>& names) {
    resetVar();
    inRangeMode = true;
    rangeNames = names;
    randomAnim();
}

// Serves both kinds of rotation: a count below 1 means a draw from rangeNames, otherwise a number
// is added to the prefix. It runs for the first pick and again after each completion.
void QCoreLayer::randomAnim() {
    std::string name;
    if (rangeCount < 1) {
        // The empty check also keeps the modulo from dividing by zero.
        if (!rangeNames.empty()) name = rangeNames[static_cast<size_t>(rand()) % rangeNames.size()];
    } else {
        // The callback may drop the last holder of the screen, and members are still read after it
        // returns.
        retain();
        if (animEndCallBack) {
            const auto callback = animEndCallBack;
            callback();
        }
        // The callback may have ended the rotation or started another play.
        const bool stillRotating = inRangeMode && rangeCount > 0;
        release();
        if (!stillRotating) return;
        int k = 0;
        if (rangeWeights.empty()) {
            // If rand() gives 7 and the count is 3, 7 % 3 is 1 and k becomes 2, so "idle2" is
            // played for the prefix "idle".
            k = rand() % rangeCount + 1;
        } else if (rangeWeights.size() == static_cast<size_t>(rangeCount)) {
            // Weights apply when there is one per counted sequence. The drawn index starts at 0
            // and sequence numbers at 1, hence the + 1.
            k = CoreFunc::getRandomIndexForRatioArray1(rangeWeights) + 1;
        }
        name = rangePrefix + std::to_string(k);
    }
    if (animManager && !name.empty()) animManager->runAnimationsForSequenceNamed(name);
}

float QCoreLayer::getAnimTime(const std::string& name) {
    return animManager ? animManager->getSequenceDuration(name) : 0.f;
}

std::string QCoreLayer::getRunningSequenceName() const {
    return animManager ? animManager->getRunningSequenceName() : std::string();
}

// Compares whole names, unlike the substring match in startRange, and gives null when there is no
// match.
zuvream::ZUVSequence* QCoreLayer::getCCBSequenceByName(const std::string& name) const {
    if (!animManager) return nullptr;
    for (zuvream::ZUVSequence* sequence : animManager->getSequences())
        if (sequence->getName() == name) return sequence;
    return nullptr;
}

void QCoreLayer::setAnimationSpeed(float speed) {
    if (animManager) animManager->updateSpeed(speed);
}

// ---- input -------------------------------------------------------------------------------------

void QCoreLayer::onButtonClick(engine::Ref* sender, engine::Control::EventType) {
    if (buttonClickCallBack) {
        // Copied so that the handler may set a new buttonClickCallBack while it runs.
        const auto callback = buttonClickCallBack;
        callback(sender);
    }
}

// The touch is converted into the screen's own space, so the test against the content size holds
// wherever the screen is placed. The callback runs for inside touches before the result is
// returned.
bool QCoreLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = getContentSize();
    const bool inside = engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(local);
    if (inside && touchBeganCallBack) touchBeganCallBack();
    return inside;
}

void QCoreLayer::onTouchMoved(engine::Touch*, engine::Event*) {
    if (touchMovedCallBack) touchMovedCallBack();
}

void QCoreLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (touchEndedCallBack) touchEndedCallBack();
}

void QCoreLayer::onEnter() {
    engine::Layer::onEnter();
    if (!animManager) return;
    // Becomes the delegate before the auto-play sequence is started, so that its completion is
    // reported here. An id of -1 is treated as no auto-play; with resetAuto set, the sequence
    // starts afresh on each entry.
    animManager->setDelegate(this);
    const int autoPlay = animManager->getAutoPlaySequenceId();
    if (resetAuto && autoPlay != -1)
        animManager->runAnimationsForSequenceIdTweenDuration(autoPlay, 0.f, nullptr);
}

void QCoreLayer::onExit() {
    engine::Layer::onExit();
    // Clears the delegate if it is still this screen, leaving one that someone else has set in the
    // meantime.
    if (animManager && animManager->getDelegate() == this) animManager->setDelegate(nullptr);
}

namespace {
// Initialising this constant is what registers the plain loader under "QCoreLayer"; nothing needs
// to read its value.
const bool kScreenLoader = ScreenLoaderRegistry::add<QCoreLayerLoader>("QCoreLayer");
}  // namespace
