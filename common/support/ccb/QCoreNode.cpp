/*
 * Loads a ".ccbi" builder file whose root is a QCoreNode and plays its timeline sequences by name.
 * Plays end in one of two ways: the iPlayAnim family uses timers set to the sequence's duration,
 * while playAnim and playAnimN wait for the manager to report completion. Both start with
 * resetVar, so callbacks must be set after a play begins or be handed to it. Completion reports
 * arrive while the node is the manager's delegate, which onEnter, onExit and setAnimManager keep
 * in step with whether it is running.
 */
#include "common/support/ccb/QCoreNode.h"

#include <new>

#include "common/support/ccb/BuilderGameLoaders.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace {
// Scheduler key of the timed removal in iPlayAnimOnce.
const char* const kRemoveOnceKey = "iPlayAnimOnce_REMOVE";
}

QCoreNode* QCoreNode::create() {
    auto* node = new (std::nothrow) QCoreNode();
    return node ? engine::finishCreate(node, node->init()) : nullptr;
}

QCoreNode::~QCoreNode() {
    // The manager may have other holders and outlive this node, so it must not keep a pointer to
    // it as its delegate.
    if (animManager && animManager->getDelegate() == this) animManager->setDelegate(nullptr);
    engine::safeRelease(animManager);
}

// Reads name + ".ccbi" with a plain QCoreNode loader registered under both the file's name and
// "QCoreNode". A root of another type is logged and gives null; when there is no root at all, null
// is returned without a log from here.
QCoreNode* QCoreNode::Layer(const std::string& name) {
    engine::builder::BuilderNodeLoaderLibrary* library =
        engine::builder::BuilderNodeLoaderLibrary::newDefaultLibrary();
    registerGameBuilderLoaders(library);
    library->registerNodeLoader(name, QCoreNodeLoader::create());
    library->registerNodeLoader("QCoreNode", QCoreNodeLoader::create());
    engine::builder::BuilderReader* reader = engine::builder::BuilderReader::create(library);
    engine::Node* root = reader->readNodeGraphFromFile(name + ".ccbi");
    auto* node = dynamic_cast<QCoreNode*>(root);
    if (!node) {
        if (root) engine::log("builder file %s.ccbi: its root is not a QCoreNode", name.c_str());
        return nullptr;
    }
    node->setAnimManager(reader->getAnimationManagers());
    return node;
}

std::function<void(engine::Node*)> QCoreNode::onResolveMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

std::function<void(engine::Node*)> QCoreNode::onResolveControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

std::function<void(engine::Node*)> QCoreNode::onResolveBuilderCallFuncSelector(engine::Ref* target,
                                                                               const std::string& name) {
    if (target != this || name != "onCallFunc") return nullptr;
    // The function holds a plain pointer to this node and does not retain it, so it must not be
    // called after the node is gone.
    return [this](engine::Node* sender) { onSelectorCallBack(sender); };
}

void QCoreNode::onSelectorCallBack(engine::Node* sender) {
    if (callFuncCallBack) {
        // The copy keeps the running function alive if it replaces callFuncCallBack or starts a
        // play, which clears it.
        const auto callback = callFuncCallBack;
        callback(sender);
    }
}

bool QCoreNode::onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                              engine::Node* node) {
    if (target != this || node == this || !node || name.empty()) return false;
    engine::WeakRef<engine::Node>& bound = memberVariables[name];
    // The first node under a name stays bound while it lives; a later one takes the name once that
    // node has been deleted. True is returned either way.
    if (!bound.get()) bound = node;
    return true;
}

// Gives null both for an unknown name and for a node deleted since it was bound, without logging.
engine::Node* QCoreNode::getCoreLayer(const std::string& name) const {
    const auto found = memberVariables.find(name);
    return found == memberVariables.end() ? nullptr : found->second.get();
}

void QCoreNode::setAnimManager(engine::builder::BuilderAnimationManagerMap* managers) {
    engine::builder::BuilderAnimationManager* mine = managers ? managers->find(this) : nullptr;
    // Nothing changes for the same manager, so its reference count and delegate stay as they are.
    if (mine == animManager) return;
    if (mine) mine->retain();
    if (animManager && animManager->getDelegate() == this) animManager->setDelegate(nullptr);
    engine::safeRelease(animManager);
    animManager = mine;
    // On a running node onEnter has already passed, so the new manager gets its delegate here;
    // otherwise onEnter will set it.
    if (animManager && isRunning()) animManager->setDelegate(this);
}

