/*
 * Turns score events into a running total, and that total into the bar's fill, the score label and
 * the star awards, all measured on one scale derived from the level's thresholds. Loading binds
 * the nodes and picks the counter kind; setContent then lays out the slots, and onEnter subscribes
 * according to that kind, so loading has to come first. A star passes through two states: its
 * award flag is set once the total reaches the threshold, while its slot lights up only after the
 * flight has ended. The collected count feeds the buddy counter alone.
 */
#include "components/GameUI/MGameTopBar.h"

#include <cstdio>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/LevelGameMode.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {
// The buffer holds 31 characters plus the terminator, and snprintf cuts off the rest. A slot name
// such as "starDown3" takes 9 and a bare int at most 11.
std::string numbered(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}
int currentLevel() {
    return GameModelController::getInstance()->getGameLevel();
}
// The score at which the bar's third slot sits: t3, or the highest threshold
// stored when the level has fewer than three (1 when it has none).
float barTop(const std::vector<int>& t) {
    // Starting at 1 keeps the divisor of the bar's formulas above zero when all entries are -1.
    // The vector must hold at least three entries, as thresholds() ensures. {1000, 2000, -1} gives
    // 2000, {1000, 2000, 3000} gives 3000.
    int top = 1;
    for (int value : t)
        if (value > top) top = value;
    return static_cast<float>(t[2] > 0 ? t[2] : top);
}
}  // namespace

MGameTopBar* MGameTopBar::Layer() {
    auto* bar = dynamic_cast<MGameTopBar*>(
        readScreenWith("MGameTopBar", {{"MGameTopBar", MGameTopBarLoader::create()}}));
    // Has to follow loading, which binds the star bar whose width the slots are measured against.
    if (bar) bar->setContent();
    return bar;
}

bool MGameTopBar::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name,
                                            engine::Node* node) {
    if (target == this && name == "progress") _starBar = dynamic_cast<engine::ProgressTimer*>(node);
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

zuvream::ControlHandler MGameTopBar::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                   const std::string& name) {
    // The base class has the first say, so a selector it resolves wins over the two below.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name))
        return handler;
    if (target != this) return nullptr;
    if (name == "onPauseClicked") return static_cast<zuvream::ControlHandler>(&MGameTopBar::onPauseClicked);
    if (name == "onClickCrown") return static_cast<zuvream::ControlHandler>(&MGameTopBar::onClickCrown);
    return nullptr;
}

void MGameTopBar::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // Parks the bar 100 units above the window's top edge until afterMoveDown slides it in.
    setPosition(0.f, engine::Director::getInstance()->getWinSize().height + 100.f);
    const int mode = MMapData::getInstance()->getLevelMode(currentLevel());
    // A ghost level has no counter of its own: the counter stays unset and
    // shows nothing (the ghost's calls change nothing).
    _counterKind = mode == LevelGameMode_Normal ? 0 : mode == LevelGameMode_NoBuddy ? 1 : -1;
    _targetAnchor = getCcbVarByName<engine::Node>("anchor_tar_center");
    _targetCountLabel = getCcbVarByName<engine::Label>("lb_tar_count");
    if (_counterKind < 0) return;
    QCoreLayer* figure = QCoreLayer::Layer(_counterKind != 0 ? "animation_target_2" : "animation_target_1");
    // Without an anchor the figure is not kept, and setTargetScore then skips the walk.
    if (figure && _targetAnchor.get()) {
        _targetAnchor.get()->addChild(figure);
        _targetFriend = figure;
    }
}

std::vector<int> MGameTopBar::thresholds() const {
    std::vector<int> t = MMapData::getInstance()->getTargetScores(currentLevel());
    // Exactly three entries come out: a short list is filled with zeros, which the loop turns into
    // -1, and a longer one is cut. {500, 900} becomes {500, 900, -1}.
    t.resize(3, 0);
    // A level that stores fewer than three thresholds: a missing star (-1) is
    // never reached.
    for (int& value : t)
        if (value <= 0) value = -1;
    return t;
}

bool MGameTopBar::isTallScreen() {
    // Tall starts at a window height of 1266: at 1260 the excess over 1136 is 124, so the short
    // layout is used.
    return CoreFunc::isNeedLayout() && engine::Director::getInstance()->getWinSize().height - 1136.f >= 130.f;
}

