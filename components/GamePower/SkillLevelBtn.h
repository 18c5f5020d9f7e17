#pragma once
// One of the three level-power buttons of the level-start popup: while the
// player owns its power a tap selects it for the coming level (marked in the
// level-power controller) or deselects it; without one a tap opens the
// buy-one-item popup; below its unlock it shows locked. Read from its own UI
// file inside the popup's, which owns it.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/SkillsModule/SkillType.h"
#include "core/gamedata/GameDataTypes.h"
#include "engine/base/WeakRef.h"

namespace engine {
class EventListenerCustom;
}
class MLevelLayer;

enum SkillLevelBtnState : int {
    SkillLevelBtnState_Owned = 0,
    SkillLevelBtnState_Buy = 1,
    SkillLevelBtnState_Selected = 2,
    SkillLevelBtnState_Locked = 4,
};

class SkillLevelBtn : public QCoreLayer {
public:
    // The power tags of the three buttons (passed as SkillType values).
    static constexpr int kTagPower1 = 5;
    static constexpr int kTagPower2 = 6;
    static constexpr int kTagPower3 = 7;

    // Loads the power picture of tag 5, 6 or 7 into the block's "control".
    void initWithProp(SkillType value);
    // Fills the fields from the node's tag: state 0, not recommended; then updateUI.
    void setContent();
    void updateUI();
    void recommend(bool on);
    void setEnable(bool enabled) { _enabled = enabled; }
    bool isEnable() const { return _enabled; }
    void setBtnEnable(bool enabled);
    int getBtnState() const { return _state; }
    bool isRecommended() const { return _recommended; }
    int getPowerTag() const { return _tag; }
    ItemProp getItemId() const { return _itemId; }
    int getCatalogueId() const { return _catalogueId; }
    // The power id the level-power controller marks for this button.
    int getPowerId() const { return _powerId; }
    void setClickCallback(std::function<void(SkillLevelBtn*)> callback) { _clickCallback = std::move(callback); }
    void onBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // Spends one item of a selected power; nothing otherwise.
    void use();

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onEnter() override;
    void onExit() override;

private:
    QCoreLayer* block() const;
    // The level-start popup holding the button; the current level's without one.
    MLevelLayer* owningPopup() const;
    void playPicture(const char* timeline);
    void playBlock(const char* timeline);
    void showNode(const char* name, bool shown);

    int _catalogueId = -1;
    ItemProp _itemId = ItemProp_Power1;
    int _powerId = 0;
    bool _enabled = true;
    bool _recommended = false;
    int _state = SkillLevelBtnState_Owned;
    int _tag = kTagPower2;
    engine::WeakRef<QCoreLayer> _picture;
    engine::EventListenerCustom* _itemListener = nullptr;
    std::function<void(SkillLevelBtn*)> _clickCallback;
};

QCORE_SCREEN_LOADER(SkillLevelBtnLoader, SkillLevelBtn);
