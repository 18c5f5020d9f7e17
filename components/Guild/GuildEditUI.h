#pragma once
// The team leader's settings popup: the team's name and badge as they are,
// and its description, type and level limit to change. A successful update
// asks for the team again and closes the popup; a failed one keeps it open.
// Read from "guild_leader_edit", on the prompt layer until its "close"
// timeline ends. Engine thread only.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Guild/GuildModule.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/EditBox.h"

class GuildEditUI : public QCoreLayer, public engine::EditBoxDelegate {
public:
    static constexpr const char* kFileName = "guild_leader_edit";
    static constexpr const char* kUpdatedText = "Update successed";
    static constexpr const char* kUpdateFailedText = "Update failed";

    // A new popup holding a copy of my team; none (logged) when the file does not read.
    static GuildEditUI* newUI();
    static engine::EditBox* createEditBox(engine::Node* anchor);
    void show(const std::function<void()>& closeCallback);
    // Runs the close callback once, plays "close" and leaves after it.
    void close();
    // Puts the copy back on show: type, level limit, name, description, badge.
    void refreshUI();

    void onClickSelectIcon(engine::Ref* = nullptr, engine::Control::EventType = {}) {}
    void onClickSummit(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onTypeLeftClick(engine::Ref* = nullptr, engine::Control::EventType = {}) { switchType(); }
    void onTypeRightClick(engine::Ref* = nullptr, engine::Control::EventType = {}) { switchType(); }
    void onLevelLimitLeftCilick(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onLevelLimitRightClick(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onClickClose(engine::Ref* = nullptr, engine::Control::EventType = {}) { close(); }

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    const GuildModule::GuildItem& getGuild() const { return _guild; }
    engine::EditBox* getDescBox() const { return _descBox.get(); }
    bool isClosing() const { return _closing; }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    void switchType();

    std::function<void()> _closeCallback;
    engine::WeakRef<engine::EditBox> _descBox;
    GuildModule::GuildItem _guild;
    bool _closing = false;
};

QCORE_SCREEN_LOADER(GuildEditUILoader, GuildEditUI);
