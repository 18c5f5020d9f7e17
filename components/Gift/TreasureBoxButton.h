#pragma once
// What the star and crown box buttons of the home page share: the count of
// stars or crowns collected and not yet spent (stored under the box's key),
// shown against the box's threshold with a bar, the full box's animation, and
// a tap that opens the box popup when full or shows the box's tip otherwise.
// A payout spends one box (empty). Lives in the home page's node tree.
#include <string>

#include "ccb/QCoreBtnScale.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class TreasureBoxButton : public QCoreBtnScale, public HomeBtnProtocol {
public:
    // The values that tell one box from the other.
    struct Traits {
        int threshold;
        const char* key;
        int kind;  // TreasureBox
        const char* tipFile;
        const char* tipText;
    };

    explicit TreasureBoxButton(const Traits& traits);

    bool isShow() override { return true; }
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) override;
    // Starts the resting timeline when none runs (a widget nested in a page).
    void onEnter() override;

    void onClick();
    // Opens the box popup when full, else shows the tip.
    void open();
    // Adds arrived stars or crowns: the count is stored at once, the label and
    // bar follow, the box turns full at its threshold.
    void updateProgress(int delta, bool animate);
    // Spends one box.
    void empty();
    void refreshUI();
    void playNormalAnim();
    // Negative counts are stored as 0.
    void setNum(int n);
    int getBoxState() const { return _boxState; }
    bool isFull() const { return _count >= _traits.threshold; }
    int getNum() const { return _count; }
    int getThreshold() const { return _traits.threshold; }
    void setTouchAble(bool touchable) { _touchable = touchable; }

private:
    Traits _traits;
    int _count = 0;
    int _boxState = 0;
    bool _touchable = true;
};
