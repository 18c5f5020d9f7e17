// The item and purchase records: their creation stamp, their running numbers
// per kind across restarts, their JSON form and their reading back.
#include <string>
#include <vector>

#include "UsageTestSupport.h"
#include "gtuser2/GTDataProp.h"
#include "gtuser2/GTDataPurchase.h"

using gtuser2::GTDataProp;
using gtuser2::GTDataPurchase;

namespace {

class ItemRecordsTest : public UsageTestFixture {
protected:
    // The sample values stay fixed so that a test names just what it varies. This form of create
    // makes a new record and takes the next running number; the form that reads text does not.
    static GTDataProp* item(int id, const std::vector<int>& related = {}, int playSeconds = 0) {
        return GTDataProp::create(3, id, -1, related, 0, 0, 12, 2, playSeconds, 1798000000);
    }
    // The 600 seconds of play come out as ptm 10, and the 12 and 2 before them as lsl and cdi.
    static GTDataPurchase* purchase(int id, float price, const std::vector<int>& related = {}) {
        return GTDataPurchase::create(4, id, price, related, 0, 0, 12, 2, 600, 1798000000);
    }
    static std::vector<int> numbers(const json11::Json& array) {
        std::vector<int> out;
        for (const json11::Json& n : array.array_items()) out.push_back(n.int_value());
        return out;
    }
};

TEST_F(ItemRecordsTest, EachKindNumbersItsRecordsFromOneAcrossRestarts) {
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(item(i)->toJson()["ai"].int_value(), i);
    EXPECT_EQ(purchase(1, 0.99f)->toJson()["ai"].int_value(), 1) << "purchases count on their own";
    // Five items leave 5 in the prop setting, so the first item after the relaunch gets 6. The
    // setting holds the last number given, not the next one, and each kind has its own key.
    relaunch();
    EXPECT_EQ(item(6)->stamp().ai, 6);
    EXPECT_EQ(purchase(2, 1.99f)->stamp().ai, 2);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("user_data_gt_autIndex_prop_202"), 6);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("user_data_gt_autIndex_purchase_202"), 2);
}

TEST_F(ItemRecordsTest, AnExchangeTiesThePaidItemToItsGrantedItems) {
    // The granted items are made first because the paid one lists their running numbers, here 1
    // and 2, not their ids 3 and 7.
    GTDataProp* granted3 = item(3);
    GTDataProp* granted7 = item(7);
    GTDataProp* paid = item(5, {granted3->stamp().ai, granted7->stamp().ai});
    EXPECT_EQ(numbers(granted3->toJson()["gais"]), std::vector<int>{});
    EXPECT_EQ(numbers(paid->toJson()["gais"]), (std::vector<int>{1, 2}));
    EXPECT_EQ(paid->toJson()["pid"].int_value(), 5);
}

TEST_F(ItemRecordsTest, TheJsonFormCarriesTheStampAndTheIdsOfNow) {
    setClock(1798500000);
    java().setAnswer(QuorvidPlatform::kClassPath, "getLocalTimeZoneHour", platform::JavaValue(int32_t(8)));
    QuorvidFile::getInstance()->setMaxLevel(40);
    QuorvidFile::getInstance()->setDeviceId("device-1");
    const json11::Json record = purchase(9, 0.99f, {4})->toJson();
    const std::string uuid = QuorvidFile::getInstance()->getRandomUUID();
    // The whole text is compared, so key order and spacing count too. The price is the float 0.99f
    // widened to double, hence the long fraction.
    EXPECT_EQ(record.dump(),
              "{\"ai\": 1, \"cdi\": 2, \"ci1\": 0, \"ci2\": 0, \"cml\": 40, \"deviceId\": \"device-1\", "
              "\"flt\": 1798000000, \"gais\": [4], \"lsl\": 12, \"lth\": 8, \"pid\": 9, \"pltid\": 4, "
              "\"pm\": 0.99000000953674316, \"pt\": 1798500000, \"ptm\": 10, \"randomUUID\": \"" +
                  uuid + "\"}");
    const json11::Json prop = item(2)->toJson();
    EXPECT_EQ(prop["pc"].int_value(), -1);
    EXPECT_TRUE(prop["pm"].is_null()) << "an item record has no price";
}

TEST_F(ItemRecordsTest, PlayMinutesAreTruncated) {
    // Division rounds toward zero: 119 seconds give 1 minute, and -61 give -1 where rounding down
    // would give -2.
    const struct { int seconds, minutes; } cases[] = {{59, 0}, {119, 1}, {120, 2}, {-61, -1}};
    for (const auto& c : cases) EXPECT_EQ(item(1, {}, c.seconds)->stamp().ptm, c.minutes) << c.seconds;
}

TEST_F(ItemRecordsTest, ReadingBackTakesEveryKeyAndZerosForTheMissingOnes) {
    // The text element of gais is skipped rather than read as 0, so the list shrinks to 5 and 6.
    GTDataProp* read = GTDataProp::create(std::string(R"({"pid":4,"gais":[5,"x",6],"pc":-2})"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->stamp().pid, 4);
    EXPECT_EQ(read->pc(), -2);
    EXPECT_EQ(read->stamp().gais, (std::vector<int>{5, 6}));
    EXPECT_EQ(read->stamp().ai, 0) << "reading takes no running number";
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("user_data_gt_autIndex_prop_202"), 0);

    // Looking up a key in a JSON array yields null, so the fields fall back to zero. A null record
    // is the answer to text that does not parse, as in the last two checks.
    GTDataPurchase* array = GTDataPurchase::create(std::string("[1,2]"));
    ASSERT_NE(array, nullptr) << "an array is JSON";
    EXPECT_EQ(array->stamp().pid, 0);
    EXPECT_EQ(array->pm(), 0.f);
    GTDataPurchase* priced = GTDataPurchase::create(std::string(R"({"pm":1.5,"pltid":2})"));
    ASSERT_NE(priced, nullptr);
    EXPECT_EQ(priced->pm(), 1.5f);
    EXPECT_EQ(priced->stamp().pltid, 2);

    EXPECT_EQ(GTDataProp::create(std::string("{\"pid\":")), nullptr);
    EXPECT_EQ(GTDataPurchase::create(std::string("not json")), nullptr);
}

}  // namespace
