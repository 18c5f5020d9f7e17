#pragma once
// The full-screen popup that opens a gift box: a stage and a box skeleton come
// in, the box opens, each gift of the box flies out as a card into which its
// pieces fly one by one, a completed gift plays its unlock show, every card
// settles in one of five slots and the confirm button closes the screen. The
// box's whole payout (pieces, unlocks, coins) is recorded and paid when the
// box opens (GiftBoxModule::openBox); the show only shows it, so leaving the
// screen loses nothing. Owned by the UI scene it is added to.
#include <functional>
#include <map>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Gift/GiftBoxModule.h"
#include "engine/base/WeakRef.h"
#include "spine/QCoreSpine.h"


class GiftBoxLayer : public QCoreLayer {
public:
    static constexpr const char* kFileName = "task_stage";
    static constexpr int kZOrder = 10006;
    static constexpr int kSlots = 5;
    static constexpr int kStarsTag = 2;
    // The last level whose home-page reward box was given.
    static constexpr const char* kLevelRewardKey = "UserData_GiftLevelReward";
    static constexpr int kLevelRewardTitle = 37;

    // Onto the UI scene at z-order 10006; none (nothing opened) without a UI scene.
    static GiftBoxLayer* showGiftBox(GiftBoxGrade grade, std::string& title);
    static GiftBoxLayer* Layer(GiftBoxGrade grade, std::string& title);

    void setContent(GiftBoxGrade grade, std::string& title);
    void onStartClick(engine::Ref* sender, engine::Control::EventType event);
    // Sent with "CustomEvent_DailyLoginOut" when the screen has closed.
    void setUserData(void* data) { _userData = data; }
    // Runs once when the screen has closed, before the closing event.
    void setClosedCallback(const std::function<void()>& callback) { _closed = callback; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) override;
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, zuvream::NodeLoader*) override {}

    void playAnimIn();
    void playAnimOpen();
    // A small piece flying into card; answers when it arrives (delay + 0.2 s).
    float addGift(int id, QCoreLayer* card, float delay);
    void updatePercent(QCoreLayer* card, int id);
    // A new card holder under "controlNode" at z-order z; its card is its first child.
    engine::Node* getPiece(int id, int z);

    // ---- what the show stands at (tests, the runner) -------------------------------
    const std::map<int, GiftBoxModule::Opened>& getContents() const { return _contents; }
    bool isFast() const { return _fast; }
    bool isTapLocked() const { return _tapsLocked; }
    int getSlotIndex() const { return _slotIndex; }
    int getCoins() const { return _coins; }
    // Whether the confirm button has come in (every gift handed out).
    bool isHandedOut() const { return _handedOut; }
    bool isClosing() const { return _closing; }
    QCoreLayer* getCard(int id) const;
    GiftBoxGrade getGrade() const { return _grade; }

private:
    void givePiece();
    void givePieceAnim(int id, int pieces);
    void pieceProcessAnim(QCoreLayer* card, int id);
    void setPieceProcess(QCoreLayer* qc, int value, int id);
    void beforeUnlock(engine::Node* holder, int id);
    void playUnlockAnim(engine::Node* holder, int id);
    void toNextSlot(engine::Node* holder, QCoreLayer* screen);
    void shrinkHint();
    void onBoxEvent(const std::string& name);
    void closed();

    engine::WeakRef<QCoreSpine> _box;
    engine::WeakRef<QCoreSpine> _stage;
    engine::WeakRef<engine::Node> _slots[kSlots];
    engine::WeakRef<engine::Node> _lbNode;
    int _shown = 0;
    int _slotIndex = 0;
    int _toShow = 0;
    int _coins = 0;
    bool _tapsLocked = true;
    bool _fast = false;
    bool _handedOut = false;
    bool _closing = false;
    GiftBoxGrade _grade = GiftBoxGrade_0;
    std::map<int, GiftBoxModule::Opened> _contents;
    std::map<int, GiftBoxModule::Opened>::const_iterator _cursor;
    // Gift id to the holder of its card or unlock show.
    std::map<int, engine::WeakRef<engine::Node>> _cards;
    void* _userData = nullptr;
    std::function<void()> _closed;
};

QCORE_SCREEN_LOADER(GiftBoxLayerLoader, GiftBoxLayer);
