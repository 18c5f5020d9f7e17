#pragma once
// The banner that tells the player the first-attempt crown of the level is
// lost, read from "guide_first_attempt"; a touch anywhere closes it. The game
// scene shows it at the top of the screen and removes it after 4 s.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class FirstWinCrownPromp : public QCoreLayer {
public:
    static constexpr const char* kFileName = "guide_first_attempt";
    // None when the UI file cannot be read.
    static FirstWinCrownPromp* Layer();
    // Plays sequence; the close plays "out_tips" after "in_tips", else "out".
    void open(const std::string& sequence, const std::function<void()>& callback);
    // Plays the close sequence, then runs the callback and removes the banner.
    void close();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

    const std::string& getCloseSequence() const { return closeSequence; }
    bool isClosing() const { return closing; }

    std::function<void()> closeCallback;
    std::string closeSequence;
    bool closing = false;
};

// The popup that explains the first-attempt crown, read from
// "tips_crown_attempt"; the level-start popup opens it and comes back when it
// closes.
class FirstWinCrownUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "tips_crown_attempt";
    // Opens the popup on the prompt layer; none when the UI file cannot be read.
    static FirstWinCrownUI* popup(const std::function<void()>& callback);
    void open(const std::function<void()>& callback);
    // After the length of "out": the callback (once) and the popup leaves.
    void close();
    void refreshUI() {}
    void onOKClick(engine::Ref* sender, engine::Control::EventType event);
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

    std::function<void()> closeCallback;
};

QCORE_SCREEN_LOADER(FirstWinCrownPrompLoader, FirstWinCrownPromp);
QCORE_SCREEN_LOADER(FirstWinCrownUILoader, FirstWinCrownUI);
