/*
 * Runs a spin from the opening animation to the paid prize. show resets the wheel and plays "in";
 * the panda's "rotate" event then schedules update, which speeds the wheel up and waits for a
 * click. That click makes update draw the slot and build a StopPlan, which updateRotation follows
 * to its end. A second click pays through showReward, and afterOut raises the grade and either
 * ends the visit or leads to the dialog. _state decides what a click means, while _accelerating,
 * _stopRequested and _decelerating steer update.
 */
#include "components/Activity/JackPot/RouletteUI.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "CoreFunc.h"
#include "Sound.h"
#include "SingletonRegistry.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "components/Shop/AddGoldUI.h"
#include "components/Shop/ShopItems.h"
#include "core/gamedata/ItemModule.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "particles/KWTParticleSystemQuad.h"

namespace {

constexpr int kPromptZOrder = 10002;
constexpr ItemProp kGoldItem = 5;
constexpr const char* kHsbProgramKey = "hsbcolor";

RouletteUI*& instanceSlot() {
    static RouletteUI* instance = nullptr;
    return instance;
}

Sound* sound() { return Sound::shared(); }

std::string slotName(const char* prefix, int i) {
    char text[32];
    std::snprintf(text, sizeof(text), "%s_%d", prefix, i);
    return text;
}

// A key of the level flow's variable configuration; 0 when absent.
const engine::Value& configValue(const engine::ValueMap& map, const std::string& key) {
    // Static because a reference to it is handed out, which has to outlive the call.
    static const engine::Value empty;
    auto it = map.find(key);
    return it == map.end() ? empty : it->second;
}

float configFloat(const char* key) {
    return configValue(GameCenterController::getInstance()->getVariableConfig(), key).asFloat();
}

// The grade's entry of the "RGB" or "HSV" dictionary.
const engine::ValueMap& gradeEntry(const char* table, int grade) {
    static const engine::ValueMap none;
    const engine::Value& byGrade = configValue(GameCenterController::getInstance()->getVariableConfig(), table);
    // The type is checked before asValueMap is called; a table or entry that is missing or no
    // dictionary gives the empty map, whose keys all read as 0.
    if (byGrade.getType() != engine::Value::Type::MAP) return none;
    char key[16];
    std::snprintf(key, sizeof(key), "%d", grade);
    const engine::Value& entry = configValue(byGrade.asValueMap(), key);
    return entry.getType() == engine::Value::Type::MAP ? entry.asValueMap() : none;
}

uint8_t toByte(float v) {
    // Written as a negation so that a value that is not a number also gives 0; converting it, or
    // one outside the byte's range, would be undefined. 254.9 becomes 254.
    if (!(v > 0.f)) return 0;
    return v >= 255.f ? 255 : static_cast<uint8_t>(v);
}

}  // namespace

// ---- the slow-down ---------------------------------------------------------------------

RouletteUI::StopPlan RouletteUI::StopPlan::make(float d, float j, float a, float startAngle, int slot) {
    // Plans a stop in three parts: full speed for u seconds, an acceleration that goes linearly
    // from d to a in t1, then a constant a for t2 until the speed is 0. j and a are divisors and
    // must not be 0, and a needs the sign opposite to v1 for t2 to be positive.
    StopPlan p;
    p.d = d;
    p.j = j;
    p.a = a;
    const double vs = kFullSpeed;
    // The acceleration after t seconds is d - j * t, so it reaches a at (d - a) / j; integrating
    // once gives v1 and twice gives l1.
    const double t1 = (static_cast<double>(d) - a) / j;
    p.t1 = static_cast<float>(t1);
    p.l1 = static_cast<float>(vs * t1 + d / 2.0 * t1 * t1 - j / 6.0 * t1 * t1 * t1);
    p.v1 = static_cast<float>(vs + d * t1 - j / 2.0 * t1 * t1);
    p.t2 = -p.v1 / a;
    const double t2 = p.t2;
    p.o = p.l1 + static_cast<float>(p.v1 * t2 + a / 2.0 * t2 * t2);
    const float s = p.o + startAngle;
    const float e = s - 360.f * std::trunc(s / 360.f);
    const float r = -45.f * static_cast<float>(slot);
    // Adds the turn that brings the end to -45 * slot; x is never positive. With s = -1200, e is
    // -120: slot 3 (r = -135) needs x = -15 and ends at -1215, while slot 2 (r = -90) is already
    // passed, so x = -330 and it ends at -1530, which is -90 after four turns.
    p.x = e >= r ? r - e : r - 360.f - e;
    p.u = p.x / kFullSpeed;
    return p;
}

