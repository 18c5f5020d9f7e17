#pragma once
// The developer console's read-outs: the last value each tuning figure was
// shown with. The console overlay itself comes with the debug tools.
#include <memory>

class DebugWindow {
public:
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
    float _globalLucky = 0.f;
    float _colorLucky = 0.f;
    int _comboSuccess = 0;
    int _additionPropCnt = 0;
};
