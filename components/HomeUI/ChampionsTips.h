#pragma once
// The popup that explains the champions mode ("champions_tips"), opened from
// the champions shortcut.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class ChampionsTips : public QCoreLayer {
public:
    static constexpr const char* kFileName = "champions_tips";

    // None (logged) when the file does not read.
    static ChampionsTips* popup(std::function<void()> done);
    void show(std::function<void()> done);
    // Runs done once, plays "out" and leaves at its end.
    void close();

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onClickClose(engine::Ref*, engine::Control::EventType) { close(); }

private:
    std::function<void()> _done;
};

QCORE_SCREEN_LOADER(ChampionsTipsLoader, ChampionsTips);
