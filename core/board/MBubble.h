#pragma once
// The base class of every bubble on the board: the plain one-colour bubble and,
// through subclasses, every special kind and the buddy. The node draws nothing
// itself: its picture is a sprite in the board's sprite layer, or an item node
// in an item layer holding a UI-file item or a skeleton, and every transform set
// on the bubble is copied to those pieces and to its attachments holder. Owned
// by its parent node (the bubble layer) and by the board map that stores it.
#include <string>
#include <utility>
#include <vector>

#include "core/board/AnchorWalkMemo.h"
#include "core/board/AttachEvents.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/BubbleTypes.h"
#include "core/board/TurnEndPass.h"
#include "engine/2d/Node.h"
#include "engine/base/RefVector.h"
#include "engine/base/WeakRef.h"

namespace engine {
class FiniteTimeAction;
class Sprite;
}  // namespace engine
class CreateBubbleItem;
class QCoreSpine;
class MBubbleAttach;
class MBuddyBubble;
class MRotMouseBubble;
struct StepArgs;
class MAttach;
class MBubble;

using BubbleArray = engine::RefVector<MBubble>;

// What a chain's pop hands each bubble it takes in.
struct ChainPop {
    // The shot's settle time, and this bubble's place in the chain's rings.
    float delay = 0.f;
    float running = 0.f;
    // Kind and colour of the bubble whose chain pops.
    BubType kind = BubType_Normal;
    int colour = 0;
    // Bubbles that pop only after the chain's drops, each at its time; the shot
    // waits for those whose pop ends it.
    struct AfterDrop {
        MBubble* bubble;
        float at;
        bool endsShot;
    };
    std::vector<AfterDrop> afterDrops;
};

class MBubble : public engine::Node {
public:
    // A plain bubble (kind 213); none without a game scene. Index -2 makes a
    // free bubble that is not on the board.
    static MBubble* create(int index, int colour);
    ~MBubble() override;

    // ---- mirrored transforms: the bubble, then its sprite, item node and holder ----
    void setPosition(const engine::Vec2& position) override;
    using engine::Node::setPosition;
    void setScaleX(float sx) override;
    void setScaleY(float sy) override;
    void setScale(float scale) override;
    void setScale(float sx, float sy);
    void setRotation(float degrees) override;
    void setRotationSkewX(float degrees) override;
    void setRotationSkewY(float degrees) override;
    void setVisible(bool visible) override;
    void setOpacity(uint8_t opacity) override;
    void setAnchorPoint(const engine::Vec2& anchor) override;
    void setColor(const engine::Color3B& color) override;
    void removeFromParent() override;
    // Culls a bubble off the window: its item or skeleton leaves the item node.
    void visit(const engine::AffineTransform& parentTransform, bool parentVisible) override;
    // Its visit shows and hides its pictures as it enters and leaves the
    // screen: it is walked wherever it stands.
    bool getDrawnBounds(engine::Rect&) const override { return false; }

