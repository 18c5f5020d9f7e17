#pragma once
// The consecutive-login track: seven gift cells from today on, over the
// streak counter the daily reward shares ("UserData_ConLoginDays"). After its
// intro it counts today as a login day, flies today's gift out of its cell and
// opens a gift box whose grade grows with the streak. A day is claimed once: the
// claim (the streak's step, the day and the box it owes) is one stored write,
// and the box's own write takes the debt off, so a track killed in between
// opens the owed box at its next showing instead of counting the day again.
// Made for each showing, modal while shown, removed by its closing timeline.
#include <cstdint>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Gift/GiftBoxModule.h"
#include "engine/2d/Label.h"
#include "engine/base/WeakRef.h"

namespace engine {
class EventListenerTouchOneByOne;
}  // namespace engine

// The state of a cell, which picks the timeline it plays.
enum DailyLoginType : int {
    DailyLoginType_Normal = 0,
    DailyLoginType_Born = 1,
    DailyLoginType_Gift = 2,
    DailyLoginType_Fly = 3,
    DailyLoginType_Past = 4,
};

class DailyLoginLayer : public QCoreLayer {
public:
    static constexpr const char* kFileName = "task_denglu_1";
    static constexpr const char* kFlyFileName = "task_denglu_3";
    static constexpr const char* kSourcePath = "components/GameUI/kvDailyLoginLayer";
    static constexpr int kCells = 7;
    static constexpr int kLabels = 8;
    static constexpr int kDayText = 1;
    static constexpr int kDescText = 14;
    static constexpr int kBoxTitleText = 34;
    // Local midnight (seconds) of the day last claimed; absent: none yet.
    static constexpr const char* kClaimDayKey = "UserData_DailyLogin_ClaimDay";
    // 1 + the grade of a claimed box not opened yet; 0: none owed.
    static constexpr const char* kOwedBoxKey = "UserData_DailyLogin_OwedBox";

    // A new, filled track (the caller adds it to a scene); none (logged) when
    // its UI file does not read as the track.
    static DailyLoginLayer* Layer();
    ~DailyLoginLayer() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

    DailyLoginType getDailyLoginType(int day) const;
    // The gift type (1 to 3) of a day number.
    int getTypeByIndex(int day) const;
    // The box grade of a gift type: 1, 2, 3 give 0, 1, 2; anything else 0.
    static GiftBoxGrade gradeOfType(int giftType);
    void playGiftAnim(QCoreLayer* cell, DailyLoginType type, int giftType);
    void setContent();
    void playOut();

    // ---- what the track stands at (tests) -----------------------------------------
    int getToday() const { return _today; }
    // Whether this showing hands out a box (a new day's or an owed one).
    bool givesBox() const { return _givesBox; }
    QCoreLayer* getCell(int k) const;
    engine::Label* getDayLabel(int k) const;
    // The local midnight of the claim's clock now: the server time once trusted, else the device clock.
    static int64_t todayStart();

private:
    void onIntroEnd();
    void claimToday();
    void onCollected();
    void openTheBox();
    void flyGift(QCoreLayer* cell, int giftType);
    const char* closingTimeline() const { return _today < 2 ? "out1_1" : "out2_1"; }

    engine::WeakRef<QCoreLayer> _cells[kCells];
    engine::WeakRef<engine::Label> _labels[kLabels];
    engine::WeakRef<QCoreLayer> _role;
    engine::WeakRef<QCoreLayer> _mask;
    engine::WeakRef<engine::Label> _lbDec;
    engine::EventListenerTouchOneByOne* _touches = nullptr;
    int _today = 1;
    bool _claim = false;  // this showing claims a new day
    bool _givesBox = false;
    bool _boxOpened = false;
    GiftBoxGrade _boxGrade = GiftBoxGrade_0;
};

QCORE_SCREEN_LOADER(DailyLoginLayerLoader, DailyLoginLayer);
