#pragma once
// The guard of a real-money buy button: the first press wins. A press is
// ignored while an order of its row waits for the store's answer, and after
// the first press's order was granted (its popup is on the way out); a press
// after a failure or a cancel buys again. A coin row's button takes one press
// only. Owned by the button's screen.
class BuyPress {
public:
    // Whether this press of the button selling row may buy.
    bool take(int row);
    // Forgets the earlier press (the screen opens afresh).
    void rearm() { _pressed = false; }

private:
    bool _pressed = false;
    int _row = -1;
    int _boughtBefore = 0;
};
