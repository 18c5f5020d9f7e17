#pragma once
// The level-box home shortcut: advertises the level-50 (model 1, the default)
// or the level-100 bundle (model 0, the UI file's custom property "model" =
// "level_100") during the three hours after its countdown key was started,
// with a live countdown; a tap opens the bundle.
#include <cstdint>

#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class LevelBoxShortcut : public QCoreBtnScale, public HomeBtnProtocol {
public:
    static constexpr int kModelLevel100 = 0;
    static constexpr int kModelLevel50 = 1;

    bool isShow() override;
    void refreshData();
    bool checkVisual() { return isShow(); }
    void refreshUI() {}
    int getModel() const { return _model; }
    // The stored countdown key of the model.
    const char* startKey() const;

    bool onAssignZUVCustomProperty(engine::Ref* target, const std::string& name,
                                   const engine::Value& value) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void onClick();

    int _model = kModelLevel50;
    float _accumulator = 0.f;
    int64_t _start = 0;
};

QCORE_SCREEN_LOADER(LevelBoxShortcutLoader, LevelBoxShortcut);
