#pragma once
// The popup at the end of the level list, read from "Comingsoon": more levels
// are coming, and when a newer version of the app exists a download button
// opens the platform's update dialog. Modal; its owner adds it to the screen.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/2d/Label.h"
#include "engine/base/WeakRef.h"

class MGameComingsoon : public QCoreLayer {
public:
    // None when the UI file cannot be read.
    static MGameComingsoon* Layer(const std::function<void()>& onClose);
    void setAnimationManagers(const zuvream::ZUVAnimationManagerMapPtr& managers) {
        setAnimManager(managers);
    }
    void setContent(const std::function<void()>& onClose) { _onClose = onClose; }

    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    // Tags 1 and 2 close the popup, 3 asks for the update.
    void onButtonClicked(engine::Ref* sender, engine::Control::EventType event);

    engine::Node* getDownloadButton() const { return _download.get(); }
    engine::Node* getWaitButton() const { return _wait.get(); }
    engine::Label* getContentLabel() const { return _content.get(); }

private:
    std::function<void()> _onClose;
    engine::WeakRef<engine::Node> _download;
    engine::WeakRef<engine::Node> _wait;
    engine::WeakRef<engine::Label> _content;
};

QCORE_SCREEN_LOADER(MGameComingsoonLoader, MGameComingsoon);
