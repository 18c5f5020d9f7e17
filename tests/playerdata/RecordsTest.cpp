// The saved-data records of the other services: each written to its own file
// through the save-file helpers and read back, with the exact bytes of the
// format; unknown and reserved fields survive a round trip.
#include <limits>

#include "CoreFunc.h"
#include "PlayerDataFixture.h"
#include "components/Social/LeaderboardRecord.h"
#include "engine/base/Log.h"
#include "support/SummedBytes.h"

namespace {

class RecordsTest : public PlayerDataFixture {
protected:
    // Saves message under name, checks the file's bytes, and loads it back into a
    // fresh message of the same type.
    template <class Message>
    Message roundTrip(const std::string& name, const Message& message, const std::string& expectedBytes) {
        EXPECT_TRUE(CoreFunc::protobufSave(name, message));
        EXPECT_EQ(fileBytes(name), summed(expectedBytes)) << name;
        Message loaded;
        EXPECT_TRUE(CoreFunc::protobufLoad(name, loaded)) << name;
        EXPECT_EQ(loaded.SerializeAsString(), expectedBytes) << name;
        return loaded;
    }
};

TEST_F(RecordsTest, TimeVaultAndWeekTaskRecords) {
    ProtoCommon::TimeModuleData time;
    time.set_gmtoffset(-18000);
    EXPECT_EQ(roundTrip("file_for_timemodule.dat", time, hex("10 b0 f3 fe ff ff ff ff ff ff 01")).gmtoffset(),
              -18000);

    ProtoCommon::VaultData vault;
    vault.set_collectedgoldcoins(50);
    vault.set_openvaulttimes(2);
    roundTrip("ff513072-efaf-4c62-84d0-1e3e3cd4b5e7.dat", vault, hex("08 32 18 02"));

    ProtoCommon::WeekTaskData task;
    task.set_tasktype(3);
    task.set_weektaskshown(true);
    roundTrip("file_for_weektask.dat", task, hex("30 03 38 01"));
}

TEST_F(RecordsTest, DefaultsWriteNothingAndAnEmptyFileReadsAsDefaults) {
    ProtoCommon::TimeModuleData time;
    time.set_gmtoffsetsaved(false);
    time.set_maxservertime(0);
    EXPECT_EQ(time.ByteSizeLong(), 0u);
    writeFile("file_for_timemodule.dat", "");
    ProtoCommon::TimeModuleData loaded;
    loaded.set_debugmode(true);
    EXPECT_TRUE(CoreFunc::protobufLoad("file_for_timemodule.dat", loaded));
    EXPECT_FALSE(loaded.debugmode());
    EXPECT_EQ(loaded.GetTypeName(), "ProtoCommon.TimeModuleData");
}

TEST_F(RecordsTest, BoolOtherThanOneReadsTrueAndWritesOne) {
    writeFile("file_for_weektask.dat", hex("20 02"));
    ProtoCommon::WeekTaskData task;
    ASSERT_TRUE(CoreFunc::protobufLoad("file_for_weektask.dat", task));
    EXPECT_TRUE(task.rewardtaken());
    EXPECT_EQ(task.SerializeAsString(), hex("20 01"));
}

TEST_F(RecordsTest, GiftTournamentAndRankRecords) {
    ProtoCommon::UserInfoData gifts;
    auto* gift = gifts.add_gifts();
    gift->set_giftid("g1");
    gift->set_sendername("Ann");
    gift->set_newmark(1);
    // gifts: 0a 0b | giftId 0a 02 "g1" | senderName 1a 03 "Ann" | newMark 20 01
    roundTrip("archived_for_userinfodata.dat", gifts, hex("0a 0b 0a 02 67 31 1a 03 41 6e 6e 20 01"));
    roundTrip("archived_for_userinfodata.dat", ProtoCommon::UserInfoData(), "");

    ProtoCommon::LeaderboardData board;
    board.add_players()->set_stars(2.5f);
    board.add_players()->set_rank(-1);
    board.set_gotrewardtimes("0-1;3-2");
    const std::string row1 = hex("0d 00 00 20 40");
    const std::string row2 = hex("38 ff ff ff ff ff ff ff ff ff 01");
    const auto loaded = roundTrip("eb43131c-e5e5-44ee-9bfd-b7a02d47e470.dat", board,
                                  hex("0a 05") + row1 + hex("0a 0b") + row2 + hex("3a 07") + "0-1;3-2");
    EXPECT_FLOAT_EQ(loaded.players(0).stars(), 2.5f);
    EXPECT_EQ(loaded.players(1).rank(), -1);

    // A row of 0 stars writes no field 1; a NaN is written.
    ProtoCommon::LeaderboardPlayer row;
    row.set_stars(0.0f);
    EXPECT_EQ(row.ByteSizeLong(), 0u);
    row.set_stars(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(row.ByteSizeLong(), 5u);

    // The tournament's writer sends -0.0 as 0 and leaves a NaN as it is.
    ProtoCommon::LeaderboardData signedZero;
    signedZero.add_players()->set_stars(-0.0f);
    signedZero.add_players()->set_stars(std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(LeaderboardRecord::save(signedZero));
    EXPECT_EQ(fileBytes(LeaderboardRecord::kSaveFileName), summed(hex("0a 00 0a 05 0d 00 00 c0 7f")));

    // The rank list has no fields and keeps what it reads.
    writeFile("056b7a4c-5bdb-03f5-4384-5fab5bac3b98.dat", hex("08 07 12 01 78"));
    ProtoCommon::RankListData ranks;
    ASSERT_TRUE(CoreFunc::protobufLoad("056b7a4c-5bdb-03f5-4384-5fab5bac3b98.dat", ranks));
    EXPECT_EQ(ranks.SerializeAsString(), hex("08 07 12 01 78"));
}

TEST_F(RecordsTest, TextThatIsNotUtf8StopsTheLoadAndKeepsTheFileAside) {
    // A gift whose sender name holds the byte ff.
    const std::string bytes = hex("0a 05 1a 03 41 ff 6e");
    writeFile("archived_for_userinfodata.dat", bytes);
    ProtoCommon::UserInfoData gifts;
    engine::LogCapture capture;
    EXPECT_FALSE(CoreFunc::protobufLoad("archived_for_userinfodata.dat", gifts));
    EXPECT_EQ(gifts.gifts_size(), 0);
    EXPECT_EQ(fileBytes("archived_for_userinfodata.dat.damaged"), bytes);
}

TEST_F(RecordsTest, GameplayCounters) {
    ProtoCommon::CusInDicForGTUserData counters;
    counters.set_ranklistentertimes(1);
    counters.set_clickgamesettingtimes(3);
    roundTrip("file_for_cus_intdic_mgr.dat", counters, hex("b8 01 01 90 04 03"));

    // Reserved field 10 (varint 5) reads without error and comes back after the known fields.
    writeFile("file_for_cus_intdic_mgr.dat", summed(hex("50 05 b8 01 01")));
    ProtoCommon::CusInDicForGTUserData loaded;
    ASSERT_TRUE(CoreFunc::protobufLoad("file_for_cus_intdic_mgr.dat", loaded));
    EXPECT_EQ(loaded.ranklistentertimes(), 1);
    loaded.set_clickgamesettingtimes(3);
    EXPECT_EQ(loaded.SerializeAsString(), hex("b8 01 01 90 04 03 50 05"));

    // The purchase counters of the counter dictionary.
    ProtoCommon::CusInDicForGTUserData purchases;
    purchases.set_paystarttimes(1);
    purchases.set_failedpurchasekvstr("100015-2");
    purchases.set_paysuctimes(1);
    purchases.set_purchasestartonshoptips(2);
    roundTrip("file_for_cus_intdic_mgr.dat", purchases, hex("08 01 12 08") + "100015-2" + hex("18 01 40 02"));
}

TEST_F(RecordsTest, AddressBook) {
    ProtoCommon::Person_PhoneNumber phone;
    phone.set_number("1234568");
    phone.set_type(ProtoCommon::Person_PhoneType_HOME);
    EXPECT_EQ(phone.SerializeAsString(), hex("0a 07 31 32 33 34 35 36 38 10 01"));
    phone.set_type(ProtoCommon::Person_PhoneType_MOBILE);
    EXPECT_EQ(phone.SerializeAsString(), hex("0a 07 31 32 33 34 35 36 38"));
    EXPECT_EQ(phone.GetTypeName(), "ProtoCommon.Person.PhoneNumber");

    // An unknown phone kind is kept as it is.
    ProtoCommon::Person_PhoneNumber odd;
    ASSERT_TRUE(odd.ParseFromString(hex("10 07")));
    EXPECT_EQ(static_cast<int>(odd.type()), 7);
    EXPECT_EQ(odd.SerializeAsString(), hex("10 07"));
    EXPECT_FALSE(ProtoCommon::Person_PhoneType_IsValid(7));
    EXPECT_EQ(ProtoCommon::Person_PhoneType_Name(static_cast<ProtoCommon::Person_PhoneType>(7)), "");
    EXPECT_EQ(ProtoCommon::Person_PhoneType_Name(ProtoCommon::Person_PhoneType_WORK), "WORK");
    ProtoCommon::Person_PhoneType parsed = ProtoCommon::Person_PhoneType_MOBILE;
    EXPECT_TRUE(ProtoCommon::Person_PhoneType_Parse("HOME", &parsed));
    EXPECT_EQ(parsed, ProtoCommon::Person_PhoneType_HOME);
    EXPECT_FALSE(ProtoCommon::Person_PhoneType_Parse("FAX", &parsed));
    EXPECT_EQ(parsed, ProtoCommon::Person_PhoneType_HOME);

    ProtoCommon::AddressBook book;
    for (const char* name : {"A", "B"}) {
        auto* person = book.add_persons();
        person->set_age(18);
        person->set_name(name);
        person->set_flag(true);
    }
    // Two entries of field 1 in list order: age 18, name, flag.
    const std::string person = hex("08 12 12 01");
    roundTrip("prototest.dat", book,
              hex("0a 07") + person + "A" + hex("20 01") + hex("0a 07") + person + "B" + hex("20 01"));
}

}  // namespace