float RouletteUI::StopPlan::offsetAt(float elapsed) const {
    const double e = elapsed;
    // Each part starts from the offset where the one before ended (x, then x + l1, then x + o), so
    // the wheel does not jump between them.
    if (elapsed <= u) return kFullSpeed * elapsed;
    if (elapsed <= u + t1) {
        const double t = e - u;
        return x + static_cast<float>(kFullSpeed * t + d / 2.0 * t * t - j / 6.0 * t * t * t);
    }
    if (elapsed < u + t1 + t2) {
        const double t = e - u - t1;
        return x + l1 + static_cast<float>(v1 * t + a / 2.0 * t * t);
    }
    // Held constant, since the quadratic past its end would turn the wheel back.
    return o + x;
}

// ---- the screen ------------------------------------------------------------------------

RouletteUI* RouletteUI::getInstance() {
    RouletteUI*& slot = instanceSlot();
    if (!slot) {
        slot = dynamic_cast<RouletteUI*>(QCoreLayer::Layer(kFileName));
        if (!slot) {
            engine::log("prize wheel: %s did not read as the wheel screen", kFileName);
            return nullptr;
        }
        // Keeps the screen alive while it has no parent between openings; resetForTest gives this
        // reference back.
        slot->retain();
        slot->setContent();
        REGISTER_SINGLETON_RESET(RouletteUI);
    }
    return slot;
}

void RouletteUI::resetForTest() {
    RouletteUI*& slot = instanceSlot();
    if (!slot) return;
    slot->unscheduleUpdate();
    slot->removeFromParent();
    slot->release();
    slot = nullptr;
}

bool RouletteUI::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    if (target == this && name == "btn") _btn = dynamic_cast<QCoreBtnScale*>(node);
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

engine::Node* RouletteUI::member(const char* name) const {
    engine::Node* node = findMember(name);
    if (!node) engine::log("ccb无这个变量%s", name);
    return node;
}

void RouletteUI::setContent() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    if (QCoreSpine* panda = QCoreSpine::createSpineUI("spine_game_role_panda", 1.f)) {
        if (engine::Node* role = member("role")) role->addChild(panda);
        panda->play("roulette_1", true);
        _panda = panda;
    }
    if (engine::Node* control = member("control")) CoreFunc::smartScaleHeightNoContentSize(control);
}

void RouletteUI::setWheelRotation(float degrees) {
    for (const char* name : {"rotate1", "rotate2"})
        if (engine::Node* layer = member(name)) layer->setRotation(degrees);
}

void RouletteUI::show(const std::function<void()>& callback) {
    updateHsb();
    sound()->playAllFadeOut(1.f);
    _bgSoundId = sound()->playSoundEffect("sh_roulette_bg.mp3", true);
    _closedCallback = callback;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        // A node can have only one parent, so it leaves an old scene first; without cleanup its
        // scheduled work and animations stay.
        removeFromParentAndCleanup(false);
        scene->addChild(this, kPromptZOrder);
    }
    reset();
    refreshUI();
    setWheelRotation(0.f);
    if (QCoreBtnScale* btn = _btn.get()) btn->setClickCallBack([this](engine::Ref*, engine::Control::EventType) { onClick(); });
    playAnim("in", [this] { startPanda(); });
}