    // ---- virtual operations, in slot order ---------------------------------------
    // Sets up the bubble: timer node, attachments holder and, in modes 0 and 3, the
    // sprite (spriteName, else the kind's picture). False without a game scene.
    virtual bool initBase(int index, BubbleMode mode, BubType type, int colour,
                          const char* spriteName = nullptr);
    virtual bool initWithAttach() { return true; }
    // -1 is stored too, after the log line "index invalid".
    virtual void setIndex(int index);
    virtual int getIndex() const { return _index; }
    // (-1, -1) for a negative index.
    virtual engine::Vec2 gridLocation() const;
    virtual void refreshColorBlindness();
    virtual void setExplodeTag(int tag) { _explodeTag = tag; }
    virtual int getExplodeTag() { return _explodeTag; }
    virtual void putBubbleForNextId();
    virtual void setIsValid(bool valid) { _valid = valid; }
    // Neighbours that may join this bubble (covered cells answer their head),
    // in direction order; anyColour false also asks isAttachChained.
    virtual BubbleArray getRelatedMBubbles(bool anyColour, bool excludeMonitored);
    // Whether getRelatedMBubbles would list any bubble (without the list).
    virtual bool hasRelatedMBubble(bool anyColour, bool excludeMonitored);
    // As getRelatedMBubbles, plus struck neighbours that have exploded.
    virtual BubbleArray getRelatedMBubblesStrike(bool anyColour, bool excludeMonitored);
    virtual bool isChained(int colour);
    virtual float explode(float delay);
    virtual void explodeEffect();
    virtual void explodeEffect(const engine::Vec2& position);
    virtual void explodeEffect_attach();
    virtual float getExplodeEffectTime() { return 0.6666667f; }
    virtual void postNotication();
    virtual float forceExplode(float delay);
    virtual float drop(float delay);
    virtual float drop_ghost(float delay);
    // The score a fall earns for a bubble of that colour (20, or 50 without a
    // colour), added to the shot's and the level's drop score; answers delay.
    float dropScore(int colour, float delay);
    // A boxing dart's hit: true when the bubble took it in its own way
    // (the dart then plays its collision effect), false for the dart's rules.
    virtual bool takeDartHit(float) { return false; }
    virtual void drop_attachBat(float delay);
    virtual void addMonitorCallBack(int index);
    virtual void attachBatAnim(const engine::Vec2& grid, float delay);
    virtual float getDropEffectTime() { return 1.0f; }
    virtual float dropEffectStart(float delay);
    virtual float dropEffectStart_ghost(float delay);
    virtual void dropEffect() {}
    virtual void dropExplodeEffect();
    virtual float getDropExplodeTime() { return getExplodeEffectTime(); }
    virtual void explodeScore(int score, float delay);
    // The match of a settled shot; answers when its pops are over.
    virtual float validate(float delay, bool force);
    // Whether the last validate popped the bubble's group.
    bool isPoppedInMatch() const { return _poppedInMatch; }
    virtual float onStriked(MBubble* shot) { return 0.f; }
    // The shot popped before its neighbours' after-strike step: a bubble that
    // withdrew itself on being struck (not valid, exploded, struck) comes back.
    virtual void onStrikeSkipped();
    // Taken in by a popping chain; answers when its own pop ends, or -1 when
    // it leaves that to others. The plain bubble pops unless it waits.
    virtual float onChainPop(ChainPop& pop);
    // A chain grown from a bubble with the ice-chain mark also takes in the
    // marked bubbles around it, all at the chain's start (only ice carries it).
    virtual bool isIce2Explode() const { return false; }
    virtual void setIsIce2Explode(bool mark) {}
    // A forced match from this bubble settles the bubble itself (no pop after it).
    virtual bool settlesOwnMatch() const { return false; }
    // The colour a chain grown from this bubble matches.
    virtual int chainColour() { return _colour; }
    virtual float afterExplodeStrike();
    virtual float onAfterExplodeStrike(BubID by) { return 0.f; }
    // A shot that stayed beside this bubble, offered to it after the strikes:
    // an open eater takes it off the board. Answers the seconds that adds, or
    // -1 when the shot is left alone.
    virtual float swallowShot(MBubble& shot) { return -1.f; }
    // The same shot offered for pollution after the strikes (elapsed: their
    // summed time). Answers the seconds it adds, or -1 when this bubble does
    // not pollute; an answer of 0 or more ends the search.
    virtual float polluteShot(MBubble& shot, float elapsed) { return -1.f; }
    // Seconds by which the floating score of this bubble's pop shows later.
    virtual float scoreShowDelay() const { return 0.f; }
    // Whether this bubble, beside a buddy and above it, puts the buddy in danger.
    virtual bool threatensBuddy() const { return false; }
    // The buddy this bubble is (its danger state shown by the board); none for other kinds.
    virtual MBuddyBubble* asBuddy() { return nullptr; }
    // The rotating mouse this bubble is; none for other kinds.
    virtual MRotMouseBubble* asRotMouse() { return nullptr; }
    // A painter's splash of colour reaches it: the kinds with the trait take
    // the colour, the others keep theirs.
    virtual void takePaint(int colour);
    // A free copy of the same colour.
    virtual MBubble* copy();
    virtual void cache();
    virtual float amx_disappear(float delay);
    virtual float amx_disappear_drop(float delay) { return amx_disappear(delay); }
    virtual void amx_disappear_callback(float delay);
    virtual void explodeSoundCallback();
    virtual void onAfterSetAttach(AttachType type) {}
    // The bubble's box, its origin in world space and its size 60 x 60, meets rect.
    virtual bool intersectsTest(const engine::Rect& rect);
    virtual void onBubColorSetted(int oldColour, int newColour);
    virtual void setItem(CreateBubbleItem* item);
    virtual void setItem(CreateBubbleItem* item, int unused);
    virtual CreateBubbleItem* getItem() { return _item; }
    virtual engine::Node* getItemNode() { return _itemNode; }
    virtual engine::Sprite* getBubbleSprite() { return _bubbleSprite; }
    // The sprite (mode 0), the item (1) or the skeleton (2, 4); none in mode 3.
    virtual engine::Node* getAnimNode();
    virtual void removeItem();
    virtual void setItemSpine(QCoreSpine* spine);
    virtual void setItemSpineTop(QCoreSpine* spine, int z);
    virtual QCoreSpine* getItemSpine() { return _itemSpine; }
    virtual void removeItemSpine();
    // Most bubbles carry no attachment: asking or deleting then costs no call.
    bool isAttach(AttachType type) { return _attachHolder && holderHas(type); }
    // Whether an attachment riding here has the trait, or one of the traits
    // (AttachTrait bits), as its record says.
    bool hasAttachTrait(unsigned traits) const { return _attachHolder && holderHasTrait(traits); }
    // Takes off, after delay, the attachments here with the trait.
    void deleteAttachWith(AttachTrait trait, float delay);
    // Tells the attachments here that a carry-off of the bubble takes off or lands.
    void carryAttach(AttachCarry step);
    virtual void setAttach(AttachType type, int parameter);
    void deleteAttach(AttachType type, float delay) {
        if (_attachHolder) deleteFromHolder(type, delay);
    }
    virtual MAttach* getAttach(AttachType type);
    // The attachments' part in the bubble's pop, drop, strike and blast (their
    // hooks, walked by the holder; see MBubbleAttach).
    void popAttachments(AttachPop step) {
        if (_attachHolder) holderPop(step);
    }
    void dropAttachments(AttachDrop how, float delay) {
        if (_attachHolder) holderDrop(how, delay);
    }
    // True when some attachment left.
    bool strikeAttachments(float delay) { return _attachHolder && holderStrike(delay); }
    float attachmentsChainPopDelay() const { return _attachHolder ? holderChainPopDelay() : 0.f; }
    // True when an attachment took the pop: the bubble stays.
    bool chainPopAttachments(const AttachChainPop& pop) { return _attachHolder && holderChainPop(pop); }
    // Whether an attachment would take a chain's pop (the ice, a shield), changing nothing.
    bool chainPopTakenByAttachments() const { return _attachHolder && holderTakesChainPop(); }
    // What stopped the blast (Passes: nothing did).
    BlastCover blastAttachments(const AttachBlast& blast) {
        return _attachHolder ? holderBlast(blast) : BlastCover::Passes;
    }
    // What would stop it, changing nothing.
    BlastCover blastAnswerOfAttachments(const AttachBlast& blast) const {
        return _attachHolder ? holderBlastAnswer(blast) : BlastCover::Passes;
    }
    virtual void setPromptVisible(bool visible);
    virtual void changeToFrozen() {}
    virtual void wakeupfromFrozen(float delay) {}
    // Answers the state-changed flag and clears it.
    virtual bool isChangeState();
    virtual void setSleepState(bool asleep);
    // 0..1 onto the sprite's opacity.
    virtual void setBubbleOpacity(float opacity);
    virtual void playExplodeSound();
    virtual void onBubbleEnter();
    virtual void onBubbleExit();
    virtual void playEnterAnim() {}
    // Takes part in the ripple of neighbours when a shot lands.
    virtual bool bouncesOnLanding() const { return true; }
    // As a landing shot, plays the landing bounce (its own and its neighbours' ripple).
    virtual bool playsLandingBounce() const { return true; }
    // A shot has landed in its cell (a kind that yields its cell to a shot).
    virtual void onCellTakenByShot() {}
    // The kind's part in a phase of the turn-end pass (the board walks the
    // bubbles through turnEnd, which calls it). The plain bubble has none: its
    // first call marks it (the plain class is marked when made), and later walks
    // pass it by unless an attachment of it takes part. A kind with rules
    // overrides this and never calls it.
    virtual void onTurnEnd(TurnEndPass& pass) { _noTurnEndRules = true; }
    // Wakes or sends the bubble to sleep by its surroundings.
    virtual SleepCheck checkSleep(float time) { return SleepCheck::None; }
    // The board has been set up around the bubble.
    virtual void onBoardReady() {}
    // Wants a shot aimed at a cell beside it (the aim marker then shows its greedy look).
    virtual bool isGreedyForAim() { return false; }
    // The board has come to rest after a scroll (a kind that greets it plays its entry).
    virtual void onMovedDown() {}
    // Whether the turn-end cirrus step leaves the bubble's cirrus on it.
    virtual bool keepsCirrus() { return false; }
    // Whether the bubble's kind has the trait.
    bool hasKindTrait(BubbleKindTrait trait) const { return BubbleKindRegistry::has(_type, trait); }

