#pragma once
// The shared effect player: the one place where short-lived effects start. Each
// effect is a UI file loaded afresh, placed on one of the holder nodes the
// player remembers (the game scene and the board layer make them), played once
// and removed from its parent when its sequence or move ends. Created once,
// never destroyed; the holders belong to the nodes they are added to.
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/WeakRef.h"

class CreateBubbleItem;
class MBubble;

class AnimationController : public engine::Ref {
public:
    static AnimationController* getInstance();
    static void resetForTest();

    // ---- holders --------------------------------------------------------------------
    // The screen-effect holder (the game scene adds it to its camera wrapper at z 20).
    engine::Node* createAnimationNode();
    // The board-effect holder, anchor (0.5, 0.5) (the board layer adds it at z 1000).
    engine::Node* createAnimationBubbleNode();
    engine::Node* createAnimationBatchNode(const std::string& ignored);
    engine::Node* getAnimationNode() const { return _animationNode.get(); }
    engine::Node* getAnimationBubbleNode() const { return _animationBubbleNode.get(); }
    engine::Node* getAnimationBatchNode() const { return _batchNode.get(); }

    // ---- one-shot UI-file effects --------------------------------------------------------
    // Loads the file once ahead of use; the node is unattached.
    CreateBubbleItem* cacheAnimation(const std::string& file);
    void playAnimationForNode(engine::Node* parent, const std::string& file, const std::string& sequence,
                              const engine::Vec2& position);
    // On the board-effect holder; onTop adds at z 10000.
    void playBubbleAnimation(const std::string& file, const std::string& sequence, const engine::Vec2& position,
                             bool onTop);
    // Only while a game scene exists; the node takes the playfield's content size.
    void playScreenAnimation(const std::string& file, const std::string& sequence, const engine::Vec2& position,
                             bool onTop);
    // Only while a game scene exists; on the scene itself at z 10002.
    void playTopScreenAnimation(const std::string& file, const std::string& sequence,
                                const engine::Vec2& position);

    void animationStart(engine::Node* node);
    void animationFinished(engine::Node* node);

private:
    AnimationController() = default;
    // Loads file, places it, plays sequence and removes it at the end; none when
    // the file gives no item.
    CreateBubbleItem* playAndRemove(const std::string& file, const std::string& sequence,
                                    const engine::Vec2& position);

    engine::WeakRef<engine::Node> _batchNode;
    engine::WeakRef<engine::Node> _animationNode;
    engine::WeakRef<engine::Node> _animationBubbleNode;
};
