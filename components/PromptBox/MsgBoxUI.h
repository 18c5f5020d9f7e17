#pragma once
// The yes/no message box read from "guild_exit": a title, a text and two
// buttons; the answer (0 yes, 1 no) is given once, then the box plays "out"
// and leaves the prompt layer.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "engine/2d/Layer.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"

class MsgBoxUI : public engine::Layer {
public:
    static constexpr const char* kFileName = "guild_exit";
    static constexpr int kAnswerYes = 0;
    static constexpr int kAnswerNo = 1;

    // A new box; none when its screen does not read or lacks a required member.
    static MsgBoxUI* newUI();
    bool init() override;

    // Sets the texts, keeps answer and puts the box into the prompt layer.
    void show(const std::string& title, const std::string& content, std::function<void(int)> answer);
    // Plays "out" and leaves when it has played; only the first call acts.
    void close();

    QCoreLayer* getScreen() const { return _screen.get(); }
    bool isClosing() const { return _closing; }

private:
    void onButton(engine::Ref* sender, engine::Control::EventType event);

    engine::WeakRef<QCoreLayer> _screen;
    engine::WeakRef<engine::Control> _yes;
    engine::WeakRef<engine::Control> _no;
    bool _closing = false;
    std::function<void(int)> _answer;
};