    // ---- booster strikes ---------------------------------------------------------------
    virtual StrikeResistance getStrikeResistance() const { return StrikeResistance_None; }
    // The bubble a strike on this cell reaches instead of this one: a covered
    // cell answers its big bubble; none for a bubble that takes strikes itself.
    virtual MBubble* getStrikeHead() { return nullptr; }
    // A booster's hit taken the kind's own way (a life lost, a hit counted);
    // false when the bubble simply pops.
    virtual bool onBoosterHit(float delay) { return false; }
    // A hit of a kind's effect (an arrow's line, a flash's row) taken the
    // kind's own way: true when it did, end raised to what the hit adds.
    virtual bool onEffectHit(float delay, float& end) { return onBoosterHit(delay); }
    // The reaction of a bubble that reacts to pops next to it (isRoundExplodeBubble)
    // when a booster pops its group: by is what it turns into where it turns.
    virtual void roundExplode(float delay, BubID by) {}
    // The bubble's part in a turn-end phase: the plain bubble's rules, the kind's
    // hook, then each attachment's hook.
    void turnEnd(TurnEndPass& pass);
    // Whether turnEnd can do anything in phase: the kind's rules or an attachment's.
    bool takesPartIn(TurnEndPhase phase) const {
        return !_noTurnEndRules || (_attachHolder && holderTakesPartIn(phase));
    }
    // The phases takesPartIn answers true for, one bit each (1 << phase).
    unsigned turnEndPhases() const {
        if (!_noTurnEndRules) return ~0u;
        return _attachHolder ? holderPhases() : 0u;
    }
    // A bubble a taichi generator may throw at.
    bool isThrowTarget();

