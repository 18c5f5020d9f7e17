#pragma once
// The hint glow on a bubble, made the first time the bubble shows it.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachPrompt : public MAttach {
public:
    static MAttachPrompt* create();
    AttachType getAttachType() const override { return AttachType_Prompt; }
    bool leavesOnPop(MBubble&, AttachPop step, bool) override { return step == AttachPop::AfterEffect; }
    // The glow's UI file "ef_prompt".
    bool init(int value) override;
    void setPromptVisible(bool visible) { setVisible(visible); }
    void showHint(bool visible) override { setPromptVisible(visible); }

protected:
    MAttachPrompt() = default;
};
