#pragma once
// The buffs' indicator, placed in other screens' UI files: plays "1" (energy),
// "2" (absorb) or "all" (both), hides without a running buff, and counts the
// time left down in its label "lb" once a second; at the end it ends the buffs.
// Owned by the screen whose file holds it.
#include <cstdint>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GiftBuffLayer : public QCoreLayer {
public:
    static constexpr const char* kScheduleKey = "GiftBuffLayer_countDown";

    void onNodeLoaded(engine::Node*, zuvream::NodeLoader*) override {}
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) override;

    void setContent();
    void refreshUI();
    void countDown(float);
    // "%ld:%02ld:%02ld" of the seconds.
    static std::string timeText(int64_t seconds);

private:
    int64_t _hours = 0;
    int64_t _minutes = 0;
    int64_t _seconds = 0;
};

QCORE_SCREEN_LOADER(GiftBuffLayerLoader, GiftBuffLayer);
