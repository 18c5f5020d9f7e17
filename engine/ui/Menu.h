#pragma once
// A layer of menu items. A touch that begins on an enabled, visible item
// selects it; moving re-selects whatever item lies under the finger; the item
// is activated when the touch ends on it. Touches on a menu are swallowed.
#include <vector>

#include "engine/2d/Layer.h"

namespace engine {

class MenuItem;
class Touch;
class Event;

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <class... Items>
    static Menu* create(MenuItem* first, Items*... rest) {
        return createWithArray(std::vector<MenuItem*>{first, rest...});
    }
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // The item a touch is on now, or none.
    MenuItem* getSelectedItem() const { return _selectedItem; }

    // Stacks the items top to bottom (left to right) around the menu's origin,
    // padding points apart.
    void alignItemsVertically(float padding = 5.f);
    void alignItemsHorizontally(float padding = 5.f);

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    Menu() = default;
    MenuItem* itemForTouch(const Touch* touch);

    enum class State { WAITING, TRACKING_TOUCH };
    State _state = State::WAITING;
    bool _enabled = false;
    MenuItem* _selectedItem = nullptr;
};

}  // namespace engine
