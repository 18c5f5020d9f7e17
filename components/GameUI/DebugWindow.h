#pragma once
// The developer console: one node that the scene manager moves onto every new
// scene, above everything (z 100001), and the last value each tuning figure was
// shown with. Hidden; the console's screen comes with the debug tools. Created
// on first use and held for the process.
#include "engine/2d/Node.h"

class DebugWindow : public engine::Node {
public:
    static constexpr int kZOrder = 100001;
    // The stored bool of the log switch; the title shows the console when it is on.
    static constexpr const char* kLogSwitchKey = "EngineLogSwitch";
    static DebugWindow* getInstance();
    static void resetForTest();

    void setGlobalLucky(float value) { _globalLucky = value; }
    void setColorLucky(float value) { _colorLucky = value; }
    void setComboSucess(int count) { _comboSuccess = count; }
    void setAdditionPropCnt(int count) { _additionPropCnt = count; }

    float getGlobalLucky() const { return _globalLucky; }
    float getColorLucky() const { return _colorLucky; }
    int getComboSucess() const { return _comboSuccess; }
    int getAdditionPropCnt() const { return _additionPropCnt; }

private:
    DebugWindow() = default;

    float _globalLucky = 0.f;
    float _colorLucky = 0.f;
    int _comboSuccess = 0;
    int _additionPropCnt = 0;
};
