#pragma once
// A menu item that cycles through sub-items; each activation shows the next
// one and then calls the callback.
#include <vector>

#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* createWithCallback(const MenuCallback& callback,
                                              const std::vector<MenuItem*>& items);
    ~MenuItemToggle() override;

    void addSubItem(MenuItem* item);
    const std::vector<MenuItem*>& getSubItems() const { return _subItems; }
    // Out-of-range indices are ignored.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return _selectedIndex; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemToggle() = default;

    std::vector<MenuItem*> _subItems;
    unsigned _selectedIndex = 0;
    MenuItem* _shown = nullptr;
};

}  // namespace engine
