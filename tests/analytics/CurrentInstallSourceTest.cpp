// The current install source: loaded from the stored best record, replaced
// only by a record that ranks strictly higher, stored when replaced, and
// read back after a restart.
#include "AnalyticsTestSupport.h"
#include "engine/base/Ref.h"
#include "sdk/adsource/AdSourceData.h"
#include "sdk/adsource/AdSourceUtils.h"

using namespace adsource;

namespace {

// Offers records of rising and equal priority to AdSourceUtils and checks which one it keeps, what
// it stores and what a new run loads. record() builds the candidates, _updateMaxPrioritySource()
// reports whether a candidate won, and bestStored() reads the saved text straight from
// UserDefault, past the object under test. The records are autoreleased, so TearDown drains the
// pool before the base class resets the singletons.
class CurrentInstallSourceTest : public AnalyticsFixture {
protected:
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        AnalyticsFixture::TearDown();
    }
    static AdSource* record(AdSourceFromType kind, const char* channel, const char* country = "", float price = 0.f) {
        // The sub-channels derive from the channel, so an empty channel still gives "-from" and
        // "-cre".
        return AdSource::create(kind, channel, channel + std::string("-from"), channel + std::string("-cre"), country,
                                price, "");
    }
    static std::string bestStored() { return engine::UserDefault::getInstance()->getStringForKey("asd213_z1"); }
};

TEST_F(CurrentInstallSourceTest, BeforeAnyRecordEveryGetterIsEmpty) {
    AdSourceUtils* front = AdSourceUtils::getInstance();
    EXPECT_EQ(front->getCurrentChannel(), "");
    EXPECT_EQ(front->getCurrentSubChannelFrom(), "");
    EXPECT_EQ(front->getCurrentSubChannelCreative(), "");
    EXPECT_EQ(front->getCurrentCountry(), "");
    EXPECT_EQ(front->getCountryCode(), "");
    EXPECT_EQ(front->getCurrentPrice(), 0.f);
}

// The offers have priorities 1, 1, 2, 2, 3, 3, 4, 4. The first of each pair wins and the second,
// being equal, is refused, so among equals the earliest record stays.
TEST_F(CurrentInstallSourceTest, OnlyAStrictlyHigherPriorityReplacesTheCurrentSource) {
    AdSourceUtils* front = AdSourceUtils::getInstance();
    EXPECT_TRUE(front->_updateMaxPrioritySource(record(ADSOURCE_FROM_GOOGLE_API, "")));
    const std::string first = bestStored();
    EXPECT_NE(first, "");
    EXPECT_FALSE(front->_updateMaxPrioritySource(record(ADSOURCE_FROM_GOOGLE_BROADCAST, "google-play")));
    // A refused record must leave the stored text untouched as well as the one in memory.
    EXPECT_EQ(bestStored(), first);
    EXPECT_TRUE(front->_updateMaxPrioritySource(record(ADSOURCE_FROM_S2S, "unityads", "US", 0.75f)));
    EXPECT_FALSE(front->_updateMaxPrioritySource(record(ADSOURCE_FROM_S2S, "other")));
    EXPECT_TRUE(front->_updateMaxPrioritySource(record(ADSOURCE_FROM_GOOGLE_API, "facebook", "BR")));
    EXPECT_FALSE(front->_updateMaxPrioritySource(record(ADSOURCE_FROM_FACEBOOK_API, "fb")));
    EXPECT_TRUE(front->_updateMaxPrioritySource(record(ADSOURCE_FROM_GOOGLE_S2S, "gads", "JP", 2.f)));
    EXPECT_FALSE(front->_updateMaxPrioritySource(record(ADSOURCE_FROM_GOOGLE_S2S, "later")));
    // The frame's pool drains: the front holds its own reference.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(front->getCurrentChannel(), "gads");
    EXPECT_EQ(front->getCurrentSubChannelFrom(), "gads-from");
    EXPECT_EQ(front->getCurrentSubChannelCreative(), "gads-cre");
    EXPECT_EQ(front->getCountryCode(), "JP");
    EXPECT_EQ(front->getCurrentPrice(), 2.f);

    relaunch();
    // Fetched again because relaunch() dropped the object that front pointed to.
    AdSourceUtils* again = AdSourceUtils::getInstance();
    EXPECT_EQ(again->getCurrentChannel(), "gads");
    EXPECT_EQ(again->getCurrentCountry(), "JP");
    // The stored text has no priority field, so the loaded record must rank 4 again from its kind
    // and channel to turn away this 3.
    EXPECT_FALSE(again->_updateMaxPrioritySource(record(ADSOURCE_FROM_FACEBOOK_API, "fb")));
}

TEST_F(CurrentInstallSourceTest, AStoredBestRecordThatDoesNotParseIsReplacedByAnyRecord) {
    // Planted before the front is first fetched, so the cut-off text is what it finds as its best
    // record.
    engine::UserDefault::getInstance()->setStringForKey("asd213_z1", "{\"ft\":4,");
    AdSourceUtils* front = AdSourceUtils::getInstance();
    EXPECT_EQ(front->getCurrentChannel(), "");
    EXPECT_TRUE(front->_updateMaxPrioritySource(record(ADSOURCE_FROM_GOOGLE_BROADCAST, "")));
    // The damaged text counts as priority 0, so even a record of priority 1 wins and overwrites it
    // whole.
    EXPECT_EQ(bestStored(), R"({"c":"","ch":"","cmpid":"","ft":2,"p":0,"scc":"-cre","scf":"-from"})");
}

}  // namespace
