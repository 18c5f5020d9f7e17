/*
 * Runs the team creation form: initUI lays two edit boxes over anchors from the UI file, and taps
 * change the badge, type and level limit, which stay in fields until the request is sent. The edit
 * box callbacks filter the typed text and decide _nameAccepted, which selects the visible create
 * button and gates onClickCreate. The service's answer charges the gold first and then reaches
 * finishCreate if the form still exists. Callbacks that may run later hold the form through a
 * WeakRef.
 */
#include "components/Guild/GuildCreateUI.h"

#include <cstdio>

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Guild/GuildIcon.h"
#include "components/Guild/GuildIconListUI.h"
#include "components/Guild/GuildModule.h"
#include "components/HomeUI/CountdownLabels.h"
#include "components/HomeUI/MTopbar.h"
#include "components/PromptBox/BustlingUI.h"
#include "components/PromptBox/ToastUI.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "core/gamedata/GameDataTypes.h"
#include "core/gamedata/ItemModule.h"

namespace {
// The constant exists for its initialiser, which registers the loader during static
// initialisation, before a screen can ask for the class by this name.
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildCreateUILoader>("GuildCreateUI");

const engine::Color3B kInputColour(123, 0, 0);
constexpr float kInputFontSize = 32.f;

// 16 chars are enough for a 32-bit int: "-2147483648" takes 11 and the terminator one more.
std::string decimal(int n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", n);
    return text;
}
}  // namespace

// The cast gives null both when nothing was read and when the root is of another class, so one
// test covers the two cases. initUI comes after it because it looks up nodes of the loaded file.
GuildCreateUI* GuildCreateUI::newUI(const engine::Size& size) {
    auto* form = dynamic_cast<GuildCreateUI*>(QCoreLayer::Layer(kFileName, size));
    if (!form) {
        engine::log("GuildCreateUI: %s could not be read; no team can be created", kFileName);
        return nullptr;
    }
    form->initUI();
    return form;
}

// Returns null when the anchor is missing or the box cannot be made, so callers must test the
// result. The settings here are defaults; callers replace those that differ for their field.
engine::EditBox* GuildCreateUI::createEditBox(engine::Node* anchor) {
    if (!anchor) return nullptr;
    engine::EditBox* box = engine::EditBox::create(anchor->getContentSize(), "share_ui_0000.png");
    if (!box) return nullptr;
    anchor->addChild(box);
    // With a zero anchor point and position, and the anchor's own size, the box covers exactly the
    // anchor's rectangle.
    box->setAnchorPoint(engine::Vec2::ZERO);
    box->setPosition(engine::Vec2::ZERO);
    box->setFontColor(engine::Color3B(255, 255, 255));
    box->setMaxLength(kNameMaxLength);
    box->setFontSize(38.f);
    box->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    box->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_WORD);
    box->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    return box;
}

// Each char is tested alone and order is kept, so a result equal to the input means nothing was
// rejected. The text-changed callbacks rely on that comparison.
std::string GuildCreateUI::keepAcceptedChars(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (!GuildModule::isInvalidCharForTitle(c)) kept.push_back(c);
    return kept;
}

