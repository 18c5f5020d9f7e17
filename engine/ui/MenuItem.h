#pragma once
// An item of a Menu: a node that is selected while a touch holds it and
// activated (its callback called with the item as sender) on release.
#include <functional>

#include "engine/2d/Node.h"

namespace engine {

using MenuCallback = std::function<void(Ref*)>;

class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const MenuCallback& callback);
    bool initWithCallback(const MenuCallback& callback);

    // Calls the callback when the item is enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    bool isSelected() const { return _selected; }
    void setCallback(const MenuCallback& callback) { _callback = callback; }

    // The item's area in its parent's space.
    Rect rect() const;

protected:
    MenuItem() = default;

    MenuCallback _callback;
    bool _enabled = false;
    bool _selected = false;
};

}  // namespace engine
