#pragma once
// The animated picture of a bubble kind, an attachment or an effect: a small
// screen loaded from a UI file and played through its named sequences. Owned
// by its parent once added, otherwise released at the end of the frame.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/base/WeakRef.h"

class CreateBubbleItem : public QCoreLayer {
public:
    // The root of "<name>.zuvream" as a bubble item, unattached; none (logged)
    // when the file cannot be read or its root is no bubble item. The file's
    // root class may be "CreateBubbleItem" or the file's own name.
    static CreateBubbleItem* loadFromCCBI(const std::string& name);
    // Drops the loader sets kept for the item files read so far.
    static void resetForTest();

    CreateBubbleItem() = default;

    // Hands the file's timeline managers to the screen base.
    virtual void setAnimManagers(const zuvream::ZUVAnimationManagerMapPtr& managers);
    // "controlNode1" on this item is kept as the control node.
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    // A bound control node gets the screen-ratio scaling.
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const std::string& name) override;
    void onEnter() override;
    void onExit() override;

    engine::Node* getControlNode() const { return _controlNode.get(); }

private:
    engine::WeakRef<engine::Node> _controlNode;
};

QCORE_SCREEN_LOADER(CreateBubbleItemLoader, CreateBubbleItem);
