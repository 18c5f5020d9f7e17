/*
 * Shows the player's next level on the home page button and opens that level's popup on a tap. The
 * number and the look are read again on each entry to the scene. Two further methods play reward
 * flights: each adds a route screen to the home page, waits for its opening timeline and hands the
 * crown or stars to flyTo, whose arrival callback updates the matching box and plays a sound.
 */
#include "components/HomeUI/ChampionsMapEnterBtn.h"

#include <cstdio>

#include "CoreFunc.h"
#include "MMainUsedScene.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Gift/CrownBoxUI.h"
#include "components/Gift/StarBoxUI.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/MLevelUI.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "particles/KWTParticleSystemQuad.h"

namespace {
// Null while there is no UI scene, so callers have to check the result.
MHomeLayer* homePage() {
    MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene();
    return scene ? scene->getMHomeLayer() : nullptr;
}
// Looks up a node inside a nested screen: first the holder by name, then the child within it. A
// null screen or a missing holder gives null.
engine::Node* childOf(QCoreLayer* screen, const char* holder, const char* child) {
    auto* box = screen ? screen->getCcbVarByName<QCoreLayer>(holder) : nullptr;
    return box ? box->getCcbVarByName<engine::Node>(child) : nullptr;
}
}  // namespace

void ChampionsMapEnterBtn::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    // The level is read at the moment of the tap, so the popup gets the current one even if the
    // label was written earlier.
    setClickCallBack([this](engine::Ref*, engine::Control::EventType) {
        resetButton();
        if (MLevelUI* popup = MLevelUI::popup())
            popup->show(LevelUIMode_Start, MPlayerData::getInstance()->getLastLevel(), nullptr);
    });
    setResetAuto(true);
}

void ChampionsMapEnterBtn::onEnter() {
    QCoreBtnScale::onEnter();
    refreshUI();
}

void ChampionsMapEnterBtn::refreshUI() {
    // Levels are counted from 0 and shown from 1: a last level of 41 reads "Level 42", while the
    // popup and the difficulty lookup are given 41.
    const int next = MPlayerData::getInstance()->getLastLevel();
    char text[32];
    std::snprintf(text, sizeof text, "Level %d", next + 1);
    if (auto* label = getCcbVarByName<engine::Label>("lb_level")) label->setString(text);
    playAnim(MMapData::getInstance()->getLevelOfDiffculty(next) == 1 ? "2" : "1");
}

// Runs two matching sequences, one on the flier and one on a particle trail, with the same wait,
// duration and easing so that they stay together. If the flier is null or has no parent nothing
// starts, and arrived is not called.
void ChampionsMapEnterBtn::flyTo(QCoreLayer* flier, const engine::Vec2& targetWorld, float wait, float duration,
                                 const char* timeline, const std::function<void()>& arrived) {
    if (!flier || !flier->getParent()) return;
    engine::Node* parent = flier->getParent();
    // MoveTo works in the parent's coordinates, so the world position is converted once, before
    // the wait. Moving the parent afterwards moves the landing point with it.
    const engine::Vec2 target = parent->convertToNodeSpace(targetWorld);
    engine::WeakRef<QCoreLayer> held(flier);
    // The text is copied into a string because the callback runs after this method has returned,
    // when the caller's pointer may no longer be valid.
    const std::string sequence = timeline ? timeline : "";
    flier->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::CallFunc::create([held, sequence] {
                                                  QCoreLayer* f = held.get();
                                                  if (f && !sequence.empty()) f->playAnim(sequence.c_str());
                                              }),
                                              engine::EaseBackIn::create(engine::MoveTo::create(duration, target)),
                                              engine::CallFunc::create(arrived)));
    // The trail is a sibling of the flier, not its child, so it can outlive a flier removed on
    // arrival. Stopping it ends the emission, and it removes itself once it has finished.
    if (KWTParticleSystemQuad* trail = CoreFunc::createKWTParticle(kTrailFile)) {
        trail->setAutoRemoveOnFinish(true);
        trail->setPosition(flier->getPosition());
        parent->addChild(trail);
        trail->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::EaseBackIn::create(engine::MoveTo::create(duration, target)),
            engine::CallFunc::create([trail] { trail->stopSystem(); })));
    }
}

