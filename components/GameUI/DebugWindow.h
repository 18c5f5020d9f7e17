#pragma once
// The developer console (debug builds only): an overlay that the scene manager
// moves onto every new scene, above everything (z 100001). It shows the level
// flow's tuning figures and an info line (data version, groups, server time),
// and runs the commands typed into its one-line input. Hidden until the stored
// log switch is on. Created on first use and held for the process.
#include <deque>
#include <string>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/EditBox.h"

namespace engine {
class Label;
}
struct RecordLuckMsg;

class DebugWindow : public QCoreLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kZOrder = 100001;
    static constexpr const char* kFileName = "DebugWindow";
    // The stored bool of the log switch; the title shows the console when it is on.
    static constexpr const char* kLogSwitchKey = "EngineLogSwitch";
    static constexpr int kInputMaxLength = 80;
    static DebugWindow* getInstance();
    static void resetForTest();

    // Readouts. The first three keep their text while the recorder replays a level.
    void setGlobalLucky(float value);
    void setColorLucky(float value);
    void setComboSucess(int count);
    void setAdditionPropCnt(int count);
    void setJackpotLucky();
    void setColorModifyNum(int blocks, int max);
    // The luck, win streak, extra shots and group readouts from a level's record (lucky values x 100).
    void setText(const RecordLuckMsg& luck);

    // Appends line and a line break to "GameLog/log.txt" in the writable folder
    // (the folder made when missing); false (logged) when it cannot.
    static constexpr const char* kLogFolder = "GameLog/";
    static constexpr const char* kLogFile = "log.txt";
    bool saveLogToLocal(const std::string& line);

    float getGlobalLucky() const { return _globalLucky; }
    float getColorLucky() const { return _colorLucky; }
    int getComboSucess() const { return _comboSuccess; }
    int getAdditionPropCnt() const { return _additionPropCnt; }

    // The "fps" command's switch of the frame statistics, off at start; "debuginfo" leaves it alone.
    bool isFpsShown() const { return _fpsShown; }
    void setFpsShown(bool shown) { _fpsShown = shown; }

    void onBtnRefreshClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onRecordClick(engine::Ref* sender, engine::Control::EventType event = {});

    // Runs one command with its arguments (DebugCommands); a name of digits only
    // opens that level's start popup from the home map.
    void onCMD(const std::string& command, const std::vector<std::string>& arguments);

    // The command input: its return runs the line; its text changes are written back.
    void editBoxReturn(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    engine::EditBox* getInput() const { return _input.get(); }
    engine::Label* getInfoLine() const { return _infoLine.get(); }
    const std::deque<std::string>& getHistory() const { return _history; }
    // The up arrow: the newest line of the history back into the input (and out of the history).
    void recallLastLine();

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;
    void update(float delta) override;

private:
    void setLabel(const char* member, const std::string& text);
    void buildInfoLineAndInput();
    void refreshInfoLine();

    float _globalLucky = 0.f;
    float _colorLucky = 0.f;
    int _comboSuccess = 0;
    int _additionPropCnt = 0;
    float _infoCountdown = 0.f;
    bool _fpsShown = false;
    std::deque<std::string> _history;
    engine::WeakRef<engine::EditBox> _input;
    engine::WeakRef<engine::Label> _infoLine;
};

QCORE_SCREEN_LOADER(DebugWindowLoader, DebugWindow);