// Names are matched exactly as strings, so a renamed method must keep its string here unless the
// UI file changes too. Names not handled here go on to the base class.
zuvream::ControlHandler GuildCreateUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                     const std::string& name) {
    if (target == this) {
        using H = zuvream::ControlHandler;
        if (name == "onClickSelectIcon") return static_cast<H>(&GuildCreateUI::onClickSelectIcon);
        if (name == "onClickCreate") return static_cast<H>(&GuildCreateUI::onClickCreate);
        if (name == "onTypeLeftClick") return static_cast<H>(&GuildCreateUI::onTypeLeftClick);
        if (name == "onTypeRightClick") return static_cast<H>(&GuildCreateUI::onTypeRightClick);
        if (name == "onLevelLimitLeftCilick") return static_cast<H>(&GuildCreateUI::onLevelLimitLeftCilick);
        if (name == "onLevelLimitRightClick") return static_cast<H>(&GuildCreateUI::onLevelLimitRightClick);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void GuildCreateUI::initUI() {
    if (engine::EditBox* name = createEditBox(findMember("name_input_anchor"))) {
        name->setPlaceHolder("Enter Name");
        name->setMaxLength(kNameMaxLength);
        name->setFontSize(kInputFontSize);
        name->setFontColor(kInputColour);
        name->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
        // Both boxes report to this one delegate, which tells them apart by comparing pointers
        // with _nameBox and _descBox.
        name->setDelegate(this);
        _nameBox = name;
    }
    if (engine::EditBox* desc = createEditBox(findMember("team_desc_input_anchor"))) {
        desc->setPlaceHolder("");
        desc->setMaxLength(kDescMaxLength);
        desc->setFontSize(kInputFontSize);
        desc->setFontColor(kInputColour);
        desc->setInputMode(engine::EditBox::InputMode::ANY);
        desc->setDelegate(this);
        _descBox = desc;
    }
    _preview = getCcbVarByName<GuildIcon>("head_icon");
    refreshUI();
}

// Draws the labels and buttons from the fields, so handlers change a field first and then call
// this. Type 0 reads "Open" and any other value "Close".
void GuildCreateUI::refreshUI() {
    CountdownLabels::setLabel(this, "lbl_team_type", _type == 0 ? "Open" : "Close");
    CountdownLabels::setLabel(this, "lbl_level_limit", decimal(_levelLimit));
    showCreateButton();
}

// The enabled and disabled looks are two separate nodes with opposite visibility. Each is looked
// up on its own, so a missing one does not affect the other.
void GuildCreateUI::showCreateButton() {
    if (engine::Node* on = findMember("btn_create_enable")) on->setVisible(_nameAccepted);
    if (engine::Node* off = findMember("btn_create_disable")) off->setVisible(!_nameAccepted);
}

// Only the boxes and the badge preview are redrawn here; the type label and the create button need
// a refreshUI afterwards, as finishCreate does.
void GuildCreateUI::reset() {
    if (engine::EditBox* name = _nameBox.get()) name->setText("");
    if (engine::EditBox* desc = _descBox.get()) desc->setText("");
    _icon = 0;
    _type = 0;
    _nameAccepted = false;
    if (GuildIcon* preview = _preview.get()) preview->setInfo(_icon);
}

// With just two types, a step left and a step right are the same change, so both arrows end up
// here.
void GuildCreateUI::switchType() {
    _type = _type == 0 ? 1 : 0;
    refreshUI();
}

// Steps 0, 50, 100 and back to 0; a value outside that cycle goes to 50.
void GuildCreateUI::onLevelLimitRightClick(engine::Ref*, engine::Control::EventType) {
    _levelLimit = _levelLimit == 0 ? 50 : _levelLimit == 50 ? 100 : _levelLimit == 100 ? 0 : 50;
    refreshUI();
}

// The same cycle backwards: 0 goes to 100, then 50, then 0.
void GuildCreateUI::onLevelLimitLeftCilick(engine::Ref*, engine::Control::EventType) {
    _levelLimit = _levelLimit == 0 ? 100 : _levelLimit == 100 ? 50 : _levelLimit == 50 ? 0 : 50;
    refreshUI();
}

void GuildCreateUI::onClickSelectIcon(engine::Ref*, engine::Control::EventType) {
    GuildIconListUI* chooser = GuildIconListUI::newUI();
    if (!chooser) return;
    // The chooser is a separate popup and may close after this form is gone, so its callback must
    // not hold a plain pointer.
    engine::WeakRef<GuildCreateUI> self(this);
    chooser->show([self](int number) {
        GuildCreateUI* form = self.get();
        // The chooser reports -1 when it closes with nothing marked; the badge picked earlier then
        // stays.
        if (!form || number < 0) return;
        form->_icon = number;
        if (GuildIcon* preview = form->_preview.get()) preview->setInfo(number);
    });
}

void GuildCreateUI::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (!box || (box != _nameBox.get() && box != _descBox.get())) return;
    const std::string kept = keepAcceptedChars(text);
    // Writing back only when something was dropped leaves normal typing alone. It also ends any
    // repeat: filtered text filters to itself, so a second call with it returns here.
    if (kept == text) return;
    ToastUI::getInstance()->show(kBadCharText);
    box->setText(kept);
}

void GuildCreateUI::editBoxReturn(engine::EditBox* box) {
    if (!box) return;
    const size_t length = box->getText().size();
    // Acceptance is decided when editing ends, not on each keystroke. "ab" has length 2 and is
    // refused with a toast, "abc" is accepted, and an empty name is refused silently.
    if (box == _nameBox.get()) {
        _nameAccepted = length >= kNameMinLength;
        if (length > 0 && length < kNameMinLength) ToastUI::getInstance()->show(kShortNameText);
    } else if (box == _descBox.get() && _nameAccepted && length > static_cast<size_t>(kDescMaxLength)) {
        ToastUI::getInstance()->show(kLongDescText);
        _nameAccepted = false;
    }
    showCreateButton();
}

// Gold is checked before the name, so a player short of coins gets that message whatever the form
// holds. Nothing is charged at this point; the price is only compared.
void GuildCreateUI::onClickCreate(engine::Ref*, engine::Control::EventType) {
    if (ItemModule::getInstance()->getGoldCoins() < kPrice) {
        ToastUI::getInstance()->show(kNoGoldText);
        return;
    }
    // _creating blocks a second tap while an answer is pending, which would otherwise send a
    // second creation.
    if (!_nameAccepted || _creating) return;
    engine::EditBox* name = _nameBox.get();
    engine::EditBox* desc = _descBox.get();
    // Set before the request goes out, because finishCreate clears it: set afterwards, it would
    // stay true for good if the callback ran inside the call.
    _creating = true;
    const int32_t busy = BustlingUI::getInstance()->show("processing ...");
    engine::WeakRef<GuildCreateUI> self(this);
    GuildModule::getInstance()->c2s_guildCreate(
        name ? name->getText() : "", _icon, desc ? desc->getText() : "", _type, _levelLimit,
        [self, busy](bool ok) {
            // Closed first and for either result, using the id captured from show, so a failure or
            // a vanished form does not leave the busy sign up.
            BustlingUI::getInstance()->close(busy);
            // The team exists, and its price is paid and shown, whether or not the form is still up.
            if (ok) {
                ItemModule::getInstance()->exchangeItems(IAPPlacement_GuildCreate, ItemProp_Gold, -kPrice,
                                                         nullptr, false, 0.f, -1);
                if (MTopbar* top = MTopbar::getInstance())
                    if (GoldCoinBarUI* coins = top->getGoldCoinBar()) coins->refreshUI();
            }
            if (GuildCreateUI* form = self.get()) form->finishCreate(ok);
        });
}

// The pending flag is cleared for both results so that a failed creation can be tried again, with
// the texts and choices still in place. After a success, reset must precede refreshUI, which then
// shows the disabled button because the name is no longer accepted.
void GuildCreateUI::finishCreate(bool ok) {
    _creating = false;
    if (!ok) return;
    ToastUI::getInstance()->show(kCreatedText);
    reset();
    refreshUI();
}