    // ---- kind and colour --------------------------------------------------------------
    BubType getBubType() const { return _type; }
    int getBubColor() const { return _colour; }
    // A plain bubble with a sprite then shows its colour's picture.
    void setBubType(BubType type);
    void setBubColor(int colour);
    BubbleMode getMode() const { return _mode; }
    static bool containsSameColor(int a, int b);

    // ---- attachments --------------------------------------------------------------------
    // None until the bubble first carries an attachment.
    MBubbleAttach* getMBubbleAttach() const { return _attachHolder; }
    // The holder of another bubble moves onto this one (the old holder leaves).
    void replaceAttach(MBubbleAttach* holder);
    // Stores an attachment of that type in the holder, or clears it with none.
    void setAttach(AttachType type, MAttach* attach);
    bool isAttachValid();
    bool isSwitchValid();
    bool isSwitchOn();
    // b joins a chain of colour: frozen always, else by colour when its switch lets it.
    static bool isAttachChained(MBubble* b, int colour);
    // Breaks when a neighbour pops: frozen, or a kind with that trait. Such a
    // bubble joins a chain without counting toward its three.
    static bool isRoundExplodeBubble(MBubble* b);
    // The chain of a match of colour: whether n joins it (awake, not already
    // popping, in the match walk, chained by colour or frozen), and whether
    // the walk goes on from b (not a round-exploding bubble, unless its kind
    // links chains).
    static bool joinsChainOf(MBubble* n, int colour);
    static bool passesChainOn(MBubble* b);

