#pragma once
// The profile editor: a modal popup editing the display name (typed or drawn
// at random), the gender and the avatar, showing the star tournament's first,
// second and third places. Saving writes the local profile and uploads it;
// saves are at least 30 seconds apart. Read from "social_user_info", on the
// prompt layer until closed. Engine thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/EditBox.h"

class UserInfoUI : public QCoreLayer, public engine::EditBoxDelegate {
public:
    static constexpr const char* kFileName = "social_user_info";
    static constexpr int64_t kSaveSpacingSeconds = 30;
    static constexpr const char* kTooFrequentText = "The operation is too frequent\ntry again later.";
    static constexpr const char* kSavedText = "Successfully modified.";
    static constexpr const char* kFailedText = "Modify user info failed.";

    // Opens the popup; none (logged) when the UI file does not read.
    static UserInfoUI* popup(const std::function<void()>& closeCallback);
    void open(const std::function<void()>& closeCallback);
    void close();
    void refreshUI();
    void refreshGender();
    // Every quote, %, ', parenthesis, comma, colon, semicolon, angle bracket,
    // =, square bracket and brace becomes "*", one for one.
    static std::string filterName(const std::string& text);
    // The time of the last accepted save, for every popup; 0 at launch.
    static void resetForTest();

    void onClickSave(engine::Ref* = nullptr, engine::Control::EventType = {});
    void uploadUserInfo2Server();
    void onClickHeadIcon(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onClickRandomName(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onClickBoy(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onClickGirl(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onCloseClick(engine::Ref*, engine::Control::EventType) { close(); }

    void editBoxReturn(engine::EditBox* box) override;

    engine::EditBox* getEditBox() const { return _editBox.get(); }
    const std::string& getEditorName() const { return _name; }
    int getEditorGender() const { return _gender; }
    int getEditorIconId() const { return _iconId; }
    bool isClosing() const { return _closing; }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    // The upload's last step: the busy overlay closed, the update broadcast and
    // the toast shown whether or not the editor is still up; a success closes it.
    static void finishUpload(const engine::WeakRef<UserInfoUI>& editor, int32_t busyId, bool ok);

    engine::WeakRef<engine::EditBox> _editBox;
    std::function<void()> _closeCallback;
    std::string _name;
    int _gender = 0;
    int _iconId = 0;
    bool _closing = false;
};

QCORE_SCREEN_LOADER(UserInfoUILoader, UserInfoUI);
