/*
 * Runs a popup whose one OK button serves two steps, told apart by _drawn and _granted. Layer()
 * registers the loaders and reads the screen, and onNodeLoaded() puts it in the undrawn state. The
 * first onOkClick() draws the lives and locks the button for a while; the second adds them to the
 * player data and removes the popup after its closing delay.
 */
#include "components/GamePower/GamePowerLifeLuckLayer.h"

#include "CoreFunc.h"
#include "GameBridge.h"
#include "ccb/ModalScreen.h"
#include "components/GamePower/GamePowerLuckCell.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Log.h"
#include "engine/ui/Control.h"
#include "uifile/NodeLoaderLibrary.h"

GamePowerLifeLuckLayer* GamePowerLifeLuckLayer::Layer() {
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library) return nullptr;
    // Both loaders must be in the library before the screen is read, so that its nodes can be
    // built as these classes.
    library->registerNodeLoader(kFileName, GamePowerLifeLuckLayerLoader::create());
    library->registerNodeLoader(GamePowerLuckCell::kFileName, GamePowerLuckCellLoader::create());
    QCoreLayer* screen = readScreen(library, std::string(kFileName) + ".zuvream", nullptr, kFileName);
    auto* popup = dynamic_cast<GamePowerLifeLuckLayer*>(screen);
    if (screen && !popup) engine::log("lucky lives: %s is not the lucky-life popup", kFileName);
    return popup;
}

void GamePowerLifeLuckLayer::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    _powerType = GamePowerLuckCell::kPowerLives;
    _drawn = false;
    ModalScreen::fitPanel(this, "layerWrapper");
    ModalScreen::swallowEveryTouch(this);
}

zuvream::ControlHandler GamePowerLifeLuckLayer::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                               const std::string& name) {
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name))
        return handler;
    if (target != this) return nullptr;
    if (name == "onOkClick") return static_cast<zuvream::ControlHandler>(&GamePowerLifeLuckLayer::onOkClick);
    if (name == "onAdDeclareClick")
        return static_cast<zuvream::ControlHandler>(&GamePowerLifeLuckLayer::onAdDeclareClick);
    return nullptr;
}

void GamePowerLifeLuckLayer::setOkEnabled(bool enabled) {
    _okEnabled = enabled;
    if (auto* ok = getCcbVarByName<engine::Control>("btnOk")) ok->setEnabled(enabled);
}

void GamePowerLifeLuckLayer::onOkClick(engine::Ref*, engine::Control::EventType) {
    // Rejects a tap while the draw is still being shown, and any tap after the grant.
    if (_granted || (_drawn && !_okEnabled)) return;
    setOkEnabled(false);
    if (!_drawn) {
        // The picked index 0 to 4 becomes 1 to 5 lives. The weights add up to 8, so one life has 3
        // chances in 8 and five lives 1 in 8.
        _lives = CoreFunc::getRandomIndexForRatioArray(kLifeWeights, 5) + 1;
        if (auto* cell = getCcbVarByName<GamePowerLuckCell>("ccbLuckCell")) cell->setGamePowerType(_powerType, _lives);
        playAnim("in");
        CoreFunc::delayNodeFunction([this] { setOkEnabled(true); }, this, kOkEnableDelay);
        _drawn = true;
        umEvent("luck_life");
        return;
    }
    // Set before the lives are added, so another tap during "out" cannot add them twice.
    _granted = true;
    playAnim("out");
    MPlayerData::getInstance()->addLife(_lives);
    CoreFunc::delayNodeFunction([this] { removeFromParent(); }, this, kRemoveDelay);
}

void GamePowerLifeLuckLayer::onAdDeclareClick(engine::Ref*, engine::Control::EventType) {
    ShowAdDeclare();
}
