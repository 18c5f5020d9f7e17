/*
 * Holds one exit confirmation that is read once, retained and moved onto the home scene whenever
 * it is shown. sharedInstance() creates it, show() stores the callback and attaches the popup, and
 * hide() plays the closing animation and then runs that callback. The close button calls hide()
 * directly, whereas a released key goes through the prompt-box controller. The UI file reaches the
 * code by name: the two resolver methods near the end map its strings to handlers and members.
 */
#include "components/PromptBox/ExitWarnBlock.h"

#include "CoreFunc.h"
#include "GameBridge.h"
#include "MMainUsedScene.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/PromptBox/MemberAssert.h"
#include "components/PromptBox/PromptBoxController.h"
#include "components/Shooter/CosPlayRole.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/ui/ControlButton.h"
#include "uifile/ZUVNodeButton.h"

namespace {
// The constant exists for its initialiser, which registers the loader under this name during
// static initialisation, before a screen is read.
const bool kScreenLoader = ScreenLoaderRegistry::add<ExitWarnBlockLoader>("ExitWarnBlock");
constexpr const char* kSource = "components/PromptBox/kvExitWarnBlock";
}  // namespace

ExitWarnBlock* ExitWarnBlock::_instance = nullptr;

ExitWarnBlock* ExitWarnBlock::sharedInstance() {
    if (_instance) return _instance;
    // The cast gives null both when nothing was read and when the root is of another class, so the
    // one test below covers both.
    auto* block = dynamic_cast<ExitWarnBlock*>(readScreenWith(std::string(kFileName) + ".zuvream", {}));
    if (!block) {
        engine::log("exit confirmation: its screen %s did not read", kFileName);
        return nullptr;
    }
    // The popup is often without a parent, so this reference is what keeps it alive;
    // resetForTest() gives it back.
    block->retain();
    _instance = block;
    REGISTER_SINGLETON_RESET(ExitWarnBlock);
    block->setContent();
    return block;
}

void ExitWarnBlock::resetForTest() {
    if (!_instance) return;
    ExitWarnBlock* block = _instance;
    // Cleared before the release so that getShared() cannot hand out the popup while it is being
    // destroyed.
    _instance = nullptr;
    block->removeFromParent();
    block->release();
}

void ExitWarnBlock::setContent() {
    CoreFunc::smartScaleHeightNoContentSize(this);
}

void ExitWarnBlock::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (engine::Label* label = _textLabel.get()) label->setString("Exit game?");
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void ExitWarnBlock::show(const std::function<void()>& onClosed) {
    Sound::shared()->playSoundEffect("window_open.mp3");
    _onClosed = onClosed;
    playAnim("in");
    engine::Scene* home = TQSceneMng::getInstance()->getUIScene();
    // When the popup already hangs on the home scene it is left there and just replays "in".
    // Otherwise it must leave its old parent first, since a node has one parent at a time; the
    // shared reference keeps it alive in between.
    if (home && getParent() != home) {
        removeFromParent();
        home->addChild(this, kZOrder);
    }
}

void ExitWarnBlock::hide() {
    playAnim(
        "out",
        [this] {
            // The member is emptied before the call, so a callback that calls show() again can
            // store a new callback without it being wiped here.
            std::function<void()> onClosed = std::move(_onClosed);
            _onClosed = nullptr;
            if (onClosed) onClosed();
        },
        true);
}

void ExitWarnBlock::addRole() {
    engine::Node* node = _roleNode.get();
    if (!node) return;
    if (CosPlayRole* role = CosPlayRole::loadFromCCBI(1, 4)) node->addChild(role);
}

void ExitWarnBlock::onOkClick(engine::Ref*, engine::Control::EventType) {
    engine::Director::getInstance()->end();
    umEvent(kExitEvent);
}

void ExitWarnBlock::onCloseClick(engine::Ref*, engine::Control::EventType) {
    hide();
}

// The key code is not looked at, so the release of any key has this effect.
void ExitWarnBlock::onKeyReleased(engine::EventKeyboard::KeyCode, engine::Event*) {
    PromptBoxController::getController()->closeExitWarnBlock();
}

zuvream::ControlHandler ExitWarnBlock::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                     const std::string& name) {
    if (target == this) {
        using H = zuvream::ControlHandler;
        if (name == "onOkClick") return static_cast<H>(&ExitWarnBlock::onOkClick);
        if (name == "onCloseClick") return static_cast<H>(&ExitWarnBlock::onCloseClick);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

bool ExitWarnBlock::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name,
                                              engine::Node* node) {
    if (target == this) {
        if (name == "lbStr") MemberAssert::bind(_textLabel, node, kSource, __LINE__);
        if (name == "okBtn") MemberAssert::bind(_okButton, node, kSource, __LINE__);
        if (name == "closeBtn") MemberAssert::bind(_closeButton, node, kSource, __LINE__);
        // Assigned without the MemberAssert check used above; addRole() tests for a missing node
        // itself.
        if (name == "roleNode") _roleNode = node;
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}