void QCoreNode::onEnter() {
    engine::Node::onEnter();
    if (animManager) animManager->setDelegate(this);
}

void QCoreNode::onExit() {
    engine::Node::onExit();
    if (animManager && animManager->getDelegate() == this) animManager->setDelegate(nullptr);
}

// Clears callFuncCallBack as well, so an owner has to set it again after each play has started.
// curAnimName is kept.
void QCoreNode::resetVar() {
    animEndCallBack = nullptr;
    animEndNodeCallBack = nullptr;
    callFuncCallBack = nullptr;
    removeOnAnimEnd = false;
}

float QCoreNode::iAnimTime(std::string name) {
    return animManager ? animManager->getSequenceDuration(name) : 0.f;
}

float QCoreNode::getAnimTime(const char* name) {
    // The null check comes before the conversion, as building a std::string from a null pointer is
    // undefined.
    return name ? iAnimTime(name) : 0.f;
}

// Leaves curAnimName alone and stores no end callback, so completion of this sequence calls
// nothing.
void QCoreNode::iPlayAnim(const std::string& name) {
    resetVar();
    if (animManager) animManager->runAnimationsForSequenceNamed(name);
}

void QCoreNode::iPlayAnim(const std::string& name, const std::function<void(float)>& callback,
                          const std::string& key) {
    iPlayAnim(name);
    // The callback is run by a timer, not by the completion report. The wait is read once at the
    // start; without a manager it is 0.
    if (callback) scheduleOnce(callback, iAnimTime(name), key);
}

void QCoreNode::iPlayAnimOnce(const std::string& name) {
    iPlayAnim(name);
    // Removal is timed by the sequence's duration as well, under a fixed key of its own.
    scheduleOnce([this](float) { removeFromParentAndCleanup(true); }, iAnimTime(name), kRemoveOnceKey);
}

// With a delay of 0.5 the node is hidden for half a second, then shown as the sequence starts;
// with 0 or less it starts within this call. resetVar must come first, or it would clear the
// settings stored after it.
void QCoreNode::playAnim(const std::string& name, const std::function<void()>& callback, bool removeOnEnd,
                         float delay) {
    resetVar();
    removeOnAnimEnd = removeOnEnd;
    curAnimName = name;
    animEndCallBack = callback;
    if (delay > 0.f) {
        setVisible(false);
        runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                           engine::CallFunc::create([this]() { playAnimDelayFinished(); })));
    } else {
        playAnimDelayFinished();
    }
}

void QCoreNode::playAnimN(const std::string& name, const std::function<void(engine::Node*)>& callback,
                          float delay) {
    playAnim(name, nullptr, false, delay);
    // Has to follow playAnim, whose resetVar empties this callback.
    animEndNodeCallBack = callback;
}

void QCoreNode::playAnimDelayFinished() {
    if (!animManager) return;
    setVisible(true);
    animManager->runAnimationsForSequenceNamed(curAnimName);
}

// Reports for sequences other than the current play are ignored. The callbacks run while the node
// is still in its parent, and removal comes last. The retain keeps the node alive until the end,
// as a callback or the removal may drop its last holder.
void QCoreNode::completedAnimationSequenceNamed(const std::string& name) {
    if (name != curAnimName) return;
    retain();
    if (animEndCallBack) {
        const auto callback = animEndCallBack;
        callback();
    }
    if (animEndNodeCallBack) {
        const auto callback = animEndNodeCallBack;
        callback(this);
    }
    if (removeOnAnimEnd) removeFromParentAndCleanup(true);
    release();
}

void QCoreNode::setAnimationSpeed(float speed) {
    if (animManager) animManager->setAnimationSpeed(speed);
}

QCoreNodeLoader* QCoreNodeLoader::create() {
    auto* loader = new (std::nothrow) QCoreNodeLoader();
    // The loader has no set-up step of its own that could fail, hence the fixed true.
    return loader ? engine::finishCreate(loader, true) : nullptr;
}

// Makes a plain QCoreNode whatever the parent or reader; a loader for a subclass has to override
// this.
engine::Node* QCoreNodeLoader::createNode(engine::Node*, engine::builder::BuilderReader*) {
    return QCoreNode::create();
}
