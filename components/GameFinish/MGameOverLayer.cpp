/*
 * Runs the win panel from reading its UI file to leaving by one of three buttons. Layer() just
 * reads the panel; unlike the reward screen it does not call setContent(), which is a separate
 * step. setContent() marks the game as over, asks for the interstitial and hides the button group,
 * so it belongs before playStarAnim(), whose star callback shows the group again. The button
 * handlers share their press and retry behaviour with MGameOverWinBtn.
 */
#include "components/GameFinish/MGameOverLayer.h"

#include <cstdio>

#include "CoreFunc.h"
#include "QuorvidAd/MAdUtils.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayerLoader.h"
#include "components/GameFinish/MGameOverWinBtn.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "uifile/NodeLoaderLibrary.h"

MGameOverLayer* MGameOverLayer::Layer() {
    zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (!library) return nullptr;
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    library->registerNodeLoader("MGameOverWinLayer", MGameOverLayerLoader::create());
    library->registerNodeLoader("MGameOverWinBtn", MGameOverWinBtnLoader::create());
    return dynamic_cast<MGameOverLayer*>(
        readScreen(library, "MGameOverWinLayer", nullptr, "MGameOverWinLayer"));
}

bool MGameOverLayer::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name,
                                               engine::Node* node) {
    // A null node for one of these three names is logged and answered as handled, without reaching
    // the base class. Of the three, the wrapper alone is stored here; a node that exists goes on
    // to the base in every case.
    if (target == this && (name == "btnNext" || name == "m_pLyWrapper" || name == "tableView")) {
        if (!node) {
            engine::log("%s function:%s line:%d", "components/GameFinish/kvMGameOverLayer",
                        "onAssignZUVMemberVariable", __LINE__);
            return true;
        }
        if (name == "m_pLyWrapper") _wrapper = node;
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

zuvream::ControlHandler MGameOverLayer::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                      const std::string& name) {
    // Names are matched for this panel's own target; other targets and unknown names fall through
    // to the base class.
    if (target == this) {
        if (name == "onNextClick") return static_cast<zuvream::ControlHandler>(&MGameOverLayer::onNextClick);
        if (name == "onRetryClick")
            return static_cast<zuvream::ControlHandler>(&MGameOverLayer::onRetryClick);
        if (name == "onHomeClick") return static_cast<zuvream::ControlHandler>(&MGameOverLayer::onHomeClick);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void MGameOverLayer::setContent() {
    if (engine::Node* wrapper = _wrapper.get()) CoreFunc::smartScaleHeightNoContentSize(wrapper);
    if (GameModel* model = GameModelController::getInstance()->getGameModel()) model->setIsOver(true);
    MAdUtils::showInterstitial(AdInterstitial_LevelFinish, nullptr);
    // The group stays hidden until the star layer's callback in playStarAnim() shows it and plays
    // its "in" timeline.
    if (engine::Node* buttons = getCcbVarByName<engine::Node>("ccb_btn")) buttons->setVisible(false);
}

void MGameOverLayer::playStarAnim(int) {
    auto* star = getCcbVarByName<QCoreLayer>("star");
    GameModelController* model = GameModelController::getInstance();
    if (star) {
        if (auto* level = star->getCcbVarByName<engine::Label>("lbLevel")) {
            char text[32];
            // Levels count from 0 inside the game, so level 0 reads "Level 1". A champion play
            // shows "League" instead.
            std::snprintf(text, sizeof(text), "Level %d", model->getGameLevel() + 1);
            level->setString(model->isChampionPlay() ? std::string("League") : std::string(text));
        }
        const int stars = model->getGameStars();
        // Clearing first keeps a name from an earlier call out of getStarTimeline(). Counts above
        // 2 share one timeline: 0 gives "0star_in", 2 gives "2star_in" and 5 gives "3star_in". A
        // negative count leaves the name empty and plays nothing.
        _starTimeline.clear();
        if (stars >= 0) _starTimeline = std::to_string(stars > 2 ? 3 : stars) + "star_in";
        if (!_starTimeline.empty()) star->playAnim(_starTimeline);
        // The star layer may call back after the panel has gone, so the panel is looked up again
        // through a weak reference.
        engine::WeakRef<MGameOverLayer> self(this);
        star->callFuncCallBack = [self](engine::Node*, int) {
            MGameOverLayer* panel = self.get();
            QCoreLayer* buttons = panel ? panel->getCcbVarByName<QCoreLayer>("ccb_btn") : nullptr;
            if (!buttons) return;
            buttons->setVisible(true);
            buttons->playAnim("in");
        };
    }
    playAnim("in");
}

void MGameOverLayer::onNextClick(engine::Ref* sender, engine::Control::EventType) {
    MGameOverWinBtn::pressButton(sender);
    TQSceneMng::getInstance()->startScene(SceneType_Home);
}

void MGameOverLayer::onRetryClick(engine::Ref* sender, engine::Control::EventType) {
    // The press disables the button before the retry popup is opened, so one press cannot open it
    // twice.
    MGameOverWinBtn::pressButton(sender);
    MGameOverWinBtn::retryLevel();
}

void MGameOverLayer::onHomeClick(engine::Ref* sender, engine::Control::EventType) {
    MGameOverWinBtn::pressButton(sender);
    // As the panel has it: its home button starts a new game scene.
    TQSceneMng::getInstance()->startScene(SceneType_Game);
}
