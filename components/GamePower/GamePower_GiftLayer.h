#pragma once
// A gift box with a three-ball progress bar driven by the count of gift videos
// watched in a row: the balls stand for gifts of 1, 3 and 5, a click lights the
// next ball (the count is not changed here), a step back lowers the count, and
// the box can open with the size reached. Read from "GamePower_GiftLayer.zuvream"
// or placed by another UI file; owned by the node that holds it.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/base/WeakRef.h"

namespace engine {
class ProgressTimer;
}

class GamePower_GiftLayer : public QCoreLayer {
public:
    static constexpr const char* kFileName = "GamePower_GiftLayer";
    // The bar shows only from this level index on.
    static constexpr int kFirstBarLevel = 15;
    static constexpr float kBarSeconds = 0.1f;

    // Registers the loader, reads the file and sets the content; none (logged) on failure.
    static GamePower_GiftLayer* Layer();
    // The bar's percentage for a count: 1 -> 0, 2 -> 43, 3 -> 100, others 0.
    static float barPercent(int count);
    // The gift size timeline of a count ("1", "3", "5"); empty for other counts.
    static const char* sizeTimeline(int count);

    void setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) override;
    void setContent();
    void addProgressBar();
    void updateProgressBar(bool add);
    void onGiftClick();
    void openGiftBox();
    bool getIsGiftClick() const { return _giftClicked; }
    void setIsGiftClick(bool clicked) { _giftClicked = clicked; }
    void setClickCallback(std::function<void()> callback) { _clickCallback = std::move(callback); }
    // None until addProgressBar.
    engine::ProgressTimer* getProgressTimer() const;
    QCoreLayer* getBall(int i) const;

private:
    void runBarTo(float percent);

    engine::WeakRef<engine::Node> _progressTimer;
    bool _giftClicked = false;
    std::function<void()> _clickCallback;
};

QCORE_SCREEN_LOADER(GamePower_GiftLayerLoader, GamePower_GiftLayer);
