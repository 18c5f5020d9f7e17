#pragma once
// A player's avatar picture with an optional boy or girl mark, placed by UI
// files wherever a player is shown. Its owners set the avatar id and the
// gender; it keeps neither. Engine thread only.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class HeadIcon : public QCoreLayer {
public:
    // The avatar's sprite frame name: "home_ui_head_<id>.png".
    static std::string frameName(int id);

    // "icon" shows the frame of avatar id; nothing else changes.
    void setIconId(int id);
    // "tag_boy" only for 1, "tag_girl" only for 2; any other value shows neither.
    void setGender(int gender);

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
};

QCORE_SCREEN_LOADER(HeadIconLoader, HeadIcon);
