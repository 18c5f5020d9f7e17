/*
 * Runs one showing of the login track as a chain of timelines, each step started by the end of the
 * one before. Filling the track decides from the shared streak counter, the stored claim day and
 * the stored owed box whether this showing claims a day, only repeats an owed box, or just shows
 * the streak. The intro's end stores the claim and starts the flight, the cell's end starts the
 * closing timeline, and that one opens the box. Callbacks that return to the track hold it weakly,
 * so one arriving after its removal does nothing.
 */
#include "components/GameUI/DailyLoginLayer.h"

#include <algorithm>
#include <cstdlib>

#include "GetText.h"
#include "TimeModule.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/CustomEvents.h"
#include "components/GameUI/DailyRewardData.h"
#include "components/Gift/GiftBoxLayer.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {

// The constant exists for its initialiser, which registers the loader under this name as a side
// effect.
const bool kScreenLoader = ScreenLoaderRegistry::add<DailyLoginLayerLoader>("DailyLoginLayer");

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

std::string numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// The table's day text with its first "%d" replaced by day; the text comes from
// data, so nothing else in it is taken as a format. One without "%d" gives the day.
std::string dayText(int day) {
    const std::string format = GetText::shared()->getStrByID(DailyLoginLayer::kDayText);
    // Plain search and splice instead of a printf call: "Day %d" with 5 gives "Day 5", and a stray
    // "%s" in the text stays as it is.
    const size_t at = format.find("%d");
    if (at == std::string::npos) return std::to_string(day);
    return format.substr(0, at) + std::to_string(day) + format.substr(at + 2);
}

// Product of the node's own scale and those of its ancestors: 0.5 inside a parent of 0.8 gives
// 0.4. Null gives 1.
float worldScaleOf(const engine::Node* node) {
    float scale = 1.f;
    for (; node; node = node->getParent()) scale *= node->getScale();
    return scale;
}

}  // namespace

DailyLoginLayer* DailyLoginLayer::Layer() {
    // Files that name their root after the file read as the track too.
    auto* layer = dynamic_cast<DailyLoginLayer*>(
        readScreenWith(kFileName, {{kFileName, DailyLoginLayerLoader::create()}}));
    if (!layer) {
        engine::log("login track: UI file %s gives no login track; nothing shown", kFileName);
        return nullptr;
    }
    // Filled before the caller adds it to a scene, so the cells, labels and first timelines are
    // already set when it appears.
    layer->setContent();
    return layer;
}

DailyLoginLayer::~DailyLoginLayer() {
    // Only the track's own listener: the screens beneath keep theirs.
    if (!_touches) return;
    // The dispatcher may have dropped the listener already, and at shutdown the director may be
    // gone; asking for it only if created avoids making a new one here. The release below pairs
    // with the retain in onNodeLoaded.
    if (_touches->isRegistered())
        if (engine::Director* director = engine::Director::getInstanceIfCreated())
            if (engine::EventDispatcher* events = director->getEventDispatcher())
                events->removeEventListener(_touches);
    _touches->release();
}

bool DailyLoginLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    // Claiming the touch is what lets the swallowing listener keep it from the screens beneath.
    return true;
}

bool DailyLoginLayer::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name,
                                                engine::Node* node) {
    // Names meant for another target go straight to the base class. For the track itself, a node
    // of the wrong type is logged and refused, and its slot stays empty; the users of the slots
    // check for that.
    if (target != this) return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
    const auto wrongKind = [&name](int line) {
        engine::log("%s function:%s line:%d member %s is of the wrong kind", kSourcePath,
                    "onAssignZUVMemberVariable", line, name.c_str());
        return false;
    };
    // UI names count from 1 and the array from 0: "gift3" lands in _cells[2].
    for (int k = 1; k <= kCells; ++k) {
        if (name != numbered("gift", k)) continue;
        auto* cell = dynamic_cast<QCoreLayer*>(node);
        if (!cell) return wrongKind(__LINE__);
        _cells[k - 1] = cell;
        return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
    }
    for (int k = 1; k <= kLabels; ++k) {
        if (name != numbered("lb", k)) continue;
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label) return wrongKind(__LINE__);
        _labels[k - 1] = label;
        return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
    }
    if (name == "role" || name == "mask") {
        auto* screen = dynamic_cast<QCoreLayer*>(node);
        if (!screen) return wrongKind(__LINE__);
        (name == "role" ? _role : _mask) = screen;
    } else if (name == "lbDec") {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label) return wrongKind(__LINE__);
        _lbDec = label;
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

void DailyLoginLayer::onNodeLoaded(engine::Node*, zuvream::NodeLoader*) {
    // One listener per track, however often this is called.
    if (_touches) return;
    _touches = engine::EventListenerTouchOneByOne::create();
    // The track's own reference keeps the pointer valid for the destructor, even after the
    // dispatcher has let the listener go.
    _touches->retain();
    _touches->setSwallowTouches(true);
    _touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touches,
                                                                                                  this);
}