    // ---- next id and timing ------------------------------------------------------------
    void setNextId(BubType type, int colour) { _nextId = BubID{type, colour}; }
    BubID getNextId() const { return _nextId; }
    void setNextIdDelayTime(float t) { _nextIdDelay = t; }
    float getNextIdDelayTime() const { return _nextIdDelay; }
    void setNextIdBubbleValidateDelayTime(float t) { _nextIdValidateDelay = t; }
    float getNextIdBubbleValidateDelayTime() const { return _nextIdValidateDelay; }
    void setIsValidateBubble(bool v) { _validateBubble = v; }
    bool isValidateBubble() const { return _validateBubble; }
    void setExplodeDelayTime(float t) { _explodeDelayTime = t; }
    float getExplodeDelayTime() const { return _explodeDelayTime; }
    // Raises the explode delay of each valid, unmarked neighbour (a covered cell
    // standing for its big bubble) to t when it is below t.
    void updateAroundBubbleTime(float t);
    // Keeps t only when it is smaller than the stored time.
    void setTempExplodeTime(float t);
    float getTempExplodeTime() const { return _tempExplodeTime; }
    void setWaitExplodeSec(float t) { _waitExplodeSec = t; }
    float getWaitExplodeSec() const { return _waitExplodeSec; }
    // 0 none, 1 explode when the shot settles, 2 disappear when it settles.
    void setIsWaitExplode(int state) { _waitExplode = state; }
    int isWaitExplode() const { return _waitExplode; }
    bool isNextIdPending() const { return _nextIdPending; }

    // ---- flags -----------------------------------------------------------------------
    bool isValid() const { return _valid; }
    void setSelected(bool v) {
        _selected = v;
        s_selectedMarks += v;
    }
    bool isSelected() const { return _selected; }
    // How many marks any bubble took so far: while it stands, no bubble took one.
    static unsigned long selectedMarks() { return s_selectedMarks; }
    // Whether address is one of this bubble's anchor fields (the address a
    // counted write of it names).
    bool holdsAnchorField(std::uintptr_t address) const {
        const auto first = reinterpret_cast<std::uintptr_t>(&_type);
        return address - first < reinterpret_cast<std::uintptr_t>(&_monitor + 1) - first;
    }
    void setIsStriked(bool v) { _struck = v; }
    bool isStriked() const { return _struck; }
    // Struck by a landing shot: out of the shot's match until the after-strike
    // step sets it off (not valid, struck, exploded).
    void withdrawFromMatch() {
        _valid = false;
        _struck = true;
        _exploded = true;
    }
    // Back in play after a withdrawal that was not followed by its strike.
    void restoreWithdrawn() {
        _valid = true;
        _struck = false;
        _exploded = false;
    }
    bool isWithdrawn() const { return _struck && _exploded && !_valid; }
    void setExplode(bool v) { _exploded = v; }
    bool isExplode() const { return _exploded; }
    void setIsMonitor(bool v) { _monitor = v; }
    bool isMonitor() const { return _monitor; }
    void setManualSleepState(bool v) { _manualSleep = v; }
    bool isManualSleep() const { return _manualSleep; }
    bool isSleep() const { return _asleep; }
    void setShootComboState(int state) { _shootComboState = state; }
    int getShootComboState() const { return _shootComboState; }
    void setLeaving(bool v) { _leaving = v; }
    bool isLeaving() const { return _leaving; }
    int getMonitorIndex() const { return _monitorIndex; }
    // Valid, not exploded, not waiting.
    bool isUsable() const { return _valid && !_exploded && _waitExplode == 0; }
    // A monitored placeholder that is not valid, exploded or waiting.
    bool isMonitorUsable() const { return _monitor && !_valid && !_exploded && _waitExplode == 0; }
    // Sets the state-changed flag and wakes the bubble from frozen.
    void brokeFrozen(float delay);
    bool isInBubbleLayer() const { return _inBubbleLayer; }
    // False while the picture is detached for being off the window.
    bool isEntered() const { return _entered; }

    // ---- pictures ----------------------------------------------------------------------
    void setBubbleSprite(const char* frameName);
    // Detaches the item node from its layer without cleanup.
    void changeItemLayer();
    void change2Gray();
    // Mode 0: shows the sprite again and drops its children.
    void explodeDelayFinished();
    // Tints the sprite grey (true) or white.
    void setNormalSleep(bool grey);
    // The plain child that runs delays which must outlive stopAllActions on the
    // bubble (made on first use).
    engine::Node* getTimerNode();

