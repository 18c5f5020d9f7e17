/*
 * Works from two cached values, whether the mode is open and how many champions to show, so the
 * button changes only when a method re-reads them. The count is taken at load and written to the
 * label on entering the scene. playGotStarEffect later brings it level with the profile while a
 * spine animation plays.
 */
#include "components/HomeUI/ChampionShortcutUI.h"

#include "CoreFunc.h"
#include "components/HomeUI/ChampionsModule.h"
#include "components/HomeUI/ChampionsTips.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "spine/QCoreSpine.h"

ChampionShortcutUI::ChampionShortcutUI() : _shown(ChampionsModule::getInstance()->isOpened()) {}

// isShow() answers from the cached flag, so call this before the page lays out its shortcuts, as
// ChampionsUI::close() does.
bool ChampionShortcutUI::refreshShownStatus() {
    _shown = ChampionsModule::getInstance()->isOpened();
    return _shown;
}

void ChampionShortcutUI::refreshUI() {
    if (auto* label = getCcbVarByName<engine::Label>("lbl_champion_cnt")) label->setString(std::to_string(_count));
}

void ChampionShortcutUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    setResetAuto(true);
    // A champion won after this point leaves _count behind the profile, and that gap is what
    // playGotStarEffect looks for.
    _count = MPlayerData::getInstance()->getChampionCount();
    setClickCallBack([this](engine::Ref*, engine::Control::EventType) {
        CoreFunc::playBtnEfx();
        resetButton();
        ChampionsTips::popup(nullptr);
    });
}

void ChampionShortcutUI::onEnter() {
    QCoreBtnScale::onEnter();
    refreshUI();
}

float ChampionShortcutUI::playGotStarEffect(float delay) {
    if (_count >= MPlayerData::getInstance()->getChampionCount()) return 0.f;
    QCoreSpine* spine = QCoreSpine::createSpine("spine_activity", 1.f);
    const float fly = spine ? spine->getAnimDuration("fly1") : 0.f;
    if (spine) {
        spine->setVisible(false);
        spine->setPosition(75.f, 50.f);
        spine->setSkin("5");
        addChild(spine);
    }
    // The sequence runs on a throwaway child that removes itself at the end. Its callbacks hold
    // weak references, so a spine or button that has gone by then is skipped.
    engine::WeakRef<ChampionShortcutUI> self(this);
    engine::WeakRef<QCoreSpine> held(spine);
    engine::Node* runner = engine::Node::create();
    addChild(runner);
    runner->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([held] {
            if (QCoreSpine* s = held.get()) {
                s->setVisible(true);
                s->playSpineAnim("fly1", nullptr, true);
            }
        }),
        engine::DelayTime::create(fly > 0.15f ? fly - 0.15f : 0.f), engine::CallFunc::create([self] {
            ChampionShortcutUI* button = self.get();
            if (!button) return;
            // The profile is read again here, so champions gained during the delay are included.
            // If two effects overlap, the second finds no rise and does not replay "cup".
            const int before = button->_count;
            button->_count = MPlayerData::getInstance()->getChampionCount();
            button->refreshUI();
            if (button->_count > before) button->playAnim("cup");
        }),
        engine::RemoveSelf::create()));
    return delay + fly;
}
