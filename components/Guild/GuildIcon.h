#pragma once
// A team's badge: the picture of its badge number, and a button that tells the
// owner's callback when it is tapped (off until the owner enables it). UI
// files place it wherever a team's badge shows; its own file is "guild_icon".
// Owned by its parent node. Engine thread only.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/2d/Sprite.h"
#include "engine/base/WeakRef.h"

class GuildIcon : public QCoreLayer {
public:
    static constexpr const char* kFileName = "guild_icon";
    // Badge n shows picture n + 3.
    static constexpr int kPictureOffset = 3;

    // "social_ui_badge_<number + 3>.png".
    static std::string frameName(int number);

    // Keeps the number and shows its picture from the sprite-frame cache.
    void setInfo(int number);
    int getInfo() const { return _number; }
    void setClickEnabled(bool enabled);
    bool isClickEnabled() const;
    void setClickCallback(const std::function<void(GuildIcon*)>& callback) { _clickCallback = callback; }

    void onClickMaskBtn(engine::Ref* = nullptr, engine::Control::EventType = {});

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    engine::WeakRef<engine::Control> _button;
    engine::WeakRef<engine::Sprite> _picture;
    std::function<void(GuildIcon*)> _clickCallback;
    int _number = 0;
};

QCORE_SCREEN_LOADER(GuildIconLoader, GuildIcon);
