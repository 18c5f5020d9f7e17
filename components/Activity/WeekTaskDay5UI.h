#pragma once
// The Friday popup ("ac_weektask_day5"): the streak as four marks on a track
// with a plane standing at the last mark reached.
#include <functional>

#include "ccb/QCoreScreenLoader.h"
#include "components/Activity/WeekTaskPopup.h"
#include "engine/base/Types.h"

class WeekTaskDay5UI : public WeekTaskPopup {
public:
    static constexpr const char* kFileName = "ac_weektask_day5";
    static WeekTaskDay5UI* popup(const std::function<void()>& callback);
    void refreshUI() override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    const engine::Vec2& getPlaneHome() const { return _planeHome; }

private:
    engine::Vec2 _planeHome;
};

QCORE_SCREEN_LOADER(WeekTaskDay5UILoader, WeekTaskDay5UI);