void RouletteUI::startPanda() {
    QCoreSpine* panda = _panda.get();
    // Nothing else schedules update, so without a panda the wheel stays still and a click does no
    // more than play its effect.
    if (!panda) return;
    panda->play("roulette_2", false);
    panda->playQueued("roulette_1", true);
    panda->setEventCallBack([this](engine::spine::TrackEntry*, const char* name, const engine::spine::Event*) {
        if (!name || std::string(name) != "rotate") return;
        _accelerating = true;
        sound()->playSoundEffect("sh_roulette_rotate_0.mp3");
        scheduleUpdate();
    });
}

void RouletteUI::refreshUI() {
    const int g = RouletteModule::getInstance()->getGrade();
    const int row = g < 1 ? 1 : (g > RouletteModule::kMaxGrade ? RouletteModule::kMaxGrade : g);
    char jackpot[32];
    std::snprintf(jackpot, sizeof(jackpot), "x%d", RouletteModule::PRIZE_LIST[row][0]);
    for (int i = 0; i < RouletteModule::kSlots; ++i) {
        auto* slot = dynamic_cast<QCoreLayer*>(member(slotName("item", i).c_str()));
        if (!slot) continue;
        slot->playAnim("normal");
        // Slot 0 shows only the quantity; the others pass item id and quantity to the "items"
        // member inside the slot.
        if (i == 0) {
            if (auto* label = slot->getCcbVarByName<engine::Label>("lbNum")) label->setString(jackpot);
        } else if (auto* items = slot->getCcbVarByName<ShopItems>("items")) {
            items->setItemInfo(RouletteModule::PRIZE_LIST[0][i], RouletteModule::PRIZE_LIST[row][i]);
        }
    }
    for (const char* name : {"lb_jackpot", "lb_jackpot2"})
        if (auto* label = dynamic_cast<engine::Label*>(member(name))) label->setString(jackpot);
}

void RouletteUI::reset() {
    _state = WheelState_Starting;
    _decelerating = _stopRequested = _accelerating = false;
    _speed = 0.f;
    if (QCoreBtnScale* btn = _btn.get()) {
        btn->playAnim("normal");
        btn->resetButton();
    }
    _goldQuantity = 0;
    _bigWinner = nullptr;
    _bigWinnerTop = nullptr;
    _elapsed = 0.f;
    // Read anew for each spin; StopPlan::make takes them as d, j and a, in that order.
    _deceleration = configFloat("ROULETTE_DECELERATION");
    _decelerationFactor = configFloat("ROULETTE_DECELERATION_FACTOR");
    _minDeceleration = configFloat("ROULETTE_MIN_DECELERATION");
}

void RouletteUI::onButtonClick(engine::Ref*, engine::Control::EventType) {
    reset();
    sound()->stopSoundEffect(_spinSoundId);
    setWheelRotation(0.f);
    if (auto* label = dynamic_cast<engine::Label*>(member("lb"))) label->setString("随机开始");
    unscheduleUpdate();
    startPanda();
}

void RouletteUI::onClick() {
    CoreFunc::playBtnEfx();
    // The first click at full speed asks for the stop and the next collects the prize; Collected
    // then ignores further clicks, so a spin is paid once.
    if (_state == WheelState_FullSpeed) {
        if (QCoreBtnScale* btn = _btn.get()) btn->playAnim("start");
        _state = WheelState_Stopping;
        _stopRequested = true;
    } else if (_state == WheelState_Stopping) {
        _state = WheelState_Collected;
        showReward();
    }
}

