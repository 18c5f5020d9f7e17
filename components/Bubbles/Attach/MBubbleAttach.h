#pragma once
// The attachments holder of a bubble: a node added as the bubble's child that
// keeps one attachment per type (retained) and mirrors the bubble's transform
// onto them.
#include "core/board/AttachEvents.h"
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
    bool isAnyAttach() const { return getAttachCount() != 0; }
    // Creates the attachment of that type set up with parameter and adopts it,
    // shown on the bubble at once; a type the factory cannot make changes nothing.
    void setAttach(AttachType type, int parameter);
    // Adopts attach under type: an earlier one of that type is taken off without
    // its leaving effect; a switch shows its bubble at 0.85. None clears the entry.
    void setAttach(AttachType type, MAttach* attach);
    // Takes over every attachment of other, which keeps none.
    void setAttach(MBubbleAttach& other);
    MAttach* getAttach(AttachType type) const { return _attaches.at(type); }
    // Takes the attachment off now and lets it leave (its explode(delay)); a
    // switch's bubble returns to scale 1.
    void deleteAttach(AttachType type, float delay);
    void deleteAllAttach(float delay);
    // ---- pops, drops, strikes and blasts: each attachment's hook (MAttach) ----------
    // Takes off, at once, the attachments that leave at this step of the pop.
    void pop(AttachPop step);
    // Takes off, after delay, those that leave when the bubble drops that way.
    void drop(AttachDrop how, float delay);
    // A shot landed or a bubble popped beside the bubble: true when some attachment left.
    bool strike(float delay);
    // The longest wait the attachments ask of a chain popping through the bubble.
    float chainPopDelay() const;
    // A chain pops through the bubble: true when an attachment took the pop.
    bool chainPop(const AttachChainPop& pop);
    // Whether an attachment would take a chain's pop, changing nothing.
    bool takesChainPop() const;
    // Carries the blast out on the attachments, outermost first; answers what
    // stopped it (Holds, Breaks or BreaksAtOnce), Passes when none did.
    BlastCover blast(const AttachBlast& blast);
    // What would stop the blast, changing nothing.
    BlastCover blastAnswer(const AttachBlast& blast) const;
    size_t getAttachCount() const;
    // Every attachment's sleep check in type order; answers the strongest.
    SleepCheck checkSleep(float time, SleepCheck kindAnswer) const;
    // Every attachment's turn-end hook, in type order.
    void onTurnEnd(TurnEndPass& pass) const;
    // Whether some attachment here takes part in phase.
    bool takesPartIn(TurnEndPhase phase) const { return (_phases >> static_cast<unsigned>(phase)) & 1u; }
    // The phases some attachment here takes part in, one bit each (1 << phase).
    unsigned phases() const { return _phases; }
    // Attachments in type order until one answers.
    void onBoardReady() const;
    // ---- traits (AttachTrait) and what they ask ----------------------------------------
    // Whether some attachment here has the trait, or one of the traits (AttachTrait bits).
    bool hasTrait(unsigned traits) const { return (_traits & traits) != 0u; }
    // Takes off, after delay, every attachment here with the trait.
    void deleteAttachWith(AttachTrait trait, float delay);
    // Tells every attachment here of a carry-off's step.
    void carry(AttachCarry step) const;
    // Tells the attachments here with one of the traits (AttachTrait bits) that
    // the bubble spits now, towards its right or left.
    void spit(bool right, unsigned traits) const;
    // Whether some attachment here keeps the bubble out of play now.
    bool holdsBubbleOff() const;
    // Shows or hides the aim hint here, first making the attachment that draws
    // it (set up with parameter) when there is none.
    void showHint(bool visible, int parameter);
    // Calls f(type, attachment) for every attachment here, in type order.
    template <class F>
    void forEachAttached(F&& f) const {
        _attaches.forEachEntry([&f](int type, MAttach* attach) { f(static_cast<AttachType>(type), attach); });
    }

    // ---- mirrored transforms --------------------------------------------------------
    // Each applies the bubble's value to every attachment's picture; the scales
    // skip a picture that keeps its own (the switch's).
    void setAttachPosition(float x, float y);
    void setAttachRotation(float degrees);
    void setAttachVisible(bool visible);
    void setAttachAnchorPoint(const engine::Vec2& anchor);
    void setAttachScale(float scale) { setAttachScale(scale, scale); }
    void setAttachScale(float sx, float sy);
    void setAttachScaleX(float sx);
    void setAttachScaleY(float sy);
    void setAttachRotationSkewX(float degrees);
    void setAttachRotationSkewY(float degrees);
    void setAttachOpacity(uint8_t opacity);
    void setAttachColor(const engine::Color3B& color);
    // Takes every attachment's picture off its layer.
    void removeAttachFromParent();
    // Moves every attachment under node at z, keeping it on screen.
    void toOtherLayer(engine::Node* node, int z);
    // Back into the board's attach layer at z.
    void backToLayer(int z);

    // A bubble in a switch's cage is shown at this scale.
    static constexpr float kSwitchBubbleScale = 0.85f;

private:
    MBubbleAttach() = default;
    void adopt(AttachType type, MAttach* attach);
    template <class F>
    void forEach(F&& apply) const;

    // The turn-end phases and traits of the attachments here.
    void refreshPhases();
    // The attachments here in type order (blast order when byLayer), held while
    // their hooks may take them off; answers how many.
    struct Held {
        AttachType type;
        MAttach* attach;
    };
    size_t hold(Held (&held)[kAttachTypeLimit], bool byLayer) const;
    static void letGo(Held (&held)[kAttachTypeLimit], size_t count);
    bool covered() const;

    engine::WeakRef<MBubble> _bubble;
    CustomMap<int, MAttach> _attaches;
    unsigned _phases = 0u;
    unsigned _traits = AttachTrait_None;
};
