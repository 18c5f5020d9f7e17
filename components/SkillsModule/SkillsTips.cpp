/*
 * Shows short-lived tip screens and a combo counter in levels whose set is on a fixed list. Each
 * tip plays its entry animation and is taken away by a timer on the running scene. The class keeps
 * weak references to the combo tips, so the scene may destroy them first. Two flags read from the
 * user's stored settings are loaded once, when the object is built.
 */
#include "components/SkillsModule/SkillsTips.h"

#include <cstdio>

#include "CoreFunc.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsBtnUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"

SkillsTips* SkillsTips::getInstance() {
    // The registration runs only while no instance exists, so later calls do not repeat it.
    if (!SingletonSlot<SkillsTips>::exists()) REGISTER_SINGLETON_RESET(SkillsTips);
    return SingletonSlot<SkillsTips>::get();
}

SkillsTips::SkillsTips() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    _bombTipStored = store->getBoolForKey(kBombTipKey, false);
    _rocketTipStored = store->getBoolForKey(kRocketTipKey, false);
}

bool SkillsTips::isTipLevelSet(int levelSet) {
    static const int kSets[] = {9, 10, 11, 12, 13, 14, 18, 10001, 9999};
    for (int set : kSets) {
        if (set == levelSet) return true;
    }
    return false;
}

// Depends on the current level's set alone, so the answer can change from one level to the next.
bool SkillsTips::isCanShow() const {
    return isTipLevelSet(MapLevelController::getInstance()->getGameLevelType());
}

void SkillsTips::addFullSound() {
    Sound::shared()->playSoundEffect("powerFull.mp3");
}

void SkillsTips::addFullTips(bool& shownFlag, const char* file) {
    if (!isCanShow() || shownFlag) return;
    // The sound comes before the screen is loaded, so it is heard even when the file cannot be
    // read.
    addFullSound();
    QCoreLayer* tip = QCoreLayer::Layer(file);
    if (!tip) return;
    TQSceneMng::getInstance()->addUI2PromptLayer(tip);
    tip->playAnim("in");
    // The timer belongs to the running scene and not to the tip, so the tip may be gone when it
    // fires; the weak reference then gives null. The wait is both animations together: 0.5 s in
    // and 0.3 s out give 0.8 s.
    engine::WeakRef<QCoreLayer> held(tip);
    if (engine::Node* running = engine::Director::getInstance()->getRunningScene()) {
        CoreFunc::delayNodeFunction(
            [held] {
                if (QCoreLayer* t = held.get()) t->removeFromParent();
            },
            running, tip->getAnimTime("in") + tip->getAnimTime("out"));
    }
}

void SkillsTips::addBombTips() {
    addFullTips(_bombTipShown, "power_combo_2");
    addUseSkillTips(SkillType_Bomb);
}

void SkillsTips::addRocketTips() {
    addFullTips(_rocketTipShown, "power_combo_1");
    addUseSkillTips(SkillType_Rock);
}

// A first scoring shot shows nothing; the counter starts at 2. References at the front whose
// screens are already destroyed are dropped first, so the front is either a live tip or absent.
void SkillsTips::addRocketComboTips(int combo) {
    if (!isCanShow() || combo < 2) return;
    while (!_comboTips.empty() && !_comboTips.front().get()) _comboTips.pop_front();
    QCoreLayer* front = _comboTips.empty() ? nullptr : _comboTips.front().get();
    // A tip that is not yet playing "out" is kept and just gets the new number, so a quick run of
    // shots does not stack up screens. A new one is made when there is none or the front one is
    // leaving.
    if (!front || front->getRunningSequenceName() == "out") {
        MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
        MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
        SkillsBarUI* bar = layer ? layer->getSkillsBar() : nullptr;
        SkillsBtnUI* rocket = bar ? bar->getSkillBtn(SkillType_Rock) : nullptr;
        QCoreLayer* tip = layer ? QCoreLayer::Layer("power_combo") : nullptr;
        if (tip) {
            engine::Vec2 at;
            if (rocket && rocket->getParent()) {
                const engine::Size size = rocket->getContentSize();
                // The button's position is in its parent's space, so the conversion goes through
                // the parent. Half the button's size is added before converting. Without a button
                // the tip stays at (0,0).
                at = CoreFunc::convertToSmartScaleSpace(rocket->getParent()->convertToWorldSpace(
                    rocket->getPosition() + engine::Vec2(size.width / 2, size.height / 2)));
            }
            _comboTips.emplace_back(tip);
            layer->addChild(tip, 100);
            tip->setPosition(at);
            tip->playAnim("in");
            engine::WeakRef<QCoreLayer> held(tip);
            if (engine::Node* running = engine::Director::getInstance()->getRunningScene()) {
                CoreFunc::delayNodeFunction(
                    [held] {
                        // The singleton is fetched again when the timer fires, so no pointer to it
                        // is held across the delay.
                        SkillsTips* tips = SkillsTips::getInstance();
                        if (!tips->_comboTips.empty()) tips->_comboTips.pop_front();
                        if (QCoreLayer* t = held.get()) t->removeFromParent();
                    },
                    running, tip->getAnimTime("in") + tip->getAnimTime("out"));
            }
        }
    }
    // Read again because the block above may have added the first entry to an empty queue. It is
    // still null if the level, its layer or the tip screen was not there.
    front = _comboTips.empty() ? nullptr : _comboTips.front().get();
    if (!front) return;
    if (auto* label = front->getCcbVarByName<engine::Label>("lb")) {
        // A combo of 3 gives "x3". Even the largest 32-bit int needs 11 characters and the
        // terminator, so 16 are enough.
        char text[16];
        std::snprintf(text, sizeof(text), "x%d", combo);
        label->setString(text);
    }
}

void SkillsTips::resetTips(const SkillType& type) {
    if (type == SkillType_Bomb) _bombTipShown = false;
    if (type == SkillType_Rock) _rocketTipShown = false;
}

// Clearing the lists drops weak references only; screens still on display are left to their own
// timers. The flags loaded from storage are kept.
void SkillsTips::reset() {
    _bombTipShown = false;
    _rocketTipShown = false;
    _comboTips.clear();
    _useTips.clear();
}

void SkillsTips::removeUseSkillTips(const SkillType& type) {
    if (!isCanShow()) return;
    auto it = _useTips.find(type);
    if (it == _useTips.end()) return;
    if (engine::Node* tip = it->second.get()) tip->removeFromParent();
    _useTips.erase(it);
    if (GameModelController::getInstance()->getGameLevel() ==
        SkillsModule::getInstance()->getUnlockLevel(type))
        return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (type == SkillType_Bomb) {
        _bombTipStored = true;
        store->setBoolForKey(kBombTipKey, true);
    } else if (type == SkillType_Rock) {
        _rocketTipStored = true;
        store->setBoolForKey(kRocketTipKey, true);
    }
}

void SkillsTips::onSkillClick(const SkillType& type, const SkillsTag&) {
    resetTips(type);
    removeUseSkillTips(type);
}