    // ---- kind tests --------------------------------------------------------------------
    // Hangs from the sky for the anchor search (a kind with that trait, or a web
    // with a neighbour).
    bool isSkyBubble() {
        if (hasAttachTrait(AttachTrait_Web)) return isHungSkyBubble();
        return BubbleKindRegistry::has(_type, BubbleKindTrait_HangsFromSky);
    }
    // A neighbour of these kinds makes a landing shot wait for the settle step.
    static bool isToShooterWaitExplodeBubble(BubType type) {
        return BubbleKindRegistry::has(type, BubbleKindTrait_MakesShotWait);
    }
    static bool isToShooterExplodeBubble(BubType type) {
        return BubbleKindRegistry::has(type, BubbleKindTrait_PopsShot);
    }
    // Seconds a chain waits when a bubble on screen carries leaves.
    static constexpr float mLeavesDelay = 0.2f;

    // ---- pops, drops and the settle step ---------------------------------------------------
    // Out of its cell now, off the board after delay; answers delay.
    float shrink(float delay, const engine::Vec2& unused);
    // The pop effect, notice and attachment removal after delay, on a child that
    // survives stopAllActions on the bubble.
    void explodeEffectDelay(float delay);
    void addScoreEffect(const engine::Vec2& position, int score, int colour, float delay);
    void playPopSound(int rings);
    // putBubbleForNextId after the next-id delay.
    void putBubbleForNextIdDelay();
    // Hands the bubble to the physics drop.
    void toBox2dBubbleCallback();
    // Taken off the board by an eater: out of its cell now (its node goes 3 s
    // later), its sprite hidden after 1/6 s, its actions stopped.
    void beSwallowed();
    // The shot's settle step: pops or disappears a waiting shot, else reports
    // the shot as failed or successful; answers 0.
    float checkWaitState(float delay);
    // The bubbles of the landing bounce, tagged 12, 9, 6 and 3 ring by ring.
    BubbleArray getShootAnimArray();
    void shootAnim(const BubbleArray& bubbles);
    // Takes a landing bounce's bubbles and does nothing with them; nothing calls it.
    void handleShootAnim(const BubbleArray&) {}
    // The bounce of the two rings around a bubble a kind has just added.
    void bounceBouble();
    // A kind's pops done outside a shot: the won level drops what is left,
    // otherwise what hangs free drops and the level flow checks the end.
    float validateDelay();

    // ---- screen tests ----------------------------------------------------------------
    // Above the shooter's line and below the playfield's top.
    bool isScreenIn();
    bool isViewSizeIn();
    static bool isScreenInByGrid(const engine::Vec2& grid);
    static bool isScreenInByWorldPos(const engine::Vec2& pos);
    static bool isIphone6ScreenIn(const engine::Vec2& grid);
    bool isIphone6ScreenIn() { return isIphone6ScreenIn(gridLocation()); }
    // Fewer than 11 rows above the board's lowest bubble.
    bool isViewScreenIn() const;
    // The cell lies fewer than 10 rows above the board's lowest bubble.
    static bool isViewScreenInByGrid(const engine::Vec2& grid);
    // The same against the board's lowest row read once (getMaxYofBubbleMap), for many cells.
    static bool isViewScreenInByGrid(const engine::Vec2& grid, int maxY) {
        return static_cast<float>(maxY) - grid.y < 10.f;
    }

    // ---- layers ------------------------------------------------------------------------
    // Moves the bubble and its pieces under layer at z, keeping them on screen.
    virtual void toOtherLayer(engine::Node* layer, int z);
    // Back into the board's layers at z.
    void backToLayer(int z);
    void toScreenLayer();
    void toBubbleLayerState() { _inBubbleLayer = true; }
    // The position, plus the bubble layer's while the bubble is in it.
    engine::Vec2 getScreenPosition() const;

    // ---- removal -------------------------------------------------------------------------
    // Takes the pieces out of their layers, the attachments too unless kept, then
    // the bubble out of its parent; the bubble is no longer valid.
    void removeFromParentCustom(bool keepAttachments);

protected:
    // The clear ball of the transparent bubble and of a big bubble's covered cells.
    static constexpr const char* kClearBallSprite = "bi_ball_100.png";

    MBubble();