void MGameTopBar::setContent() {
    engine::ProgressTimer* bar = _starBar.get();
    if (bar) bar->setPercentage(0.f);
    const std::vector<int> t = thresholds();
    const float top = barTop(t);
    _stars.clear();
    for (int i = 1; i <= 3; ++i) {
        engine::Node* slot = getCcbVarByName<engine::Node>(numbered("nodeStar%d", i));
        // Uses the same 1.1 * top scale as the fill in refreshScoreUI, so slots and fill agree.
        // With {1000, 2000, 3000} and a bar 330 wide the slots land at 100, 200 and 300, which
        // leaves the last 30 for scores past the third star. A missing star keeps its position
        // from the UI file.
        if (slot && bar && t[i - 1] > 0)
            slot->setPositionX(static_cast<float>(t[i - 1]) / (1.1f * top) * bar->getContentSize().width);
        _stars.push_back(false);
        refreshStarUI(i - 1);
    }
    // Needs the three flags pushed above, because the award loop runs over _stars. As they were
    // just reset, a repeated setContent would fly the stars already earned once more.
    refreshScoreUI();
    const bool hard = MMapData::getInstance()->getLevelOfDiffculty(currentLevel()) == 1;
    _shortLayout = !isTallScreen();
    _layoutTimeline = _shortLayout ? (hard ? "hard" : "easy") : (hard ? "hard_long" : "easy_long");
    playAnim(_layoutTimeline);
}

void MGameTopBar::refreshScoreUI() {
    if (auto* score = getCcbVarByName<engine::Label>("lbScore")) score->setString(numbered("%d", _total));
    const std::vector<int> t = thresholds();
    const float top = barTop(t);
    // A total of 1500 against a top of 3000 gives 1500 / 3300, about 45.5 percent. Totals beyond
    // 3300 are held at 100.
    float percent = static_cast<float>(_total) / (top * 1.1f) * 100.f;
    if (percent > 100.f) percent = 100.f;
    if (percent < 0.f) percent = 0.f;
    if (engine::ProgressTimer* bar = _starBar.get()) bar->setPercentage(percent);
    for (int i = 0; i < 3 && i < static_cast<int>(_stars.size()); ++i) {
        // The flag goes up before the flight, so score events arriving meanwhile do not launch the
        // same star twice. One large score can launch several: going from 0 to 2500 with {1000,
        // 2000, 3000} awards the first two.
        if (t[i] > 0 && t[i] <= _total && !_stars[i]) {
            _stars[i] = true;
            playAnimAddStar(i);
        }
    }
}

void MGameTopBar::refreshStarUI(int star) {
    if (star < 0 || star > 2) return;
    const std::vector<int> t = thresholds();
    // The test for a positive threshold is needed besides the comparison: a missing star is -1,
    // which even a total of 0 would pass.
    if (engine::Node* lit = getCcbVarByName<engine::Node>(numbered("starUp%d", star + 1)))
        lit->setVisible(t[star] > 0 && _total >= t[star]);
}

void MGameTopBar::playAnimAddStar(int star) {
    if (star < 0 || star > 2) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(win.width / 2.f, win.height / 2.f);
    engine::Node* holder = engine::Node::create();
    QCoreLayer* flying = QCoreLayer::Layer("ui_star");
    engine::Node* slot = getCcbVarByName<engine::Node>(numbered("starDown%d", star + 1));
    if (!holder) return;
    holder->setScale(4.f);
    holder->setPosition(centre);
    TQSceneMng::getInstance()->addUI2PromptLayer(holder);
    float inTime = 0.f, finishTime = 0.f;
    if (flying) {
        holder->addChild(flying);
        flying->playAnim("in");
        inTime = flying->getAnimTime("in");
        finishTime = flying->getAnimTime("finish");
    }
    engine::BezierConfig curve;
    // The target is translated into the space of the holder's parent, so the holder must already
    // be attached by addUI2PromptLayer. Without a slot the star ends where it began, at the
    // centre.
    curve.endPosition = slot ? CoreFunc::getWorldPosition(slot) : centre;
    if (holder->getParent()) curve.endPosition = holder->getParent()->convertToNodeSpace(curve.endPosition);
    curve.controlPoint_1 = curve.controlPoint_2 = centre + engine::Vec2(200.f, 100.f);
    // The actions run on the holder, outside this bar's own tree, and may outlive the bar; the
    // weak references let the callbacks check what is still there.
    engine::WeakRef<QCoreLayer> flyingRef(flying);
    engine::WeakRef<MGameTopBar> self(this);
    // Waits for "in", shrinks from scale 4 to 1 along the curve in 0.5 s, plays "finish", and only
    // then lights the slot and removes the holder. If "ui_star" failed to load, both waits are 0
    // and the slot still lights up after the 0.5 s.
    holder->runAction(engine::Sequence::create(
        {engine::DelayTime::create(inTime),
         engine::Spawn::create({engine::ScaleTo::create(0.5f, 1.f), engine::RotateBy::create(0.5f, 360.f),
                                engine::BezierTo::create(0.5f, curve)}),
         engine::CallFunc::create([flyingRef] {
             if (QCoreLayer* starNode = flyingRef.get()) starNode->playAnim("finish", nullptr, true);
         }),
         engine::DelayTime::create(finishTime), engine::CallFunc::create([self, star] {
             if (MGameTopBar* bar = self.get()) bar->refreshStarUI(star);
         }),
         engine::RemoveSelf::create()}));
}

