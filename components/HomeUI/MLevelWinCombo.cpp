/*
 * Moves a win-streak bar and its item from the count last shown to the count saved in
 * WinComboModule. The methods share _shown, the count on display: initProgress draws it at once,
 * while updateProgress compares it with the saved count, stores the new one and runs the bar.
 * refreshAnim then picks the timelines for the item and for the block itself from _shown.
 * initProgress belongs before updateProgress, because the run starts from whatever percentage the
 * bar has at that moment. addGuide lifts the block into a guide layer until the guide is clicked.
 */
#include "components/HomeUI/MLevelWinCombo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CoreFunc.h"
#include "Sound.h"
#include "components/HomeUI/WinComboModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/ActionProgressTimer.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

// Starting from the saved count means that a fresh block reports no change until the streak moves
// on.
MLevelWinCombo::MLevelWinCombo() : _shown(WinComboModule::getInstance()->getContinuousSuccessCntSaveData()) {}

bool MLevelWinCombo::isUnlock() { return MPlayerData::getInstance()->getLastLevel() > 10; }

float MLevelWinCombo::barPosition(int count) {
    return count <= 0 ? 0.f : count == 1 ? 33.f : count == 2 ? 65.f : 100.f;
}

bool MLevelWinCombo::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    if (target == this && name == "lbLevel" && !dynamic_cast<engine::ProgressTimer*>(node))
        engine::log("MLevelWinCombo: lbLevel is not a progress timer");
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

bool MLevelWinCombo::isChanged() const {
    const int saved = WinComboModule::getInstance()->getContinuousSuccessCntSaveData();
    // A saved streak above kMaxShown does not count as a change, so a longer streak does not run
    // the bar again.
    return saved <= WinComboModule::kMaxShown && saved != _shown;
}

void MLevelWinCombo::initProgress(bool refresh) {
    const int saved = WinComboModule::getInstance()->getContinuousSuccessCntSaveData();
    if (refresh) _shown = saved;
    // A lost streak is shown as 0 even without refresh: with 2 shown and 0 saved, the block opens
    // empty and not at 65 percent.
    if (saved == 0) _shown = 0;
    refreshAnim(false);
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("progress")) {
        bar->stopAllActions();
        bar->setPercentage(barPosition(_shown));
    }
}

void MLevelWinCombo::updateProgress(const std::function<void()>& done) {
    const int a = WinComboModule::getInstance()->getContinuousSuccessCntSaveData();
    // Must be read before _shown is overwritten, otherwise shown and saved would be equal and the
    // bar would never run.
    const bool changed = isChanged();
    _shown = a;
    auto* bar = getCcbVarByName<engine::ProgressTimer>("progress");
    // With nothing to run, done is called at once, so a caller waiting for it goes on in these
    // cases too.
    if (!changed || a <= 0 || !bar) {
        if (done) done();
        return;
    }
    Sound::shared()->playSoundEffect(kSound);
    const float current = bar->getPercentage();
    const float target = barPosition(a);
    engine::WeakRef<MLevelWinCombo> self(this);
    bar->stopAllActions();
    // The time follows the distance: from 33 to 65 is 32 points, which at 50 a second takes 0.64
    // seconds. The item changes only when the bar has arrived, and done follows half a second
    // later.
    bar->runAction(engine::Sequence::create(
        engine::ProgressFromTo::create(std::fabs(target - current) / kBarSpeed, current, target),
        engine::CallFunc::create([self] {
            if (MLevelWinCombo* block = self.get()) block->refreshAnim(true);
        }),
        engine::DelayTime::create(0.5f), engine::CallFunc::create([done] {
            if (done) done();
        })));
}

void MLevelWinCombo::setNumber(int shown) {
    auto* item = getCcbVarByName<QCoreLayer>("item");
    auto* label = item ? item->getCcbVarByName<engine::Label>("lbNum") : nullptr;
    if (!label) return;
    char text[16];
    std::snprintf(text, sizeof text, "+%d", std::min(shown, WinComboModule::kMaxShown));
    label->setString(text);
}

void MLevelWinCombo::refreshAnim(bool animate) {
    const int e = _shown;
    const int f = std::min(e, WinComboModule::kMaxShown);
    const std::string steady = f >= 1 ? std::to_string(f) + "_x" : "0_x";
    if (auto* item = getCcbVarByName<QCoreLayer>("item")) {
        engine::WeakRef<MLevelWinCombo> self(this);
        // The callback reads _shown when it fires, not when it is set up, and does nothing once
        // the block is gone.
        item->callFuncCallBack = [self](engine::Node*, int) {
            if (MLevelWinCombo* block = self.get()) block->setNumber(block->_shown);
        };
        if (animate) {
            engine::WeakRef<QCoreLayer> itemRef(item);
            // A one-off timeline plays first and then the resting one: a count of 2 plays
            // "change", then "2_x".
            item->playAnim(e == 0 ? "fail" : e == 1 ? "0_1" : "change", [itemRef, steady] {
                if (QCoreLayer* it = itemRef.get()) it->playAnim(steady);
            });
        } else {
            item->playAnim(e == 1 ? "1_x" : e == 2 ? "2_x" : e > 2 ? "3_x" : "0_x");
            setNumber(e);
        }
    }
    playAnim(e > 2 ? "3" : e == 2 ? "2" : e == 1 ? "1" : "0");
}

void MLevelWinCombo::addGuide() {
    QCoreLayer* guide = QCoreLayer::Layer(kGuideFile);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!guide || !scene) return;
    scene->addChild(guide, 10002);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    engine::WeakRef<QCoreLayer> guideRef(guide);
    listener->onTouchBegan = [guideRef](engine::Touch* t, engine::Event* e) {
        if (QCoreLayer* g = guideRef.get()) g->onTouchBegan(t, e);
        return true;
    };
    listener->onTouchEnded = [guideRef](engine::Touch* t, engine::Event* e) {
        if (QCoreLayer* g = guideRef.get()) g->onTouchEnded(t, e);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, guide);
    if (auto* arrow = guide->getCcbVarByName<QCoreLayer>("arrow")) {
        arrow->playAnim("1");
        // Worked out while the block still hangs under its own parent, since the move into the
        // guide changes the space its position refers to.
        const engine::Vec2 world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
        engine::Vec2 at = arrow->getParent()->convertToNodeSpace(world);
        at.y += getContentSize().height;
        arrow->setPosition(at);
    }
    // Parent and z order are noted before the move; afterwards getParent would no longer give the
    // old parent.
    engine::WeakRef<engine::Node> formerParent(getParent());
    const int z = getLocalZOrder();
    CoreFunc::toOtherLayer(this, guide, 0);
    setScale(1.1f);
    engine::WeakRef<MLevelWinCombo> self(this);
    guide->buttonClickCallBack = [self, guideRef, formerParent, z](engine::Ref*) {
        MLevelWinCombo* block = self.get();
        QCoreLayer* g = guideRef.get();
        if (block) {
            // The block returns to its old parent before "out" plays, so it does not leave
            // together with the guide.
            block->setScale(1.f);
            if (engine::Node* parent = formerParent.get()) CoreFunc::toOtherLayer(block, parent, z);
        }
        if (g) g->playAnim("out", nullptr, true);
    };
}
