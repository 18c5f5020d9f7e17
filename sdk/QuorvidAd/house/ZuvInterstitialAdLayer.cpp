/*
 * Builds the full-screen interstitial from its builder file, puts it on the running scene and
 * takes it down again. Show removes a screen already up and calls Layer, where the reader binds
 * nodes and button callbacks before the result is checked and the show is reported to the
 * controller. A close click plays the file's close sequence if there is one, and removeSelf then
 * ends the show through the controller. One static slot names the layer on screen without owning
 * it; the scene's child reference keeps the layer alive.
 */
#include "QuorvidAd/house/ZuvInterstitialAdLayer.h"

#include <algorithm>
#include <new>

#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/house/HouseAdFileReader.h"
#include "QuorvidAd/house/QuorvidTableViewLayer.h"
#include "QuorvidAd/house/ZuvAdLayerController.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/builder/BuilderReader.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kCloseSequence = "close";

bool hasSequence(const engine::builder::BuilderAnimationManager& timeline, const std::string& name) {
    for (const auto& sequence : timeline.getSequences())
        if (sequence.name == name) return true;
    return false;
}

ZuvInterstitialAdLayer*& onScreen() {
    static ZuvInterstitialAdLayer* layer = nullptr;
    return layer;
}

}  // namespace

REGISTER_STATIC_STATE_RESET(ZuvInterstitialAdLayer);

void ZuvInterstitialAdLayer::resetForTest() {
    onScreen() = nullptr;
}

ZuvInterstitialAdLayer* ZuvInterstitialAdLayer::createNode() {
    auto* layer = new (std::nothrow) ZuvInterstitialAdLayer();
    if (!layer) return nullptr;
    return engine::finishCreate(layer, layer->init());
}

ZuvInterstitialAdLayer* ZuvInterstitialAdLayer::Layer() {
    HouseAdFileReader reader(
        kClassName, [] { return createNode(); }, true);
    if (!reader.hasFile(kFile)) {
        engine::log("house interstitial: %s not found", kFile);
        return nullptr;
    }
    auto* layer = reader.read<ZuvInterstitialAdLayer>(kFile);
    if (!layer) {
        engine::log("house interstitial: %s gives no interstitial (%s)", kFile, reader.getError().c_str());
        return nullptr;
    }
    HouseAdFileReader::reportMissingNodes({{"btnClose", layer->_btnClose},
                                           {"btnDownload", layer->_btnDownload},
                                           {"layerWrapper", layer->_layerWrapper},
                                           {"nodeTableView", layer->_nodeTableView},
                                           {"ndBg", layer->_ndBg}});
    // The layer swallows touches and stops the back key, so a file without a close control would
    // leave the player stuck. The test comes before setContent, so no show is reported for it.
    if (!layer->_closeWired) {
        engine::log("house interstitial: no control of %s runs \"onCloseClick\"; the pack is not shown",
                    kFile);
        return nullptr;
    }
    layer->setContent();
    return layer;
}

bool ZuvInterstitialAdLayer::Show() {
    if (ZuvInterstitialAdLayer* before = onScreen()) {
        // The slot is emptied before the removal, which may destroy the layer. No close is
        // reported here, as the same show goes on with another ad; the controller's open sends it
        // if the new screen fails.
        onScreen() = nullptr;
        before->removeFromParent();
    }
    // Without a scene nothing is built, so no show is reported for a screen that never comes up.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    ZuvInterstitialAdLayer* layer = Layer();
    if (!layer) return false;
    onScreen() = layer;
    scene->addChild(layer, kZOrder);
    return true;
}

ZuvInterstitialAdLayer* ZuvInterstitialAdLayer::getInstance() {
    return onScreen();
}

ZuvInterstitialAdLayer::~ZuvInterstitialAdLayer() {
    if (onScreen() == this) onScreen() = nullptr;
    ad::AdUtils::setAdShowing(false);
}

void ZuvInterstitialAdLayer::setAnimationManager(engine::builder::BuilderAnimationManager* manager) {
    _timeline.set(manager, this);
}

void ZuvInterstitialAdLayer::setAnimationManagers(engine::builder::BuilderAnimationManagerMap* managers) {
    if (!managers) return;
    if (engine::builder::BuilderAnimationManager* mine = managers->find(this)) setAnimationManager(mine);
}

void ZuvInterstitialAdLayer::setContent() {
    ZuvAdLayerController::getInstance()->showInterstitial();
}

void ZuvInterstitialAdLayer::removeSelf() {
    // Leaving the scene may drop the last reference, so this one keeps the layer alive until the
    // close is reported.
    retain();
    removeFromParent();
    // The slot is empty before the controller tells the opener, so an ad opened from that callback
    // finds no screen still up.
    if (onScreen() == this) onScreen() = nullptr;
    QuorvidPlatform::setCanShowAdXall();
    ad::AdUtils::shared()->getBanner()->visibleShow();
    ZuvAdLayerController::getInstance()->closeInterstitial();
    release();
}

