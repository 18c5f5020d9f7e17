#pragma once
// The prize wheel's button on the home page: levels passed toward the next
// spin, the jackpot and the weekend countdown; a full bar opens the wheel,
// else the prize preview. Hidden while the wheel is closed.
#include <functional>

#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class RouletteLevelTipsUI : public QCoreBtnScale, public HomeBtnProtocol {
public:
    bool isShow() override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) override;
    // Nested in the home page, the button gets its timelines from the page's
    // reader without its own setAnimManager: the progress is read here.
    void onEnter() override;

    void refreshProgress();
    void refreshUI();
    void onClick();
    // The animated progress after passed levels; done runs at its end.
    void updateProgress(const std::function<void()>& done);

    int getPassed() const { return _passed; }
    int getNeeded() const { return _needed; }

private:
    int _passed = 0;
    int _needed = 0;
};

QCORE_SCREEN_LOADER(RouletteLevelTipsUILoader, RouletteLevelTipsUI);
