/*
 * Flies coins from a point to a counter and brings that counter to the exact total. show() puts a
 * new node on the prompt layer and calls addGold(), which locks the screen, loads the effect and
 * keeps one launch flag per coin. update() then hands each newly visible coin to launch(), whose
 * actions end in land() and, for the last coin, in finish(). finish() adds the rounding remainder,
 * runs the callback, lifts the lock and removes the node.
 */
#include "components/Shop/AddGoldUI.h"

#include <cmath>
#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "components/HomeUI/MTopbar.h"
#include "components/Shop/GoldButton.h"
#include "components/Shop/ShopPopupUI.h"
#include "core/gamedata/ItemModule.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"

namespace {

// A table row, matched top down with an exclusive bound: 500 takes the 499 row, while 499 falls
// through to the 99 row. Rows must stay in descending order, or a low bound would catch the large
// totals first.
struct Burst {
    int above;  // the total must be above this
    const char* file;
    const char* sound;
};
// The first row whose bound the total passes; 1 has its own file, any other
// total the nine-coin burst.
constexpr Burst kBursts[] = {
    {1999, "ui_jinbishouji2000", "sg_a_25.mp3"},
    {999, "ui_jinbishouji1000", "sg_a_25.mp3"},
    {499, "ui_jinbishouji500", "sg_a_25.mp3"},
    {99, "ui_jinbishouji15", "sg_a_24.mp3"},
};
constexpr char kOneCoinFile[] = "ui_jinbishouji1";
constexpr char kNineCoinFile[] = "ui_jinbishouji9";
constexpr char kSmallSound[] = "sg_a_14.mp3";
constexpr char kLandingSound[] = "sg_a_15.mp3";
// Its length is also the wait in launch() before a coin departs.
constexpr char kRevealTimeline[] = "1";
// Points per second of a coin's flight.
constexpr float kFlightSpeed = 1000.f;

// The coin's own animation: "fly", or the "fly_" timelines at random for a
// coin whose first child carries a tag of 1 or more.
void animateCoin(engine::Node* coin) {
    if (coin->getChildrenCount() == 0) return;
    auto* look = dynamic_cast<QCoreLayer*>(coin->getChildren().front());
    if (!look) return;
    if (look->getTag() < 1)
        look->playAnim("fly");
    else
        look->playAnimInRange("fly_");
}

}  // namespace

AddGoldUI* AddGoldUI::create() {
    auto* node = new (std::nothrow) AddGoldUI();
    return node ? engine::finishCreate(node, node->init()) : nullptr;
}

engine::Vec2 AddGoldUI::windowCentre() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return engine::Vec2(win.width * 0.5f, win.height * 0.5f);
}

const char* AddGoldUI::effectFileFor(int n) {
    for (const Burst& burst : kBursts) {
        if (n > burst.above) return burst.file;
    }
    return n == 1 ? kOneCoinFile : kNineCoinFile;
}

const char* AddGoldUI::soundFor(int n) {
    for (const Burst& burst : kBursts) {
        if (n > burst.above) return burst.sound;
    }
    return kSmallSound;
}

// The extra reference spans addGold() because a run without coins finishes inside it and leaves
// the layer, which could free the node before _finished is read. The node joins the layer first
// since addGold() converts the world position through its ancestors.
AddGoldUI* AddGoldUI::show(int n, const engine::Vec2& from, std::function<void()> done) {
    AddGoldUI* flyIn = create();
    if (!flyIn) return nullptr;
    flyIn->retain();
    TQSceneMng::getInstance()->addUI2PromptLayer(flyIn);
    flyIn->addGold(n, from, std::move(done));
    const bool running = !flyIn->_finished;
    flyIn->release();
    return running ? flyIn : nullptr;
}

void AddGoldUI::addGold(int n, const engine::Vec2& from, std::function<void()> done) {
    _done = std::move(done);
    CoreFunc::lockScreenByTag(kLockTag);
    _origin = from;
    Sound::shared()->playSoundEffect(soundFor(n));
    QCoreLayer* effect = QCoreLayer::Layer(effectFileFor(n));
    if (effect) {
        addChild(effect);
        effect->setPosition(convertToNodeSpace(from));
        effect->playAnim(kRevealTimeline);
    }
    _effect = effect;
    _total = n;
    _launchedCount = 0;
    const size_t coins = effect ? effect->getChildrenCount() : 0;
    _launched.assign(coins, false);
    // Each coin carries the same whole number, and finish() adds what rounding leaves: 100 over 15
    // coins gives 6 each, 90 in flight and 10 at the end. With 3 over 9 coins each carries 0 and
    // all 3 arrive in finish().
    _coinValue = coins ? std::floor(static_cast<float>(n) / static_cast<float>(coins)) : 0.f;

    if (QCoreLayer* number = QCoreLayer::Layer("ui_jinbi_num")) {
        if (auto* label = number->getCcbVarByName<engine::Label>("lb"))
            label->setString("+" + std::to_string(n));
        number->setPosition(from);
        TQSceneMng::getInstance()->addUI2PromptLayer(number);
        number->playAnim(kRevealTimeline, nullptr, true);
    }
    if (coins == 0) {
        // Nothing to fly (a missing or empty effect file): the counters take the
        // whole total now and the lock goes.
        engine::log("coin fly-in of %d: %s has no coins; counted at once", n, effectFileFor(n));
        engine::Vec2 target;
        // With no flags and a coin value of 0, the remainder worked out there is the full n.
        finish(currentCounter(&target));
        return;
    }
    scheduleUpdate();
}

