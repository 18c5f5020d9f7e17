#include "components/GamePower/GamePowerController.h"

#include "engine/audio/AudioEngine.h"
#include "core/kvGameCenterController/GameModelController.h"

void GamePowerController::addBubble(int shots, const std::function<void()>& done) {
    engine::AudioEngine::play2d("sg_addBubble.mp3");
    GameModelController* model = GameModelController::getInstance();
    model->setStepNum(model->getStepNum() + shots, true);
    if (done) done();
}
