#pragma once
// The shared effect player: the one place where short-lived effects start. Each
// effect is a UI file loaded afresh, placed on one of the holder nodes the
// player remembers (the game scene and the board layer make them), played once
// and removed from its parent when its sequence or move ends. Created once,
// never destroyed; the holders belong to the nodes they are added to.
#include <functional>
#include <string>
#include <vector>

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
    void playBubbleAnimation(const std::string& file, const std::string& sequence,
                             const engine::Vec2& position, bool onTop);
    // Only while a game scene exists; the node takes the playfield's content size.
    void playScreenAnimation(const std::string& file, const std::string& sequence,
                             const engine::Vec2& position, bool onTop);
    // Only while a game scene exists; on the scene itself at z 10002.
    void playTopScreenAnimation(const std::string& file, const std::string& sequence,
                                const engine::Vec2& position);

    // ---- score numbers ----------------------------------------------------------------
    // The item "ExplodeScoreEffect" plays sequence "<style>" showing score in its
    // "font1", hidden until delay has passed when delay is above 0; on the
    // screen-effect holder or (second form) the board-effect holder.
    void playAnimationExplodeScreenScoreEffect(const engine::Vec2& position, int score, int style,
                                               float delay);
    void playAnimationExplodeScoreEffect(const engine::Vec2& position, int score, int style, float delay);

    // ---- flights ------------------------------------------------------------------------
    // A toxic ball flying from `from` to `to` over duration seconds.
    void playAnimationStep(const engine::Vec2& from, const engine::Vec2& to, float duration,
                           const std::string& sequence);
    // A poison ball flying to the move counter; takes 3 moves on arrival.
    void playAnimationTimePosion(const engine::Vec2& from, const engine::Vec2& to);
    void playAnimationTimePosionFinish(engine::Node* node);
    // A star flying in from beyond the top right corner to target; answers its
    // flight time, between duration/2 and duration.
    float playScreenAnimationStarBubble(const engine::Vec2& target, float duration);
    void playScreenAnimationStarBubbleFinish(engine::Node* node);
    // count hearts (at most 20) fly to the lives counter, each adding one life as it
    // arrives; position is the caller's point and keeps every jitter.
    void addLifeAnim(int count, engine::Vec2& position);
    // A coin flies to the coin bar (above the screen while a level is played);
    // answers the seconds until it arrives.
    float addOneGold(const engine::Vec2& position);
    // A gold burst flying off the nearer side edge.
    void playAnimationGold(const engine::Vec2& position);
    // count balls (1, 3 or 5) fan out from from and fly to the move counter;
    // the last one's arrival adds count moves. Only while a game scene exists.
    void playAddBubbleEffect(const engine::Vec2& from, int count);
    // Balls of "ef_ball_1260_1", each with an "addbubble.plist" trail, on holder:
    // still for stillSec (0.8 s unless given) at from, then out along their fan angle (degrees, counter-
    // clockwise of the line to `to`) for 0.3 of the way at 500 points a second,
    // then on to `to` (500 a second for one ball, 800 for more). Points are in
    // the holder's space. arrived(i) runs as ball i arrives; trailEnded (may be
    // empty) as each trail ends, before it stops emitting.
    void flyFannedBalls(engine::Node* holder, const engine::Vec2& from, const engine::Vec2& to,
                        const std::vector<float>& angles, const std::function<void(int)>& arrived,
                        const std::function<void()>& trailEnded, float stillSec = 0.8f);
    // A painter's ball along a curve.
    void playAnimatiionArtistBubble(const engine::Vec2& from, const engine::Vec2& to);
    // A glowing ball along a curve after delay; answers the whole sequence's duration.
    float playAnimationLaser(const engine::Vec2& from, const engine::Vec2& to, float delay, float duration);
    // A colour burst whose particles take colour number % 10's pictures.
    void playAnimationScreenColorBubble(const std::string& file, const std::string& sequence,
                                        const engine::Vec2& position, int colour);
    void playAnimationColorBubble(const std::string& file, const std::string& sequence,
                                  const engine::Vec2& position, int colour);
    // Throws bubble off the nearer side edge.
    void playAnimationBogBezier(MBubble* bubble, bool open1);

    void animationStart(engine::Node* node);
    void animationFinished(engine::Node* node);

private:
    AnimationController() = default;
    // Loads file, places it, plays sequence and removes it at the end; none when
    // the file gives no item.
    void scoreEffect(engine::Node* holder, const engine::Vec2& position, int score, int style, float delay);
    void colourBurst(engine::Node* holder, const std::string& file, const std::string& sequence,
                     const engine::Vec2& position, int colour);
    CreateBubbleItem* playAndRemove(const std::string& file, const std::string& sequence,
                                    const engine::Vec2& position);

    engine::WeakRef<engine::Node> _batchNode;
    engine::WeakRef<engine::Node> _animationNode;
    engine::WeakRef<engine::Node> _animationBubbleNode;
};
