#include "extesions/AnimationController.h"

#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "engine/2d/Node.h"
#include "extesions/CreateBubbleItem.h"

namespace {
AnimationController*& instanceSlot() {
    static AnimationController* instance = nullptr;
    return instance;
}
constexpr int kOnTopZ = 10000;
constexpr int kAboveSceneZ = 10002;
}  // namespace

AnimationController* AnimationController::getInstance() {
    AnimationController*& slot = instanceSlot();
    if (!slot) {
        slot = new AnimationController();
        REGISTER_SINGLETON_RESET(AnimationController);
    }
    return slot;
}

void AnimationController::resetForTest() {
    engine::safeRelease(instanceSlot());
}

engine::Node* AnimationController::createAnimationNode() {
    engine::Node* node = engine::Node::create();
    _animationNode = node;
    return node;
}

engine::Node* AnimationController::createAnimationBubbleNode() {
    engine::Node* node = engine::Node::create();
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _animationBubbleNode = node;
    return node;
}

engine::Node* AnimationController::createAnimationBatchNode(const std::string&) {
    engine::Node* node = engine::Node::create();
    _batchNode = node;
    return node;
}

CreateBubbleItem* AnimationController::cacheAnimation(const std::string& file) {
    return CreateBubbleItem::loadFromCCBI(file);
}

CreateBubbleItem* AnimationController::playAndRemove(const std::string& file, const std::string& sequence,
                                                     const engine::Vec2& position) {
    CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI(file);
    if (!item) return nullptr;
    item->setPosition(position);
    item->playAnimN(sequence, [this](engine::Node* node) { animationFinished(node); });
    return item;
}

void AnimationController::playAnimationForNode(engine::Node* parent, const std::string& file,
                                               const std::string& sequence, const engine::Vec2& position) {
    if (!parent) return;
    if (CreateBubbleItem* item = playAndRemove(file, sequence, position)) parent->addChild(item);
}

void AnimationController::playBubbleAnimation(const std::string& file, const std::string& sequence,
                                              const engine::Vec2& position, bool onTop) {
    engine::Node* holder = _animationBubbleNode.get();
    if (!holder) return;
    CreateBubbleItem* item = playAndRemove(file, sequence, position);
    if (!item) return;
    if (onTop)
        holder->addChild(item, kOnTopZ);
    else
        holder->addChild(item);
}

void AnimationController::playScreenAnimation(const std::string& file, const std::string& sequence,
                                              const engine::Vec2& position, bool onTop) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    engine::Node* holder = _animationNode.get();
    if (!scene || !holder) return;
    CreateBubbleItem* item = playAndRemove(file, sequence, position);
    if (!item) return;
    if (engine::Node* wrapper = scene->getGameWrapperLayer()) item->setContentSize(wrapper->getContentSize());
    if (onTop)
        holder->addChild(item, kOnTopZ);
    else
        holder->addChild(item);
}

void AnimationController::playTopScreenAnimation(const std::string& file, const std::string& sequence,
                                                 const engine::Vec2& position) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return;
    if (CreateBubbleItem* item = playAndRemove(file, sequence, position)) scene->addChild(item, kAboveSceneZ);
}

void AnimationController::animationStart(engine::Node* node) {
    if (node) node->setVisible(true);
}

void AnimationController::animationFinished(engine::Node* node) {
    if (node) node->removeFromParent();
}
