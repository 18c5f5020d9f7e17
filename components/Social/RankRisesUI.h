#pragma once
// The popup that congratulates the player on a better place in the rank
// list: places gained, the new place, the player's avatar and name. Read from
// "social_rankrises", on the prompt layer until its "out" timeline ends.
// Ranks are 0-based places. Engine thread only.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RankRisesUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "social_rankrises";

    // Reads the popup, not yet shown; none (logged) when the UI file does not read.
    static RankRisesUI* popup();
    void open(int lastRank, int newRank, const std::function<void()>& callback);
    // Plays "out", then runs the callback once and leaves.
    void close();
    bool isClosing() const { return _closing; }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onClickClose(engine::Ref*, engine::Control::EventType) { close(); }

private:
    std::function<void()> _closeCallback;
    bool _closing = false;
};

QCORE_SCREEN_LOADER(RankRisesUILoader, RankRisesUI);
