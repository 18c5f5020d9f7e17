#pragma once
// What the gift star and gift crown progress layers share: the profile's count
// shown against a threshold on the bar "progress" and the labels "lbNum" and
// "lbTotal"; a full bar plays "full" and the member screen "qc"'s flight, opens
// a gift box of the layer's grade, spending the count in the box's own write
// (so a game ended while the box shows never opens it twice), and shows the
// rest when that screen has closed. Owned by the screen whose UI file holds it.
#include <string>

#include "ccb/QCoreLayer.h"
#include "components/Gift/GiftBoxModule.h"

namespace engine {
class EventListenerCustom;
}  // namespace engine

class GiftProgressLayer : public QCoreLayer {
public:
    // The values that tell one layer from the other.
    struct Traits {
        const char* restingTimeline;
        const char* flightTimeline;
        const char* rebirthTimeline;
        GiftBoxGrade grade;
        int titleText;
        const char* sourcePath;  // named by the member binding's assertion line
    };

    explicit GiftProgressLayer(const Traits& traits) : _traits(traits) {}
    ~GiftProgressLayer() override;

    void onNodeLoaded(engine::Node*, zuvream::NodeLoader*) override {}
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) override;

    virtual void setContent() = 0;
    bool isPercent100() const;
    // Answers 0.2 when the bar moves, else 0.
    float updateProgress(bool animate, bool notify);
    // Whether the layer waits for its gift box screen to close.
    bool isWaitingForBox() const { return _boxListener != nullptr; }

protected:
    virtual int getCount() const = 0;
    virtual int getThreshold() const = 0;
    // Fixes the threshold this collection uses (called as the box opens).
    virtual int takeThreshold() = 0;
    // Spends a collection of threshold in stored settings, not yet written (the
    // box's opening writes it); answers the count left.
    virtual int spend(int threshold) = 0;
    // Puts back the count and the threshold taken when the box did not open.
    virtual void undoOpening(int count, int threshold) = 0;
    void playOnQc(const char* timeline);
    const Traits& traits() const { return _traits; }

private:
    void onStartClick(engine::Ref*, engine::Control::EventType) {}
    void openBox(bool notify);
    void onBoxClosed(bool notify);
    void removeBoxListener();
    float barPercent() const;
    void showNumbers(int shown, int threshold);

    Traits _traits;
    int _thresholdUsed = 0;
    int _leftAfterOpening = 0;
    engine::EventListenerCustom* _boxListener = nullptr;
};