void RouletteUI::update(float dt) {
    if (_decelerating) {
        updateRotation(dt);
        return;
    }
    if (_accelerating) {
        // kFullSpeed also serves as the acceleration per second, so full speed is reached after
        // one second. The comparison is for a negative kFullSpeed: _speed falls from 0 to it.
        const float next = _speed + kFullSpeed * dt;
        if (next <= kFullSpeed) {
            _accelerating = false;
            _speed = kFullSpeed;
            if (QCoreBtnScale* btn = _btn.get()) {
                engine::WeakRef<QCoreBtnScale> weak(btn);
                btn->playAnim("start", [weak] {
                    if (QCoreBtnScale* b = weak.get()) b->playAnim("start_x");
                });
                btn->resetButton();
            }
            _state = WheelState_FullSpeed;
            _spinSoundId = sound()->playSoundEffect("sh_roulette_rotate_1.mp3", true);
        } else {
            _speed = next;
        }
    }
    for (const char* name : {"rotate1", "rotate2"})
        if (engine::Node* layer = member(name)) layer->setRotation(layer->getRotation() + _speed * dt);
    // Handled after this frame's turn, so _startAngle is the angle on show and the plan takes over
    // without a jump.
    if (_stopRequested) {
        sound()->stopSoundEffect(_spinSoundId);
        sound()->playSoundEffect("sh_roulette_rotate_2.mp3");
        _stopRequested = false;
        // Called once per spin, as a draw of slot 0 also changes the stored counters. The slot
        // must be known before the plan, which aims at it.
        _prizeSlot = RouletteModule::getInstance()->getPropIndex();
        char text[32];
        std::snprintf(text, sizeof(text), "随机到 %d", _prizeSlot);
        if (auto* label = dynamic_cast<engine::Label*>(member("lb"))) label->setString(text);
        _decelerating = true;
        engine::Node* rotate1 = member("rotate1");
        _startAngle = rotate1 ? rotate1->getRotation() : 0.f;
        _plan = StopPlan::make(_deceleration, _decelerationFactor, _minDeceleration, _startAngle, _prizeSlot);
    }
}

void RouletteUI::updateRotation(float dt) {
    _elapsed += dt;
    // The negated comparison also counts a duration that is not a number as stopped, so the
    // slow-down still ends.
    const bool stopped = !(_elapsed < _plan.duration());
    setWheelRotation(_startAngle + _plan.offsetAt(_elapsed));
    if (!stopped) return;
    setWheelRotation(_startAngle + _plan.o + _plan.x);
    _decelerating = false;
    if (QCoreBtnScale* btn = _btn.get()) btn->playAnim("start_stop");
    unscheduleUpdate();
    // _state is still Stopping here, so the next click collects the prize.
    if (QCoreBtnScale* btn = _btn.get()) btn->resetButton();
    showGetPropAnim();
}

void RouletteUI::showGetPropAnim() {
    // The draw answers -1 only when every weight is 0 or less; then no slot is lifted.
    if (_prizeSlot < 0 || _prizeSlot >= RouletteModule::kSlots) return;
    auto* item = dynamic_cast<QCoreLayer*>(member(slotName("item", _prizeSlot).c_str()));
    engine::Node* control = member("control");
    if (!item || !control) return;
    CoreFunc::toOtherLayer(item, control, 1);
    item->playAnim("open");
    // The item itself holds this callback, so a strong reference inside it would keep the item
    // alive for good.
    engine::WeakRef<QCoreLayer> weakItem(item);
    item->callFuncCallBack = [this, weakItem](engine::Node*, int number) {
        engine::Node* control = member("control");
        if (!control) return;
        if (number == 2) {
            KWTParticleSystemQuad* effect = CoreFunc::createKWTParticle("bigwinner.json");
            if (!effect) return;
            _bigWinner = effect;
            const int coin1 = sound()->playSoundEffect("sh_roulette_coin_1.mp3");
            if (coin1 != 0)
                engine::AudioEngine::setFinishCallback(coin1, [this](int, const std::string&) {
                    // The loop starts only while the prize is uncollected; once a click has
                    // changed _state, a late end of the first sound starts nothing.
                    if (_state == WheelState_Stopping)
                        _coin2SoundId = sound()->playSoundEffect("sh_roulette_coin_2.mp3", true);
                });
            if (QCoreLayer* lifted = weakItem.get()) effect->setPosition(lifted->getPosition());
            effect->setAutoRemoveOnFinish(true);
            // For item 5 showReward stops the system, and when its particles have ended this
            // closes the screen in place of afterOut.
            effect->setAutoFinishCallBack([this] {
                sound()->stopSoundEffect(_coin2SoundId);
                hide();
                sound()->stopSoundEffect(_coin3SoundId);
                AddGoldUI::show(_goldQuantity, AddGoldUI::windowCentre(), nullptr);
            });
            control->addChild(effect);
        } else if (number == 1) {
            KWTParticleSystemQuad* effect = CoreFunc::createKWTParticle("bigwinner_jj.json");
            if (!effect) return;
            _bigWinnerTop = effect;
            _coin3SoundId = sound()->playSoundEffect("sh_roulette_coin_3.mp3", true);
            effect->setPosition(engine::Director::getInstance()->getWinSize().width / 2.f, 0.f);
            effect->setAutoRemoveOnFinish(true);
            control->addChild(effect);
        }
    };
}

