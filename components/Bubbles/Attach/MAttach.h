#pragma once
// The base of the attachments that ride on bubbles (bat, frog, switch, crab,
// covers, tendril, custom picture): a node in the game layer's attach layer (or
// its top layer) holding the attachment's picture, kept on its bubble by the
// bubble's holder (MBubbleAttach). The node doubles as the picture's animation
// node: the holder mirrors the bubble's transforms onto it. Owned by its layer;
// the holder keeps it too while it rides.
#include "core/board/AttachEvents.h"
#include "core/board/BubbleTypes.h"
#include "core/board/TurnEndPass.h"
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"

class MBubble;
class MBubbleAttach;
class QCoreSpine;

class MAttach : public engine::Node {
public:
    using engine::Node::init;

    // Keeps the cell index and the parameter (a load code, a direction), then
    // the kind's set-up init(index); false when the set-up fails.
    bool initAttach(int index, int parameter);
    // The kind's set-up with the bubble's grid index (the tendril: its direction).
    virtual bool init(int value) { return true; }
    virtual AttachType getAttachType() const = 0;
    int getIndex() const { return _index; }
    int getParameter() const { return _parameter; }

    virtual void setBubbleAttach(MBubbleAttach* holder);
    MBubbleAttach* getBubbleAttach() const;
    // The holder's bubble; none before adoption.
    MBubble* getMaster() const;
    engine::Node* getAnimNode() { return this; }
    bool isTop() const { return _top; }

    // The attachment leaves: its effect starts delay seconds from now; answers
    // when it ends. The base leaves its layer after delay.
    virtual float explode(float delay);
    // Shows picture on the node, the node in the game layer's top layer (top) or
    // attach layer at z (lower rows draw above higher ones).
    void addToLayer(engine::Node* picture, int z, bool top);
    // Moves into layer at z, keeping its place on screen; back into its own layer.
    void toOtherLayer(engine::Node* layer, int z);
    void backToLayer(int z);
    // Leaves its layer after delay seconds, without any effect.
    void removeWithEffect(float delay);
    // Where the holder puts it for a bubble at position.
    virtual void followBubble(const engine::Vec2& position) { setPosition(position); }
    // The holder's scale mirror leaves a kind with its own scale alone.
    virtual bool followsBubbleScale() const { return true; }

    // The attachment's part in a phase of the turn-end pass: only the phases
    // turnEndPhases names (a bit per TurnEndPhase) are asked.
    virtual void onTurnEnd(MBubble& bubble, TurnEndPass& pass) {}
    virtual unsigned turnEndPhases() const { return 0u; }
    static constexpr unsigned phaseBit(TurnEndPhase phase) { return 1u << static_cast<unsigned>(phase); }
    // The sleep check of the bubble it rides on, after the kind's own answer.
    virtual SleepCheck checkSleep(MBubble& bubble, float time, SleepCheck kindAnswer) {
        return SleepCheck::None;
    }
    // The board has been set up; true when the attachment did something (the
    // holder then asks no further attachment).
    virtual bool onBoardReady(MBubble& bubble) { return false; }

    // ---- pops, drops, strikes and blasts (the holder walks them in type order) ----
    // Whether the attachment leaves (at once) at this step of its bubble's pop;
    // covered: another attachment here keeps those under it (coversOthers).
    virtual bool leavesOnPop(MBubble& bubble, AttachPop step, bool covered) { return false; }
    // Whether it leaves (after the drop's delay) when its bubble drops that way.
    virtual bool leavesOnDrop(AttachDrop how) const { return false; }
    // A shot landed or a bubble popped next to its bubble: true when it left
    // (after delay).
    virtual bool onStrike(MBubble& bubble, float delay, bool covered) { return false; }
    // The wait a chain popping through its bubble asks for before it pops.
    virtual float chainPopDelay(MBubble& bubble, bool covered) const { return 0.f; }
    // Whether the attachment takes the pop of a chain popping through its
    // bubble: the bubble stays (no later attachment is asked then).
    virtual bool takesChainPop(const MBubble& bubble, bool covered) const { return false; }
    // Its part in a chain popping through its bubble, asked after takesChainPop.
    virtual void onChainPop(MBubble& bubble, const AttachChainPop& pop, bool covered) {}
    // What a blast does to it (the holder carries that out).
    virtual BlastCover onBlast(MBubble& bubble, const AttachBlast& blast) const { return BlastCover::Passes; }
    // How far out it sits on the bubble: blasts meet higher layers first.
    virtual int blastLayer() const { return 0; }
    // Keeps the attachments under it (the grass under ice) from pops and strikes.
    virtual bool coversOthers() const { return false; }

    // ---- what its traits (AttachTrait, on its record) ask of it ----------------------
    // A carry-off of its bubble takes off or lands.
    virtual void onCarry(AttachCarry step) {}
    // Keeps its bubble out of play now (a switch turned off).
    virtual bool holdsBubbleOff() const { return false; }
    // The scale its bubble is shown at while it rides.
    virtual float bubbleScale() const { return 1.f; }
    // Shows or hides the aim hint it draws, if it draws one.
    virtual void showHint(bool visible) {}
    // Its bubble, a spitter, spits towards its right (or left) side now: the
    // attachment's part in the spitting show.
    virtual void onSpit(MBubble& bubble, bool right) {}

protected:
    MAttach() = default;
    // The game layer's attach layer (or top layer); none without a game scene.
    static engine::Node* layerOf(bool top);
    // A skeleton of the bubble atlases made by name, played from the prefix.
    static QCoreSpine* makeSpine(const char* name, bool secondAtlas);
    // Takes itself off its bubble and leaves (explode(delay)).
    void leaveBubble(float delay);

    int _index = -1;
    int _parameter = 0;
    bool _top = false;
    engine::WeakRef<engine::Node> _holder;  // the MBubbleAttach
};

// The creator of an attachment class for its registration record.
template <class T>
MAttach* createAttachOf() {
    return T::create();
}