// Takes the 1-based number of the UI names. Null comes back for a number out of range and for a
// cell that was not bound or no longer exists.
QCoreLayer* DailyLoginLayer::getCell(int k) const {
    if (k < 1 || k > kCells) return nullptr;
    return _cells[k - 1].get();
}

engine::Label* DailyLoginLayer::getDayLabel(int k) const {
    if (k < 1 || k > kLabels) return nullptr;
    return _labels[k - 1].get();
}

DailyLoginType DailyLoginLayer::getDailyLoginType(int day) const {
    if (day < _today) return DailyLoginType_Past;
    return day == _today ? DailyLoginType_Gift : DailyLoginType_Normal;
}

int DailyLoginLayer::getTypeByIndex(int day) const {
    // With a single gift column, day numbers don't matter: type 2 throughout. Otherwise days 1 and
    // 2 give 1, days 3 and 4 give 2, and day 5 onward stays at 3.
    if (GiftBoxModule::getInstance()->getGiftColNum() == 1) return 2;
    if (day == 1 || day == 2) return 1;
    if (day == 3 || day == 4) return 2;
    return 3;
}

GiftBoxGrade DailyLoginLayer::gradeOfType(int giftType) {
    switch (giftType) {
        case 2:
            return GiftBoxGrade_1;
        case 3:
            return GiftBoxGrade_2;
        default:
            return GiftBoxGrade_0;
    }
}

int64_t DailyLoginLayer::todayStart() {
    TimeModule* time = TimeModule::getInstance();
    TimeModule::Date date;
    const int64_t now = time->isServerTimeOK() ? time->getServerTime(&date) : TimeModule::getLocalTime(&date);
    // The date is filled by the same clock that gave now, so taking off the time of day lands on
    // that clock's midnight: at 09:30:15 it subtracts 34215 seconds.
    return now - date.hour * 3600 - date.minute * 60 - date.second;
}

// Picks the cell's timeline from state and gift type. Two states also drive the track: the end of
// Born plays it out, the end of Fly goes on to the closing. A null cell plays nothing.
void DailyLoginLayer::playGiftAnim(QCoreLayer* cell, DailyLoginType type, int giftType) {
    if (!cell) return;
    const std::string g = std::to_string(giftType);
    engine::WeakRef<DailyLoginLayer> self(this);
    switch (type) {
        case DailyLoginType_Normal:
            cell->playAnim("normal" + g);
            break;
        case DailyLoginType_Born:
            cell->playAnim("born_" + g, [self] {
                if (DailyLoginLayer* track = self.get()) track->playOut();
            });
            break;
        case DailyLoginType_Gift:
            cell->playAnim("gift_" + g);
            break;
        case DailyLoginType_Fly:
            // The flying copy is only decoration: if its file does not load, the cell's own
            // timeline still leads to onCollected.
            flyGift(cell, giftType);
            cell->playAnim(g + "_1", [self] {
                if (DailyLoginLayer* track = self.get()) track->onCollected();
            });
            break;
        case DailyLoginType_Past:
            cell->playAnim(g);
            break;
    }
}

void DailyLoginLayer::flyGift(QCoreLayer* cell, int giftType) {
    QCoreLayer* fly = QCoreLayer::Layer(kFlyFileName);
    if (!fly) return;
    engine::Node* parent = cell->getParent();
    // The cell's position is in its parent's space while the copy becomes a child of the track, so
    // it passes through world space to start over the cell.
    const engine::Vec2 world =
        parent ? parent->convertToWorldSpace(cell->getPosition()) : cell->getPosition();
    fly->setPosition(convertToNodeSpace(world));
    fly->setScale(worldScaleOf(cell));
    addChild(fly);
    fly->playAnim("fly" + std::to_string(giftType), nullptr, true);
}

