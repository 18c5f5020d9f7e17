#pragma once
// What the offers' shortcuts and popups share: the press of a shortcut with
// its bounce, and the three "%02d" countdown labels.
#include <cstdint>
#include <cstdio>
#include <string>

#include "CoreFunc.h"
#include "TimeModule.h"
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreLayer.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"

namespace OfferWidgets {

// A scale to 1.1 over 0.1 s and an eased (rate 2) scale back to 1 over 0.1 s.
inline void playPressBounce(engine::Node* button) {
    button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f),
                                               engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 2.f)));
}

// A shortcut's press: its pressed look reset, the click sound and the bounce.
inline void pressShortcut(QCoreBtnScale* button) {
    button->resetButton();
    CoreFunc::playBtnEfx();
    playPressBounce(button);
}

// Writes seconds (below 0 read as 0) as hours, minutes and seconds into the
// screen's three labels.
inline void writeCountdown(QCoreLayer* screen, int64_t seconds, const char* hours, const char* minutes,
                           const char* secs) {
    int h = 0, m = 0, s = 0;
    TimeModule::formatTime(seconds, h, m, s);
    const struct {
        const char* name;
        int value;
    } parts[] = {{hours, h}, {minutes, m}, {secs, s}};
    for (const auto& part : parts) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", part.value);
        if (auto* label = screen->getCcbVarByName<engine::Label>(part.name)) label->setString(text);
    }
}

}  // namespace OfferWidgets
