#pragma once
// The coin fly-in: a burst of coins opens where coins were won, a number popup
// shows the total, and the coins fly one by one to the coin counter on screen
// (the shop's coin button while the shop is open, else the home top bar; off
// the top of the window in a level), counting it up as they land. It never
// changes the inventory: the caller grants the coins. The screen is locked
// (tag 1099) until the last coin has landed. Lives from show() to its
// finish, on the prompt layer; engine thread only.
#include <functional>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"

class AddGoldUI : public engine::Node {
public:
    static constexpr int kLockTag = 1099;

    // Starts a fly-in of n coins from a world position; done runs once after
    // the last coin has landed, before the lock is lifted. The fly-in, or none
    // when it had no coin to fly and finished at once.
    static AddGoldUI* show(int n, const engine::Vec2& from, std::function<void()> done);
    // The centre of the window, where most purchases fly their coins from.
    static engine::Vec2 windowCentre();
    // The effect file and the sound of a total.
    static const char* effectFileFor(int n);
    static const char* soundFor(int n);

    static AddGoldUI* create();

    void addGold(int n, const engine::Vec2& from, std::function<void()> done);
    // Launches each coin as it becomes visible.
    void update(float dt) override;
    void onExit() override;

    int getTotal() const { return _total; }
    int getCoinCount() const { return static_cast<int>(_launched.size()); }
    int getLaunchedCount() const { return _launchedCount; }
    float getCoinValue() const { return _coinValue; }
    QCoreLayer* getEffect() const { return _effect.get(); }

private:
    // Where the coins go and which counter counts them.
    enum class Counter { ShopButton, None, TopBar };
    Counter currentCounter(engine::Vec2* target) const;
    void launch(engine::Node* coin, const engine::Vec2& target, Counter counter, bool last);
    void land(Counter counter) const;
    void finish(Counter counter);

    std::function<void()> _done;
    std::vector<bool> _launched;
    engine::WeakRef<QCoreLayer> _effect;
    engine::Vec2 _origin;
    float _coinValue = 0.f;
    int _total = 0;
    int _launchedCount = 0;
    bool _finished = false;
};
