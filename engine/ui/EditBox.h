#pragma once
// A one-line text-entry box over a nine-slice background: its text, a
// placeholder, a maximum length in characters, and a delegate told of each
// change and of the return key. A tap inside focuses it (the phone's keyboard
// would open); while focused, the keyboard's text goes in with insertText, its
// delete key is deleteBackward and KEY_ENTER ends the entry.
// Owned by its parent node.
#include <string>

#include "engine/2d/Label.h"
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"
#include "engine/events/EventKeyboard.h"

namespace engine {

class EditBox;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    // The box took the focus (the keyboard would open).
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    // The box gave up the focus while on the stage (the keyboard would close).
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxReturn(EditBox* box) = 0;
};

class EditBox : public Node {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO };

    // background: the nine-slice picture's file (kept as its name; none drawn headless).
    static EditBox* create(const Size& size, const std::string& background);
    bool initWithSize(const Size& size, const std::string& background);
    ~EditBox() override;

    // Cut to the maximum length (in characters, not bytes).
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    void setPlaceHolder(const std::string& text) { _placeholder = text; }
    const std::string& getPlaceHolder() const { return _placeholder; }
    // 0 or below: no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return _maxLength; }
    void setFontColor(const Color3B& color) { _fontColor = color; }
    const Color3B& getFontColor() const { return _fontColor; }
    void setFontSize(float size) { _fontSize = size; }
    float getFontSize() const { return _fontSize; }
    // Where the text sits across the box; left by default.
    void setTextHorizontalAlignment(TextHAlignment alignment) { _alignment = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return _alignment; }
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag) { _inputFlag = flag; }
    InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }
    const std::string& getBackgroundName() const { return _background; }
    // Not owned: the delegate must outlive the box or be taken off first.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }

    // Focus: the keyboard's text and keys reach this box only while focused.
    void attachWithIME();
    void detachWithIME();
    bool isFocused() const { return _focused; }
    // The box that has the focus, if any.
    static EditBox* getFocused();

    // Keyboard text (UTF-8); what would pass the maximum length is dropped.
    void insertText(const std::string& text);
    void deleteBackward();

    void onEnter() override;
    void onExit() override;

private:
    void onKey(EventKeyboard::KeyCode key);
    void changed();

    std::string _text;
    std::string _placeholder;
    std::string _background;
    int _maxLength = 0;
    Color3B _fontColor = Color3B(255, 255, 255);
    float _fontSize = 20.f;
    TextHAlignment _alignment = TextHAlignment::LEFT;
    InputMode _inputMode = InputMode::ANY;
    InputFlag _inputFlag = InputFlag::SENSITIVE;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* _delegate = nullptr;
    bool _focused = false;
    EventListenerKeyboard* _keys = nullptr;
    EventListenerTouchOneByOne* _touches = nullptr;
};

}  // namespace engine
