#include "components/Guide/GuideLevelController.h"

#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Guide/GuideLessons.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"

namespace {

constexpr int kLessonZOrder = 2000;

void finishLesson(engine::Node* lesson) {
    GuideLevelController::getInstence()->finishCallBack(lesson);
}

// A lesson on the game scene; with no game scene the sequence goes on at once.
void addToGameScene(GuideTapLesson* lesson) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!lesson || !scene) {
        finishLesson(nullptr);
        return;
    }
    lesson->setFinishCallback(&finishLesson);
    scene->addChild(lesson, kLessonZOrder);
}

}  // namespace

bool GuideLevelController::startCustomGuideLevel(int level) {
    if (level == 0) {
        addStep1Guide();
        return false;
    }
    if (level == 1) {
        MPlayerData::getInstance()->setIsPlayerBounce(true);
        addStep2Guide();
        return false;
    }
    return true;
}

void GuideLevelController::addStep1Guide() {
    _lessonRunning = true;
    GuideAimlineOpt* lesson = GuideAimlineOpt::create();
    if (lesson) lesson->showGuide();
    addToGameScene(lesson);
}

void GuideLevelController::addStep2Guide() {
    _lessonRunning = true;
    addToGameScene(GuideBounceOpt::create());
}

void GuideLevelController::addStep3Guide() {
    _lessonRunning = true;
    MGuideSwitchOpt* lesson = MGuideSwitchOpt::create();
    if (!lesson || !TQSceneMng::getInstance()->getGameScene()) {
        finishLesson(nullptr);
        return;
    }
    lesson->setFinishCallback(&finishLesson);
    TQSceneMng::getInstance()->addUI2PromptLayer(lesson);
}

void GuideLevelController::finishCallBack(engine::Node* node) {
    if (!_lessonRunning) return;
    _lessonRunning = false;
    if (node) node->removeFromParent();
    GameCenterController::getInstance()->playNextGameTips();
}
