#pragma once
// The team page's create tab: a form of name, description, badge, type (open
// or closed) and level limit (0, 50 or 100). A team costs 100 gold coins,
// taken once the service has confirmed the creation (a failed one costs
// nothing); one creation is pending at a time. Read from "guild_create";
// owned by the team page. Engine thread only.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Guild/GuildIcon.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/EditBox.h"

class GuildCreateUI : public QCoreLayer, public engine::EditBoxDelegate {
public:
    static constexpr const char* kFileName = "guild_create";
    static constexpr int kPrice = 100;
    static constexpr int kNameMaxLength = 15;
    static constexpr int kDescMaxLength = 64;
    static constexpr size_t kNameMinLength = 3;
    static constexpr const char* kNoGoldText = "No enough gold coins!";
    static constexpr const char* kBadCharText = "This character is not supported!";
    static constexpr const char* kShortNameText = "at least 3 characters needed !";
    static constexpr const char* kLongDescText = "More than 64 characters !";
    static constexpr const char* kCreatedText = "Create successed";

    // Reads the form laid out against size; none (logged) when the file does not read.
    static GuildCreateUI* newUI(const engine::Size& size);
    // The team forms' edit box on anchor: its size, white, 15 characters, one line.
    static engine::EditBox* createEditBox(engine::Node* anchor);
    // The characters of text that a team's texts accept, in order.
    static std::string keepAcceptedChars(const std::string& text);

    void initUI();
    void refreshUI();
    // Empties the texts, badge and type to 0, the name no longer accepted and
    // the badge preview redrawn; the level limit stays.
    void reset();

    void onClickSelectIcon(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onClickCreate(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onTypeLeftClick(engine::Ref* = nullptr, engine::Control::EventType = {}) { switchType(); }
    void onTypeRightClick(engine::Ref* = nullptr, engine::Control::EventType = {}) { switchType(); }
    void onLevelLimitLeftCilick(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onLevelLimitRightClick(engine::Ref* = nullptr, engine::Control::EventType = {});

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    engine::EditBox* getNameBox() const { return _nameBox.get(); }
    engine::EditBox* getDescBox() const { return _descBox.get(); }
    int getIconNumber() const { return _icon; }
    int getGuildType() const { return _type; }
    int getLevelLimit() const { return _levelLimit; }
    bool isNameAccepted() const { return _nameAccepted; }
    bool isCreating() const { return _creating; }

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    void switchType();
    void showCreateButton();
    void finishCreate(bool ok);

    engine::WeakRef<engine::EditBox> _nameBox;
    engine::WeakRef<engine::EditBox> _descBox;
    engine::WeakRef<GuildIcon> _preview;
    int _icon = 0;
    int _type = 0;
    int _levelLimit = 0;
    bool _nameAccepted = false;
    bool _creating = false;
};

QCORE_SCREEN_LOADER(GuildCreateUILoader, GuildCreateUI);
