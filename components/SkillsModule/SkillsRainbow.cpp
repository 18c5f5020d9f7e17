/*
 * Lands a star in a cell, gives each struck bubble a shell and pops them together.
 * searchExpBubbles finds the bubbles: it takes the cell's neighbours and adds the chained group of
 * each of their colours; aiming, preview and shoot share it. waveNumbers then turns distance from
 * the cell into the delay of each shell. shoot works out targets and times at once, when called,
 * and leaves the rest to delayed actions, which hold weak references because the star, a shell or
 * a bubble may be gone by then.
 */
#include "components/SkillsModule/SkillsRainbow.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "common/support/CustomEvents.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MShooterLayer.h"
#include "core/board/BubbleCore.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "extesions/AnimationController.h"
#include "spine/QCoreSpine.h"

namespace {

// The colour bit of a shell, drawn with rand(). Only the shell's tint: it changes
// nothing on the board, so the play record does not hold it.
int drawShellColour(const std::vector<BubColor>& colours) {
    // The list must not be empty, or the remainder would divide by zero; createShell checks the
    // colour count first.
    return colours[static_cast<size_t>(std::rand()) % colours.size()];
}

}  // namespace

SkillsRainbow* SkillsRainbow::create() {
    auto* rainbow = new (std::nothrow) SkillsRainbow();
    return rainbow ? engine::finishCreate(rainbow, rainbow->init()) : nullptr;
}

// The tints are keyed by single colour bits: 4 gives 233, 208, 100, while 3, two bits at once,
// matches nothing and gives white. createShell therefore picks one bit first.
engine::Color3B SkillsRainbow::shellTint(int colourBit) {
    struct Tint {
        int bit;
        engine::Color3B colour;
    };
    static const Tint kTints[] = {{1, {67, 129, 213}},  {2, {217, 72, 64}},   {4, {233, 208, 100}},
                                  {8, {127, 210, 60}},  {16, {229, 83, 129}}, {32, {172, 57, 233}},
                                  {64, {242, 139, 62}}, {128, {65, 198, 208}}};
    for (const Tint& tint : kTints) {
        if (tint.bit == colourBit) return tint.colour;
    }
    return engine::Color3B(255, 255, 255);
}

void SkillsRainbow::onShown(QCoreSpine* star) {
    if (star)
        CoreFunc::delayFunction([] { GameCenterController::getInstance()->setTouchable(true); }, star, 0.6f);
}

// A neighbour with two colours adds two groups, and two neighbours in one group can add it twice;
// previewStrike and waveNumbers allow for such repeats. Neighbours with iron or a closed bog add
// nothing.
void SkillsRainbow::searchExpBubbles(const engine::Vec2& cell, BubbleArray& out) {
    MBubbleMng* board = MBubbleMng::getInstance();
    MBubble* neighbours[MMapDirection::Count];
    int kept = 0;
    for (int d = 0; d < MMapDirection::Count; ++d) {
        MBubble* bubble = board->getBubbleWithGrid(MMap::gridWithDirection(cell, MMapDirection::at(d)), true);
        if (!bubble || !bubble->isUsable() || bubble->getStrikeResistance() != StrikeResistance_None)
            continue;
        neighbours[kept++] = bubble;
    }
    std::vector<BubColor> colours;
    for (int i = 0; i < kept; ++i) {
        colours.clear();
        BubbleCore::getColors(neighbours[i]->getBubColor(), colours);
        const engine::Vec2 at = neighbours[i]->gridLocation();
        for (BubColor colour : colours) out.pushBack(board->getChainedBubbles(at, colour));
    }
}

bool SkillsRainbow::isCanShoot() {
    const ShootModule::Path* path = aimPath();
    return path && !path->empty() && firesAt(strikeCell(path));
}

// An empty cell in row 1 is refused: (3, 1) without a bubble gives true, (3, 2) gives false either
// way.
bool SkillsRainbow::refusesLanding(const engine::Vec2& cell) const {
    return static_cast<int>(cell.y) == 1 && !MBubbleMng::getInstance()->getBubbleWithGrid(cell, true);
}

bool SkillsRainbow::firesAt(const engine::Vec2& cell) {
    BubbleArray found;
    searchExpBubbles(cell, found);
    return !found.empty();
}

// Redraws the marks whatever the argument says. They are cleared on every usable bubble before the
// new targets are lit, so bubbles the aim has left go dark.
void SkillsRainbow::prompt(bool) {
    const engine::Vec2 cell = promptCell(aimPath());
    for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap()) {
        MBubble* bubble = entry.second;
        if (!bubble || !bubble->isUsable()) continue;
        bubble->setPromptVisible(false);
    }
    _powerSelected.clear();
    _targets.clear();
    searchExpBubbles(cell, _targets);
    for (MBubble* bubble : _targets) bubble->setPromptVisible(true);
}

