#include "components/Bubbles/Attach/MAttach.h"

#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

bool MAttach::initAttach(int index, int parameter) {
    _index = index;
    _parameter = parameter;
    if (getParent()) return true;
    if (MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene()) {
        if (MGameLayer* layer = scene->getMGameLayer()) {
            if (engine::Node* attachLayer = layer->getAttachLayer()) attachLayer->addChild(this);
        }
    }
    return true;
}

void MAttach::removeWithEffect(float delay) {
    if (!getParent()) return;
    if (delay <= 0.f) {
        removeFromParent();
        return;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::RemoveSelf::create()));
}
