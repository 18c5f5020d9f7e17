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
    layer->setContent();
    return layer;
}

bool ZuvInterstitialAdLayer::Show() {
    if (ZuvInterstitialAdLayer* before = onScreen()) {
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
    retain();
    removeFromParent();
    if (onScreen() == this) onScreen() = nullptr;
    QuorvidPlatform::setCanShowAdXall();
    ad::AdUtils::shared()->getBanner()->visibleShow();
    ZuvAdLayerController::getInstance()->closeInterstitial();
    release();
}

void ZuvInterstitialAdLayer::onCloseClick(engine::Ref*) {
    if (_btnClose) {
        if (!_btnClose->isEnabled()) return;
        _btnClose->setEnabled(false);
    }
    if (_timeline.get()) _timeline.get()->runAnimationsForSequenceNamed("close");
}

void ZuvInterstitialAdLayer::onDownloadClick(engine::Ref*) {
    ZuvAdLayerController::getInstance()->clickInterstitial();
}

void ZuvInterstitialAdLayer::onUrlClick(engine::Ref*) {
    QuorvidTool::openQuorvidCpiUrl();
}

void ZuvInterstitialAdLayer::completedAnimationSequenceNamed(const std::string& name) {
    if (name == "close") removeSelf();
}

bool ZuvInterstitialAdLayer::onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                                           engine::Node* node) {
    if (target != this) return false;
    auto bind = [&](auto*& slot, const char* kind) {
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
    // The reader carries no button selectors: the two named buttons are
    // wired to their handlers here.
    using Event = engine::Control::EventType;
    if (_btnClose)
        _btnClose->addHandlerForControlEvents([this](engine::Ref* sender, Event) { onCloseClick(sender); },
                                              Event::TOUCH_UP_INSIDE);
    if (_btnDownload)
        _btnDownload->addHandlerForControlEvents(
            [this](engine::Ref* sender, Event) { onDownloadClick(sender); }, Event::TOUCH_UP_INSIDE);
    if (_nodeTableView) {
        if (QuorvidTableViewLayer* list = QuorvidTableViewLayer::Layer()) _nodeTableView->addChild(list);
    }
}

void ZuvInterstitialAdLayer::onEnter() {
    engine::Layer::onEnter();
    _timeline.playAutoPlay();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    auto scales = [&](engine::Node* node, float* cover, float* fit) {
        const engine::Size size = node->getContentSize();
        if (size.width <= 0.f || size.height <= 0.f) return false;
        *cover = std::max(window.width / size.width, window.height / size.height);
        *fit = std::min(window.width / size.width, window.height / size.height);
        return true;
    };
    float cover = 1.f, fit = 1.f;
    if (_ndBg && scales(_ndBg, &cover, &fit)) _ndBg->setScale(cover);
    if (_layerWrapper && scales(_layerWrapper, &cover, &fit)) _layerWrapper->setScale(fit);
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
    ad::AdUtils::setAdShowing(false);
}
