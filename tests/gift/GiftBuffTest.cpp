// The two buffs under a fake device clock: the first start, a buff running on
// across a restart for what is left of its 30 minutes, a second buff
// restarting both, the end at the indicator's tick or at the next start (the
// gifts locked again and back in their pools), and a clock moved either way.
#include <gtest/gtest.h>

#include <algorithm>

#include "components/Gift/GiftBoxModule.h"
#include "components/Gift/GiftBuffLayer.h"
#include "components/Gift/GiftBuffModule.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scene.h"
#include "engine/base/Clock.h"
#include "engine/base/UserDefault.h"
#include "scenes/ScenesFixture.h"

namespace {

// Seconds of Unix time, a whole number because the module stores the time as a string of whole
// seconds that the first test compares digit by digit.
constexpr double kStart = 1798452000;

class GiftBuffTest : public ScenesFixture {
protected:
    // The clock is set before any test builds the buff module, which reads it at its first start.
    // The scene is needed because indicator() adds its layer to the running one.
    void SetUp() override {
        ScenesFixture::SetUp();
        engine::Clock::getInstance().setUnixTimeForTest(kStart);
        director()->runWithScene(engine::Scene::create());
        frame();
    }
    static GiftBuffModule* buffs() { return GiftBuffModule::getInstance(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    // The settings object is not reset here, so the stored state and time carry over. The modules
    // are built again at their next getInstance(), after the clock has moved, and so see the time
    // as passed while the app was closed.
    static void restartAfter(double seconds) {
        resetAppSingletons();
        engine::Clock::getInstance().advanceWallTime(seconds);
    }
    // An indicator in the running scene.
    GiftBuffLayer* indicator() {
        auto* layer = dynamic_cast<GiftBuffLayer*>(QCoreLayer::Layer("gift_buff"));
        if (layer) director()->getRunningScene()->addChild(layer);
        return layer;
    }
    static std::string shown(GiftBuffLayer* layer) {
        auto* label = layer->getCcbVarByName<engine::Label>("lb");
        return label ? label->getString() : "";
    }
    // Looks only in the pool of the gift's own grade. An unlocked gift is in no pool, so this
    // tells whether boxes can hold it again.
    static bool inPool(int id) {
        const std::vector<int>& pool = GiftBoxModule::getInstance()->getPool(GiftBoxModule::getInstance()->getGiftGrade(id));
        return std::find(pool.begin(), pool.end(), id) != pool.end();
    }
};

TEST_F(GiftBuffTest, TheFirstStartStoresTheTimeAndRunsNoBuff) {
    EXPECT_FALSE(buffs()->isUnlock());
    // The time is stored by the buffs() call above, which builds the module, even though no buff
    // runs.
    EXPECT_EQ(store()->getStringForKey(GiftBuffModule::kTimeKey, ""), "1798452000");
    GiftBuffLayer* layer = indicator();
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(GiftBuffTest, ABuffRunsOnAcrossARestartAndASecondOneRestartsBoth) {
    GiftBoxModule::getInstance()->unlockLogic(GiftBoxModule::kEnergyGift);
    EXPECT_TRUE(buffs()->getIsEnergyBuff());
    // The state is a set of bits: 1 for the energy buff and 2 for the absorb buff, so the 3 at the
    // end of this test means both.
    EXPECT_EQ(store()->getIntegerForKey(GiftBuffModule::kStateKey, 0), 1);
    restartAfter(600);
    EXPECT_TRUE(buffs()->getIsEnergyBuff());
    EXPECT_FALSE(buffs()->getIsAbsorbBuff());
    GiftBuffLayer* layer = indicator();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->getRunningSequenceName(), "1");
    // 1800 - 600 = 1200 seconds left, or 20 minutes.
    EXPECT_EQ(shown(layer), "0:20:00");
    EXPECT_TRUE(stepUntil([&] { return shown(layer) != "0:20:00"; }, 2.f)) << "a tick within 2 seconds";
    EXPECT_EQ(shown(layer), "0:19:59");

    engine::Clock::getInstance().advanceWallTime(600);
    // Both buffs share one stored time. Starting the absorb buff with about 600 seconds left sets
    // that time anew, so the energy buff gets its full 1800 back too.
    buffs()->setIsAbsorbBuff(true);
    layer->refreshUI();
    EXPECT_EQ(layer->getRunningSequenceName(), "all");
    EXPECT_EQ(buffs()->remaining(), 1800) << "both restarted";
    // Either text will do, since a tick may fall between the restart and the first look at the
    // label. The old text of about 19 minutes fits neither.
    EXPECT_TRUE(stepUntil(
        [&] {
            const std::string t = shown(layer);
            return t == "0:30:00" || t == "0:29:59";
        },
        2.5f))
        << shown(layer);
    EXPECT_EQ(store()->getIntegerForKey(GiftBuffModule::kStateKey, 0), 3);
}

TEST_F(GiftBuffTest, AtExpiryBothEndAndTheirGiftsAreLockedAgain) {
    const struct {
        const char* what;
        bool restart;  // the time runs out while the app is closed
        // Seconds the wall clock jumps in one go; 0 lets the 30 minutes pass in steps instead.
        // Unused when restart is set.
        double clockJump;
    } cases[] = {
        {"the indicator's tick after 30 minutes", false, 0},
        {"the next start after the time ran out", true, 0},
        {"the device clock moved forward by 30 minutes", false, 1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restartAfter(0);
        GiftBoxModule* gifts = GiftBoxModule::getInstance();
        gifts->unlockLogic(GiftBoxModule::kEnergyGift);
        gifts->unlockLogic(GiftBoxModule::kAbsorbGift);
        EXPECT_FALSE(inPool(6));
        if (c.restart) {
            restartAfter(1800);
        } else {
            GiftBuffLayer* layer = indicator();
            ASSERT_NE(layer, nullptr);
            if (c.clockJump > 0)
                engine::Clock::getInstance().advanceWallTime(c.clockJump);
            else
                step(1800.f);
            // The end is noticed at a tick, and after a clock jump none has run yet, so one more
            // second is stepped.
            step(1.f);
            EXPECT_FALSE(layer->isVisible());
            layer->removeFromParent();
        }
        // buffs() comes first because after a restart it is the building of this module that ends
        // the buffs and locks their gifts. The gifts pointer is fetched again as the restart
        // dropped the old module.
        GiftBuffModule* b = buffs();
        gifts = GiftBoxModule::getInstance();
        EXPECT_FALSE(b->getIsEnergyBuff());
        EXPECT_FALSE(b->getIsAbsorbBuff());
        // With -1 as the default, a missing key would not pass for a stored 0.
        EXPECT_EQ(store()->getIntegerForKey(GiftBuffModule::kStateKey, -1), 0);
        EXPECT_EQ(store()->getStringForKey(GiftBuffModule::kTimeKey, "x"), "");
        EXPECT_FALSE(gifts->isUnlock(6));
        EXPECT_FALSE(gifts->isUnlock(7));
        EXPECT_TRUE(inPool(6));
        EXPECT_TRUE(inPool(7));
    }
}

TEST_F(GiftBuffTest, AClockMovedBackLengthensTheBuffsAndADamagedTimeEndsThem) {
    buffs()->setIsEnergyBuff(true);
    engine::Clock::getInstance().advanceWallTime(-600);
    // What is left is the start plus 1800 minus now, with no cap at 30 minutes: 1800 + 600 = 2400.
    EXPECT_EQ(buffs()->remaining(), 2400);
    // A number with a letter behind it, the largest signed 64-bit value, to which no duration can
    // be added without overflow, and a negative time.
    for (const char* damaged : {"12x", "9223372036854775807", "-5"}) {
        SCOPED_TRACE(damaged);
        // Each pass starts the buff again, because the pass before it ended it. The restart then
        // lets no time go by, so only the damaged value can be the reason for the end.
        buffs()->setIsEnergyBuff(true);
        store()->setStringForKey(GiftBuffModule::kTimeKey, damaged);
        restartAfter(0);
        EXPECT_FALSE(buffs()->isUnlock());
        EXPECT_EQ(store()->getStringForKey(GiftBuffModule::kTimeKey, "x"), "");
    }
}

}  // namespace
