#pragma once
// The remove-ads tip: a popup offering to remove the ads, with a
// don't-show-again box kept in stored settings.
#include <functional>

#include "engine/2d/Node.h"

class RemoveAdTips : public engine::Node {
public:
    static constexpr const char* kDontShowAgainKey = "uk_dont_show_again";
    static constexpr const char* kFirstPopupKey = "UK_is_first_popup";

    static RemoveAdTips* create();
    // Pops the tip up on the scene manager's current scene; done runs when it closes.
    void popup(const std::function<void()>& done);
    // The player's don't-show-again choice (false when never made).
    static bool dontShowAgain();

private:
    std::function<void()> _done;
};