void SkillsRainbow::previewStrike(const ShootModule::Path& aim, std::vector<MBubble*>& out) {
    if (aim.empty()) return;
    BubbleArray found;
    searchExpBubbles(promptCell(&aim), found);
    // Uses the same sleep, screen and switch tests as shoot, and also leaves out bubbles under
    // cane or ice. The last test drops repeats, including bubbles that were in out before the
    // call.
    for (MBubble* bubble : found) {
        if (!bubble->isSleep() && bubble->isIphone6ScreenIn() && bubble->isSwitchValid() &&
            !bubble->isAttach(AttachType_Cane) && !bubble->isAttach(AttachType_Frozen) &&
            std::find(out.begin(), out.end(), bubble) == out.end()) {
            out.push_back(bubble);
        }
    }
}

// Spreads breadth first from the cell through the targets: those around the cell get 0, their
// target neighbours 1, the next 2. The answer has one number per entry of targets, in the same
// order and with repeats, since shoot reads waves[i] beside _targets.at(i).
std::vector<int> SkillsRainbow::waveNumbers(const engine::Vec2& cell, const BubbleArray& targets) {
    std::vector<MBubble*> set(targets.begin(), targets.end());
    // Sorted by address so that indexOf can search by halves; the order has no effect on the wave
    // numbers.
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    auto indexOf = [&set](MBubble* b) {
        const auto it = std::lower_bound(set.begin(), set.end(), b);
        return it != set.end() && *it == b ? static_cast<int>(it - set.begin()) : -1;
    };
    std::vector<int> wave(set.size(), -1);
    // Breadth first; a target joins the queue once, when first met (a later
    // meeting would come after it and find it handled).
    std::vector<char> queued(set.size(), 0);
    std::vector<int> queue;
    queue.reserve(set.size());
    const auto enqueue = [&](int i) {
        if (queued[i]) return;
        queued[i] = 1;
        queue.push_back(i);
    };
    MBubbleMng* board = MBubbleMng::getInstance();
    std::vector<MBubble*> ring;
    board->getAroundBubbles(cell, 1, ring);
    for (MBubble* b : ring) {
        const int i = indexOf(b);
        if (i < 0) continue;
        if (wave[i] < 0) wave[i] = 0;
        enqueue(i);
    }
    for (size_t q = 0; q < queue.size(); ++q) {
        const int i = queue[q];
        const engine::Vec2 at = set[static_cast<size_t>(i)]->gridLocation();
        for (int d = 0; d < MMapDirection::Count; ++d) {
            MBubble* n = board->getBubbleWithGrid(MMap::gridWithDirection(at, MMapDirection::at(d)), true);
            const int j = n ? indexOf(n) : -1;
            if (j < 0) continue;
            // The queue runs in rising wave order, so the first number given is already the
            // smallest.
            if (wave[j] < 0) wave[j] = wave[i] + 1;
            enqueue(j);
        }
    }
    std::vector<int> byTarget;
    byTarget.reserve(targets.size());
    // A target that the spread never reached still has -1 and is counted as wave 0.
    for (MBubble* b : targets) byTarget.push_back(std::max(0, wave[indexOf(b)]));
    return byTarget;
}

// Pops the bubble only if its attachments let the blast through; with any other answer the hit
// ends at them.
void SkillsRainbow::makeExplode(MBubble* bubble, float t) {
    AttachBlast blast;
    blast.delay = t;
    blast.picture = BlastCover::Clears;
    blast.shield = BlastCover::Breaks;
    blast.ice = BlastCover::Holds;
    if (bubble->blastAttachments(blast) == BlastCover::Passes) bubble->explode(t);
}

// Answers when the shell has fully appeared: a delay of 0.5 with a 0.4 s "in" animation gives 0.9.
// Without a skeleton or an effects node, out is left as it came and the delay comes back
// unchanged, so the caller's timing still holds.
float SkillsRainbow::createShell(MBubble* bubble, engine::WeakRef<QCoreSpine>& out, float delay) {
    QCoreSpine* shell = QCoreSpine::createSpine("spine_prop_star_exp.skel", kAtlas);
    engine::Node* effects = AnimationController::getInstance()->getAnimationNode();
    engine::Color3B tint(255, 255, 255);
    if (BubbleCore::getColorCount(bubble->getBubColor()) > 0) {
        std::vector<BubColor> colours;
        BubbleCore::getColors(bubble->getBubColor(), colours);
        tint = shellTint(drawShellColour(colours));
    }
    if (!shell || !effects) return delay;
    out = shell;
    effects->addChild(shell);
    shell->setVisible(false);
    shell->setPosition(CoreFunc::getWorldPosition(bubble));
    shell->setColor(tint);
    const float appear = shell->getAnimDuration("in");
    engine::WeakRef<MBubble> target(bubble);
    engine::WeakRef<QCoreSpine> self(shell);
    auto show = engine::CallFunc::create([self, tint] {
        QCoreSpine* s = self.get();
        if (!s) return;
        s->setVisible(true);
        s->play("in", false);
        s->playQueued("idle", true);
        Sound::shared()->playSoundEffect("sg_prop_star_exp1.mp3", false, 599);
        if (QCoreLayer* effect = QCoreLayer::Layer("ef_prop_star_exp")) {
            s->addChild(effect);
            if (engine::Node* par = effect->getChildByName("par")) par->setColor(tint);
        }
    });
    auto clearLeaves = engine::CallFunc::create([target] {
        MBubble* b = target.get();
        if (b) b->strikeAttachments(0.f);
    });
    shell->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), show, engine::DelayTime::create(appear), clearLeaves}));
    return delay + appear;
}

