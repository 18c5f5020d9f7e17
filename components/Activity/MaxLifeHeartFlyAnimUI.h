#pragma once
// A heart flying from a world point to the top bar's lives counter
// ("ac_maxlife_3"): the UI file's guide node "anchor_anim" moves in the file's
// own coordinates and the heart follows its curve stretched onto the real
// path; at "fly_finished" the counter switches to its six-life layout.
#include "ccb/QCoreScreenLoader.h"
#include "components/Activity/MaxLifeTipsBase.h"
#include "engine/base/WeakRef.h"

class MaxLifeHeartFlyAnimUI : public MaxLifeTipsBase {
public:
    static constexpr const char* kFileName = "ac_maxlife_3";
    static constexpr const char* kTrailFile = "maxlifetuowei.json";
    static MaxLifeHeartFlyAnimUI* popup(const engine::Vec2& start, const std::function<void()>& onClose);
    void show(const engine::Vec2& start, const std::function<void()>& onClose);
    // The world point of the heart for the guide node at p: the guide's motion
    // stretched onto the real path; an axis the guide does not span stays at
    // the start's coordinate.
    static engine::Vec2 mapGuide(const engine::Vec2& p, const engine::Vec2& guideStart, const engine::Vec2& guideSpan,
                                 const engine::Vec2& start, const engine::Vec2& realSpan);
    void update(float dt) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    zuvream::CallFuncHandler onResolveZUVCCCallFuncSelector(engine::Ref* target, const std::string& name) override;
    void flyFinished(engine::Node*);

private:
    engine::Vec2 _start, _target, _guideStart, _guideTarget, _guideSpan, _realSpan;
    engine::WeakRef<engine::Node> _trail;
};

QCORE_SCREEN_LOADER(MaxLifeHeartFlyAnimUILoader, MaxLifeHeartFlyAnimUI);
