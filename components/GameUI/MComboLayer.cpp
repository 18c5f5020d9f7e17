#include "components/GameUI/MComboLayer.h"

#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/SkillsModule/SkillsBarUI.h"

float MComboLayer::comboLogic(int dropped, int eliminated, float start) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return 0.f;
    MGameLayer* layer = scene->getMGameLayer();
    if (SkillsBarUI* bar = layer ? layer->getSkillsBar() : nullptr) bar->onComboEvent(dropped, eliminated);
    return start;
}