    // Takes the sprite and the item node out of their layers and forgets every picture.
    void dropPictures();
    // The attachments holder, made (as a child) on first use.
    MBubbleAttach* attachHolder();
    bool holderHas(AttachType type) const;
    bool holderHasTrait(unsigned traits) const;
    void holderPop(AttachPop step);
    void holderDrop(AttachDrop how, float delay);
    bool holderStrike(float delay);
    float holderChainPopDelay() const;
    bool holderChainPop(const AttachChainPop& pop);
    bool holderTakesChainPop() const;
    BlastCover holderBlast(const AttachBlast& blast);
    BlastCover holderBlastAnswer(const AttachBlast& blast) const;
    // Releases the attachments holder and forgets it.
    void releaseHolder();
    bool holderTakesPartIn(TurnEndPhase phase) const;
    unsigned holderPhases() const;
    bool isHungSkyBubble();
    // getRelatedMBubbles's neighbours in board order, a big bubble as often as
    // met, until visit answers false.
    template <class Visit>
    void visitRelatedMBubbles(bool anyColour, bool excludeMonitored, Visit&& visit);
    static engine::FiniteTimeAction* disappearAction(engine::Node* owner, const StepArgs& args);
    void deleteFromHolder(AttachType type, float delay);
    // The picture in modes 0 and 3: the one given, else the plain ball of its colour.
    std::string spriteNameFor(const char* spriteName) const;
    // Copies a transform onto the sprite, the item node and the holder.
    template <class F>
    void mirror(F&& apply);

    // Two cold 4-byte fields fill the room after the node's own (376 bytes,
    // or 372 and a tail), so that on a line-aligned bubble the on-screen
    // test's block and the walks' fields each lie in one cache line.
    int _explodeTag = -1;
    float _nextIdDelay = 0.f;
    // What the last on-screen test was made from (the stamp of the parent's
    // world transform, the bubble's own, its size, the window): the same
    // inputs give the same answer. The test is made once a frame (the capture
    // pass and the screen pass see one answer): the frame, and the answer.
    struct ScreenTestInputs {
        unsigned long long parent;
        engine::AffineTransform own;
        engine::Size size;
        engine::Size window;
    };
    ScreenTestInputs _screenTestInputs{};
    unsigned _screenTestFrame = ~0u;
    bool _onScreen = false;
    bool _screenTested = false;
    bool _entered = true;
    float _tempExplodeTime = 100.f;
    float _waitExplodeSec = 0.f;
    // What the board's walks read of every neighbour, side by side (one cache
    // line); the anchor walk's inputs count their writes (AnchorWalkMemo.h),
    // and every one of them lies from _type to _monitor (holdsAnchorField).
    template <class T>
    using BubbleField = AnchorField<T, AnchorOwner::Bubble>;
    BubbleField<BubType> _type = BubType_Normal;
    int _colour = 0;
    BubbleField<int> _index = -1;
    BubbleField<int> _waitExplode = 0;
    BubbleField<MBubbleAttach*> _attachHolder = nullptr;  // a child of the bubble once made; retained
    BubbleField<bool> _valid = false;
    bool _selected = false;
    static inline unsigned long s_selectedMarks = 0;
    BubbleField<bool> _exploded = false;
    BubbleField<bool> _monitor = false;
    bool _asleep = false;
    bool _nextIdPending = false;
    BubID _nextId;
    float _nextIdValidateDelay = -1.f;
    bool _validateBubble = false;
    float _explodeDelayTime = 0.f;
    CreateBubbleItem* _item = nullptr;        // retained
    QCoreSpine* _itemSpine = nullptr;         // retained
    engine::Sprite* _bubbleSprite = nullptr;  // retained; a child of the sprite layer
    engine::Node* _itemNode = nullptr;        // retained; a child of an item layer
    BubbleMode _mode = BubbleMode_Sprite;
    int _shootComboState = BubbleComboState_None;
    bool _leaving = false;
    bool _noTurnEndRules = false;
    bool _inBubbleLayer = true;
    bool _struck = false;
    bool _manualSleep = false;
    bool _stateChanged = false;
    bool _poppedInMatch = false;
    int _monitorIndex = -1;
    engine::Node* _timerNode = nullptr;  // a child of the bubble; retained
};

// Makes free bubbles that are not on the board.
class MBubbleFactory : public engine::Ref {
public:
    static MBubbleFactory* getInstance();
    static void resetForTest();
    MBubble* create(BubColor colour);

private:
    MBubbleFactory() = default;
};
