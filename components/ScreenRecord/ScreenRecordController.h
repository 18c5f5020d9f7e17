#pragma once
// The recorder of every touch, shot and random draw of a level; plays records back.
#include <memory>

enum ScreenRecordState {
    ScreenRecordState_Off = 0,
    ScreenRecordState_Play = 1,
    ScreenRecordState_Record = 2,
    ScreenRecordState_RecordLocal = 3,
};

class ScreenRecordController {
public:
    static ScreenRecordController* getInstance();
    static void resetForTest();

    static void setLogMode(bool on) { s_logMode = on; }
    static bool isLogMode() { return s_logMode; }

    void setScreenRecordState(ScreenRecordState state) { _state = state; }
    ScreenRecordState getScreenRecordState() const { return _state; }
    bool isRecord() const {
        return _state == ScreenRecordState_Record || _state == ScreenRecordState_RecordLocal;
    }
    bool isPlay() const { return _state == ScreenRecordState_Play; }

private:
    ScreenRecordState _state = ScreenRecordState_Off;
    static bool s_logMode;
};
