#pragma once
// What the maximum-lives offer's popups share: each swallows every touch,
// fits its "control" to the screen height, runs its close callback at most
// once and leaves when "out" ends.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"

class MaxLifeTipsBase : public QCoreLayer {
public:
    void setCloseCallback(const std::function<void()>& onClose) { _onClose = onClose; }
    // Runs the callback once, plays "out" and leaves at its end.
    void close();
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

protected:
    // The callback, once.
    void runCloseCallback();
    void onCloseClick(engine::Ref*, engine::Control::EventType) { close(); }

private:
    std::function<void()> _onClose;
};
