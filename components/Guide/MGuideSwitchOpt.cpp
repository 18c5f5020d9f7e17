/*
 * Points the player at the shooter and ends on either of two taps. Creation loads the lesson
 * screen and then asks the current game scene for the shooter's centre, so the scene and its
 * shooter have to exist by then for the highlight to appear. The centre is kept in world
 * coordinates and converted again when the lesson enters a scene. Both buttons go through finish,
 * which acts once and calls the caller back after the leaving animation.
 */
#include "components/Guide/MGuideSwitchOpt.h"

#include <new>

#include "CoreFunc.h"
#include "GetText.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "ccb/ScreenMember.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "engine/2d/Label.h"

MGuideSwitchOpt* MGuideSwitchOpt::create() {
    auto* lesson = new (std::nothrow) MGuideSwitchOpt();
    return lesson ? engine::finishCreate(lesson, lesson->init()) : nullptr;
}

QCoreLayer* MGuideSwitchOpt::getLessonScreen() const {
    return dynamic_cast<QCoreLayer*>(_screen.get());
}

bool MGuideSwitchOpt::init() {
    if (!engine::Layer::init()) return false;
    QCoreLayer* screen = QCoreLayer::Layer("Levelteach_03");
    if (screen) {
        if (engine::Node* control = requiredMember(screen, "controlNode"))
            CoreFunc::smartScaleHeightNoContentSize(control);
        addChild(screen);
        _screen = screen;
        screen->bindControlSelector(this, "btn", static_cast<engine::Control::Handler>(&MGuideSwitchOpt::onOkClick));
        if (auto* label = dynamic_cast<engine::Label*>(requiredMember(screen, "lb1")))
            label->setString(GetText::shared()->getStrByID(131));
    }
    // Comes after _screen is set, because addMask looks up the anchor through it.
    addMask();
    return true;
}

void MGuideSwitchOpt::addMask() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr;
    MShooterUI* queue = shooter ? shooter->getShooterUI() : nullptr;
    QCoreLayer* screen = getLessonScreen();
    engine::Node* anchor = requiredMember(screen, "anchor_mask");
    // Without a shooter queue or an anchor there is no highlight and the hand is not moved, but
    // the lesson can still be ended with its OK button.
    if (!queue || !anchor) return;
    // Read once and kept in world space; a shooter that moves later is not followed until addMask
    // runs again.
    _centre = queue->getShooterUICenterWorlsPos();
    if (QCoreLayer* highlight = QCoreLayer::Layer("guide_gaoliang")) {
        anchor->addChild(highlight);
        highlight->setScale(1.3f);
        if (auto* button = highlight->getCcbVarByName<engine::Control>("action_btn")) {
            button->addTargetWithActionForControlEvents(
                this, static_cast<engine::Control::Handler>(&MGuideSwitchOpt::onClickMaskBtn),
                engine::Control::EventType::TOUCH_UP_INSIDE);
            // The tap on the shooter reaches the shooter too, which swaps its bubbles.
            button->setControlSwallowTouches(false);
        } else {
            engine::log("ccb无这个变量%s", "action_btn");
        }
        _highlight = highlight;
    }
    placeOnShooter();
}

// Highlight and hand may have different parents, so the same world point is converted separately
// for each. A node without a parent is left where it is.
void MGuideSwitchOpt::placeOnShooter() {
    if (engine::Node* highlight = _highlight.get())
        if (engine::Node* parent = highlight->getParent()) highlight->setPosition(parent->convertToNodeSpace(_centre));
    if (engine::Node* hand = requiredMember(getLessonScreen(), "shou"))
        if (engine::Node* parent = hand->getParent()) hand->setPosition(parent->convertToNodeSpace(_centre));
}

void MGuideSwitchOpt::onEnter() {
    engine::Layer::onEnter();
    // Made off the scene, the lesson places its highlight again in the scene's space.
    placeOnShooter();
}

void MGuideSwitchOpt::onOkClick(engine::Ref*, engine::Control::EventType) {
    finish();
}

void MGuideSwitchOpt::onClickMaskBtn(engine::Ref*, engine::Control::EventType) {
    finish();
}

void MGuideSwitchOpt::finish() {
    // A second tap during the "out" animation, on either button, stops here and so cannot start
    // the ending again.
    if (_finishing) return;
    _finishing = true;
    engine::WeakRef<MGuideSwitchOpt> self(this);
    // Shared by both endings below. The weak reference covers a lesson removed while "out" is
    // playing: then neither the callback nor the removal runs. Otherwise the lesson is retained,
    // since the callback may itself release it.
    auto done = [self] {
        MGuideSwitchOpt* lesson = self.get();
        if (!lesson) return;
        lesson->retain();
        if (std::function<void()> callback = std::move(lesson->_onFinished)) {
            lesson->_onFinished = nullptr;
            callback();
        }
        lesson->removeFromParent();
        lesson->release();
    };
    QCoreLayer* screen = getLessonScreen();
    // The ending hangs on the animation's completion, so a screen without an "out" sequence, or no
    // screen at all, finishes at once.
    if (screen && screen->getCCBSequenceByName("out")) {
        screen->playAnim("out", done);
    } else {
        done();
    }
}