// Schedules the flight, the shells, the pops and the end in one call. Without a layer or a shooter
// it returns before doing so, and done is not called.
void SkillsRainbow::shoot(const Done& done) {
    MGameLayer* layer = gameLayer();
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr;
    if (!layer || !shooter) return;
    MBubbleMng* board = MBubbleMng::getInstance();
    board->clearSelected();
    ShootModule::Path& path = shooter->getPathForStrike();
    const engine::Vec2 cell = snapStrikeEnd(path, strikeCell(&path));
    const engine::Vec2 start = path.empty() ? getPosition() : path.front();
    const engine::Vec2 end = path.empty() ? start : path.back();
    CoreFunc::toOtherLayer(this, layer->getBattleLayer(), 0);
    const float flight = start.distance(end) / kFlightSpeed;
    engine::WeakRef<SkillsRainbow> self(this);
    auto starLoop = [self](const char* name) {
        return engine::CallFunc::create([self, name] {
            SkillsRainbow* rainbow = self.get();
            if (QCoreSpine* star = rainbow ? rainbow->skeleton() : nullptr) star->play(name, true);
        });
    };
    runAction(engine::Sequence::create(
        {starLoop("idle_2"), engine::MoveTo::create(flight, end), starLoop("idle_3")}));

    _targets.clear();
    searchExpBubbles(cell, _targets);
    const std::vector<int> waves = waveNumbers(cell, _targets);
    BubbleArray strikes;
    std::vector<engine::WeakRef<QCoreSpine>> shells;
    float appeared = 0.f;
    for (size_t i = 0; i < _targets.size(); ++i) {
        MBubble* bubble = _targets.at(i);
        if (!bubble || !bubble->isUsable() || bubble->isSleep() || !bubble->isIphone6ScreenIn()) continue;
        if (!bubble->isSwitchValid() || bubble->getStrikeResistance() == StrikeResistance_Iron) continue;
        shells.emplace_back();
        // Shells open only after the star has landed, wave by wave; appeared keeps the latest
        // finish, which the burst, the pops and done are timed from.
        appeared = std::max(appeared, createShell(bubble, shells.back(), flight + waves[i] * kWaveDelay));
        strikes.pushBack(bubble);
    }
    CoreFunc::delayNodeFunction(
        [shells] {
            for (const auto& ref : shells) {
                QCoreSpine* shell = ref.get();
                if (!shell) continue;
                shell->stopAllActions();
                shell->playSpineAnim("exp", nullptr, true);
                Sound::shared()->playSoundEffect("sg_prop_star_exp2.mp3", false, 599);
            }
        },
        scene, appeared);
    // One time for all, whatever the wave: if the last shell is ready at 0.9 s, the shells burst
    // then and the bubbles pop at 1.0 s.
    const float strikeTime = appeared + 0.1f;
    for (MBubble* bubble : strikes) {
        makeExplode(bubble, strikeTime);
        for (MBubble* near : board->getChainedBubbles(bubble->gridLocation(), bubble->getBubColor())) {
            if (MBubble::isRoundExplodeBubble(near)) {
                near->roundExplode(strikeTime, BubID{BubType_Normal, near->getBubColor()});
            }
        }
    }
    _powerSelected.clear();
    Sound::shared()->playSoundEffectForDelay(strikeTime, "sg_star_explde.mp3", 0);
    // The end is timed on a node of its own in the scene, so it does not depend on the star living
    // on; the node removes itself last.
    engine::Node* waiter = engine::Node::create();
    scene->addChild(waiter);
    // done runs first and may remove the star, so self is read only afterwards.
    auto finish = engine::CallFunc::create([self, done] {
        if (done) done();
        SkillsRainbow* rainbow = self.get();
        if (QCoreSpine* star = rainbow ? rainbow->skeleton() : nullptr) star->play("exp", false);
    });
    QCoreSpine* star = skeleton();
    const float starEnd = star ? star->getAnimDuration("exp") : 0.f;
    // done comes at appeared, 0.1 s before the pops; the event waits for the length of the star's
    // "exp" animation after that.
    waiter->runAction(engine::Sequence::create(
        {engine::DelayTime::create(appeared), finish, engine::DelayTime::create(starEnd),
         engine::CallFunc::create([] {
             engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                 CustomEvents::kPropFlash);
         }),
         engine::RemoveSelf::create()}));
}
