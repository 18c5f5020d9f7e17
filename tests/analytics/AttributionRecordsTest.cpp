// Attribution records: priorities, the stored compact form and its reading
// back (damaged texts read as no record), the flags and the attribution log
// with its entry and size limits.
#include "AnalyticsTestSupport.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "sdk/adsource/AdSourceData.h"

using namespace adsource;

namespace {

// Checks how attribution records are ranked, stored and read back, and how the flags and the log
// beside them behave. Records go through AdSourceData into UserDefault as compact JSON, one key
// per kind plus one for the best record. Tests either save through data() and inspect the stored
// text, or plant a text in store() and read it through data(). Both helpers fetch their singleton
// on each call, so they stay valid after relaunch() has dropped the old objects. TearDown empties
// the autorelease pool before the base class resets the singletons.
class AttributionRecordsTest : public AnalyticsFixture {
protected:
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        AnalyticsFixture::TearDown();
    }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static AdSourceData* data() { return AdSourceData::getInstance(); }
};

TEST_F(AttributionRecordsTest, NothingStoredReadsAsNoRecordAndDefaultFlags) {
    for (const int kind : {0, 1, 2, 3, 4, 99}) {
        SCOPED_TRACE(kind);
        // The result is dereferenced without a null check: a missing record comes back as an
        // object of the NONE kind, even for 99.
        EXPECT_EQ(data()->getSource(kind)->fromType, ADSOURCE_FROM_NONE);
        EXPECT_FALSE(data()->isSourceRequestFinished(kind));
    }
    EXPECT_EQ(data()->getMaxPrioritySource()->fromType, ADSOURCE_FROM_NONE);
    // This flag starts out true, unlike the others: with no log written there is nothing left to
    // synchronise.
    EXPECT_TRUE(data()->isLogSynched());
    EXPECT_FALSE(data()->isIgnoreS2SRequestSent());
    EXPECT_EQ(data()->getSourceLogString(), "");
}

TEST_F(AttributionRecordsTest, PriorityFollowsTheKindAndAnExactFacebookReferrer) {
    struct Case {
        AdSourceFromType kind;
        const char* channel;
        int priority;
    };
    // The channel raises the two Google kinds from 1 to 3, and just on an exact, case-sensitive
    // match: "Facebook" and "facebook_ads" stay at 1. The other kinds ignore it, so S2S with
    // "facebook" is still 2. A value outside the enum ranks 0, like NONE.
    const Case cases[] = {
        {ADSOURCE_FROM_GOOGLE_BROADCAST, "facebook", 3}, {ADSOURCE_FROM_GOOGLE_API, "facebook", 3},
        {ADSOURCE_FROM_GOOGLE_BROADCAST, "Facebook", 1}, {ADSOURCE_FROM_GOOGLE_API, "facebook_ads", 1},
        {ADSOURCE_FROM_FACEBOOK_API, "facebook", 3},     {ADSOURCE_FROM_S2S, "facebook", 2},
        {ADSOURCE_FROM_GOOGLE_S2S, "", 4},               {ADSOURCE_FROM_NONE, "facebook", 0},
        {static_cast<AdSourceFromType>(7), "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.channel);
        EXPECT_EQ(AdSource::create(c.kind, c.channel, "", "", "", 0.f, "")->getPriority(), c.priority);
    }
}

TEST_F(AttributionRecordsTest, RecordsRoundTripThroughTheirStoredKeys) {
    AdSource* s2s = AdSource::create(ADSOURCE_FROM_S2S, "unityads", "", "", "", 0.5f, "");
    data()->saveAdSource(s2s);
    // The number at the end of the key is the record's kind, the same 1 that the text holds as
    // "ft". The priority is not stored; it follows from the kind and channel.
    EXPECT_EQ(store()->getStringForKey("asd213_b1_1"),
              R"({"c":"","ch":"unityads","cmpid":"","ft":1,"p":0.5,"scc":"","scf":""})");
    AdSource* best = AdSource::create(ADSOURCE_FROM_GOOGLE_API, "google-play", "from", "cre", "DE", 1.25f, "cmp");
    // Saved as handed over, with no ranking here: this record has priority 1, although the S2S
    // record saved above has 2.
    data()->saveMaxPrioritySource(best);
    EXPECT_EQ(store()->getStringForKey("asd213_z1"),
              R"({"c":"DE","ch":"google-play","cmpid":"cmp","ft":3,"p":1.25,"scc":"cre","scf":"from"})");

    relaunch();
    AdSource* back = AdSourceData::getInstance()->getMaxPrioritySource();
    EXPECT_EQ(back->fromType, ADSOURCE_FROM_GOOGLE_API);
    EXPECT_EQ(back->channel, "google-play");
    EXPECT_EQ(back->subChannelFrom, "from");
    EXPECT_EQ(back->subChannelCreative, "cre");
    EXPECT_EQ(back->country, "DE");
    EXPECT_EQ(back->campaignId, "cmp");
    // 1.25 and 0.5 are exact in binary, so they survive the trip through text and can be compared
    // with plain equality.
    EXPECT_EQ(back->price, 1.25f);
    EXPECT_NE(back, AdSourceData::getInstance()->getMaxPrioritySource()) << "a new record each read";
    EXPECT_EQ(AdSourceData::getInstance()->getSource(1)->channel, "unityads");
    // The record belongs to the autorelease pool, so a caller that keeps it past the next drain
    // has to retain it.
    EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(back));
}

