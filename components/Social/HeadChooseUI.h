#pragma once
// The modal popup of the eight avatars (ids 0 to 7): the player marks one,
// and closing reports the marked id to the opener's callback, changed or not.
// Read from "social_head_choose", on the prompt layer until its "close"
// timeline ends. Writes nothing to the profile. Engine thread only.
#include <functional>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/base/WeakRef.h"

class HeadIcon;

class HeadChooseUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "social_head_choose";
    static constexpr int kAvatarCount = 8;
    // The selection mark sits this far right of and below the marked avatar.
    static constexpr float kTagOffset = 40.f;

    using Callback = std::function<void(int)>;

    // Opens the popup; none (logged) when the UI file does not read.
    static HeadChooseUI* popup(int selectedId, const Callback& callback);
    void open(int selectedId, const Callback& callback);
    // Plays "close", then reports the selected id once and leaves.
    void close();
    int getSelectedIconId() const { return _selectedId; }
    // Every avatar shows its own picture without a gender mark; the marks sit
    // on the selected one (none for an id outside 0 to 7).
    void refreshUI();
    // The sender button's tag is the avatar id; one outside 0 to 7 is ignored.
    void onClickHead(engine::Ref* sender, engine::Control::EventType event);

    bool isClosing() const { return _closing; }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onCloseClick(engine::Ref*, engine::Control::EventType) { close(); }

private:
    void placeMarks(int id);

    Callback _closeCallback;
    std::vector<engine::WeakRef<HeadIcon>> _icons;
    engine::WeakRef<QCoreLayer> _selectTag;
    engine::WeakRef<engine::Node> _selectBg;
    int _selectedId = 0;
    bool _closing = false;
};

QCORE_SCREEN_LOADER(HeadChooseUILoader, HeadChooseUI);
