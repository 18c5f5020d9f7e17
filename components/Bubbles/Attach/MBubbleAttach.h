#pragma once
// The attachments holder of a bubble: a node added as the bubble's child that
// keeps one attachment per type (retained) and mirrors the bubble's transform
// onto them.
#include "core/board/BubbleTypes.h"
#include "core/board/CustomMap.h"
#include "core/board/MBubble.h"
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"

class MAttach;

class MBubbleAttach : public engine::Node {
public:
    static MBubbleAttach* create(MBubble* bubble);
    ~MBubbleAttach() override;
    // Binds the holder to bubble (when one bubble takes over another's holder).
    bool init(MBubble* bubble);
    MBubble* getBubble() const { return _bubble.get(); }

    bool isAttach(AttachType type) const { return _attaches.at(type) != nullptr; }
    // Creates the attachment of that type with parameter and stores it.
    void setAttach(AttachType type, int parameter);
    // Stores attach under type (the previous one leaves); none clears the entry.
    void setAttach(AttachType type, MAttach* attach);
    MAttach* getAttach(AttachType type) const { return _attaches.at(type); }
    // Takes the attachment off now; it leaves the board after delay seconds.
    void deleteAttach(AttachType type, float delay);
    void deleteAllAttach(float delay);
    // The frost of a bubble whose chain pops breaks after delay seconds.
    void deleteValidateFrozen(float delay);
    size_t getAttachCount() const;
    // Every attachment's sleep check in type order; answers the strongest.
    SleepCheck checkSleep(float time, SleepCheck kindAnswer) const;
    // Every attachment's turn-end hook, in type order.
    void onTurnEnd(TurnEndPass& pass) const;
    // Attachments in type order until one answers.
    void onBoardReady() const;

    // ---- mirrored transforms --------------------------------------------------------
    void copyPosition(const engine::Vec2& position);
    void copyRotation(float degrees);
    void copyVisible(bool visible);
    void copyScale(float sx, float sy);
    void copyOpacity(uint8_t opacity);
    // Moves every attachment under node at z, keeping it on screen.
    void toOtherLayer(engine::Node* node, int z);
    // Back into the board's attach layer at z.
    void backToLayer(int z);

private:
    MBubbleAttach() = default;
    template <class F>
    void forEach(F&& apply) const;

    engine::WeakRef<MBubble> _bubble;
    CustomMap<int, MAttach> _attaches;
};
