/*
 * Shows the mouse, animates its turns and makes it fall when it would pop. onBoardReady picks the
 * face by looking at the neighbours, and idle, ice and turn animations then go to the skeleton
 * that face uses. A small face has a second skeleton on another layer, so moving, changing layer
 * and removal are overridden to take it along. Delayed work holds the mouse weakly, because it can
 * be removed while a callback waits. Once myDrop has set _dead, no new turn starts.
 */
#include "components/Bubbles/MRotMouseBubble.h"

#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "common/support/spine/QCoreSpine.h"
#include "common/support/spine/RotateSpineBone.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "extesions/GravityAction.h"

namespace {
// Seconds of blending into the "rotate" animation, and also the wait before the parts that must
// start after the blend.
constexpr float kMix = 0.3f;

MGameLayer* gameLayer() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    return scene ? scene->getMGameLayer() : nullptr;
}

void forget(QCoreSpine*& spine) {
    if (!spine) return;
    spine->removeFromParent();
    engine::safeRelease(spine);
}
}  // namespace

MRotMouseBubble* MRotMouseBubble::create() {
    auto* b = new (std::nothrow) MRotMouseBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

MRotMouseBubble::~MRotMouseBubble() {
    engine::safeRelease(_bodySpine);
    engine::safeRelease(_topSpine);
}

bool MRotMouseBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    return MBubble::initBase(index, BubbleMode_Spine, BubType_RotMouse, colour);
}

void MRotMouseBubble::onBoardReady() {
    // Reads the neighbouring cells, so the whole board has to be in place first.
    MBubbleMng* board = MBubbleMng::getInstance();
    bool besideMouse = false;
    for (int i = 0; i < MMapDirection::Count; ++i) {
        const MBubble* n =
            board->getBubbleWithGrid(MMap::gridWithDirection(gridLocation(), MMapDirection::at(i)), true);
        besideMouse |= n && n->getBubType() == BubType_RotMouse;
    }
    if (besideMouse)
        change2FaceSmall();
    else
        change2FaceBig();
}

QCoreSpine* MRotMouseBubble::faceSpine() const {
    // The big face lives in the base class's item skeleton, the small one in _bodySpine. Either
    // can be null, so callers test the result.
    return _faceBig ? _itemSpine : _bodySpine;
}

void MRotMouseBubble::playIdle() {
    if (QCoreSpine* face = faceSpine()) face->playRandom("normal_");
}

void MRotMouseBubble::change2FaceBig() {
    _faceBig = true;
    if (QCoreSpine* spine = QCoreSpine::createSpineBubble("spine_177Item_big", 1.f)) {
        setItemSpine(spine);
        // Setting the unchanged position again passes it on to the skeleton that has just been put
        // in.
        setPosition(getPosition());
    }
    playIdle();
    // Comes after playIdle, which would otherwise replace the ice picture on a frozen mouse.
    if (isAttach(AttachType_Frozen)) changeToFrozen();
}

void MRotMouseBubble::change2FaceSmall() {
    _faceBig = false;
    MGameLayer* layer = gameLayer();
    // The null tests on both skeletons let this be called again without building a second pair.
    if (layer && layer->getSpineLayer() && !_topSpine) {
        if ((_topSpine = QCoreSpine::createSpineBubble("spine_177_1Item", 1.f))) {
            _topSpine->retain();
            layer->getSpineLayer()->addChild(_topSpine);
            _topSpine->play("animation", false);
        }
    }
    if (layer && layer->getAttachLayer() && !_bodySpine) {
        if ((_bodySpine = QCoreSpine::createSpineBubble("spine_177Item", 1.f))) {
            _bodySpine->retain();
            if (!_itemNode) {
                _itemNode = engine::Node::create();
                _itemNode->retain();
                layer->getAttachLayer()->addChild(_itemNode);
            }
            _itemNode->addChild(_bodySpine);
        }
    }
    // The top skeleton isn't a child of the mouse and starts without its position; the setPosition
    // override gives it one.
    setPosition(getPosition());
    playIdle();
    if (isAttach(AttachType_Frozen)) changeToFrozen();
}