TEST_F(AttributionRecordsTest, DamagedStoredRecordsReadAsNoRecordOrTheLibraryDefaults) {
    struct Case {
        const char* stored;
        // Compared as an int, since a kind read from a damaged text need not be one of the
        // enumerators.
        int kind;
        const char* channel;
        const char* campaign;
    };
    // Text that is not an object, or an object without fields, reads as no record. Once fields are
    // present, a missing "cmpid" reads as empty, a value of the wrong type takes the default (the
    // string "2" as "ft" gives 0), and 1e300 stops at the largest int.
    const Case cases[] = {
        {"", 99, "", ""},
        {"{", 99, "", ""},
        {"[1,2]", 99, "", ""},
        {"\"text\"", 99, "", ""},
        {"{}", 99, "", ""},
        {R"({"c":"","ch":"x","ft":2,"p":0,"scc":"","scf":""})", 2, "x", ""},
        {R"({"c":1,"ch":[],"cmpid":5,"ft":"2","p":"z","scc":"","scf":""})", 0, "", ""},
        {R"({"c":"","ch":"big","cmpid":"","ft":1e300,"p":1e300,"scc":"","scf":""})", 2147483647, "big", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The same key is rewritten under a living singleton, so this relies on the best record
        // being read from the store on each call.
        store()->setStringForKey("asd213_z1", c.stored);
        AdSource* record = data()->getMaxPrioritySource();
        EXPECT_EQ(static_cast<int>(record->fromType), c.kind);
        EXPECT_EQ(record->channel, c.channel);
        EXPECT_EQ(record->campaignId, c.campaign);
    }
}

TEST_F(AttributionRecordsTest, FlagsAreKeptUnderTheirKindKeys) {
    EXPECT_EQ(AdSourceData::_key_isSourceReuestFinished(3), "asd213_c1_3");
    data()->setSourceReuestFinished(3);
    data()->onIgnoreS2SRequestSent();
    data()->setLogSynched(false);
    relaunch();
    EXPECT_TRUE(AdSourceData::getInstance()->isSourceRequestFinished(3));
    // Finishing kind 3 leaves kind 2 open, as the kind is part of the key.
    EXPECT_FALSE(AdSourceData::getInstance()->isSourceRequestFinished(2));
    EXPECT_TRUE(AdSourceData::getInstance()->isIgnoreS2SRequestSent());
    EXPECT_FALSE(AdSourceData::getInstance()->isLogSynched());
}

TEST_F(AttributionRecordsTest, TheLogCutsLongEntriesAndStopsGrowingAt2000Bytes) {
    data()->addAndSaveLog("gapi", "ok");
    EXPECT_EQ(data()->getSourceLogString(), "@@_@@gapi@_@ok");
    // Adding an entry marks the log as not synchronised.
    EXPECT_FALSE(data()->isLogSynched());

    // Emptied so that the next entry is measured alone; the log is read from the store again on
    // each call.
    store()->setStringForKey("adsource_logs2", "");
    const std::string whole = std::string(496, 'a');  // "t" + "@_@" + 496 = 500 bytes
    data()->addAndSaveLog("t", whole);
    EXPECT_EQ(data()->getSourceLogString(), "@@_@@t@_@" + whole);
    store()->setStringForKey("adsource_logs2", "");
    data()->addAndSaveLog("t", whole + "b");
    // The limit counts tag, "@_@" and text, but not the leading separator. At 501 bytes the entry
    // is cut to 499, not 500, and "_cutted" is added on top, which makes 506.
    EXPECT_EQ(data()->getSourceLogString(), "@@_@@" + ("t@_@" + whole).substr(0, 499) + "_cutted");

    // The size is tested before appending, so a log of 1999 bytes still takes a whole entry and
    // ends at 1999 + 5 + 8 = 2012 bytes.
    store()->setStringForKey("adsource_logs2", std::string(1999, 'x'));
    data()->addAndSaveLog("one more");
    EXPECT_EQ(data()->getSourceLogString(), std::string(1999, 'x') + "@@_@@one more");
    const std::string full(2000, 'x');
    store()->setStringForKey("adsource_logs2", full);
    // Set to true so that the last check can show a dropped entry leaves the flag alone.
    data()->setLogSynched(true);
    data()->addAndSaveLog("dropped");
    EXPECT_EQ(data()->getSourceLogString(), full);
    EXPECT_TRUE(data()->isLogSynched());
}

}  // namespace
