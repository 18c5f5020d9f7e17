// The notification prompt: when it may show, its texts by occasion, its notify
// button by registration and system permission, and the box for not showing it again.
#include "AppSingletons.h"
#include "HomeFixture.h"
#include "components/HomeUI/PushNotificationTips.h"
#include "components/PromptBox/MAlertBox.h"
#include "components/Setting/SettingModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"

namespace {

class NotificationTipsTest : public HomeFixture {
protected:
    static void systemAllows(bool allowed) {
        java().setAnswer("org/utils/lib/NativeUtils", "isAllowPushNotifications", platform::JavaValue(allowed));
    }
    // The callback keeps the pointer, not the number, so the caller's counter must outlive the
    // prompt.
    static PushNotificationTips* open(int* closed, PushNotificationTipsType type = PushNotificationTips_LifeFull) {
        return PushNotificationTips::createNotificationTips([closed] { ++*closed; }, type);
    }
};

TEST_F(NotificationTipsTest, TextsByOccasionAndTheDontShowBoxAcrossARestart) {
    launchToHomePage();
    systemAllows(true);
    // The prompt may show in this state: the system allows notifications but the game's own switch
    // is off.
    SettingModule::getInstance()->setNotificationEnable(false);
    ASSERT_TRUE(PushNotificationTips::isCanShowNotificationsTips());
    int closed = 0;
    PushNotificationTips* tips = open(&closed, PushNotificationTips_StayInTouch);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getCcbVarByName<engine::Label>("title")->getString(), "Stay in touch!");
    EXPECT_EQ(tips->getCcbVarByName<engine::Label>("content")->getString(),
              "Want to receive notifications\n about current game news?");
    EXPECT_EQ(tips->getLocalZOrder(), 10002);
    // The box has to be ticked before the thanks button, because that button closes the prompt.
    tips->onDontShowClick();
    EXPECT_TRUE(tips->getCcbVarByName<engine::Node>("check")->isVisible());
    tips->onThanksClick();
    step(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(PushNotificationTips::isCanShowNotificationsTips());
    // Dropping the singletons discards what they hold in memory, so the refusal below has to come
    // from stored data.
    resetAppSingletons();
    EXPECT_FALSE(PushNotificationTips::isCanShowNotificationsTips()) << "also after a restart";
}

TEST_F(NotificationTipsTest, NotifyButtonByRegistrationAndPermission) {
    launchToHomePage();
    SettingModule* settings = SettingModule::getInstance();
    // Registered, allowed, switch off: the switch turns on and the prompt closes.
    MPlayerData::getInstance()->registeredNotification();
    systemAllows(true);
    settings->setNotificationEnable(false);
    int closed = 0;
    open(&closed)->onNotifyClick();
    step(0.5f);
    EXPECT_TRUE(settings->getNotificationEnable());
    EXPECT_EQ(closed, 1);

    // Registered, refused by the system: the help box takes the caller's callback.
    systemAllows(false);
    java().addMethod("org/utils/lib/NativeUtils", "callAppPermissionsSetting");
    open(&closed)->onNotifyClick();
    step(0.5f);
    // The count is still 1 from the first prompt. Had the second prompt called back on closing, it
    // would be 2 before the player had answered the help box.
    EXPECT_EQ(closed, 1) << "the caller waits for the help box";
    MAlertBox* help = shown<MAlertBox>();
    ASSERT_NE(help, nullptr);
    help->onClickContinue();
    EXPECT_EQ(java().callsTo("callAppPermissionsSetting").size(), 1u);
    EXPECT_EQ(closed, 2);
}

TEST_F(NotificationTipsTest, WithoutRegistrationTheNotifyButtonRegisters) {
    launchToHomePage();
    java().addMethod("org/utils/lib/NativeUtils", "registerAPNS");
    // The count is compared with a baseline, so registrations made during launch do not matter.
    const size_t before = java().callsTo("registerAPNS").size();
    int closed = 0;
    open(&closed)->onNotifyClick();
    EXPECT_EQ(java().callsTo("registerAPNS").size(), before + 1) << "at once";
    // Registration happens inside the click, while the callback waits for the prompt to close.
    EXPECT_EQ(closed, 0);
    step(0.5f);
    EXPECT_EQ(closed, 1) << "when the prompt has closed";
}

}  // namespace
