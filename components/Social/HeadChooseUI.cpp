/*
 * Lets the player pick an avatar in a popup and reports the choice when the popup closes. Loading
 * collects the icons and binds their buttons, and opening stores the callback and the current id
 * before drawing. A click changes just the stored id and the marks; the callback gets that id
 * after the closing animation.
 */
#include "components/Social/HeadChooseUI.h"

#include <cstdio>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Social/HeadIcon.h"
#include "engine/2d/Sprite.h"

namespace {
// The constant exists for its initialiser, which registers the loader for this screen during
// static initialisation.
const bool kScreenLoader = ScreenLoaderRegistry::add<HeadChooseUILoader>("HeadChooseUI");

std::string numbered(const char* format, int i) {
    char name[32];
    std::snprintf(name, sizeof(name), format, i);
    return name;
}
}  // namespace

// Returns null when the screen cannot be read or is of another class; the callback is then dropped
// without being called.
HeadChooseUI* HeadChooseUI::popup(int selectedId, const Callback& callback) {
    auto* popup = dynamic_cast<HeadChooseUI*>(readScreenWith(kFileName, {}));
    if (!popup) {
        engine::log("HeadChooseUI: %s could not be read; no avatar can be chosen", kFileName);
        return nullptr;
    }
    popup->open(selectedId, callback);
    return popup;
}

void HeadChooseUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
    ModalScreen::fitPanel(this, "controlNode");
    // Without its mark the popup still lets the player choose; the mark just
    // does not show.
    _selectTag = getCcbVarByName<QCoreLayer>("select_tag");
    if (_selectTag) _selectTag->setVisible(false);
    else engine::log("HeadChooseUI: %s has no selection mark", kFileName);
    _selectBg = findMember("anchor_select_bg");
    if (_selectBg) {
        if (engine::Sprite* bg = engine::Sprite::createWithSpriteFrameName("home_ui_head_bg.png"))
            _selectBg->addChild(bg);
    }
    _icons.clear();
    for (int i = 0; i < kAvatarCount; ++i) {
        // An icon missing from the screen still takes its place as a null entry, so the index in
        // the list stays equal to the avatar id.
        _icons.emplace_back(getCcbVarByName<HeadIcon>(numbered("head_icon_%d", i)));
        bindControlSelector(this, numbered("head_btn_%d", i),
                            static_cast<engine::Control::Handler>(&HeadChooseUI::onClickHead));
    }
}

zuvream::ControlHandler HeadChooseUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                    const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&HeadChooseUI::onCloseClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

// The id must be stored before refreshUI, which compares each icon's index with it.
void HeadChooseUI::open(int selectedId, const Callback& callback) {
    _closeCallback = callback;
    _selectedId = selectedId;
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    refreshUI();
    playAnim("open");
}

// A selected id that matches no icon places no marks, and closing without a click hands that id
// back unchanged.
void HeadChooseUI::refreshUI() {
    for (int i = 0; i < static_cast<int>(_icons.size()); ++i) {
        HeadIcon* icon = _icons[i].get();
        if (!icon) continue;
        icon->setIconId(i);
        icon->setGender(0);
        if (i == _selectedId) {
            placeMarks(i);
            if (_selectTag) _selectTag->playAnim("head_normal");
        }
    }
}

void HeadChooseUI::onClickHead(engine::Ref* sender, engine::Control::EventType) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // The one handler serves all the buttons and tells them apart by tag, so each button's tag in
    // the screen must be its avatar id.
    const int id = button->getTag();
    if (id < 0 || id >= kAvatarCount) return;
    _selectedId = id;
    if (id < static_cast<int>(_icons.size()) && _icons[id]) _icons[id]->setIconId(id);
    placeMarks(id);
    if (_selectTag) _selectTag->playAnim("head_ok");
}

void HeadChooseUI::placeMarks(int id) {
    if (id < 0 || id >= static_cast<int>(_icons.size())) return;
    HeadIcon* icon = _icons[id].get();
    if (!icon || !icon->getParent()) return;
    // The marks take the position of the icon's parent, so they must share that parent's
    // coordinate space. The tag sits right of and below it: with (100,200) and an offset of 30 it
    // goes to (130,170).
    const engine::Vec2 at = icon->getParent()->getPosition();
    if (_selectBg) {
        _selectBg->setPosition(at);
        _selectBg->setVisible(true);
    }
    if (_selectTag) {
        _selectTag->setPosition(engine::Vec2(at.x + kTagOffset, at.y - kTagOffset));
        _selectTag->setVisible(true);
    }
}

void HeadChooseUI::close() {
    // Further calls during the closing animation are ignored, so the callback cannot run twice.
    if (_closing) return;
    _closing = true;
    playAnim("close");
    CoreFunc::delayNodeFunction(
        [this] {
            // The callback and the id are copied out before the popup leaves its parent. The
            // retain keeps the object alive through the removal and the callback, and the release
            // comes last because it may destroy it.
            Callback callback = std::move(_closeCallback);
            _closeCallback = nullptr;
            const int id = _selectedId;
            retain();
            removeFromParent();
            if (callback) callback(id);
            release();
        },
        this, getAnimTime("close"));
}
