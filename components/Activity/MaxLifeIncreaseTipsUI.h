#pragma once
// The raised lives limit's celebration ("ac_maxlife_2") with the skeleton
// "spine_maxlife"; only the developer console opens it.
#include "ccb/QCoreScreenLoader.h"
#include "components/Activity/MaxLifeTipsBase.h"

class MaxLifeIncreaseTipsUI : public MaxLifeTipsBase {
public:
    static constexpr const char* kFileName = "ac_maxlife_2";
    static MaxLifeIncreaseTipsUI* popup(const std::function<void()>& onClose);
    void show(const std::function<void()>& onClose);
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    zuvream::CallFuncHandler onResolveZUVCCCallFuncSelector(engine::Ref* target, const std::string& name) override;
    void onHeartFinished(engine::Node*) {}
    // Where the heart would start; nothing flies from it.
    void startFlyHeart(engine::Node*);
    const engine::Vec2& getFlyStart() const { return _flyStart; }

private:
    engine::Vec2 _flyStart;
};

QCORE_SCREEN_LOADER(MaxLifeIncreaseTipsUILoader, MaxLifeIncreaseTipsUI);
