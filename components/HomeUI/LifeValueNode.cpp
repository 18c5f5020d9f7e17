/*
 * Shows the player's lives and refills them as time passes. The count, the maximum and the life
 * time stay in the profile; refresh() copies what is needed into a label and three flags, and
 * applyLayout() turns the flags into visible and hidden nodes. updateTime() expects a call each
 * second and takes one of three paths: the unlimited countdown, nothing at full lives, or the
 * refill with its countdown. Nodes are looked up by name and skipped when absent.
 */
#include "components/HomeUI/LifeValueNode.h"

#include <algorithm>

#include "GameBridge.h"
#include "GetText.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/HomeUI/CountdownLabels.h"
#include "components/HomeUI/UnlimitedLivesTips.h"
#include "components/PromptBox/PromptBoxController.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"

REGISTER_STATIC_STATE_RESET(LifeValueNode);

void LifeValueNode::resetForTest() {
    s_unlimitedAtLastTick = false;
}

zuvream::ControlHandler LifeValueNode::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    // Both the target and the name must match; anything else goes to the base class.
    if (target == this && name == "onLifeAddClick")
        return static_cast<zuvream::ControlHandler>(&LifeValueNode::onLifeAddClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

zuvream::CallFuncHandler LifeValueNode::onResolveZUVCCCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "on_switch_to_6")
        return static_cast<zuvream::CallFuncHandler>(&LifeValueNode::onSwitchTo6);
    return QCoreLayer::onResolveZUVCCCallFuncSelector(target, name);
}

void LifeValueNode::onEnter() {
    QCoreLayer::onEnter();
    refresh();
}

engine::Node* LifeValueNode::getCurNut() {
    engine::Node* centre = member("anchor_heart_center");
    return centre ? centre : this;
}

engine::Node* LifeValueNode::member(const char* name) const {
    const auto it = memberVariables.find(name);
    return it != memberVariables.end() ? it->second.get() : nullptr;
}

void LifeValueNode::setLabel(const char* name, const std::string& text) {
    // Labels the file does not have are left out quietly (a counter built in code has none).
    if (member(name)) CountdownLabels::setLabel(this, name, text);
}

void LifeValueNode::setPopNumber(int n) {
    _popText = "+" + std::to_string(n);
    setLabel("number_pop", _popText);
}

void LifeValueNode::refresh() {
    MPlayerData* player = MPlayerData::getInstance();
    _livesText = std::to_string(player->getLife());
    setLabel("label_count", _livesText);
    setShown(player->isMax7Life(), !player->isInfinitLifeExpired(), player->getLife() >= player->getMaxLife());
}

void LifeValueNode::setIsLife6Max(bool six) {
    _six = six;
    applyLayout();
}

void LifeValueNode::setIsLifeInfinity(bool unlimited) {
    _unlimited = unlimited;
    applyLayout();
}

void LifeValueNode::setIsLifeFull(bool full) {
    _full = full;
    applyLayout();
}

void LifeValueNode::setShown(bool six, bool unlimited, bool full) {
    _six = six;
    _unlimited = unlimited;
    _full = full;
    applyLayout();
}

// The six flag picks the life5 or life6 group, and unlimited outranks full. With all three flags
// true, life6_infinity, bg_infinity, cd_infinity, icon_infinity and icon6 show, while life6_full
// and life_full stay hidden. Names here have to match the layout file letter for letter, since an
// unknown one is passed over.
void LifeValueNode::applyLayout() {
    const bool six = _six, inf = _unlimited, full = _full;
    const struct {
        const char* name;
        bool visible;
    } layout[] = {
        {"life5_normal", !six && !inf && !full}, {"life5_infinity", !six && inf},
        {"life5_full", !six && !inf && full},    {"life6_nomal", six && !inf && !full},
        {"life6_infinity", six && inf},          {"life6_full", six && !inf && full},
        {"bg_normal", !inf},                     {"label_count", !inf},
        {"bg_infinity", inf},                    {"cd_infinity", inf},
        {"icon_infinity", inf},                  {"cd_normal", !inf && !full},
        {"sprite_add", !inf && !full},           {"life_full", !inf && full},
        {"icon5", !six},                         {"icon6", six},
    };
    for (const auto& entry : layout)
        if (engine::Node* node = member(entry.name)) node->setVisible(entry.visible);
}

