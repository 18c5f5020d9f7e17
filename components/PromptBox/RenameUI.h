#pragma once
// The player-name popup "ac_star_name": a one-line entry box with the current
// name. The return key keeps the part of the text the name rule accepts
// (Latin-letter words from the start) and enables confirm only for a match;
// confirm stores the name. One instance, made on first use and kept.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/ui/EditBox.h"

class RenameUI : public QCoreLayer, public engine::EditBoxDelegate {
public:
    static constexpr const char* kFileName = "ac_star_name";
    static constexpr int kMaxLength = 15;
    static constexpr const char* kNameRule = "^([a-zA-Z]+\\s*)+";

    // The shared popup; none (logged) when its file does not read.
    static RenameUI* getInstance();
    static void resetForTest();
    // The part of text the name rule accepts; empty when it does not start with a letter.
    static std::string acceptedName(const std::string& text);

    // Shows it in the prompt layer ("in"); onClosed replaces an earlier callback.
    // Opened while "out" plays, it stays: that close's callback runs at once
    // and its removal is called off.
    void open(const std::function<void()>& onClosed);
    // Plays "out", then runs the callback once and leaves. A close while one runs does nothing.
    void close();

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    void onClickClose(engine::Ref* sender, engine::Control::EventType event);
    void onRenameClick(engine::Ref* sender, engine::Control::EventType event);

    engine::EditBox* getEditBox() const { return _editBox.get(); }
    const std::string& getName() const { return _name; }

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) override;

private:
    void setConfirmEnabled(bool enabled);

    std::function<void()> _onClosed;
    engine::WeakRef<engine::EditBox> _editBox;
    std::string _name;
    bool _closing = false;
    unsigned _openings = 0;  // each open() counts one; a close's removal is for its own
};

QCORE_SCREEN_LOADER(RenameUILoader, RenameUI);
