#include "engine/ui/EditBox.h"

#include <new>

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

namespace engine {

namespace {
WeakRef<EditBox>& focusedSlot() {
    static WeakRef<EditBox> focused;
    return focused;
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

size_t characterCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) count += !isContinuation(c);
    return count;
}

// The first n characters of text, never splitting one.
std::string firstCharacters(const std::string& text, size_t n) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
        if (seen == n) return text.substr(0, i);
        ++seen;
    }
    return text;
}
}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& background) {
    auto* box = new (std::nothrow) EditBox();
    return box ? finishCreate(box, box->initWithSize(size, background)) : nullptr;
}

bool EditBox::initWithSize(const Size& size, const std::string& background) {
    if (!Node::init()) return false;
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _background = background;
    return true;
}

EditBox::~EditBox() {
    if (focusedSlot().get() == this) focusedSlot() = nullptr;
}

void EditBox::setMaxLength(int length) {
    _maxLength = length;
    setText(_text);
}

void EditBox::setText(const std::string& text) {
    _text = _maxLength > 0 ? firstCharacters(text, static_cast<size_t>(_maxLength)) : text;
}

EditBox* EditBox::getFocused() {
    return focusedSlot().get();
}

void EditBox::attachWithIME() {
    if (EditBox* other = focusedSlot().get(); other && other != this) other->detachWithIME();
    const bool began = !_focused;
    _focused = true;
    focusedSlot() = this;
    if (began && _delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::detachWithIME() {
    const bool ended = _focused;
    _focused = false;
    if (focusedSlot().get() == this) focusedSlot() = nullptr;
    if (ended && _delegate) _delegate->editBoxEditingDidEnd(this);
}

void EditBox::insertText(const std::string& text) {
    if (!_focused || text.empty()) return;
    std::string added = text;
    if (_maxLength > 0) {
        const size_t have = characterCount(_text);
        const size_t room = have >= static_cast<size_t>(_maxLength) ? 0 : _maxLength - have;
        added = firstCharacters(text, room);
    }
    if (added.empty()) return;
    _text += added;
    changed();
}

void EditBox::deleteBackward() {
    if (!_focused || _text.empty()) return;
    size_t end = _text.size() - 1;
    while (end > 0 && isContinuation(static_cast<unsigned char>(_text[end]))) --end;
    _text.erase(end);
    changed();
}

void EditBox::changed() {
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

void EditBox::onKey(EventKeyboard::KeyCode key) {
    if (!_focused) return;
    if (key != EventKeyboard::KeyCode::KEY_ENTER) return;
    detachWithIME();
    if (_delegate) _delegate->editBoxReturn(this);
}

void EditBox::onEnter() {
    Node::onEnter();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    _keys = EventListenerKeyboard::create();
    _keys->onKeyPressed = [this](EventKeyboard::KeyCode key, Event*) { onKey(key); };
    dispatcher->addEventListenerWithSceneGraphPriority(_keys, this);
    _touches = EventListenerTouchOneByOne::create();
    _touches->onTouchBegan = [this](Touch* touch, Event*) {
        const Vec2 p = convertToNodeSpace(touch->getLocation());
        const Size size = getContentSize();
        if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) return false;
        attachWithIME();
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(_touches, this);
}

void EditBox::onExit() {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (_keys) dispatcher->removeEventListener(_keys);
    if (_touches) dispatcher->removeEventListener(_touches);
    _keys = nullptr;
    _touches = nullptr;
    // Silent: the delegate may be leaving the stage with the box.
    _focused = false;
    if (focusedSlot().get() == this) focusedSlot() = nullptr;
    Node::onExit();
}

}  // namespace engine
