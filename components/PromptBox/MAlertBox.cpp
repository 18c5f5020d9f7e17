/*
 * Builds a modal box from a caller-named UI file, puts it on the running scene and takes it
 * through one close. Show reads and fills the box; the loader hooks check its labels, install the
 * touch listener and map the file's selector names to the button handlers. Both handlers end in
 * close(), and the shared _closing flag makes a second close, or a continue pressed after the
 * close began, return early.
 */
#include "components/PromptBox/MAlertBox.h"

#include "CoreFunc.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "uifile/NodeLoaderLibrary.h"

namespace {

// A null sender, as the handlers' default arguments give, fails the cast and is skipped.
void disable(engine::Ref* sender) {
    if (auto* control = dynamic_cast<engine::Control*>(sender)) control->setEnabled(false);
}

}  // namespace

MAlertBox* MAlertBox::Show(const char* file, const std::string& title, const std::string& content) {
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library || !file) return nullptr;
    const std::string name = std::string(file) + ".zuvream";
    // The cast gives null both for a failed read and for a root of another class, so one test
    // below covers both.
    auto* box = dynamic_cast<MAlertBox*>(readScreen(library, name, nullptr, file));
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!box || !scene) {
        // The box is tested first: with neither box nor scene, the log blames the file.
        engine::log("alert box %s: %s", file, box ? "no running scene" : "its file did not read as a box");
        return nullptr;
    }
    scene->addChild(box, kZOrder);
    box->setContent(title, content);
    box->playAnim("in");
    return box;
}

void MAlertBox::setContent(const std::string& title, const std::string& content) {
    if (auto* label = dynamic_cast<engine::Label*>(findMember("title"))) label->setString(title);
    if (auto* label = dynamic_cast<engine::Label*>(findMember("content"))) label->setString(content);
}

bool MAlertBox::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    // A null node or one of another kind under these two names is logged and reported as handled,
    // without reaching the base class.
    if (target == this && (name == "title" || name == "content") && !dynamic_cast<engine::Label*>(node)) {
        engine::log("%s function:%s line:%d", "components/PromptBox/kvMAlertBox", __func__, __LINE__);
        return true;
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

void MAlertBox::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    if (engine::Node* panel = findMember("controlNode")) {
        CoreFunc::smartScaleHeightNoContentSize(panel);
    } else {
        engine::log("ccb无这个变量%s", "controlNode");
    }
}

// Claiming the touch wherever it lands is what makes the listener swallow it; returning false
// would let it through to what lies below.
bool MAlertBox::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

zuvream::ControlHandler MAlertBox::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&MAlertBox::onCloseClick);
    if (target == this && name == "onClickContinue")
        return static_cast<zuvream::ControlHandler>(&MAlertBox::onClickContinue);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void MAlertBox::onCloseClick(engine::Ref* sender, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    disable(sender);
    close();
}

void MAlertBox::onClickContinue(engine::Ref* sender, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    disable(sender);
    // Once: a continue after the close began does nothing.
    if (_closing) return;
    // Runs before close(), so the order is continue callback, then close callback. If this
    // callback closes the box itself, the close() below returns at once.
    if (_onContinue) _onContinue();
    close();
}

void MAlertBox::onButtonClick(engine::Ref* sender, engine::Control::EventType event) {
    onCloseClick(sender, event);
}

void MAlertBox::close() {
    if (_closing) return;
    // Set before _onClose runs, so a callback that calls close() again does not recurse.
    _closing = true;
    // The callback may drop the caller's last hold of the box.
    retain();
    if (_onClose) _onClose();
    // A UI file without an "out" sequence is allowed: the box then leaves at once.
    if (getCCBSequenceByName("out")) {
        playAnim("out", nullptr, true);
    } else {
        removeFromParent();
    }
    // Pairs with the retain above and may destroy the box, so no member may be touched after it.
    release();
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<MAlertBoxLoader>("MAlertBox");
}  // namespace