void DailyLoginLayer::setContent() {
    if (_lbDec.get()) _lbDec->setString(GetText::shared()->getStrByID(kDescText));
    // Scales the random number to 1 to 3: 1073741824 gives 1.5, cut to 1, so pose 2. The clamp
    // below holds the range whatever rand() returns.
    const int pose = 1 + static_cast<int>(3.0 * static_cast<double>(std::rand()) / 2147483648.0);
    if (QCoreLayer* role = _role.get()) role->playAnim(std::to_string(std::clamp(pose, 1, 3)));

    // The shared day rules first: a whole missed day ends the streak (once the daily reward runs them).
    DailyRewardData::getInstance()->checkReset();
    // Read after checkReset, which may have ended the streak.
    const int counter = MPlayerData::getInstance()->getConLoginDays();
    const int owed = store()->getIntegerForKey(kOwedBoxKey, 0);
    // Without a stored day nothing counts as claimed. The comparison is <=, so a clock set back to
    // before the stored day does not allow another claim.
    const bool claimedToday =
        store()->hasKey(kClaimDayKey) && todayStart() <= store()->getLongForKey(kClaimDayKey, 0);
    // Tested before the claim day: while a box is owed, a new day is not claimed in this showing.
    // The stored value is the grade plus 1, so 3 brings back grade 2.
    if (owed >= 1 && owed <= 4) {
        // A claim whose box never opened: that box, without counting the day again.
        _givesBox = true;
        _boxGrade = static_cast<GiftBoxGrade>(owed - 1);
        _today = std::max(counter, 1);
    } else if (!claimedToday) {
        _claim = _givesBox = true;
        // The counter does not include today yet; claimToday raises it to this number after the
        // intro.
        _today = counter + 1;
    } else {
        _today = std::max(counter, 1);
    }

    for (int k = 1; k <= kCells; ++k) {
        const int day = _today + k - 1;
        // The first cell is today. It shows as past when no box is given, as the gift otherwise;
        // the later cells are normal. With today at 3 the cells stand for days 3 to 9.
        const DailyLoginType type = k == 1 && !_givesBox ? DailyLoginType_Past : getDailyLoginType(day);
        playGiftAnim(getCell(k), type, getTypeByIndex(day));
    }
    for (int k = 1; k <= kLabels; ++k) {
        engine::Label* label = getDayLabel(k);
        if (!label) continue;
        // On day 1 the labels run 1 to 8. Later the last label holds yesterday: with today at 5,
        // labels 1 to 7 read 5 to 11 and label 8 reads 4.
        const int day = _today == 1 ? k : k == kLabels ? _today - 1 : _today + k - 1;
        label->setString(dayText(day));
    }
    engine::WeakRef<DailyLoginLayer> self(this);
    playAnim(_today == 1 ? "in_1" : "in_2", [self] {
        if (DailyLoginLayer* track = self.get()) track->onIntroEnd();
    });
    if (QCoreLayer* mask = _mask.get()) mask->playAnim("in");
}

void DailyLoginLayer::onIntroEnd() {
    // The claim is stored before the gift flies, so a game ended during the flight leaves an owed
    // box instead of an unclaimed day.
    if (_claim) claimToday();
    if (_givesBox) {
        playGiftAnim(getCell(1), DailyLoginType_Fly, getTypeByIndex(_today));
        return;
    }
    // Today's gift was taken already: the track only shows the streak.
    engine::WeakRef<DailyLoginLayer> self(this);
    callFuncCallBack = [self](engine::Node*, int) {
        if (DailyLoginLayer* track = self.get())
            if (QCoreLayer* mask = track->_mask.get()) mask->playAnim("out");
    };
    playAnim(closingTimeline(), nullptr, true);
}

void DailyLoginLayer::claimToday() {
    _claim = false;
    MPlayerData::getInstance()->addConLoginDays();
    // Day 3 with several gift columns is type 2, so grade 1, stored as 2; the added 1 leaves 0
    // free to mean no debt.
    _boxGrade = gradeOfType(getTypeByIndex(_today));
    store()->setLongForKey(kClaimDayKey, todayStart());
    store()->setIntegerForKey(kOwedBoxKey, static_cast<int>(_boxGrade) + 1);
    // The day, its step of the streak and the box it owes in one write.
    store()->flush();
}

void DailyLoginLayer::onCollected() {
    engine::WeakRef<DailyLoginLayer> self(this);
    // Set before the timeline starts, so its keyframe finds it. Keyframe and end may both arrive;
    // _boxOpened lets just the first through.
    callFuncCallBack = [self](engine::Node*, int) {
        if (DailyLoginLayer* track = self.get()) track->openTheBox();
    };
    // A closing timeline without its keyframe still opens the box, at its end.
    playAnim(
        closingTimeline(),
        [self] {
            if (DailyLoginLayer* track = self.get()) track->openTheBox();
        },
        true);
}

void DailyLoginLayer::openTheBox() {
    if (_boxOpened) return;
    _boxOpened = true;
    callFuncCallBack = nullptr;
    // Remembered so that a box that fails to open can get its debt back below.
    const int owed = store()->getIntegerForKey(kOwedBoxKey, 0);
    // The box's own write, as it opens, takes the debt off with its payout.
    store()->setIntegerForKey(kOwedBoxKey, 0);
    std::string title = GetText::shared()->getStrByID(kBoxTitleText);
    if (!GiftBoxLayer::showGiftBox(_boxGrade, title)) {
        store()->setIntegerForKey(kOwedBoxKey, owed);
        engine::log("login track: the day's gift box did not open; it stays owed");
    }
    if (QCoreLayer* mask = _mask.get()) mask->playAnim("out");
}

// The closing without a box. Its last callback captures nothing of the track and only tells the
// level flow to go on.
void DailyLoginLayer::playOut() {
    playAnim(
        _today < 2 ? "out1_3" : "out2_3",
        [] {
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                CustomEvents::kPassLevellogic);
        },
        true);
    if (QCoreLayer* mask = _mask.get()) mask->playAnim("in");
}
