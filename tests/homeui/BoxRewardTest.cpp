// The star and crown boxes' cards on a launched app: the draw by kind, lives
// and unlocked boosters; the claim and the coin-paid double with exact
// inventory deltas over seeded draws; the box spent once, from the stored
// count when there is no home widget; cards the inventory cannot keep paid,
// doubled and spent not at all; and the drawn cards paid exactly once when
// the game is killed at any write between the draw and the claim.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include "HomeFixture.h"
#include "components/GameUI/RewardCardUI.h"
#include "components/Gift/CrownBoxUI.h"
#include "components/Gift/RewardModule.h"
#include "components/Gift/RewardUI.h"
#include "components/Gift/StarBoxUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "support/WriteFail.h"

namespace {

using Stage = engine::FileUtils::WriteStage;

// The write stage event to die at (from 1), counted over every atomic write.
int g_killAt = 0;
// Events seen so far. The child sets it to 0 after the fork, so event k means the same write in
// each run.
int g_stages = 0;
void killAtEvent(Stage, const std::string&) {
    // Counting before comparing makes the first event number 1, and a g_killAt of 0 matches none.
    // SIGKILL cannot be caught, so no destructor or buffered write gets to tidy up, as in a real
    // kill.
    if (++g_stages == g_killAt) raise(SIGKILL);
}

// Helpers for one round of the popup: set lives and boosters, open and draw with a seed, reveal,
// then claim or double. Payouts are checked by taking counts() before and after and comparing the
// difference with copyOf() of the drawn cards. The popup is one shared instance, so a test that
// plays several rounds waits until it has left its parent before opening it again.
class BoxRewardTest : public HomeFixture {
protected:
    static ItemModule* inventory() { return ItemModule::getInstance(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static RewardUI* popup() { return RewardUI::getInstance(); }
    // A booster is opened or locked through its unlock level: 1 for open, 100000 for out of reach.
    // With onlyItem 0 the flag decides for all four; with onlyItem 2 just the booster whose item
    // id is 2 opens, and only if unlocked is true.
    static void setBoosters(bool unlocked, int onlyItem = 0) {
        SkillsModule* skills = SkillsModule::getInstance();
        for (SkillType type : {SkillType_Flash, SkillType_Bomb, SkillType_Rainbow, SkillType_Rock}) {
            // A changed copy is handed back, so the skill's other fields keep their values.
            SkillsInfo info = *skills->getSkillsInfo(type);
            const bool open = unlocked && (onlyItem == 0 || info.itemId == onlyItem);
            info.unlockLevel = open ? 1 : 100000;
            skills->setSkillsInfoForTest(type, info);
        }
    }
    static void setLivesFull(bool full) {
        MPlayerData* player = MPlayerData::getInstance();
        player->setLife(full ? player->getMaxLife() : 1);
    }
    // Every item's count.
    static std::map<ItemProp, int> counts() {
        std::map<ItemProp, int> all;
        for (ItemProp id = 1; id <= 10; ++id) all[id] = inventory()->getItemCount(id);
        return all;
    }
    // The inventory change one copy of the drawn cards makes.
    static std::map<ItemProp, int> copyOf(const RewardUI::PairList& cards) {
        std::map<ItemProp, int> delta;
        // Each id gets an entry even when nothing changes, because map equality compares keys too
        // and difference() yields all ten.
        for (ItemProp id = 1; id <= 10; ++id) delta[id] = 0;
        // An item 10 card counts minutes and the inventory seconds, so 30 adds 1800. Adding rather
        // than assigning matters for two gold cards: 10 and 15 must give 25.
        for (const auto& [item, count] : cards) delta[item] += item == 10 ? count * 60 : count;
        return delta;
    }
    static std::map<ItemProp, int> difference(const std::map<ItemProp, int>& after,
                                              const std::map<ItemProp, int>& before) {
        std::map<ItemProp, int> d;
        for (const auto& [id, n] : after) d[id] = n - before.at(id);
        return d;
    }
    // The popup opened on a box and its cards drawn by the start.
    void openAndStart(int kind, unsigned seed) {
        popup()->show(nullptr, kind);
        step(0.5f);
        // Seeded directly before the start, so that random numbers used while the popup opens
        // cannot shift the draw.
        srand(seed);
        popup()->onStartClick();
        ASSERT_EQ(popup()->getDrawnList().size(), 3u);
    }
    // The three cards revealed and the result shown, as the claim and double buttons wait for.
    static bool revealAll() {
        // When the third card is out, the comma expression steps one more second for the result
        // and yields true. If the cards take longer than 10 seconds, that step is skipped and the
        // answer is false.
        return stepUntil([] { return RewardUI::getInstance()->getRevealed() >= 3; }, 10.f) && (step(1.f), true);
    }
};

class BoxRewardHomeTest : public BoxRewardTest {
protected:
    void SetUp() override {
        BoxRewardTest::SetUp();
        launchToHomePage();
    }
};

TEST_F(BoxRewardHomeTest, TheCardModuleHandsOutEachOpenItemOnceBeforeStartingOver) {
    // The mark is a bit set with bit n standing for item n: the bomb, id 2, is stored as 4. It has
    // to be in the store before the module is made anew, which reads it.
    store()->setIntegerForKey(RewardModule::kCardMarkKey, 1 << ItemProp_Bomb);
    RewardModule::resetForTest();
    RewardModule* cards = RewardModule::getInstance();
    EXPECT_EQ(cards->getCardMark(), 1 << ItemProp_Bomb) << "read from the stored mark";
    // An empty pool falls back to gold, and the fallback leaves the mark as it was.
    EXPECT_EQ(cards->getCardId({}), ItemProp_Gold) << "the game's empty pool";
    EXPECT_EQ(cards->getCardMark(), 1 << ItemProp_Bomb);

    setBoosters(true);
    cards->setCandidatePool({ItemProp_Flash, ItemProp_Bomb, ItemProp_Rainbow, ItemProp_Gold});
    std::vector<ItemProp> drawn;
    // With the bomb marked, two draws use up the rest of the pool. Their order is random, hence
    // the sort.
    for (int i = 0; i < 2; ++i) drawn.push_back(cards->getCardId({}));
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<ItemProp>{ItemProp_Flash, ItemProp_Rainbow})) << "the bomb was handed out";
    const int all = (1 << ItemProp_Flash) | (1 << ItemProp_Bomb) | (1 << ItemProp_Rainbow);
    EXPECT_EQ(store()->getIntegerForKey(RewardModule::kCardMarkKey, 0), all);

