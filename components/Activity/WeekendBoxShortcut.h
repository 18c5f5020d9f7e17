#pragma once
// The weekend-box home shortcut: shown on Saturdays and Sundays until the
// weekend bundle is bought that weekend, with a countdown to Monday 00:00; a
// tap opens the bundle. The shop marks the weekend bought.
#include <cstdint>

#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class WeekendBoxShortcut : public QCoreBtnScale, public HomeBtnProtocol {
public:
    // The end time of the last weekend in which the weekend box was bought.
    static constexpr const char* kKeyWeekBoxPurchased = "UserData_WeekBoxPurchased";

    bool isShow() override;
    void refreshData();
    bool checkVisual() { return isShow(); }
    void refreshUI() {}
    int64_t getEndTime() const { return _end; }

    // The weekend box was bought: this weekend needs no more offer.
    static void setThisWeekendPurchased();
    static int64_t getWeekendPurchased();

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void onClick();

    float _accumulator = 0.f;
    int64_t _end = 0;
};

QCORE_SCREEN_LOADER(WeekendBoxShortcutLoader, WeekendBoxShortcut);