// Asked afresh on each update(), so coins launched after the shop opens or closes go to the new
// counter, while those in flight keep the one they were given. An open shop wins over the top bar.
AddGoldUI::Counter AddGoldUI::currentCounter(engine::Vec2* target) const {
    ShopPopupUI* shop = ShopPopupUI::getInstance();
    if (shop && shop->isOpened() && shop->getGoldButton()) {
        *target = shop->getGoldButton()->getGoldIconWorldPos();
        return Counter::ShopButton;
    }
    MTopbar* bar = MTopbar::getInstance();
    if (!TQSceneMng::getInstance()->getGameScene() && bar && bar->getParent()) {
        *target = bar->getGoldWorldPos();
        return Counter::TopBar;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    *target = engine::Vec2(win.width * 0.5f, win.height + 100.f);
    return Counter::None;
}

void AddGoldUI::update(float) {
    QCoreLayer* effect = _effect.get();
    if (!effect || _finished) return;
    engine::Vec2 target;
    const Counter counter = currentCounter(&target);
    const std::vector<engine::Node*> coins = effect->getChildren();
    for (size_t i = 0; i < coins.size() && i < _launched.size(); ++i) {
        if (_launched[i] || !coins[i]->isVisible()) continue;
        _launched[i] = true;
        ++_launchedCount;
        launch(coins[i], target, counter, _launchedCount == static_cast<int>(_launched.size()));
    }
}

void AddGoldUI::launch(engine::Node* coin, const engine::Vec2& target, Counter counter, bool last) {
    engine::Node* space = coin->getParent();
    const engine::Vec2 from = space->convertToNodeSpace(_origin);
    const engine::Vec2 to = space->convertToNodeSpace(target);
    // Measured from the burst's origin, not the coin's own place, so coins with the same target
    // fly equally long and the last one launched lands last. 1500 points take 1.5 seconds, after
    // the reveal wait.
    const float seconds = from.distance(to) / kFlightSpeed;
    QCoreLayer* effect = _effect.get();
    const float reveal = effect ? effect->getAnimTime(kRevealTimeline) : 0.f;
    // The actions run on the coin, not on this node, so they hold a weak reference and do nothing
    // once the fly-in is gone.
    engine::WeakRef<AddGoldUI> self(this);
    std::vector<engine::FiniteTimeAction*> flight{
        engine::DelayTime::create(reveal), engine::EaseBackIn::create(engine::MoveTo::create(seconds, to)),
        engine::Hide::create(), engine::CallFunc::create([self, counter] {
            if (AddGoldUI* flyIn = self.get()) flyIn->land(counter);
        })};
    if (last) {
        flight.push_back(engine::CallFunc::create([self, counter] {
            if (AddGoldUI* flyIn = self.get()) flyIn->finish(counter);
        }));
    }
    auto* appearance = engine::Sequence::create(
        engine::CallFunc::create([coin] { animateCoin(coin); }),
        engine::Spawn::create(engine::ScaleTo::create(0.2f, 1.f), engine::FadeIn::create(0.2f)));
    coin->setScale(0.f);
    coin->setOpacity(0);
    coin->runAction(engine::Spawn::create(engine::Sequence::create(flight), appearance));
}

// Looks the counter up again at each landing, since the screen that was there at launch may have
// closed. With None there is just the sound.
void AddGoldUI::land(Counter counter) const {
    Sound::shared()->playSoundEffect(kLandingSound);
    const int value = static_cast<int>(_coinValue);
    if (counter == Counter::ShopButton) {
        if (ShopPopupUI* shop = ShopPopupUI::getInstance()) {
            if (GoldButton* button = shop->getGoldButton()) button->alterGold(value);
        }
    } else if (counter == Counter::TopBar) {
        if (MTopbar* bar = MTopbar::getInstance()) bar->addGold(value);
    }
}

void AddGoldUI::finish(Counter counter) {
    if (_finished) return;
    _finished = true;
    // For 100 over 15 coins of 6 this is 100 - 90 = 10. The top bar is then set to the coins held,
    // also when the shop's button did the counting, as the bar took no part in those landings.
    const int remainder =
        static_cast<int>(static_cast<float>(_total) - static_cast<float>(_launched.size()) * _coinValue);
    const int held = ItemModule::getInstance()->getGoldCoins();
    MTopbar* bar = MTopbar::getInstance();
    if (counter == Counter::ShopButton) {
        if (ShopPopupUI* shop = ShopPopupUI::getInstance()) {
            if (GoldButton* button = shop->getGoldButton()) {
                button->alterGold(remainder);
                button->refresh();
            }
        }
        if (bar) bar->setGolds(held);
    } else if (counter == Counter::TopBar && bar) {
        bar->addGold(remainder);
        bar->setGolds(held);
    }
    // The callback may drop references to this node and removeFromParent() gives up the layer's,
    // so one is held until the last line.
    retain();
    std::function<void()> done = std::move(_done);
    _done = nullptr;
    if (done) done();
    CoreFunc::unLockScreenByTag(kLockTag);
    unscheduleUpdate();
    removeFromParent();
    release();
}

void AddGoldUI::onExit() {
    unscheduleUpdate();
    engine::Node::onExit();
}