float ChampionsMapEnterBtn::playGotCrownEffect(float delay) {
    MHomeLayer* page = homePage();
    engine::Node* light = childOf(page, "crownBox", "light");
    QCoreLayer* route = page ? QCoreLayer::Layer("champions_crown_route") : nullptr;
    if (!route) return kFlyEffectSeconds;
    // Without the light node the target is the world origin, and the flight still runs.
    const engine::Vec2 target = light ? CoreFunc::getWorldPosition(light) : engine::Vec2();
    page->addChild(route, 2);
    route->playAnim("1");
    auto* crown = route->getCcbVarByName<QCoreLayer>("crown1");
    if (crown) crown->playAnim("1");
    engine::WeakRef<QCoreLayer> held(route);
    // The crown sets off after the delay plus the route's timeline "1" and flies for as long as
    // its own "out" lasts. The home page is looked up again on landing because it may have changed
    // meanwhile. The route screen is then removed, and the crown with it.
    flyTo(crown, target, delay + route->getAnimTime("1"), crown ? crown->getAnimTime("out") : 0.f, "out", [held] {
        MHomeLayer* home = homePage();
        if (auto* box = home ? home->getCcbVarByName<CrownBoxUI>("crownBox") : nullptr) box->updateProgress(1, true);
        Sound::shared()->playSoundEffect("sg_a_28.mp3");
        if (QCoreLayer* r = held.get()) r->removeFromParent();
    });
    return kFlyEffectSeconds;
}

// The count also names the route's timeline, so 3 stars play "3". A count below 1 plays nothing
// and returns 0.
float ChampionsMapEnterBtn::playGotStarEffect(float delay, int count) {
    if (count < 1) return 0.f;
    MHomeLayer* page = homePage();
    engine::Node* anchor = childOf(page, "box", "anchor_star");
    QCoreLayer* route = page ? QCoreLayer::Layer("champions_star_route") : nullptr;
    if (!route) return kFlyEffectSeconds;
    const engine::Vec2 target = anchor ? CoreFunc::getWorldPosition(anchor) : engine::Vec2();
    page->addChild(route, 2);
    const std::string timeline = std::to_string(count);
    route->playAnim(timeline);
    const float wait = delay + route->getAnimTime(timeline);
    for (int i = 1; i <= count; ++i) {
        auto* star = route->getCcbVarByName<QCoreLayer>("star" + std::to_string(i));
        if (!star) continue;
        star->playAnim(std::to_string(i));
        const char* sound = i == 1 ? "sg_a_26.mp3" : i == 2 ? "sg_a_27.mp3" : "sg_a_28.mp3";
        engine::WeakRef<QCoreLayer> held(star);
        // Stars leave 0.25 s apart: with a delay of 0.2 and a route timeline of 0.6 s they set off
        // at 0.8, 1.05 and 1.3. Each one updates the box by itself on landing, with its own sound.
        // No timeline is passed, so the star keeps the one started above.
        flyTo(star, target, wait + 0.25f * static_cast<float>(i - 1), star->getAnimTime("out" + std::to_string(i)), nullptr,
              [held, sound] {
                  MHomeLayer* home = homePage();
                  if (auto* box = home ? home->getCcbVarByName<StarBoxUI>("box") : nullptr)
                      box->updateProgress(1, true);
                  Sound::shared()->playSoundEffect(sound);
                  if (QCoreLayer* s = held.get()) s->removeFromParent();
              });
    }
    return kFlyEffectSeconds;
}

namespace {
// The constant exists for its initialiser, which registers the loader during static
// initialisation.
const bool kScreenLoader = ScreenLoaderRegistry::add<ChampionsMapEnterBtnLoader>("ChampionsMapEnterBtn");
}  // namespace
