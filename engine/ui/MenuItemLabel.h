#pragma once
// A menu item showing a label; it zooms to 1.2× while selected and shows the
// disabled colour while disabled.
#include <string>

#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
public:
    // Tag of the selection zoom, so a new zoom replaces the running one.
    static constexpr int ZOOM_ACTION_TAG = static_cast<int>(0x4D4C0001);

    static MenuItemLabel* create(Node* label, const MenuCallback& callback = MenuCallback());
    bool initWithLabel(Node* label, const MenuCallback& callback);

    // The label becomes the item's only image; the item takes its size.
    void setLabel(Node* label);
    Node* getLabel() const { return _label; }
    // Sets the text when the label is an engine Label.
    void setString(const std::string& text);
    std::string getString() const;
    void setDisabledColor(const Color3B& color) { _disabledColor = color; }
    const Color3B& getDisabledColor() const { return _disabledColor; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemLabel() = default;

    Node* _label = nullptr;
    Color3B _colorBackup = Color3B::WHITE;
    Color3B _disabledColor{126, 126, 126};
    float _originalScale = 1.f;
};

}  // namespace engine
