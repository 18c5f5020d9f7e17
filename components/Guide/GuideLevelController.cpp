#include "components/Guide/GuideLevelController.h"

#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Guide/GuideAimlineOpt.h"
#include "components/Guide/GuideBounceOpt.h"
#include "components/Guide/MGuideSwitchOpt.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"
#include "core/kvGameCenterController/GameCenterController.h"

namespace {

constexpr int kLessonZOrder = 2000;

void finishLesson(engine::Node* lesson) {
    GuideLevelController::getInstence()->finishCallBack(lesson);
}

}  // namespace

GuideLevelController::GuideLevelController() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(kTableFile);
    if (!path.empty()) _guideTable = files->getValueMapFromFile(path);
}

std::string GuideLevelController::finishedKey(int key) {
    return "New_IsGuideLevel" + std::to_string(key);
}

bool GuideLevelController::isGuideLevelFinished(int key) const {
    if (_guideTable.find(std::to_string(key)) == _guideTable.end()) return true;
    if (isEveryTime(key)) return false;
    return engine::UserDefault::getInstance()->getBoolForKey(finishedKey(key).c_str(), false);
}

void GuideLevelController::setIsGuideLevelFinished(int key, bool finished) {
    engine::UserDefault::getInstance()->setBoolForKey(finishedKey(key).c_str(), finished);
}

bool GuideLevelController::startCustomGuideLevel(int level) {
    _delayedCheckGate = 0;
    if (level == 300) _swapDemoCallbacks = 0;
    if (level == 410) addStep411Guide();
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

namespace {

// A lesson that removes itself when the player touches; with no game scene
// the sequence goes on at once.
template <class Lesson>
bool addSweepLesson(Lesson* lesson) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!lesson || !scene) {
        finishLesson(nullptr);
        return false;
    }
    lesson->setCallbackOnGuideFinished([] { finishLesson(nullptr); });
    scene->addChild(lesson, kLessonZOrder);
    return true;
}

}  // namespace

void GuideLevelController::addStep1Guide() {
    _lessonRunning = true;
    GuideAimlineOpt* lesson = GuideAimlineOpt::create();
    if (addSweepLesson(lesson)) lesson->showGuide();
}

void GuideLevelController::addStep2Guide() {
    _lessonRunning = true;
    // Its sweep starts as it is made, before it joins the scene.
    addSweepLesson(GuideBounceOpt::create());
}

void GuideLevelController::addStep3Guide() {
    _lessonRunning = true;
    MGuideSwitchOpt* lesson = TQSceneMng::getInstance()->getGameScene() ? MGuideSwitchOpt::create() : nullptr;
    if (!lesson) {
        finishLesson(nullptr);
        return;
    }
    lesson->setCallbackOnGuideFinished([] { finishLesson(nullptr); });
    TQSceneMng::getInstance()->addUI2PromptLayer(lesson);
}

void GuideLevelController::finishCallBack(engine::Node* node) {
    if (!_lessonRunning) return;
    _lessonRunning = false;
    if (node) node->removeFromParent();
    GameCenterController::getInstance()->playNextGameTips();
}
