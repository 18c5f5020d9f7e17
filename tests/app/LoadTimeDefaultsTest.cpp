// Values the game's classes hold from the moment the library is loaded.
#include <gtest/gtest.h>

#include "AppSingletons.h"
#include "LoadTimeDefaults.h"
#include "QuorvidAd/AdWorthEvent.h"
#include "components/HomeUI/HomePages.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/base/Ref.h"

namespace {

TEST(LoadTimeDefaultsTest, OwnersStartFromTheirLoadTimeValues) {
    EXPECT_EQ(GameCenterController::Origin, engine::Vec2(320.f, 264.f));
    HomePages* pager = HomePages::create(5, 0.f, 0.f);
    pager->retain();
    // A page shorter than 640 x 930 is fitted to that shape.
    pager->setContentSize(engine::Size(640.f, 700.f));
    EXPECT_EQ(pager->getPageSizeForFit(0), engine::Size(640.f, 930.f));
    pager->release();
    engine::AutoreleasePool::getInstance()->clear();  // no frame runs here to drain it

    // The ad-value event sets start empty and are emptied again on a relaunch.
    for (std::set<int>* events :
         {&ad::AdWorthEvent::_checkTimeKeyIsExist, &ad::AdWorthEvent::_checkWorthKeyIsExist,
          &ad::AdWorthEvent::_FacebookEvents, &ad::AdWorthEvent::_FirebaseEvents}) {
        EXPECT_TRUE(events->empty());
        events->insert(3);
    }
    resetAppSingletons();
    EXPECT_TRUE(ad::AdWorthEvent::_checkTimeKeyIsExist.empty());
    EXPECT_TRUE(ad::AdWorthEvent::_FirebaseEvents.empty());
}

}  // namespace
