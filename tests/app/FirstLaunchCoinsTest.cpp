// The first launch's 200 gold coins across kills and failing writes: each
// installation lives in its own folder (its files, stored settings and the Java
// side's store file), and every later launch starts from what the one before
// left on disk.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "CoreFunc.h"
#include "FirstLaunchCoins.h"
#include "LaunchFixture.h"
#include "ProtoCommon.pb.h"
#include "core/gamedata/ItemModule.h"
#include "support/WriteFail.h"
#include "support/WriteKill.h"

namespace {

using write_kill::Stage;

constexpr int kCoins = 200;

class FirstLaunchCoinsTest : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        // On a memory-backed folder where the machine has one: the many launches'
        // synced writes cost nothing there, and renames replace files as on a disk.
        std::error_code ec;
        std::string pattern = "/dev/shm/test_app_coins_XXXXXX";
        if (std::filesystem::is_directory("/dev/shm", ec) && mkdtemp(pattern.data()))
            _installationsRoot = pattern + "/";
        else
            _installationsRoot = tempDir();
    }
    void TearDown() override {
        LaunchFixture::TearDown();
        std::error_code ec;
        if (_installationsRoot != tempDir()) std::filesystem::remove_all(_installationsRoot, ec);
    }
    // A newly installed app in a folder of its own: no files, an empty Java store.
    void freshInstallation() {
        resetAppSingletons();
        _home = _installationsRoot + "install" + std::to_string(++_installations) + "/";
        std::filesystem::create_directories(_home + "writable");
        engine::FileUtils::getInstance()->setWritablePath(_home + "writable/");
        engine::UserDefault::setFilePath(_home + "UserDefault.xml");
        keepJavaStoreIn(_home + "PlatformKeyValueStore.xml");
        restartProcess();
    }
    // The first launch as far as the home screen's first frames.
    void firstLaunch() {
        launch();
        for (int i = 0; i < 3; ++i) engine::Director::getInstance()->stepFrame(1.f / 60.f);
    }
    // Another launch of the installation from its files; the coins it holds then.
    int relaunch() {
        restartProcess();
        EXPECT_TRUE(launch());
        return coins();
    }
    static int coins() { return ItemModule::getInstance()->getGoldCoins(); }

    std::string _installationsRoot;
    std::string _home;
    int _installations = 0;
};

// A kill just before and just after every rename of the first launch, whichever
// file it writes (the inventory, stored settings, the Java side's store, the
// other saves): the launches after it hold the 200 coins, paid once.
TEST_F(FirstLaunchCoinsTest, AKillAtAnyRenameOfTheFirstLaunchLeavesTheCoinsPaidOnce) {
    int killPoints = 0;
    bool reached = true;
    for (int nth = 1; reached; ++nth) {
        reached = false;
        for (Stage stage : {Stage::BeforeRename, Stage::Renamed}) {
            SCOPED_TRACE("rename " + std::to_string(nth) +
                         (stage == Stage::BeforeRename ? ", killed before it" : ", killed after it"));
            freshInstallation();
            if (!write_kill::killedDuring({"", stage, nth}, [this] { firstLaunch(); })) continue;
            reached = true;
            ++killPoints;
            EXPECT_EQ(relaunch(), kCoins);
            EXPECT_EQ(relaunch(), kCoins);
        }
    }
    EXPECT_GE(killPoints, 20) << "the first launch renames files at least ten times";
}

// The disk fills during the first launch, at sizes from no room at all to room
// for the whole launch: each write that does not fit fails. The coins are paid
// now only when the inventory's save holding them reached the disk, and the
// launches after it (with room again) hold them once.
TEST_F(FirstLaunchCoinsTest, AFullDiskInTheFirstLaunchPaysTheCoinsOnceNowOrAtTheNextLaunch) {
    freshInstallation();
    firstLaunch();
    const std::uintmax_t whole = write_fail::FullDisk::bytesUnder(_home);
    constexpr int kParts = 32;
    int paidNow = 0;
    int paidLater = 0;
    for (int part = 0; part <= kParts; ++part) {
        SCOPED_TRACE("room for " + std::to_string(part) + "/" + std::to_string(kParts) +
                     " of the first launch's files");
        freshInstallation();
        engine::LogCapture capture;
        int now = 0;
        {
            write_fail::FullDisk disk(_home, whole * part / kParts);
            firstLaunch();
            engine::UserDefault::getInstance()->waitForWriterForTest();
            now = coins();
        }
        ProtoCommon::ItemModuleData saved;
        CoreFunc::protobufLoad(ItemModule::kSaveFileName, saved);
        int savedCoins = 0;
        for (const auto& entry : saved.props())
            if (entry.itemid() == ItemProp_Gold) savedCoins = entry.count();
        EXPECT_EQ(now, savedCoins) << "the coins held are the coins saved";
        if (now == kCoins) {
            ++paidNow;
        } else {
            EXPECT_EQ(now, 0);
            EXPECT_TRUE(capture.contains("none granted now")) << "the launch says the coins wait";
            ++paidLater;
        }
        EXPECT_EQ(relaunch(), kCoins);
        EXPECT_EQ(relaunch(), kCoins);
    }
    EXPECT_GT(paidNow, 0);
    EXPECT_GT(paidLater, 0);
}

// The inventory's save of the coins fails (its file alone cannot be written):
// nothing is paid now, and the next launch pays them.
TEST_F(FirstLaunchCoinsTest, CoinsWhoseSaveFailsArePaidByTheNextLaunch) {
    freshInstallation();
    engine::LogCapture capture;
    {
        write_fail::FailingWrites failing(ItemModule::kSaveFileName);
        ASSERT_TRUE(launch());
        EXPECT_GT(failing.failed(), 0);
    }
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(
        capture.contains("launch 18/19: the first launch's 200 gold coins could not be saved: none "
                         "granted now, the next launch grants them"));
    EXPECT_EQ(relaunch(), kCoins);
    EXPECT_EQ(relaunch(), kCoins);
}

// The grant as the first launch reports it, and the inventory's record of it.
TEST_F(FirstLaunchCoinsTest, TheFirstLaunchReportsItsGrantAndRecordsItPaid) {
    freshInstallation();
    engine::LogCapture capture;
    ASSERT_TRUE(launch());
    EXPECT_EQ(coins(), kCoins);
    EXPECT_TRUE(capture.contains("gt2-update-cos: place:1, cost:0, delta:0, level:0, gets:5-200"));
    EXPECT_TRUE(capture.contains("launch 18/19: first launch: 200 gold coins granted"));
    restartProcess();
    EXPECT_TRUE(ItemModule::getInstance()->wasRewardPaid(FirstLaunchCoins::kRewardKey));
}

}  // namespace
