#pragma once
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/base/WeakRef.h"

// The win panel, read from "MGameOverWinLayer": an interstitial, the star
// timeline for the stars won, then next, retry and home buttons.
class MGameOverLayer : public QCoreLayer {
public:
    static MGameOverLayer* Layer();
    virtual void setContent();
    // The argument is not used.
    virtual void playStarAnim(int);
    virtual void onNextClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void onRetryClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void onHomeClick(engine::Ref* sender, engine::Control::EventType event);
    void setSkipStarAnim(bool skip) { _skipStarAnim = skip; }
    bool getSkipStarAnim() const { return _skipStarAnim; }
    const std::string& getStarTimeline() const { return _starTimeline; }

    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    engine::WeakRef<engine::Node> _wrapper;
    bool _skipStarAnim = false;
    std::string _starTimeline;
};

QCORE_SCREEN_LOADER(MGameOverLayerLoader, MGameOverLayer);