void LifeValueNode::updateTime() {
    MPlayerData* player = MPlayerData::getInstance();
    const bool unlimited = !player->isInfinitLifeExpired();
    // Catches the tick on which unlimited lives have just run out. Without this refresh the
    // unlimited layout would stay up, as the code below redraws only when a life is earned. The
    // opposite change, unlimited lives starting, is not redrawn here.
    if (!unlimited && s_unlimitedAtLastTick) refresh();
    s_unlimitedAtLastTick = unlimited;
    if (unlimited) {
        if (UnlimitedLivesTips* tips = UnlimitedLivesTips::getInstance()) tips->timerTick();
        CountdownLabels::showHoursMinutesSeconds(this, {"lbhour3", "lbMinute3", "lbSecond3"},
                                                 player->getInfinitLifeCD());
        return;
    }
    const int lives = player->getLife();
    const int maxLives = player->getMaxLife();
    // At full lives the stored life time stays as it is and no notice goes out.
    if (lives >= maxLives) return;
    // Whole lives earned since the stored life time; divisions truncate, so a
    // clock set back earns nothing and shows more than a period to wait.
    const long long elapsed = static_cast<long long>(player->turn2Second()) - player->getLifeTime();
    // If the period were 100 seconds, 250 elapsed would give 2 lives and a rest of 50, so 50 left
    // to wait. An elapsed time of -30 would give no lives, a rest of -30 and 130 left.
    const long long earned = elapsed / MPlayerData::kLifePeriodSeconds;
    const long long rest = elapsed % MPlayerData::kLifePeriodSeconds;
    if (earned > 0) {
        // Moves the life time to the start of the running period, not to now, so the seconds
        // already waited still count towards the next life.
        player->setLifeTime(static_cast<long>(player->turn2Second() - rest));
        // A long absence can earn more lives than fit; the clamp stops at the maximum. The sum is
        // made in long long, so it is bounded before it is narrowed to int.
        player->setLife(static_cast<int>(std::clamp<long long>(lives + earned, 0, maxLives)));
        refresh();
    }
    // With a rest from 0 up to one less than the period, this runs from a whole period down to 1.
    // The upper clamp below matters only when the clock went far back, where the value might not
    // fit an int.
    const long long left = MPlayerData::kLifePeriodSeconds - rest;
    CountdownLabels::showMinutesSeconds(this, "lbMinute", "lbSecond",
                                        static_cast<int>(std::clamp<long long>(left, 0, 1 << 30)));
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kTimeUpdateNotice);
}

void LifeValueNode::onLifeAddClick(engine::Ref*, engine::Control::EventType) {
    Sound::shared()->playSoundEffect("sg_shop_1.mp3");
    MPlayerData* player = MPlayerData::getInstance();
    if (!player->isInfinitLifeExpired()) {
        if (UnlimitedLivesTips* tips = UnlimitedLivesTips::getInstance()) tips->show(nullptr);
        return;
    }
    if (player->getLife() >= player->getMaxLife()) return;
    // The warning needs both no coins and no network; the button's bounce below plays either way.
    if (ItemModule::getInstance()->getGoldCoins() <= 0 && !IsNetwork())
        PromptBoxController::getController()->openWarnLayer(GetText::shared()->getStr("1112").c_str());
    // Both scales are absolute, so quick repeated taps still end at 1.
    if (engine::Node* add = member("sprite_add"))
        add->runAction(engine::Sequence::create(engine::ScaleTo::create(0.08f, 0.85f),
                                                engine::ScaleTo::create(0.06f, 1.f)));
}

// The count is written before the animation, but the layout flags change only when it ends. The
// weak reference covers a node that is gone by then.
void LifeValueNode::switch2Max6LifeModel() {
    _livesText = std::to_string(MPlayerData::getInstance()->getLife());
    setLabel("label_count", _livesText);
    engine::WeakRef<LifeValueNode> self(this);
    playAnim("5to6", [self] {
        if (LifeValueNode* node = self.get()) node->refresh();
    });
}

namespace {
// The constant exists for its initialiser, which registers the loader during static
// initialisation.
const bool kScreenLoader = ScreenLoaderRegistry::add<LifeValueNodeLoader>("LifeValueNode");
}  // namespace
