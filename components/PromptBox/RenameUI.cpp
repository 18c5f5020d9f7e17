/*
 * Runs the shared popup in which the player edits a name. Loading places an edit box over a frame
 * from the UI file and leaves confirm disabled; the return key filters the text into _name and
 * sets confirm to match; confirm stores _name and closes. The popup outlives its openings, so
 * open() and close() share _closing, _openings and _onClosed to tell a pending removal from a
 * newer opening.
 */
#include "components/PromptBox/RenameUI.h"

#include <regex>

#include "CoreFunc.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/ui/Control.h"

namespace {
// Registers the loader during static initialisation, under the class name "RenameUI".
const bool kScreenLoader = ScreenLoaderRegistry::add<RenameUILoader>("RenameUI");
constexpr float kBoxInset = 16.f;

RenameUI*& instanceSlot() {
    static RenameUI* instance = nullptr;
    return instance;
}
}  // namespace

RenameUI* RenameUI::getInstance() {
    RenameUI*& slot = instanceSlot();
    if (slot) return slot;
    auto* popup = dynamic_cast<RenameUI*>(readScreenWith(std::string(kFileName) + ".zuvream", {}));
    if (!popup) {
        engine::log("name entry: its screen %s did not read", kFileName);
        return nullptr;
    }
    // This hold keeps the popup alive while it is out of the prompt layer between openings;
    // resetForTest gives it back. After a failed read the slot stays null, so the next call reads
    // again.
    popup->retain();
    slot = popup;
    REGISTER_SINGLETON_RESET(RenameUI);
    return popup;
}

void RenameUI::resetForTest() {
    RenameUI*& slot = instanceSlot();
    if (!slot) return;
    RenameUI* popup = slot;
    // Emptied first, so a getInstance() during the removal would not return the popup being
    // dropped.
    slot = nullptr;
    popup->removeFromParent();
    popup->release();
}

std::string RenameUI::acceptedName(const std::string& text) {
    static const std::regex rule(kNameRule, std::regex::ECMAScript);
    std::smatch match;
    // Searched, not matched whole: the anchor keeps it to the text's start.
    if (!std::regex_search(text, match, rule)) return std::string();
    // "Ann Lee 3" gives "Ann Lee " with its trailing space, since the rule takes spaces after a
    // word; "7up" gives an empty string.
    return match.str(0);
}

void RenameUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
    engine::Node* frame = getCcbVarByName<engine::Node>("eidt_box_bg");
    // The parent is needed as well, because the edit box is added as the frame's sibling.
    if (!frame || !frame->getParent()) {
        engine::log("ccb无这个变量%s", "eidt_box_bg");
    } else {
        engine::Size size = frame->getContentSize();
        // Only the width shrinks: a frame 300 wide gets a box 284 wide at the same height.
        size.width -= kBoxInset;
        engine::EditBox* box = engine::EditBox::create(size, "share_ui_0000.png");
        // As siblings the two share one coordinate space, so copying anchor and position lays the
        // box over the frame.
        box->setAnchorPoint(frame->getAnchorPoint());
        box->setPosition(frame->getPosition());
        frame->getParent()->addChild(box);
        box->setFontColor(engine::Color3B(255, 255, 255));
        box->setPlaceHolder("enter name");
        box->setMaxLength(kMaxLength);
        box->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
        box->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_WORD);
        box->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
        // Routes the return key to editBoxReturn, which is where confirm can become enabled.
        box->setDelegate(this);
        _editBox = box;
        // The stored name is shown as it is, without passing through acceptedName.
        _name = MPlayerData::getInstance()->getUserName();
        box->setText(_name);
    }
    if (!getCcbVarByName<engine::Control>("btn_normal")) engine::log("ccb无这个变量%s", "btn_normal");
    setConfirmEnabled(false);
}

void RenameUI::setConfirmEnabled(bool enabled) {
    if (auto* confirm = getCcbVarByName<engine::Control>("btn_normal")) confirm->setEnabled(enabled);
}

void RenameUI::open(const std::function<void()>& onClosed) {
    // Opened again while "out" plays: that close ends its own opening now (its
    // callback runs once) and the removal it scheduled is called off.
    std::function<void()> closedBefore = _closing ? std::move(_onClosed) : nullptr;
    // Makes a pending removal stale. For example, the first open counts 1 and its close captures
    // 1; opening again counts 2, so the timer finds 1 against 2 and does nothing.
    ++_openings;
    _closing = false;
    _onClosed = onClosed;
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    playAnim("in");
    // Runs last, when the new opening is fully set up, so a callback that calls close() closes the
    // new opening.
    if (closedBefore) closedBefore();
}

void RenameUI::close() {
    // One removal per close: a second press while "out" plays does nothing.
    if (_closing) return;
    _closing = true;
    playAnim("out");
    // Captured by value, so the timer can compare the opening it was made for with the current
    // one.
    const unsigned opening = _openings;
    CoreFunc::delayNodeFunction(
        [this, opening] {
            if (opening != _openings) return;  // opened again meanwhile
            // Holds the popup until the release below, in case the callback gives up the shared
            // hold.
            retain();
            _closing = false;
            // Taken out before it is called, so the member is already empty while the callback
            // runs.
            std::function<void()> onClosed = std::move(_onClosed);
            _onClosed = nullptr;
            if (onClosed) onClosed();
            removeFromParent();
            release();
        },
        this, getAnimTime("out"));
}

void RenameUI::editBoxTextChanged(engine::EditBox*, const std::string&) {}

void RenameUI::editBoxReturn(engine::EditBox* box) {
    if (!box) return;
    _name = acceptedName(box->getText());
    // Writes the accepted part back, so the player sees what will be stored: "Bob99" becomes "Bob"
    // with confirm enabled, and "99" becomes empty with confirm disabled.
    box->setText(_name);
    setConfirmEnabled(!_name.empty());
}

void RenameUI::onClickClose(engine::Ref*, engine::Control::EventType) {
    close();
}

void RenameUI::onRenameClick(engine::Ref*, engine::Control::EventType) {
    if (_name.empty()) return;
    // Stored before the close, so the onClosed callback already finds the new name.
    MPlayerData::getInstance()->setUserName(_name);
    close();
}

zuvream::ControlHandler RenameUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                const std::string& name) {
    if (target == this) {
        using H = zuvream::ControlHandler;
        // The UI file's selector name differs from the method name: "onCloseClick" leads to
        // onClickClose.
        if (name == "onCloseClick") return static_cast<H>(&RenameUI::onClickClose);
        if (name == "onRenameClick") return static_cast<H>(&RenameUI::onRenameClick);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

bool RenameUI::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

void RenameUI::setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    QCoreLayer::setAnimManager(managers);
}
