#pragma once
// The one-time introduction of the champions mode ("champions_enter"), whose
// start button is a champions level button. Nothing in the game opens it.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "common/support/CustomEvents.h"

namespace engine {
class EventListenerCustom;
}

class ChampionsGuide : public QCoreLayer {
public:
    static constexpr const char* kFileName = "champions_enter";
    static constexpr const char* kKeyGuided = "UserData_ChampionGuided";
    static constexpr const char* kButtonClickEvent = CustomEvents::kChampionBtnClick;

    // Not yet shown; none (logged) when the file does not read.
    static ChampionsGuide* popup();
    static bool isChampionsGuided();
    void show(std::function<void()> done);
    void close();

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onClickEnter(engine::Ref*, engine::Control::EventType) { close(); }
    void onEnter() override;
    void onExit() override;

private:
    std::function<void()> _done;
    engine::EventListenerCustom* _clickListener = nullptr;
};

QCORE_SCREEN_LOADER(ChampionsGuideLoader, ChampionsGuide);
