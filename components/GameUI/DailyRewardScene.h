#pragma once
// The day's draw of the daily reward: the day's box (small, star or crown by
// reward day) opens into one to three cards, which are claimed or doubled for
// coins (the reveals, claim, double and exit are CardDrawPopup's). Opening
// takes the day; the start adds to the streak and records the items in the
// week; the items are kept as a pending reward with the inventory until the
// claim. Made for each opening, removed when it closes.
#include <functional>

#include "ccb/QCoreScreenLoader.h"
#include "components/GameUI/CardDrawPopup.h"

class DailyRewardScene : public CardDrawPopup {
public:
    enum BoxType : int { BoxType_Small = 0, BoxType_Star = 1, BoxType_Crown = 2 };
    static constexpr const char* kFileName = "ac_meiri_scene.zuvream";
    static constexpr const char* kPendingKey = "daily";
    static constexpr const char* kNotificationTipsKey = "UserData_DailyReward_NotificationTips";

    // Reads the scene, adds it to the running scene and opens day's box; none
    // (logged) when the file does not read.
    static DailyRewardScene* createCcb(int day, const std::function<void()>& callback);
    static BoxType boxTypeOfDay(int day);
    static int costOf(BoxType type);

    void show(const std::function<void()>& callback, int day);
    void initBox(const BoxType& type);
    // The day's items by box type.
    static PairList generateRewardItems(BoxType type);
    void applyReward() override;
    void hide();
    void reward();

    BoxType getBoxType() const { return _boxType; }
    int getCoins() const { return _coins; }

protected:
    int cardCount() const override;
    const char* cardRouteFile() const override;
    const char* grainFile() const override;
    int doubleCost() const override { return costOf(_boxType); }
    int placement() const override;
    const char* pendingKey() const override { return kPendingKey; }
    void drawCards() override;
    void onAllRevealed() override;
    void onBoxLeft() override;
    void countSecondCopy(ItemProp item, int count) override;

private:
    std::function<void()> _callback;
    BoxType _boxType = BoxType_Small;
    int _coins = 0;
};

// Removes, from the last to the first, every booster not yet unlocked and a
// life while the lives are full.
void eraseInvlidateProps(std::vector<ItemProp>& items);

QCORE_SCREEN_LOADER(DailyRewardSceneLoader, DailyRewardScene);
