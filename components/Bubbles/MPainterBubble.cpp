/*
 * Pops into a splash that repaints the surrounding bubbles in one shared colour. A strike goes
 * through onAfterExplodeStrike, which lets the attachments take it first, then sets _triggered,
 * plays the death animation and calls splash; explode uses the same strike, so both ways in share
 * a single splash. splash draws the colour, schedules a delayed repaint for each neighbour it
 * accepts and ends with the base pop. The animations run on nodes outside the painter and the
 * repaints wait on their targets' timers, so neither needs the painter to stay on the board.
 */
#include "components/Bubbles/MPainterBubble.h"

#include <algorithm>
#include <new>
#include <vector>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Statistics/ElementStatistics.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"

namespace {
const char* const kSound = "_huajiaqiu.mp3";

// A skeleton on the shared animation node at a world point, playing name once
// and leaving when it has run; answers its length (0 without the skeleton).
float playOnSharedNode(const char* skeleton, const char* name, const engine::Vec2& world) {
    engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
    QCoreSpine* spine = holder ? QCoreSpine::createSpineBubble2(skeleton, 1.f) : nullptr;
    if (!spine) return 0.f;
    // The world point becomes a place in the holder's own space, so the animation stays put when
    // the bubble it came from goes.
    spine->setPosition(holder->convertToNodeSpace(world));
    holder->addChild(spine);
    spine->playSpineAnim(name, nullptr, true);
    return spine->getAnimDuration(name);
}

// The splash's colour: a colour on screen, recorded by its index (0 for none)
// so that every colour fits the list's one-character values.
int drawSplashColour() {
    // The index is stored plus one to keep 0 free for "no colour": index 2 is recorded as 3 and
    // read back as getColor(2). The drawing function and the line that reads the result must keep
    // the same shift.
    const int drawn = ScreenRecordController::getInstance()->draw(RecordDraw_PainterColor, [] {
        MBubLoader* loader = GameCenterController::getInstance()->getBubbleLoader();
        const int colour = loader ? loader->getRandomColorInScreen() : 0;
        return BubbleCore::getInstance()->getColorIndex(colour) + 1;
    });
    return drawn > 0 ? BubbleCore::getInstance()->getColor(drawn - 1) : 0;
}
}  // namespace

MPainterBubble* MPainterBubble::create() {
    auto* b = new (std::nothrow) MPainterBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MPainterBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    // Cleared at set-up, so a painter that is set up again can splash again.
    _triggered = false;
    const bool ok = MBubble::initBase(index, BubbleMode_SpineTop, BubType_Painter, colour);
    if (QCoreSpine* spine = QCoreSpine::createSpineBubble2("spine_painter", 1.f)) {
        spine->play(CoreFunc::randomString("idle_", 1, 2), true);
        setItemSpine(spine);
    }
    ElementStatistics::getInstance()->alterGetArtistNum(1);
    return ok;
}

float MPainterBubble::onAfterExplodeStrike(BubID) {
    AttachBlast blast;
    blast.shield = BlastCover::Breaks;
    // Any answer but Passes ends the strike before _triggered is set, so the painter remains ready
    // for a later one.
    if (blastAttachments(blast) != BlastCover::Passes) return 0.f;
    if (_triggered) return 0.f;
    // Set before splash runs, so a further strike arriving in the middle of it is turned away by
    // the test above and answers 0.
    _triggered = true;
    // The "dead" animation is played by a separate skeleton on the shared node, so the bubble's
    // own picture has to go or both would show.
    if (_itemSpine) _itemSpine->setVisible(false);
    const float dead = playOnSharedNode("spine_painter", "dead", CoreFunc::getWorldPosition(this));
    splash();
    return dead;
}

void MPainterBubble::splash() {
    if (_exploded) return;
    ElementStatistics::getInstance()->alterUseArtistNum(1);
    ElementStatistics::getInstance()->painterStatistics();
    // Marks the painter as popped while its neighbours are dealt with; a nested splash would
    // return at the first test.
    _exploded = true;
    explodeEffect_attach();
    MBubbleMng* board = MBubbleMng::getInstance();
    board->clearSelected();
    std::vector<std::vector<MBubble*>> rings;
    board->getAroundBubbles(gridLocation(), 2, rings);
    GameModelController::getInstance()->addEliminateNumStatistics(1.f);
    // One draw ahead of the loops: both rings get the same colour, and the recorder is asked once
    // for each splash, however many neighbours there are.
    const int colour = drawSplashColour();
    for (size_t k = 0; k < rings.size(); ++k) {
        for (MBubble* b : rings[k]) {
            if (!b || BubbleKindRegistry::has(b->getBubType(), BubbleKindTrait_Unpainted)) continue;
            // rings counts from 0 and ringDelay from 1: k = 0 gives 0.33 s and k = 1 gives 0.63 s.
            replaceAsNormalBubble(b, colour, ringDelay(static_cast<int>(k) + 1));
            Sound::shared()->playSoundEffect(kSound);
        }
    }
    Sound::shared()->playSoundEffect(kSound);
    // Cleared again so that the base pop starts on a bubble not yet marked as popped. Its delay of
    // 1/3 s matches the repaint of the inner ring.
    _exploded = false;
    MBubble::explode(1.f / 3.f);
    board->renewShootBubbles();
}

void MPainterBubble::replaceAsNormalBubble(MBubble* bubble, int colour, float delay) {
    if (!bubble) return;
    engine::WeakRef<MBubble> held(bubble);
    CoreFunc::delayNodeFunction(
        [held, colour]() {
            MBubble* b = held.get();
            if (!b || b->isExplode()) return;
            playOnSharedNode("spine_painter_ef", "explode", CoreFunc::getWorldPosition(b));
            // A colourless draw (nothing coloured on screen) repaints nothing.
            if (colour != 0) b->takePaint(colour);
        },
        bubble->getTimerNode(), delay);
}

float MPainterBubble::explode(float delay) {
    // A fresh painter pops inside this strike already, through splash. The answer is the longer of
    // the two times: a "dead" animation of 1 s beats a base time of 0.7 s. After an earlier splash
    // the strike gives 0 and the base time stands.
    const float struck = onAfterExplodeStrike(BubID{});
    return std::max(struck, MBubble::explode(delay));
}

void MPainterBubble::explodeEffect() {
    // A missing scene, layer or skeleton only costs the picture; the pop goes on without it.
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    engine::Node* layer = scene ? scene->getRTEfLayer() : nullptr;
    QCoreSpine* spine = layer ? QCoreSpine::createSpineBubble2("spine_painte_ef2", 1.f) : nullptr;
    if (!spine) return;
    spine->setCascadeOpacityEnabled(true);
    spine->setPosition(layer->convertToNodeSpace(CoreFunc::getWorldPosition(this)));
    layer->addChild(spine);
    spine->playSpineAnim("dead", nullptr, true);
}

void MPainterBubble::cache() {
    AnimationController::getInstance()->cacheAnimation("ef_ball_3k_138");
    Sound::shared()->preload(kSound);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createPainter(const BubbleLoadArgs& args) {
    return args.setUp(MPainterBubble::create(), BubbleMode_SpineTop, BubType_Painter, 0);
}
}  // namespace

// The trait is the one splash tests for, so a painter's splash leaves other painters as they are.
REGISTER_BUBBLE_KIND(Painter, {BubType_Painter, "Painter", BubbleKindTrait_Unpainted, &createPainter})
