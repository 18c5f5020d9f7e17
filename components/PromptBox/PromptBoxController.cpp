/*
 * Opens and closes the shared popups and keeps a weak record of each open one, which blocks a
 * second of its kind. An open checks the record, picks a scene, builds the popup, records it and
 * adds it to the scene. Closing takes two steps: the close call starts the popup's animation, and
 * the matching Finish call drops the record and removes the popup. popupLeft clears the record of
 * a popup that goes by another way. The play counters at the end are separate from this.
 */
#include "components/PromptBox/PromptBoxController.h"

#include "MMainUsedScene.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/PromptBox/Add5BubbleLayer.h"
#include "components/PromptBox/ExitWarnBlock.h"
#include "components/PromptBox/LoadingAdsLayer.h"
#include "components/PromptBox/WarnLayer.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {
// The play counters count from this level index on.
constexpr int kFirstCountedLevel = 15;
// The ads layer shows every this many plays once the first show has passed.
constexpr int kAdsLayerPlayPeriod = 15;

// Kept apart from getController so that resetForTest and popupLeft can reach the slot without
// creating a controller.
std::unique_ptr<PromptBoxController>& instanceSlot() {
    static std::unique_ptr<PromptBoxController> instance;
    return instance;
}

int levelIndex() {
    return GameModelController::getInstance()->getGameLevel();
}

// Takes a recorded popup off its parent and forgets it.
template <class Popup>
void removeRecorded(engine::WeakRef<Popup>& slot) {
    Popup* popup = slot.get();
    // Cleared before the removal: when the popup's onExit calls popupLeft, the record is already
    // empty, and the local pointer still serves for the removal.
    slot = nullptr;
    if (popup) popup->removeFromParent();
}
}  // namespace

PromptBoxController* PromptBoxController::getController() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<PromptBoxController>();
        // Runs once per instance: after a reset the slot is empty, so the next call creates and
        // registers again.
        REGISTER_SINGLETON_RESET(PromptBoxController);
    }
    return slot.get();
}

void PromptBoxController::resetForTest() {
    instanceSlot().reset();
}

// The level scene wins when both exist. The result can be null, so callers test it before building
// a popup.
engine::Scene* PromptBoxController::promptScene() {
    TQSceneMng* scenes = TQSceneMng::getInstance();
    if (MNorGameScene* game = scenes->getGameScene()) return game;
    return scenes->getUIScene();
}

void PromptBoxController::openWarnLayer(const char* text) {
    // Logged before the checks, so a request that is then ignored still leaves its text in the
    // log. A null text counts as empty.
    engine::log("warning popup: %s", text ? text : "");
    if (isWarnLayer()) return;
    engine::Scene* scene = promptScene();
    if (!scene) return;
    WarnLayer* popup = WarnLayer::Layer(kWarnFile);
    if (!popup) return;
    auto* label = popup->getCcbVarByName<engine::Label>("label");
    // Checked before the popup is recorded or added, so a file without the label does not block
    // later opens.
    if (!label) {
        engine::log("ccb无这个变量%s", "label");
        return;
    }
    label->setString(text ? text : "");
    _warnLayer = popup;
    scene->addChild(popup, kZOrder);
}

void PromptBoxController::closeWarnLayer() {
    // Only starts the animation. The record stays until the Finish call or popupLeft, so a new
    // open is still ignored while the popup is closing.
    if (WarnLayer* popup = _warnLayer.get()) popup->playCloseAnim();
}

void PromptBoxController::closeWarnLayerFinish() {
    removeRecorded(_warnLayer);
}

bool PromptBoxController::isWarnLayer() const {
    return _warnLayer.get() != nullptr;
}

void PromptBoxController::openLoadingAdsLayer() {
    if (isLoadingAdsLayer()) return;
    engine::Scene* scene = promptScene();
    if (!scene) return;
    LoadingAdsLayer* card = LoadingAdsLayer::Layer();
    if (!card) return;
    _loadingAdsLayer = card;
    scene->addChild(card, kZOrder);
}

void PromptBoxController::closeLoadingAdsLayer() {
    if (LoadingAdsLayer* card = _loadingAdsLayer.get()) card->playCloseAnim();
}

void PromptBoxController::closeLoadingAdsLayerFinish() {
    removeRecorded(_loadingAdsLayer);
}

bool PromptBoxController::isLoadingAdsLayer() const {
    return _loadingAdsLayer.get() != nullptr;
}

void PromptBoxController::openAdd5BubbleLayer(bool flag) {
    if (isAdd5BubbleLayer()) return;
    // Has no fallback to the home scene, unlike the two popups above: outside a level nothing
    // opens.
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return;
    Add5BubbleLayer* offer = Add5BubbleLayer::Layer(flag);
    if (!offer) return;
    _add5BubbleLayer = offer;
    scene->addChild(offer, kZOrder);
}

void PromptBoxController::closeAdd5BubbleLayer() {
    if (Add5BubbleLayer* offer = _add5BubbleLayer.get()) offer->playCloseAnim(true);
}

void PromptBoxController::closeAdd5BubbleLayerFinish() {
    removeRecorded(_add5BubbleLayer);
}

bool PromptBoxController::isAdd5BubbleLayer() const {
    return _add5BubbleLayer.get() != nullptr;
}

void PromptBoxController::closeExitWarnBlockFinish() {
    removeRecorded(_exitWarnBlock);
}

bool PromptBoxController::isExitWarnBlock() const {
    return _exitWarnBlock.get() != nullptr;
}

void PromptBoxController::popupLeft(engine::Node* popup) {
    // Reads the slot directly, since getController would create a controller just because a popup
    // left.
    PromptBoxController* controller = instanceSlot().get();
    if (!controller || !popup) return;
    // Records are compared by address, so a popup that was never recorded, or was already
    // replaced, clears nothing.
    if (controller->_warnLayer.get() == popup) controller->_warnLayer = nullptr;
    if (controller->_loadingAdsLayer.get() == popup) controller->_loadingAdsLayer = nullptr;
    if (controller->_add5BubbleLayer.get() == popup) controller->_add5BubbleLayer = nullptr;
}

void PromptBoxController::setPlayTimes(int n) {
    // At level index 14 the call changes nothing; at 15 the value is stored.
    if (levelIndex() >= kFirstCountedLevel) _playTimes = n;
}

void PromptBoxController::addPlayTimes() {
    if (levelIndex() >= kFirstCountedLevel) ++_playTimes;
}

void PromptBoxController::subPlayTimes() {
    // Stops at 0, so the count is not taken below zero here.
    if (levelIndex() >= kFirstCountedLevel && _playTimes > 0) --_playTimes;
}

bool PromptBoxController::isAdsLayerShow() const {
    // While _isFirstShow is false, its starting value, the answer is true whatever the count. Once
    // it is true, counts such as 0, 15 and 30 pass if _isAdsLayerShow is set, and 16 does not.
    if (!_isFirstShow) return true;
    return _isAdsLayerShow && _playTimes % kAdsLayerPlayPeriod == 0;
}
