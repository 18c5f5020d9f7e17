#pragma once
// The champions mode's curtain ("champions_ui"): three curtain skeletons that
// open and close. One instance, created on first use and kept; nothing in the
// game shows it.
#include <functional>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/base/WeakRef.h"

#include "spine/QCoreSpine.h"

class ChampionsUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "champions_ui";
    static constexpr const char* kPlist = "champions_ui.plist";

    // The mode's sprite frames, once.
    static void loadPlist();
    // None (logged) when the file does not read.
    static ChampionsUI* getInstance();
    static void resetForTest();

    void show(std::function<void()> done);
    // The shortcut re-reads whether the mode is open, the home page lays out
    // its shortcuts, and the curtain closes; done runs once "out" has passed.
    void close();
    size_t getSpineCount() const { return _spines.size(); }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onClickEnter(engine::Ref*, engine::Control::EventType) { close(); }

private:
    std::function<void()> _done;
    std::vector<engine::WeakRef<QCoreSpine>> _spines;
};

QCORE_SCREEN_LOADER(ChampionsUILoader, ChampionsUI);
