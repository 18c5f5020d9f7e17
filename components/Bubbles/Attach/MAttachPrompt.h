#pragma once
// The prompt mark shown on a bubble.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachPrompt : public MAttach {
public:
    static MAttachPrompt* create();
    AttachType getAttachType() const override { return AttachType_Prompt; }
    void setPromptVisible(bool visible) { setVisible(visible); }

protected:
    MAttachPrompt() = default;
};
