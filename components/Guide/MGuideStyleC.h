#pragma once
// The guide box: a text that calls back when it is closed.
#include "common/support/ClosablePopup.h"

class MGuideStyleC : public ClosablePopup {
public:
    static MGuideStyleC* create() {
        auto* box = new MGuideStyleC();
        return engine::finishCreate(box, box->init());
    }
    void show(const std::string& text, std::function<void()> onClose) {
        setShownText(text);
        openOnRunningScene(std::move(onClose));
    }
};