engine::Vec2 MGameTopBar::getTargetWorldPos() {
    engine::Node* anchor = _targetAnchor.get();
    return anchor ? CoreFunc::getWorldPosition(anchor) : engine::Vec2();
}

void MGameTopBar::beforeEnterGame() {
    ++_beforeEnterCount;
    // Writes the starting number without counting an item. In buddy levels the burst plays here
    // too, as it does not depend on the argument.
    setTargetScore(false);
}

void MGameTopBar::setTargetScore(bool collected) {
    QCoreLayer* figure = _targetFriend.get();
    if (collected && figure) figure->playAnim("walk");
    engine::Label* label = _targetCountLabel.get();
    if (_counterKind == 0) {
        MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
        if (QCoreLayer* burst = scene ? QCoreLayer::Layer("ef_par_gem") : nullptr) {
            burst->setPosition(getTargetWorldPos());
            scene->addChild(burst);
            burst->playAnim("1");
            engine::WeakRef<QCoreLayer> burstRef(burst);
            CoreFunc::delayNodeFunction(
                [burstRef] {
                    if (QCoreLayer* done = burstRef.get()) done->removeFromParent();
                },
                this, 3.f);
        }
        // Counted before the label is written: with 5 buddies, collecting the second one shows 3.
        if (collected) ++_collectNum;
        if (label)
            label->setString(
                numbered("%d", MBubbleMng::getInstance()->getNumOfMaxBuddyBubbles() - _collectNum));
    } else if (_counterKind == 1) {
        // The board supplies the remaining sum itself, so _collectNum stays 0 in target levels.
        if (label) label->setString(numbered("%d", MBubbleMng::getInstance()->getSumOfTargets()));
    }
}

void MGameTopBar::afterMoveDown() {
    ++_afterMoveDownCount;
    const float height = engine::Director::getInstance()->getWinSize().height;
    // Distance of the resting place below the top edge. In the short layout a window 1136 high
    // takes the bar from y 1236 to 1046; EaseBackIn first pulls it slightly further up.
    const float d = isTallScreen() ? CoreFunc::getLayout() * 0.5f + 62.f : 90.f;
    runAction(
        engine::EaseBackIn::create(engine::MoveTo::create(0.5f, engine::Vec2(getPositionX(), height - d))));
}

void MGameTopBar::fadeOut() {
    if (!_shortLayout) return;
    if (engine::Node* fade = getCcbVarByName<engine::Node>("fade"))
        fade->runAction(
            engine::Sequence::create({engine::DelayTime::create(0.1f), engine::FadeTo::create(0.5f, 100)}));
}

void MGameTopBar::fadeIn() {
    if (!_shortLayout) return;
    if (engine::Node* fade = getCcbVarByName<engine::Node>("fade")) {
        // Cancels a fadeOut that is still waiting or running; left alone, it would go on dimming
        // against this fade.
        fade->stopAllActions();
        fade->runAction(engine::FadeTo::create(0.1f, 255));
    }
}

float MGameTopBar::getOffset() const {
    return CoreFunc::getLayout();
}

void MGameTopBar::onPauseClicked(engine::Ref*, engine::Control::EventType) {
    GameCenterController::getInstance()->pause();
}

void MGameTopBar::onEnter() {
    QCoreLayer::onEnter();
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // A set pointer means the listener is registered; onExit clears it so that a later onEnter
    // subscribes again. The callback captures this directly, so it must be removed before the bar
    // is destroyed.
    if (!_scoreListener) {
        _scoreListener = events->addCustomEventListener(kAddScoreEvent, [this](engine::EventCustom* event) {
            // The event data is read as a pointer to int. An event without data adds nothing but
            // still refreshes the display.
            if (const int* score = static_cast<const int*>(event->getUserData())) _total += *score;
            refreshScoreUI();
        });
    }
    // Only target levels follow the sum event; the buddy count moves through direct calls of
    // setTargetScore(true).
    if (_counterKind == 1 && !_sumListener)
        _sumListener = events->addCustomEventListener(kSumOfBubbleEvent,
                                                      [this](engine::EventCustom*) { setTargetScore(true); });
}

void MGameTopBar::onExit() {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    if (_scoreListener) events->removeEventListener(_scoreListener);
    _scoreListener = nullptr;
    if (_sumListener) events->removeEventListener(_sumListener);
    _sumListener = nullptr;
    QCoreLayer::onExit();
}