void RouletteUI::showReward() {
    const int g = RouletteModule::getInstance()->getGrade();
    const int row = g < 1 ? 1 : (g > RouletteModule::kMaxGrade ? RouletteModule::kMaxGrade : g);
    if (_prizeSlot < 0 || _prizeSlot >= RouletteModule::kSlots) {
        hide();
        return;
    }
    const ItemProp itemId = RouletteModule::PRIZE_LIST[0][_prizeSlot];
    // The quantity belongs to the grade of this spin, so it is read before afterOut raises the
    // grade: slot 2 at grade 3 pays 3 of item 1.
    const int quantity = RouletteModule::PRIZE_LIST[row][_prizeSlot];
    ItemModule::getInstance()->exchangeItems(0, itemId, quantity, nullptr, false, 0.f, -1);
    if (itemId == kGoldItem) {
        // Set before the particles are stopped, because their finish callback passes it to
        // AddGoldUI.
        _goldQuantity = quantity;
        if (KWTParticleSystemQuad* e = _bigWinner.get()) e->stopSystem();
        if (KWTParticleSystemQuad* e = _bigWinnerTop.get()) e->stopSystem();
    }
    auto* item = dynamic_cast<QCoreLayer*>(member(slotName("item", _prizeSlot).c_str()));
    engine::Node* parent = member(slotName("itemParent", _prizeSlot).c_str());
    if (!item) {
        afterOut(itemId);
        return;
    }
    if (parent) CoreFunc::toOtherLayer(item, parent, 0);
    item->playAnim("out", [this, itemId] { afterOut(itemId); });
}

