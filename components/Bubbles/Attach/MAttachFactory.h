#pragma once
// Makes the attachments: by the load code of a level cell, or by type.
#include "core/board/BubbleTypes.h"
#include "engine/base/Ref.h"

class MAttach;
class MBubble;

class MAttachFactory : public engine::Ref {
public:
    static MAttachFactory* getInstance();
    static void resetForTest();

    // Creates the attachment of a registered load code (LoadType), set up with
    // the cell index, and installs it on bubble; any other code creates nothing.
    MAttach* createAttach(MBubble* bubble, int loadType, int index);
    // An attachment of a registered type, not set up; none for the others (the cirrus).
    MAttach* getAttach(AttachType type);

private:
    MAttachFactory() = default;
};