    const ItemProp again = cards->getCardId({ItemProp_Rainbow});
    EXPECT_TRUE(again == ItemProp_Flash || again == ItemProp_Bomb)
        << "the mark started over; rainbow excluded";
    // Starting over leaves bit 0 set beside the new item's bit, so a bomb gives 1 | 4 = 5.
    EXPECT_EQ(cards->getCardMark(), 1 | (1 << again));
    EXPECT_EQ(store()->getIntegerForKey(RewardModule::kCardMarkKey, 0), 1 | (1 << again));

    EXPECT_EQ(cards->getCardId({ItemProp_Flash, ItemProp_Bomb, ItemProp_Rainbow}), ItemProp_Gold)
        << "gold is no booster: nothing open is left";
    setBoosters(false);
    EXPECT_EQ(cards->getCardId({}), ItemProp_Gold) << "locked boosters are not handed out";
}

TEST_F(BoxRewardHomeTest, CardsFollowTheKindTheLivesAndTheOpenBoosters) {
    const struct {
        const char* what;
        int kind;
        bool livesFull;
        bool boosters;
        int onlyBooster;
    } cases[] = {
        {"star box, full lives: two different level powers", TreasureBox_Star, true, true, 0},
        {"star box, lives missing: 2 lives and a level power", TreasureBox_Star, false, true, 0},
        {"crown box, full lives, every booster: two different boosters", TreasureBox_Crown, true, true, 0},
        {"crown box, lives missing, no booster: 30 minutes between 10 and 15 gold", TreasureBox_Crown, false, false, 0},
        {"crown box, full lives, only the bomb: 10 gold, the bomb, 15 gold", TreasureBox_Crown, true, true, 2},
        {"crown box, full lives, no booster: gold on every card", TreasureBox_Crown, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setBoosters(c.boosters, c.onlyBooster);
        // The draw is random, so the checks are ranges and kinds rather than fixed cards, repeated
        // over twelve seeds to give a rare wrong draw a chance to show.
        for (unsigned seed = 1; seed <= 12; ++seed) {
            setLivesFull(c.livesFull);  // the closing heart flight adds lives
            openAndStart(c.kind, seed);
            const RewardUI::PairList cards = popup()->getDrawnList();
            EXPECT_EQ(cards[0].first, 5);
            // The first card is gold in each case, so equal ends mean that the third is gold too.
            // Then the amounts are fixed at 10 and 15; otherwise the single gold card varies, from
            // 10 to 20 for a star box and 20 to 40 for a crown box.
            const bool sameEnds = cards[0].first == cards[2].first;
            if (sameEnds) {
                EXPECT_EQ(cards[0].second, 10);
                EXPECT_EQ(cards[2].second, 15);
            } else if (c.kind == TreasureBox_Star) {
                EXPECT_GE(cards[0].second, 10);
                EXPECT_LE(cards[0].second, 20);
            } else {
                EXPECT_GE(cards[0].second, 20);
                EXPECT_LE(cards[0].second, 40);
            }
            const ItemProp second = cards[1].first, third = cards[2].first;
            // The order of the branches matters. Both star cases come first, so the rest concern
            // the crown box, and the only-the-bomb case is tested before the every-booster one
            // because it has livesFull and boosters set as well.
            if (c.kind == TreasureBox_Star && c.livesFull) {
                EXPECT_NE(second, third);
                EXPECT_TRUE(second >= 6 && second <= 8 && third >= 6 && third <= 8);
                EXPECT_EQ(cards[1].second, 1);
            } else if (c.kind == TreasureBox_Star) {
                EXPECT_EQ(cards[1], (std::pair<ItemProp, int>{9, 2}));
                EXPECT_TRUE(third >= 6 && third <= 8);
            } else if (c.onlyBooster != 0) {
                EXPECT_EQ(second, c.onlyBooster);
                EXPECT_TRUE(sameEnds);
            } else if (c.livesFull && c.boosters) {
                EXPECT_NE(second, third);
                EXPECT_TRUE(second >= 1 && second <= 4 && third >= 1 && third <= 4) << second << " " << third;
            } else if (!c.livesFull) {
                // The one crown case with lives missing also has no booster open, which leaves
                // item 10 for the middle card and gold for both ends.
                EXPECT_EQ(cards[1], (std::pair<ItemProp, int>{10, 30}));
                EXPECT_TRUE(sameEnds);
            } else {
                EXPECT_EQ(second, 5);
                EXPECT_TRUE(sameEnds);
            }
            ASSERT_TRUE(revealAll());
            popup()->onClaimClick();
            ASSERT_TRUE(stepUntil([] { return RewardUI::getInstance()->getParent() == nullptr; }, 10.f));
        }
    }
}

TEST_F(BoxRewardHomeTest, ClaimPaysEachCardOnceAndSpendsOneBox) {
    // Missing lives let the star box give 2 lives on its second card, so the lives total compared
    // below is not simply zero.
    setLivesFull(false);
    for (int kind : {TreasureBox_Star, TreasureBox_Crown}) {
        const char* key = kind == TreasureBox_Star ? StarBoxUI::kCountKey : CrownBoxUI::kCountKey;
        const int threshold = kind == TreasureBox_Star ? 20 : 10;
        for (unsigned seed : {3u, 8u, 21u}) {
            // The two widget types differ, so one arm is cast to their base to give the
            // conditional a common type.
            TreasureBoxButton* widget = kind == TreasureBox_Star
                                            ? static_cast<TreasureBoxButton*>(page()->getCcbVarByName<StarBoxUI>("box"))
                                            : page()->getCcbVarByName<CrownBoxUI>("crownBox");
            ASSERT_NE(widget, nullptr);
            // Five over the threshold, 25 or 15, so that spending one box leaves 5. A claim that
            // cleared the count would leave 0 and be noticed.
            widget->setNum(threshold + 5);
            openAndStart(kind, seed);
            const RewardUI::PairList cards = popup()->getDrawnList();
            ASSERT_TRUE(revealAll());
            // Taken after the draw: the drawn cards are kept as pending but not yet paid, so the
            // whole change belongs to the claim.
            const auto before = counts();
            popup()->onClaimClick();
            EXPECT_EQ(difference(counts(), before), copyOf(cards)) << "seed " << seed;
            EXPECT_EQ(store()->getIntegerForKey(key, -1), 5);
            EXPECT_EQ(widget->getNum(), 5) << "the home widget spent the box";
            popup()->onClaimClick();  // a second press pays nothing
            EXPECT_EQ(difference(counts(), before), copyOf(cards));
            EXPECT_EQ(store()->getIntegerForKey(key, -1), 5);
            ASSERT_TRUE(stepUntil([] { return RewardUI::getInstance()->getParent() == nullptr; }, 10.f));
            int gold = 0, lives = 0;
            for (const auto& [item, count] : cards) {
                if (item == 5) gold += count;
                if (item == 9) lives += count;
            }
            EXPECT_EQ(popup()->getCoinsWon(), gold);
            EXPECT_EQ(popup()->getLivesWon(), lives);
        }
    }
}

TEST_F(BoxRewardHomeTest, DoubleTakesThePriceAndPaysTwoCopies) {
    setLivesFull(true);
    setBoosters(true);
    const struct {
        // Coins equal to the price must be enough, as in 150 for 150. The 900 case shows that just
        // the price is taken, not the whole balance.
        int kind, coins, price;
    } cases[] = {{TreasureBox_Crown, 150, 150}, {TreasureBox_Star, 100, 100}, {TreasureBox_Star, 900, 100}};
    for (const auto& c : cases) {
        // Exchanging the gap sets the balance exactly: from 40 coins to 150 it adds 110, and from
        // a higher balance the amount is negative.
        inventory()->exchangeItems(0, 5, c.coins - inventory()->getGoldCoins());
        openAndStart(c.kind, 5);
        const RewardUI::PairList cards = popup()->getDrawnList();
        ASSERT_TRUE(revealAll());
        EXPECT_EQ(popup()->getClosingTimeline(), "reward_out_2") << "coins enough for the double";
        const auto before = counts();
        popup()->onDoubleClick();
        auto expected = copyOf(cards);
        for (auto& [id, n] : expected) n *= 2;
        // The price comes off the same item the cards pay into: a crown draw with 30 gold changes
        // the balance by 60 - 150 = -90.
        expected[5] -= c.price;
        EXPECT_EQ(difference(counts(), before), expected);
        EXPECT_TRUE(popup()->isDoubled());
        // The coins won leave the price out. The third card counts only when it is gold, while the
        // first always is.
        EXPECT_EQ(popup()->getCoinsWon(), 2 * (cards[0].second + (cards[2].first == 5 ? cards[2].second : 0)));
        step(3.f);
        popup()->onExitClick();
        ASSERT_TRUE(stepUntil([] { return RewardUI::getInstance()->getParent() == nullptr; }, 10.f));
    }
}

TEST_F(BoxRewardHomeTest, TooFewCoinsOpenTheShopAndPayNothing) {
    // One coin short of the star box's price of 100.
    inventory()->exchangeItems(0, 5, 99 - inventory()->getGoldCoins());
    openAndStart(TreasureBox_Star, 2);
    ASSERT_TRUE(revealAll());
    EXPECT_EQ(popup()->getClosingTimeline(), "reward_out");
    const auto before = counts();
    popup()->onDoubleClick();
    EXPECT_EQ(counts(), before);
    EXPECT_FALSE(popup()->isDoubled());
    // The draw left a pending record that the next load of the inventory would pay, so declining
    // has to remove it.
    popup()->onExitClick();  // declined: nothing paid, now or at the next start
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(inventory()->getPendingReward(RewardUI::kPendingKey), nullptr);
}

TEST_F(BoxRewardHomeTest, ThePriceTextsFollowTheKind) {
    for (int kind : {TreasureBox_Crown, TreasureBox_Star}) {
        popup()->show(nullptr, kind);
        auto* btn = popup()->getCcbVarByName<QCoreBtnScale>("rewardBtn");
        EXPECT_EQ(btn->getCcbVarByName<engine::Label>("price")->getString(), kind == TreasureBox_Crown ? "150" : "100");
        EXPECT_EQ(btn->getCcbVarByName<engine::Label>("discount")->getString(), kind == TreasureBox_Crown ? "300" : "200");
    }
    popup()->show(nullptr, TreasureBox_Star);
    QCoreSpine* skeleton = popup()->getBoxSkeleton();
    popup()->onStartClick();
    QCoreLayer* route = popup()->getCardRoute();
    popup()->show(nullptr, TreasureBox_Star);
    EXPECT_EQ(popup()->getBoxSkeleton(), skeleton) << "the same kind keeps its skeleton and card route";
    EXPECT_EQ(popup()->getCardRoute(), route);
    popup()->show(nullptr, TreasureBox_Crown);
    EXPECT_NE(popup()->getBoxSkeleton(), nullptr);
    EXPECT_EQ(popup()->getCardRoute(), nullptr) << "another kind starts afresh";
}

// Opened away from the home page (no home layer): the box is spent from its stored count.
TEST_F(BoxRewardTest, WithoutAHomeLayerTheClaimSpendsTheStoredCount) {
    store()->setIntegerForKey(StarBoxUI::kCountKey, 23);
    // Makes sure there is no home page whose widget could do the spending; 23 less one box of 20
    // must then reach the store as 3.
    ASSERT_EQ(TQSceneMng::getInstance()->getUIScene(), nullptr);
    ASSERT_NE(popup(), nullptr);
    openAndStart(TreasureBox_Star, 4);
    const RewardUI::PairList cards = popup()->getDrawnList();
    const auto before = counts();
    // Claimed without waiting for the cards to be revealed: the payout depends on the draw, not on
    // the animation.
    popup()->onClaimClick();
    EXPECT_EQ(difference(counts(), before), copyOf(cards));
    EXPECT_EQ(store()->getIntegerForKey(StarBoxUI::kCountKey, -1), 3);
}

TEST_F(BoxRewardTest, CardsTheInventoryCannotKeepAreNotPaidNorDoubledAndSpendNoBox) {
    store()->setIntegerForKey(StarBoxUI::kCountKey, 23);
    // With 1000 coins the double cannot be refused for lack of money, so its refusal below is due
    // to the cards not being kept.
    inventory()->exchangeItems(0, 5, 1000 - inventory()->getGoldCoins());
    const auto before = counts();
    {
        // Writes of the inventory file fail only within this block. The double and the claim come
        // after it, with writing possible again, so what they refuse is the unkept draw and not
        // another failed write.
        write_fail::FailingWrites failing(ItemModule::kSaveFileName);
        engine::LogCapture log;
        openAndStart(TreasureBox_Star, 4);
        EXPECT_EQ(failing.failed(), 1);
        EXPECT_TRUE(log.contains("could not be kept"));
    }
    EXPECT_EQ(inventory()->getPendingReward(RewardUI::kPendingKey), nullptr)
        << "nothing kept in memory either";
    popup()->onDoubleClick();
    EXPECT_FALSE(popup()->isDoubled());
    popup()->onClaimClick();
    EXPECT_EQ(counts(), before) << "no card paid, no coins taken";
    EXPECT_EQ(store()->getIntegerForKey(StarBoxUI::kCountKey, -1), 23) << "the box is not spent";
}

// A child draws and claims, killed at write event k; the next start pays the
// cards and spends the box exactly once whatever k was. The child sends the
// cards it drew down a pipe at the first write after its draw.
int g_pipe = -1;
bool g_sent = false;
void sendCardsThenKillAtEvent(Stage stage, const std::string& target) {
    RewardUI* shown = RewardUI::getInstance();
    // Writes can happen before there is a popup or a draw, hence both checks. g_sent keeps the
    // pipe to a single copy of the cards.
    if (!g_sent && shown && shown->getDrawnList().size() == 3) {
        int values[6];
        for (int i = 0; i < 3; ++i) {
            values[2 * i] = shown->getDrawnList()[static_cast<size_t>(i)].first;
            values[2 * i + 1] = shown->getDrawnList()[static_cast<size_t>(i)].second;
        }
        // The cards go out before the kill check below, so the parent learns them even when this
        // very event is the fatal one. Six ints fit in the pipe's buffer, so the child does not
        // block while the parent sits in waitpid.
        g_sent = write(g_pipe, values, sizeof(values)) == static_cast<ssize_t>(sizeof(values));
    }
    killAtEvent(stage, target);
}

TEST_F(BoxRewardTest, AKillAtAnyWriteBetweenTheDrawAndTheClaimPaysOnce) {
    setLivesFull(false);
    int paidRuns = 0;
    // The loop has no end of its own: k rises until a child gets through without being killed.
    for (int k = 1;; ++k) {
        SCOPED_TRACE("killed at write event " + std::to_string(k));
        store()->setIntegerForKey(StarBoxUI::kCountKey, 24);
        // Flushed so that the count of 24 is on disk; the child's kill and the parent's reset both
        // discard what is only in memory.
        store()->flush();
        const auto before = counts();
        ASSERT_EQ(inventory()->getPendingReward(RewardUI::kPendingKey), nullptr);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The child works on a copy of the whole app, so its payout never touches the parent's
        // memory. Just the files and the pipe carry results back.
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            g_pipe = fds[1];
            g_killAt = k;
            g_stages = 0;
            // Set in the child alone, after the fork, so the parent's own writes are neither
            // counted nor fatal.
            engine::FileUtils::setWriteStageHookForTest(&sendCardsThenKillAtEvent);
            openAndStart(TreasureBox_Star, 11);
            popup()->onClaimClick();
            // Leaves at once, without returning into the test runner, which would otherwise carry
            // on in the child as well.
            _exit(0);
        }
        // Unless the parent closes its own write end, read() would wait forever for a child that
        // died before sending; with it closed, read() returns 0 and drew is false.
        close(fds[1]);
        int status = 0;
        waitpid(child, &status, 0);
        int values[6] = {};
        const bool drew = read(fds[0], values, sizeof(values)) == static_cast<ssize_t>(sizeof(values));
        close(fds[0]);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;

        // The next start reads the files the child left.
        resetAppSingletons();
        engine::UserDefault::resetForTest();
        // A kill in the middle of an atomic write can leave a temporary file behind, which is
        // cleared before the inventory is loaded.
        engine::FileUtils::getInstance()->removeStaleTemporaryFiles();
        const auto after = counts();  // the inventory's load pays what it finds kept
        const int stars = store()->getIntegerForKey(StarBoxUI::kCountKey, -1);
        EXPECT_EQ(inventory()->getPendingReward(RewardUI::kPendingKey), nullptr);
        // An unchanged inventory means that the kill came before the draw was kept. The box must
        // then be unspent too, since cards and box go together.
        if (after == before) {
            EXPECT_EQ(stars, 24) << "nothing kept, nothing spent";
        } else {
            ASSERT_TRUE(drew);
            RewardUI::PairList cards;
            for (int i = 0; i < 3; ++i) cards.emplace_back(values[2 * i], values[2 * i + 1]);
            EXPECT_EQ(difference(after, before), copyOf(cards)) << "paid once";
            // 24 less one box of 20. Spending again at the restart would not leave 4.
            EXPECT_EQ(stars, 4) << "the box spent once";
            ++paidRuns;
        }
        if (!killed) {
            EXPECT_NE(after, before) << "a claim that ran through paid";
            break;
        }
        // Bounds the loop in case the child never gets through.
        ASSERT_LT(k, 60);
    }
    // The run that was not killed counts as paid too, so 2 demands at least one killed run whose
    // cards were paid at the restart.
    EXPECT_GE(paidRuns, 2) << "kills after the draw was kept pay at the next start";
}

}  // namespace