void RouletteUI::afterOut(int itemId) {
    RouletteModule* wheel = RouletteModule::getInstance();
    // Read before upgrade, which leaves both 3 and 4 at 4: a win at grade 4 ends here, while one
    // at grade 3 goes on to the dialog.
    const int oldGrade = wheel->getGrade();
    wheel->upgrade();
    // Decided now, because the effect may have removed itself by the time the dialog closes, and
    // hide would then be called a second time.
    const bool goldFlyOutHides = itemId == kGoldItem && _bigWinner.get();
    if (oldGrade > 3) {
        removeChildByTag(kDialogTag);
        sound()->playAllFadeOut(1.f);
        if (!goldFlyOutHides) hide();
        return;
    }
    const int slot = _prizeSlot;
    // Set before "change" is played, so that the animation finds it and can swap in the new
    // grade's tint and quantities with the wheel back at 0.
    callFuncCallBack = [this, slot](engine::Node*, int) {
        updateHsb();
        if (auto* item = dynamic_cast<QCoreLayer*>(member(slotName("item", slot).c_str()))) item->playAnim("normal");
        setWheelRotation(0.f);
        refreshUI();
    };
    playAnim("change", [this, goldFlyOutHides] {
        if (QCoreSpine* panda = _panda.get()) panda->play("roulette_3", false);
        QCoreLayer* dialog = QCoreLayer::Layer("ac_roulette_dialog");
        if (!dialog) {
            sound()->playAllFadeOut(1.f);
            if (!goldFlyOutHides) hide();
            return;
        }
        addChild(dialog, kDialogTag, kDialogTag);
        dialog->playAnim("in");
        if (engine::Node* control = dialog->getCcbVarByName<engine::Node>("control"))
            CoreFunc::smartScaleHeightNoContentSize(control);
        char text[32];
        // upgrade has already run, so this is the next grade's jackpot: after grade 1 it reads
        // x3000.
        std::snprintf(text, sizeof(text), "x%d", RouletteModule::getInstance()->getGoldNum());
        if (auto* label = dialog->getCcbVarByName<engine::Label>("lbCoin")) label->setString(text);
        dialog->callFuncCallBack = [this, goldFlyOutHides](engine::Node*, int) {
            // The dialog goes after this handler has returned.
            CoreFunc::delayNodeFunction([this] { removeChildByTag(kDialogTag); }, this, 0.f);
            sound()->playAllFadeOut(1.f);
            if (!goldFlyOutHides) hide();
        };
    });
}

void RouletteUI::hide() {
    sound()->stopSoundEffect(_bgSoundId);
    playAnim("out", [this] {
        // The closing callback may drop the singleton's reference, so this one keeps the object
        // alive until release.
        retain();
        // Kept whole for the next opening: the panda's update goes on.
        removeFromParentAndCleanup(false);
        // Moved out first, so a callback that calls show again can store a new one without losing
        // it here.
        std::function<void()> callback = std::move(_closedCallback);
        _closedCallback = nullptr;
        if (callback) callback();
        release();
    });
}

void RouletteUI::updateHsb() {
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    engine::GLProgram* program = cache->getGLProgram(kHsbProgramKey);
    // Built once and then found in the cache by its key; if the build fails the sprite keeps its
    // look and the screen still opens.
    if (!program) {
        const std::string vertex =
            engine::GLProgram::builtinVertexSource(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
        const std::string fragment = engine::FileUtils::getInstance()->getStringFromFile("colorhsb.frag");
        program = engine::GLProgram::createWithByteArrays(vertex, fragment);
        if (!program) {
            engine::log("prize wheel: the tint program of colorhsb.frag was not built");
            return;
        }
        cache->addGLProgram(program, kHsbProgramKey);
    }
    auto* yuan = dynamic_cast<engine::Sprite*>(member("yuan"));
    if (!yuan) return;
    // Uniform values belong to the state, so each call makes a new one and leaves the shared
    // program alone.
    engine::GLProgramState* state = engine::GLProgramState::create(program);
    if (!state) return;
    yuan->setGLProgramState(state);
    const int g = RouletteModule::getInstance()->getGrade();
    const engine::ValueMap& rgb = gradeEntry("RGB", g);
    yuan->setColor(engine::Color3B(toByte(configValue(rgb, "r").asFloat()), toByte(configValue(rgb, "g").asFloat()),
                                   toByte(configValue(rgb, "b").asFloat())));
    const engine::ValueMap& hsv = gradeEntry("HSV", g);
    state->setUniformFloat("u_hue", configValue(hsv, "h").asFloat());
    // Saturation and value are configured in percent, 85 becoming 0.85; the hue goes through
    // unchanged.
    state->setUniformFloat("u_saturation", configValue(hsv, "s").asFloat() / 100.f);
    state->setUniformFloat("u_value", configValue(hsv, "v").asFloat() / 100.f);
}

void RouletteUI::onExit() {
    // Removal without cleanup keeps the schedule, so update is stopped here; the next "rotate"
    // event starts it again.
    unscheduleUpdate();
    QCoreLayer::onExit();
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RouletteUILoader>("RouletteUI");
}  // namespace