void ZuvInterstitialAdLayer::onCloseClick(engine::Ref*) {
    if (_btnClose) {
        // A disabled button marks a close already under way, so a second tap neither restarts the
        // sequence nor ends the show twice.
        if (!_btnClose->isEnabled()) return;
        _btnClose->setEnabled(false);
    }
    engine::builder::BuilderAnimationManager* timeline = _timeline.get();
    // Without a close sequence no completion would ever come to remove the layer, so it goes at
    // once.
    if (!timeline || !hasSequence(*timeline, kCloseSequence)) {
        removeSelf();
        return;
    }
    timeline->runAnimationsForSequenceNamed(kCloseSequence);
}

void ZuvInterstitialAdLayer::onDownloadClick(engine::Ref*) {
    ZuvAdLayerController::getInstance()->clickInterstitial();
}

void ZuvInterstitialAdLayer::onUrlClick(engine::Ref*) {
    QuorvidTool::openQuorvidCpiUrl();
}

void ZuvInterstitialAdLayer::completedAnimationSequenceNamed(const std::string& name) {
    if (name == kCloseSequence) removeSelf();
}

engine::builder::BuilderButtonCallback ZuvInterstitialAdLayer::onResolveBuilderControlSelector(
    engine::Ref* target, const std::string& name) {
    if (target != this) return nullptr;
    if (name == "onCloseClick") {
        // Noted during the read so that Layer can refuse a file in which nothing asks for this
        // callback.
        _closeWired = true;
        return [this](engine::Ref* sender) { onCloseClick(sender); };
    }
    if (name == "onDownloadClick") return [this](engine::Ref* sender) { onDownloadClick(sender); };
    if (name == "onUrlClick") return [this](engine::Ref* sender) { onUrlClick(sender); };
    return nullptr;
}

bool ZuvInterstitialAdLayer::onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                                           engine::Node* node) {
    if (target != this) return false;
    auto bind = [&](auto*& slot, const char* kind) {
        // The cast uses the slot's own type. A node of another type leaves the slot null but still
        // counts as claimed, so users of the slot test it first.
        slot = dynamic_cast<std::remove_reference_t<decltype(*slot)>*>(node);
        if (!slot) engine::log("assertion: %s \"%s\" of %s is not a %s", kind, name.c_str(), kFile, kind);
        return true;
    };
    if (name == "btnClose") return bind(_btnClose, "control button");
    if (name == "btnDownload") return bind(_btnDownload, "control button");
    if (name == "layerWrapper") return bind(_layerWrapper, "layer");
    if (name == "nodeTableView") {
        _nodeTableView = node;
        return true;
    }
    if (name == "ndBg") {
        _ndBg = node;
        return true;
    }
    return false;
}

void ZuvInterstitialAdLayer::onBuilderNodeLoaded(engine::Node*, engine::builder::BuilderNodeLoader*) {
    QuorvidTool::swallowTouches(this);
    // The strip reads placement and current ad from the controller, which set them before it
    // opened this layer.
    if (_nodeTableView) {
        if (QuorvidTableViewLayer* list = QuorvidTableViewLayer::Layer()) _nodeTableView->addChild(list);
    }
}

void ZuvInterstitialAdLayer::onEnter() {
    engine::Layer::onEnter();
    _timeline.playAutoPlay();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // For a 1080 by 1920 window and a 640 by 960 node the ratios are 1.6875 and 2, so cover is 2
    // and fit is 1.6875.
    auto scales = [&](engine::Node* node, float* cover, float* fit) {
        const engine::Size size = node->getContentSize();
        if (size.width <= 0.f || size.height <= 0.f) return false;
        *cover = std::max(window.width / size.width, window.height / size.height);
        *fit = std::min(window.width / size.width, window.height / size.height);
        return true;
    };
    float cover = 1.f, fit = 1.f;
    // The background may overflow the window to leave no gap; the wrapper is kept whole inside it.
    if (_ndBg && scales(_ndBg, &cover, &fit)) _ndBg->setScale(cover);
    if (_layerWrapper && scales(_layerWrapper, &cover, &fit)) _layerWrapper->setScale(fit);
    // Made once, so entering a scene again adds no second listener.
    if (!_keyboard) {
        _keyboard = engine::EventListenerKeyboard::create();
        _keyboard->onKeyReleased = [](engine::EventKeyboard::KeyCode key, engine::Event* event) {
            if (key == engine::EventKeyboard::KeyCode::KEY_BACK ||
                key == engine::EventKeyboard::KeyCode::KEY_MENU)
                event->stopPropagation();
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            _keyboard, this);
    }
}

void ZuvInterstitialAdLayer::onExit() {
    engine::Layer::onExit();
    _timeline.detach();
    // The destructor does this too, for a layer that was built but never entered a scene.
    ad::AdUtils::setAdShowing(false);
}