void MRotMouseBubble::playRotateAnim(float delay) {
    // Tested here and again in the callbacks, since the mouse may start to fall during the delay.
    if (_dead) return;
    engine::WeakRef<MRotMouseBubble> self(this);
    if (_faceBig) {
        CoreFunc::delayNodeFunction(
            [self]() {
                MRotMouseBubble* m = self.get();
                QCoreSpine* face = m && !m->_dead ? m->_itemSpine : nullptr;
                if (!face) return;
                // The blend is set for the pair of running and next animation, so it must be set
                // before "rotate" starts.
                if (const char* running = face->getRunningAnimName(0)) face->setMix(running, "rotate", kMix);
                face->playSpineAnim("rotate", [self]() {
                    MRotMouseBubble* mm = self.get();
                    // A mouse frozen during its turn keeps the ice picture instead of going back
                    // to idle.
                    if (mm && !mm->_dead && !mm->isAttach(AttachType_Frozen)) mm->playIdle();
                });
                // The "duo" bone starts only when the 0.3 second blend is over, so the turn is
                // finished about 0.63 seconds after it began.
                face->runAction(
                    engine::Sequence::create(engine::DelayTime::create(kMix),
                                             RotateSpineBone::create(face, "duo", 1.f / 3.f, 0.f, -60.f)));
            },
            getTimerNode(), delay);
        return;
    }
    CoreFunc::delayNodeFunction(
        [self]() {
            MRotMouseBubble* m = self.get();
            if (!m || m->_dead) return;
            if (QCoreSpine* body = m->_bodySpine) {
                if (const char* running = body->getRunningAnimName(0)) body->setMix(running, "rotate", kMix);
                body->playSpineAnim("rotate", [self]() {
                    if (MRotMouseBubble* mm = self.get()) mm->playIdle();
                });
            }
            // The top skeleton follows the body by the length of the blend. The mouse is looked up
            // afresh, as it may have gone in between.
            CoreFunc::delayNodeFunction(
                [self]() {
                    MRotMouseBubble* mm = self.get();
                    if (!mm || mm->_dead || !mm->_topSpine) return;
                    mm->_topSpine->playSpineAnim("rotate", [self]() {
                        if (MRotMouseBubble* m3 = self.get()) m3->playIdle();
                    });
                },
                m->getTimerNode(), kMix);
        },
        getTimerNode(), delay);
}

void MRotMouseBubble::changeToFrozen() {
    if (QCoreSpine* face = faceSpine()) face->play("ice", false);
}

void MRotMouseBubble::wakeupfromFrozen(float delay) {
    engine::WeakRef<MRotMouseBubble> self(this);
    CoreFunc::delayNodeFunction(
        [self]() {
            if (MRotMouseBubble* m = self.get(); m && !m->_dead) m->playIdle();
        },
        getTimerNode(), delay);
}

float MRotMouseBubble::explode(float delay) {
    // Being popped takes the same way as losing support, which brings it to myDrop through the
    // drop effects.
    return drop(delay);
}

float MRotMouseBubble::dropEffectStart(float delay) {
    myDrop(delay);
    return delay;
}

float MRotMouseBubble::dropEffectStart_ghost(float delay) {
    myDrop(delay);
    return delay;
}

void MRotMouseBubble::myDrop(float delay) {
    // Set at once and not after the delay, so that a turn or thaw already waiting does nothing to
    // a falling mouse.
    _dead = true;
    engine::WeakRef<MRotMouseBubble> self(this);
    auto pictures = engine::CallFunc::create([self]() {
        MRotMouseBubble* m = self.get();
        if (!m) return;
        // Ice and custom attachments go first, so they don't cover the "dead" animation or fall
        // with the mouse.
        m->deleteAttach(AttachType_Frozen, 0.f);
        m->deleteAttach(AttachType_Custom, 0.f);
        if (m->_faceBig) {
            if (m->_itemSpine) m->_itemSpine->play("dead", false);
            return;
        }
        Sound::shared()->playSoundEffect("sg_177_3.mp3", false, 599);
        if (m->_bodySpine) m->_bodySpine->play("dead", false);
        if (m->_topSpine) m->_topSpine->play("dead", false);
    });
    engine::Node* shared = AnimationController::getInstance()->getAnimationNode();
    // Without the shared node only the pictures play; this path neither starts the fall nor
    // removes the mouse.
    if (!shared) {
        runAction(engine::Sequence::create(engine::DelayTime::create(delay), pictures));
        return;
    }
    // Must come before the sequence is built: getPosition below is then read in the shared layer's
    // coordinates, where the fall takes place.
    toOtherLayer(shared, 0);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), pictures, engine::DelayTime::create(0.23333333f),
         GravityAction::create(getPosition(), 0.f, -100.f, 500.f, 1200.f, 1.f, nullptr),
         engine::CallFunc::create([self]() {
             // Calls the override, so both small-face skeletons leave with the mouse.
             if (MRotMouseBubble* m = self.get()) m->removeFromParent();
         })}));
}

void MRotMouseBubble::toOtherLayer(engine::Node* layer, int z) {
    if (_topSpine && layer) {
        // The world position has to be read while the skeleton still has its parent; it is then
        // converted for the new layer, so the picture doesn't jump.
        const engine::Vec2 world = CoreFunc::getWorldPosition(_topSpine);
        _topSpine->retain();
        _topSpine->removeFromParent();
        layer->addChild(_topSpine, z);
        _topSpine->setPosition(layer->convertToNodeSpace(world));
        _topSpine->release();
    }
    MBubble::toOtherLayer(layer, z);
}

void MRotMouseBubble::setPosition(const engine::Vec2& position) {
    MBubble::setPosition(position);
    if (_topSpine) _topSpine->setPosition(position);
}

void MRotMouseBubble::removeFromParent() {
    // The skeletons are let go before the base call, because leaving the parent can destroy this
    // object and its members must not be touched afterwards.
    forget(_bodySpine);
    forget(_topSpine);
    MBubble::removeFromParent();
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createRotMouse(const BubbleLoadArgs& args) {
    // Colour 0 marks the mouse as colourless; initBase sets mode and type itself whatever is
    // passed.
    return args.setUp(MRotMouseBubble::create(), BubbleMode_Spine, BubType_RotMouse, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(RotMouse, {BubType_RotMouse, "RotMouse", BubbleKindTrait_StaysPut, &createRotMouse})
