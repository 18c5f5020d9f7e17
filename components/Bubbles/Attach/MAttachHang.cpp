/*
 * Shows the web on its bubble and, in explode(), swaps it for a second skeleton that plays the
 * tear. The second one is a child of the shared animation holder, so it can play on after the
 * attachment has left its bubble. Its "play_par" event adds a further effect to the battle layer.
 */
#include "components/Bubbles/Attach/MAttachHang.h"

#include <cstring>
#include <new>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "extesions/CreateBubbleItem.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/MBubble.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "extesions/AnimationController.h"

MAttachHang* MAttachHang::create() {
    auto* attach = new (std::nothrow) MAttachHang();
    return attach ? engine::finishCreate(attach, attach->engine::Node::init()) : nullptr;
}

bool MAttachHang::init(int value) {
    _spine = makeSpine("spine_spiderweb", false);
    addToLayer(_spine, value, false);
    return true;
}

float MAttachHang::explode(float delay) {
    if (_spine) _spine->setVisible(false);
    if (MBubble* bubble = getMaster()) bubble->playExplodeSound();
    // Stays 0 when there is no holder or no skeleton, so the answer is then delay alone. With a
    // delay of 0.2 and a "dead" of 0.5 seconds the answer is 0.7.
    float d = 0.f;
    engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
    if (QCoreSpine* torn = holder ? makeSpine("spine_spiderweb", false) : nullptr) {
        // The holder is not this node's parent, so the place goes through world coordinates.
        torn->setPosition(holder->convertToNodeSpace(CoreFunc::getWorldPosition(this)));
        holder->addChild(torn);
        d = torn->getAnimDuration("dead");
        torn->setEventCallBack([torn](engine::spine::TrackEntry*, const char* name, const engine::spine::Event*) {
            if (!name || std::strcmp(name, "play_par") != 0) return;
            // Looked up when the event fires, not when the web tears: the scene may have changed
            // by then. If any of the three is null the effect is skipped and the tear plays on.
            MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
            MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
            engine::Node* battle = layer ? layer->getBattleLayer() : nullptr;
            if (!battle) return;
            if (CreateBubbleItem* effect = CreateBubbleItem::loadFromCCBI("ef_spiderweb")) {
                effect->setPosition(battle->convertToNodeSpace(CoreFunc::getWorldPosition(torn)));
                battle->addChild(effect);
                effect->playAnim("open", nullptr, true);
            }
        });
        torn->play("dead", false);
        torn->runAction(engine::Sequence::create(engine::DelayTime::create(d), engine::RemoveSelf::create()));
    }
    removeWithEffect(delay);
    return delay + d;
}

REGISTER_ATTACH(Hang, {AttachType_Hang, "Hang", &createAttachOf<MAttachHang>, AttachTrait_Web})
REGISTER_ATTACH_LOAD_CODE(Hang, {LoadType_Hang, AttachType_Hang})
