/*
 * Layer() reads the banner, picks a pair of timelines by the level's difficulty and calls
 * setContent(), which fills in the mode's texts, starts the open timeline and registers the touch
 * listener. The timeline names must be stored before setContent(), because it plays _openName. A
 * tap changes only the playback speed; the end comes through completedAnimationSequenceNamed(),
 * which waits for the close timeline and then hands control to the next game tip.
 */
#include "components/GameUI/ReadygoLayer.h"

#include "CoreFunc.h"
#include "GetText.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {

const char* const kFile = "efx_ReadyGo.zuvream";

// The label of the banner under name shows the text of key, shrunk to its box.
void showText(ReadygoLayer* banner, const char* name, const char* key) {
    auto* label = banner->getCcbVarByName<engine::Label>(name);
    if (!label) {
        engine::log("ccb无这个变量%s", name);
        return;
    }
    label->setString(GetText::shared()->getStr(key));
    label->setOverflow(engine::Label::Overflow::SHRINK);
}

void showSprite(ReadygoLayer* banner, const char* name, bool visible) {
    if (auto* sprite = banner->getCcbVarByName<engine::Node>(name)) {
        sprite->setVisible(visible);
    } else {
        engine::log("ccb无这个变量%s", name);
    }
}

}  // namespace

ReadygoLayer* ReadygoLayer::Layer() {
    auto* banner = dynamic_cast<ReadygoLayer*>(QCoreLayer::Layer(kFile));
    if (!banner) {
        engine::log("ready-go banner: %s did not read as a banner", kFile);
        return nullptr;
    }
    const int level = GameModelController::getInstance()->getGameLevel();
    // Any difficulty other than 0 takes the hard pair: 2 gives "hard_open" and "hard_close", 0
    // gives "open" and "close".
    const bool hard = MMapData::getInstance()->getLevelOfDiffculty(level) != 0;
    banner->_openName = hard ? "hard_open" : "open";
    banner->_closeName = hard ? "hard_close" : "close";
    banner->setContent();
    return banner;
}

void ReadygoLayer::setContent() {
    const int mode = MMapData::getInstance()->getLevelMode();
    // A mode outside these three keeps the texts that the UI file came with.
    if (mode == LevelGameMode_Normal) {
        showText(this, "lbDec", "1201");
    } else if (mode == LevelGameMode_Ghost) {
        showText(this, "lbDec", "1203");
        showText(this, "lbTitle", "1202");
    } else if (mode == LevelGameMode_NoBuddy) {
        showText(this, "lbDec", "1204");
    }
    showSprite(this, "sp_gem", mode == LevelGameMode_Normal);
    showSprite(this, "sp_ball", mode != LevelGameMode_Normal);
    if (engine::Node* panel = findMember("controlNode")) CoreFunc::smartScaleHeightNoContentSize(panel);
    playAnim(_openName);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool ReadygoLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    // _playSpeed also serves as the mark of an earlier tap: at 1 the tap is taken and sets 2, and
    // at 2 the touch is declined, so it goes on to the listeners below.
    if (_playSpeed > 1.f) return false;
    _playSpeed = 2.f;
    setAnimationSpeed(_playSpeed);
    return true;
}

void ReadygoLayer::completedAnimationSequenceNamed(const std::string& name) {
    QCoreLayer::completedAnimationSequenceNamed(name);
    // The end of the open timeline arrives here too and must not remove the banner.
    if (name != _closeName) return;
    // The next tip may open a lesson at once; the banner is gone by then.
    retain();
    // The parent's reference may be the last one, so the retain() above keeps the object alive
    // until playNextGameTips() has returned.
    removeFromParent();
    GameCenterController::getInstance()->playNextGameTips();
    release();
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<ReadygoLayerLoader>("ReadygoLayer");
}  // namespace
