// The collection book: its three lists and their order (unlocked roles by
// grade, roles in progress furthest first, then roles not started and six
// placeholders), the grid the cards take with an empty first section keeping
// its row, and a close by a button.
#include <gtest/gtest.h>

#include <vector>

#include "components/Gift/GiftBoxModule.h"
#include "components/Gift/ScrapBookLayer.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/ui/Control.h"
#include "shop/ShopFixture.h"

namespace {

// id, grade, num, level, rate: roles 0, 2, 3, 4, 5, 8 of 10 pieces (8 of grade 1); 1 coins, 6 and 7 buffs.
constexpr char kGifts[] =
    "id-int32,grade-int32,num-int32,level-int32,rate-int32\n"
    "0,2,10,0,1\n1,1,-1,0,1\n2,2,10,0,1\n3,3,10,0,1\n4,2,10,0,1\n5,2,10,0,1\n6,3,10,0,1\n7,3,10,0,1\n8,1,10,0,1\n";

class ScrapBookTest : public ShopFixture {
protected:
    ScrapBookLayer* book() {
        auto* layer = dynamic_cast<ScrapBookLayer*>(QCoreLayer::Layer("task_scrapbook"));
        if (!layer) return nullptr;
        home()->addChild(layer);
        layer->setContent();
        return layer;
    }
    static GiftBoxModule* gifts() {
        GiftBoxModule* module = GiftBoxModule::getInstance();
        EXPECT_TRUE(module->loadConfigData(kGifts));
        return module;
    }
};

TEST_F(ScrapBookTest, RolesInProgressShowFurthestFirstAndIdOrderBetweenEquals) {
    GiftBoxModule* g = gifts();
    // 2, 3 and 4 are unlocked at every start; lock them to fill the lists.
    for (int id : {2, 3, 4}) g->setIsUnlock(id, false);
    const int collected[][2] = {{0, 5}, {2, 1}, {4, 9}, {5, 5}};
    for (const auto& c : collected) g->setCollectNum(c[0], c[1]);
    g->setIsUnlock(3, true);
    g->setIsUnlock(8, true);
    ScrapBookLayer* b = book();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getUnlocked(), (std::vector<int>{8, 3})) << "by gift grade";
    EXPECT_EQ(b->getInProgress(), (std::vector<int>{4, 0, 5, 2})) << "90 %, 50 %, 50 %, 10 %";
    EXPECT_EQ(b->getNotStarted(), (std::vector<int>{0, 0, 0, 0, 0, 0})) << "the placeholders";
    QCoreLayer* content = b->getContainerScreen();
    ASSERT_NE(content, nullptr);
    // 2 unlocked (one row), 4 in progress and 6 placeholders: 1 + 4 rows.
    EXPECT_FLOAT_EQ(content->getContentSize().height, 5 * 194.f + 60.f + 60.f + 100.f);
    int bars = 0;
    for (engine::Node* child : content->getChildren())
        if (auto* cell = dynamic_cast<QCoreLayer*>(child); cell && cell->getFileName() == "task_scarp_uncol") ++bars;
    EXPECT_EQ(bars, 4);
}

TEST_F(ScrapBookTest, AnEmptyFirstSectionKeepsItsRowAndAButtonClosesTheBook) {
    GiftBoxModule* g = gifts();
    for (int id : {2, 3, 4}) g->setIsUnlock(id, false);
    ScrapBookLayer* b = book();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->getUnlocked().empty());
    EXPECT_EQ(b->getNotStarted().size(), 6u + 6u) << "six roles not started and the placeholders";
    // One empty row, then 12 cards in 4 rows.
    EXPECT_FLOAT_EQ(b->getContainerScreen()->getContentSize().height, 5 * 194.f + 220.f);
    engine::WeakRef<ScrapBookLayer> held(b);
    auto* close = b->getCcbVarByName<engine::Control>("btn_close");
    ASSERT_NE(close, nullptr);
    close->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(close->isEnabled());
    ASSERT_TRUE(stepUntil([&] { return held.get() == nullptr; }, 2.f)) << "gone after \"out\"";
}

}  // namespace
