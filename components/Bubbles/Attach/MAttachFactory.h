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

    // Creates the attachment of a load code (1 bat, 2 frog, 3 switch on, 4 switch
    // off, 6/7/8 crab, 9 frozen, 12 leaves, 13 cane, 14 web), set up with the cell
    // index, and installs it on bubble; any other code creates nothing.
    MAttach* createAttach(MBubble* bubble, int loadType, int index);
    // An attachment of that type, not set up; none for the cirrus (4).
    MAttach* getAttach(AttachType type);

private:
    MAttachFactory() = default;
};
