#pragma once
// The level flow's tuning figures as the developer console shows them. Without
// the console (a release build) these do nothing.
#include "BuildConfig.h"
#if GAME_DEV_CONSOLE
#include "components/GameUI/DebugWindow.h"
#endif

namespace ConsoleReadouts {

inline void globalLucky(float value) {
#if GAME_DEV_CONSOLE
    DebugWindow::getInstance()->setGlobalLucky(value);
#else
    (void)value;
#endif
}

inline void colorLucky(float value) {
#if GAME_DEV_CONSOLE
    DebugWindow::getInstance()->setColorLucky(value);
#else
    (void)value;
#endif
}

inline void comboSuccess(int count) {
#if GAME_DEV_CONSOLE
    DebugWindow::getInstance()->setComboSucess(count);
#else
    (void)count;
#endif
}

inline void additionPropCnt(int count) {
#if GAME_DEV_CONSOLE
    DebugWindow::getInstance()->setAdditionPropCnt(count);
#else
    (void)count;
#endif
}

}  // namespace ConsoleReadouts
