#pragma once
// The seven-day overview of the daily reward: the items won on earlier days
// in their rows, today's row highlighted; its button flies today's row away,
// closes the panel and opens today's draw, which runs the callback at its end.
// Made for each opening, removed by its "out" timeline.
#include <functional>
#include <utility>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "core/gamedata/GameDataTypes.h"
#include "engine/2d/Label.h"

class DailyReward : public QCoreLayer {
public:
    static constexpr const char* kFileName = "ac_meiri_1.zuvream";
    static constexpr int kDays = 7;

    // Nothing without a running scene (the callback never runs).
    static DailyReward* createCCB(const std::function<void()>& callback);
    // The label text of an item count.
    static std::string countText(int count, ItemProp id);

    void setContent();
    void setCall(const std::function<void()>& callback) { _call = callback; }
    void addProp(ItemProp id, engine::Node* node, const char* timeline);
    void setNum(int count, ItemProp id, engine::Label* label);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The day highlighted (1 to 7).
    int getDay() const { return _day; }

private:
    void onPress(engine::Ref* sender);

    std::vector<std::pair<int, int>> _items;
    std::function<void()> _call;
    int _day = 1;
};

QCORE_SCREEN_LOADER(DailyRewardLayerLoader, DailyReward);
