#pragma once
// The pause menu over a level ("SettingLayer"): the level's caption, the
// music, effects, vibration and colour-blind switches, and three ways out:
// resume, restart the level, or leave it for the map. Both exits end the
// level's record (quit or restart), its statistics and its level end.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MSettingView : public QCoreLayer {
public:
    static constexpr const char* kFileName = "SettingLayer";
    static constexpr int kZOrder = 10002;

    // A new menu read from its file; none (logged) when the file does not read.
    static MSettingView* Layer();
    void setContent() {}

    // Fills the captions and switches, keeps onClose and opens the menu on the
    // level scene ("set_game_hardopen" on a hard level, else "set_game_open").
    void show(const std::function<void()>& onClose);
    // Plays "set_game_close", then leaves and runs the close callback once.
    void hide();
    // Each mark shows while its switch is off.
    void refreshState();

    void onResumeClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onMusicSwitch(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onEffectSwitch(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onVibrateSwitch(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onColorBindnessSwitch(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // Restarts the level (after the video offer, when it may show).
    void onQuitClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // Leaves the level for the map.
    void onResetClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

private:
    void restartSteps();

    std::function<void()> _onClose;
    bool _hiding = false;
};

QCORE_SCREEN_LOADER(MSettingViewLoader, MSettingView);
