// The usage record and its day records: the day text and the record's JSON
// read back as written, placement names cleaned, map texts in key order, and
// a stored record that does not read kept aside for a fresh one.
#include <string>

#include "Tool/ToolFunctions.h"
#include "UsageTestSupport.h"
#include "engine/base/Log.h"
#include "gtuser2/GTDataDay.h"
#include "gtuser2/GTDataUser.h"

namespace {

using gtuser2::GTDataDay;
using gtuser2::GTDataUser;

// Adds nothing to the shared fixture; the derived name only groups these cases. Each one begins
// with fresh singletons and the clock at kDayStart.
class UsageRecordsTest : public UsageTestFixture {};

// Each stored text is parsed and written out again. A full text has 14 comma-separated fields, the
// last three being lists where N stands for empty. The 13-field row still yields a day object, but
// one that counts as not used and so writes an empty text.
TEST_F(UsageRecordsTest, DayTextsReadBackAsWritten) {
    const struct {
        const char* what;
        const char* stored;
        // Null where the exact text is not pinned; such a row is held only to the second round
        // trip below.
        const char* written;
    } cases[] = {
        {"one use of 75 seconds", "1,75,1,0,0,0,0,0,0.000,0,0,N,N,N", "1,75,1,0,0,0,0,0,0.000,0,0,N,N,N"},
        {"every list filled", "1,10,2,3,1,1,0,1,0.990,1,5,12*1*40|13*0*0,a*1*1*1*0*0|b*2*1*1*1*1,-1*0|12*1",
         "1,10,2,3,1,1,0,1,0.990,1,5,12*1*40|13*0*0,a*1*1*1*0*0|b*2*1*1*1*1,-1*0|12*1"},
        {"a level entry without seconds, one with four fields",
         "1,0,1,2,0,0,0,0,0.000,0,0,12*1|13*2*40*9,N,N", "1,0,1,2,0,0,0,0,0.000,0,0,12*1*0|13*2*0,N,N"},
        {"short entries are skipped", "1,0,1,0,0,0,0,0,0.000,0,0,7,p*1*2,3",
         "1,0,1,0,0,0,0,0,0.000,0,0,N,N,N"},
        {"13 fields: not used", "1,75,1,0,0,0,0,0,0.000,0,0,N,N", ""},
        {"a price written with three decimals", "1,0,1,0,0,0,0,0,0.99,1,0,N,N,N",
         "1,0,1,0,0,0,0,0,0.990,1,0,N,N,N"},
        {"a price past the float range is clamped", "1,0,1,0,0,0,0,0,1e300,1,0,N,N,N", nullptr},
        {"counts past the int range are clamped", "1,99999999999,1,0,0,0,0,0,0,0,0,N,N,N",
         "1,2147483647,1,0,0,0,0,0,0.000,0,0,N,N,N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GTDataDay* day = GTDataDay::create(c.stored);
        ASSERT_NE(day, nullptr);
        if (c.written) EXPECT_EQ(day->toJsonString(), c.written);
        // What was written must parse back to the same text, so a record saved again and again
        // does not drift, even after clamping or dropped entries.
        EXPECT_EQ(GTDataDay::create(day->toJsonString())->toJsonString(), day->toJsonString());
    }
}

// The characters *, | and , separate entries and counters in the day text, so they are stripped
// and "in*t\|e,r" lands on the same entry as "inter". The first counter goes up to 1 with
// shouldDisplayPlacement and back to 0 with a cancel; the cancel before it and the extra one after
// it must not push it below zero. The four other calls give the four 1s.
TEST_F(UsageRecordsTest, PlacementCountersCleanTheirNames) {
    GTDataDay* day = GTDataDay::create();
    EXPECT_EQ(day->toJsonString(), "") << "a day not used writes nothing";
    day->cancelDisplayPlacement("inter");
    day->shouldDisplayPlacement("in*t|e,r");
    day->netShouldDisplayPlacement("inter");
    day->hasDisplayPlacement("inter");
    day->clickPlacement("inter");
    day->quorvidDisplayPlacement("inter");
    day->cancelDisplayPlacement("inter");
    day->cancelDisplayPlacement("inter");
    ASSERT_EQ(day->placementMap.size(), 1u);
    EXPECT_EQ(day->toJsonString(), "1,0,0,0,0,0,0,0,0.000,0,0,N,inter*0*1*1*1*1,N");
}

TEST_F(UsageRecordsTest, TheRecordReadsBackItsJsonAndKeepsADamagedOneAside) {
    firstLaunchNow();
    GTDataUser* record = GTDataUser::create();
    // Held across the later create calls and matched by the release at the end.
    record->retain();
    EXPECT_EQ(record->firstLoginTime, static_cast<int>(clock()))
        << "no stored record: the first launch is now";
    record->dayAt(0)->loginGame();
    record->dayAt(0)->useSeconds = 75;
    record->dayAt(0)->useCount = 1;
    record->dayAt(3);  // a slot with a day not used
    record->submitFlags[0] = 1;
    record->totalPay = 0.99f;
    record->dbg = "lv12";
    // Key 5 keeps 10 and ignores the later 7, while "x" and the empty part after the last
    // separator are dropped. The result comes out in key order, not in reading order.
    GTDataUser::readMapText("5:10|2:3|5:7|x|", record->props);
    EXPECT_EQ(record->getPropsString(), "2:3|5:10") << "the first of a key wins, parts without ':' skipped";
    const std::string text = record->toJsonString();
    EXPECT_NE(text.find("\"0\": \"1,75,1,0,0,0,0,0,0.000,0,0,N,N,N\""), std::string::npos);
    EXPECT_NE(text.find("\"3\": \"\""), std::string::npos);
    EXPECT_NE(text.find("\"submit\": \"1,0,0,"), std::string::npos);

    // Storing the text under the record's own key makes the next create read it as a later launch
    // would.
    engine::UserDefault::getInstance()->setStringForKey(GTDataUser::kStoreKey, text);
    GTDataUser* read = GTDataUser::create();
    // Slot 3 was written as an empty text and is not rebuilt on reading, so the second text lacks
    // just that entry.
    EXPECT_EQ(read->toJsonString(), replace(text, "\"3\": \"\", ", "")) << "all but the day not used";
    EXPECT_EQ(read->getDay(3), nullptr) << "an empty day text leaves the slot empty";
    EXPECT_EQ(read->usedDays(), 1);

    const struct {
        const char* what;
        const char* stored;
    } damaged[] = {{"not JSON", "{\"0\": \"1,"}, {"not an object", "[1,2]"}};
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        engine::UserDefault::getInstance()->setStringForKey(GTDataUser::kStoreKey, d.stored);
        // One capture per row, so the message logged for the first damaged text cannot satisfy the
        // check for the second.
        engine::LogCapture log;
        // Moving the clock shows that a fresh record takes the present time, not the time of the
        // record before it.
        setClock(clock() + 5);
        GTDataUser* fresh = GTDataUser::create();
        EXPECT_EQ(fresh->firstLoginTime, static_cast<int>(clock()));
        EXPECT_EQ(fresh->usedDays(), 0);
        // The unreadable text is kept unchanged under a second key, and the next damaged one
        // replaces it there.
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(GTDataUser::kDamagedCopyKey), d.stored);
        EXPECT_TRUE(log.contains("usage record"));
    }
    record->release();
}

}  // namespace
