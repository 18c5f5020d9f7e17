// The screen loader registry: every screen class under its name, a fresh
// library per call, and screens read by name as their registered class.
#include <algorithm>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "ScreensFixture.h"
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreLayerLoader.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/HomeUI/HomeBtnProtocol.h"
#include "components/HomeUI/HomePageItemUI.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/MTopbar.h"
#include "components/Social/HeadIcon.h"
#include "uifile/NodeLoader.h"
#include "uifile/NodeLoaderLibrary.h"

namespace {

using uiscreens_test::ScreensFixture;

// Checks that a screen name leads to the right class, both through the loader a library hands out
// for a key and through QCoreLayer::Layer, which reads a UI file. The kRegistry table is the
// expected list: the first test compares loaders and nodes with it row by row, the second compares
// the registered names as a whole. The other tests cover what callers rely on: libraries that
// share no loaders, embedded files that keep their registered class, and extra loaders passed in
// for a single read.
class ScreenRegistryTest : public ScreensFixture {};

// The mangled name of a class at namespace scope.
std::string mangled(const char* className) {
    // This is the Itanium ABI form that GCC and Clang return from type_info::name(): the length in
    // decimal, then the name, so "QCoreLayer" gives "10QCoreLayer". A class inside a named
    // namespace gets a nested form instead and would not match.
    return std::to_string(std::strlen(className)) + className;
}

// Selects the extra casts made on a row's node. Layer adds nothing to the QCoreLayer cast that
// each row gets, so it does not say that other bases are absent; the QCoreBtnScale row itself is
// marked Layer.
enum class Base { Layer, Button, Page };

struct Registered {
    // Serves twice: as the name looked up in the library and as the exact class name expected of
    // the node, so renaming a screen class means changing its key too.
    const char* key;
    Base base;
    const char* loader;  // none: the key followed by "Loader"
};

// A new screen needs a row here and a higher count in the first test. Order is free, since the
// names are sorted before they are compared. Three rows spell out their loader because its class
// name does not follow the usual rule, and that spelling must match the class exactly.
const Registered kRegistry[] = {
    {"QCoreLayer", Base::Layer, nullptr},
    {"QCoreBtnScale", Base::Layer, nullptr},
    {"QCoreBtn", Base::Layer, nullptr},
    {"GamePowerLuckCell", Base::Layer, nullptr},
    {"MHomeLayer", Base::Page, nullptr},
    {"MTopbar", Base::Layer, nullptr},
    {"LifeValueNode", Base::Layer, nullptr},
    {"MLevelLayer", Base::Layer, nullptr},
    {"ScrapBookLayer", Base::Layer, nullptr},
    {"RotaryTableLayer", Base::Layer, nullptr},
    {"GiftCrownLayer", Base::Layer, nullptr},
    {"GiftStarLayer", Base::Layer, nullptr},
    {"GoldCoinBarUI", Base::Layer, nullptr},
    {"EnergyBottle", Base::Layer, nullptr},
    {"GiftBuffLayer", Base::Layer, nullptr},
    {"SkillLevelBtn", Base::Layer, nullptr},
    {"MoreStepUI", Base::Layer, nullptr},
    {"MoreStepUITips", Base::Layer, nullptr},
    {"ShopItemUI_A", Base::Layer, nullptr},
    {"ShopItemUI_B", Base::Layer, nullptr},
    {"ShopItemUI_C", Base::Layer, nullptr},
    {"ShopItemUI_D", Base::Layer, nullptr},
    {"ShopItemUI_E", Base::Layer, nullptr},
    {"ShopItemUI_F", Base::Layer, nullptr},
    {"GuidePropOut", Base::Layer, nullptr},
    {"GuidePropIn", Base::Layer, nullptr},
    {"MSettingViewUI", Base::Layer, nullptr},
    {"MSettingView", Base::Layer, nullptr},
    {"ExitWarnBlock", Base::Layer, nullptr},
    {"StarBoxUI", Base::Button, "StarBoxUILoder"},
    {"RewardUI", Base::Layer, nullptr},
    {"MAlertBox", Base::Layer, nullptr},
    {"ReadygoLayer", Base::Layer, nullptr},
    {"RewardCardUI", Base::Layer, nullptr},
    {"CrownBoxUI", Base::Button, "CrownBoxUILoder"},
    {"ShopBuyDisplay", Base::Layer, nullptr},
    {"ShopItems", Base::Layer, nullptr},
    {"DailyReward", Base::Layer, "DailyRewardLayerLoader"},
    {"LeaderboardStarItem", Base::Layer, nullptr},
    {"WinComboDisplay", Base::Layer, nullptr},
    {"FirstChargeShortcotUI", Base::Button, nullptr},
    {"MaxLifeShortcutUI", Base::Button, nullptr},
    {"VaultShortcutUI", Base::Button, nullptr},
    {"DailyRewardScene", Base::Layer, nullptr},
    {"Lt_BestOffer", Base::Layer, nullptr},
    {"Lt_BestOfferBtn", Base::Button, nullptr},
    {"MLevelLayerVideo", Base::Layer, nullptr},
    {"UnlimitedLivesTips", Base::Layer, nullptr},
    {"GamePowerWinCombo", Base::Layer, nullptr},
    {"RouletteUI", Base::Layer, nullptr},
    {"RouletteTickTime", Base::Layer, nullptr},
    {"RouletteTipsUI", Base::Layer, nullptr},
    {"PushNotificationTips", Base::Layer, nullptr},
    {"ChampionsMapEnterBtn", Base::Button, nullptr},
    {"GoldButton", Base::Layer, nullptr},
    {"RankListItem", Base::Layer, nullptr},
    {"HeadIcon", Base::Layer, nullptr},
    {"RankListShortcut", Base::Button, nullptr},
    {"GuildListUI", Base::Layer, nullptr},
    {"GuildListItemUI", Base::Layer, nullptr},
    {"NavgationBar", Base::Layer, nullptr},
    {"GuildIcon", Base::Layer, nullptr},
    {"LivesGiftItemUI", Base::Layer, nullptr},
    {"MTipsUI", Base::Layer, nullptr},
    {"LevelBoxShortcut", Base::Button, nullptr},
    {"WeekendBoxShortcut", Base::Button, nullptr},
    {"FreeGoldShortcut", Base::Button, nullptr},
    {"WeekTaskUI", Base::Layer, nullptr},
    {"WeekTaskDay5UI", Base::Layer, nullptr},
    {"RenameUI", Base::Layer, nullptr},
    {"LeaderboardShortcutUI", Base::Button, nullptr},
    {"RouletteLevelTipsUI", Base::Button, nullptr},
    {"HeadChooseUI", Base::Layer, nullptr},
    {"RankRisesUI", Base::Layer, nullptr},
    {"RankListUI", Base::Layer, nullptr},
    {"LivesGiftListUI", Base::Layer, nullptr},
    {"UserInfoUI", Base::Layer, nullptr},
    {"GuildIconListUI", Base::Layer, nullptr},
    {"GuildChatUI", Base::Layer, nullptr},
    {"GuildCreateUI", Base::Layer, nullptr},
    {"GuildEditUI", Base::Layer, nullptr},
    {"GuildInfoUI", Base::Layer, nullptr},
    {"GuildMemberItemUI", Base::Layer, nullptr},
    {"GuildViewUI", Base::Layer, nullptr},
    {"GuildViewItemUI", Base::Layer, nullptr},
    {"GuildUI", Base::Page, nullptr},
    {"VaultGoldCoinsCollectionUI", Base::Layer, nullptr},
    {"VaultGoldCoinsCollectionFullUI", Base::Layer, nullptr},
    {"VaultTipsUI", Base::Layer, nullptr},
    {"DailyLoginLayer", Base::Layer, nullptr},
};

TEST_F(ScreenRegistryTest, EveryKeyCreatesItsOwnClassThroughItsOwnLoader) {
    // Ties the table to the number used for the library size below, so a row added or dropped
    // alone fails here first.
    ASSERT_EQ(sizeof(kRegistry) / sizeof(kRegistry[0]), 90u);
    zuvream::NodeLoaderLibrary* library = QCoreLayer::getQCoreLayerLibrary();
    ASSERT_NE(library, nullptr);
    // Measured from a default library rather than written as a number, so the sum below counts the
    // screens alone. A key that took the place of a default entry would leave the total short.
    const size_t defaults = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary()->size();
    EXPECT_EQ(library->size(), defaults + 90);
    EXPECT_NE(library->getNodeLoader("Sprite"), nullptr);

    for (const Registered& r : kRegistry) {
        SCOPED_TRACE(r.key);
        zuvream::NodeLoader* loader = library->getNodeLoader(r.key);
        // Must come before the typeid below, which throws std::bad_typeid on a dereferenced null
        // pointer. A failed ASSERT also leaves the test, so later rows go unchecked.
        ASSERT_NE(loader, nullptr);
        const std::string loaderName = r.loader ? r.loader : std::string(r.key) + "Loader";
        // For "MTopbar" the default rule gives "MTopbarLoader", and the type name to match is
        // "13MTopbarLoader".
        EXPECT_EQ(typeid(*loader).name(), mangled(loaderName.c_str()));
        engine::Node* node = loader->loadNode(nullptr, nullptr);
        ASSERT_NE(node, nullptr);
        // typeid yields the dynamic type, so a node of a parent or derived class fails here even
        // where the casts below would accept it.
        EXPECT_EQ(typeid(*node).name(), mangled(r.key));
        EXPECT_NE(dynamic_cast<QCoreLayer*>(node), nullptr);
        if (r.base == Base::Button) {
            EXPECT_NE(dynamic_cast<QCoreBtnScale*>(node), nullptr);
            EXPECT_NE(dynamic_cast<HomeBtnProtocol*>(node), nullptr);
        }
        if (r.base == Base::Page) {
            EXPECT_NE(dynamic_cast<HomePageItemUI*>(node), nullptr);
        }
    }
}

// Each screen registers itself from its own file: a registration dropped at
// the link or made twice shows here, as the launch's library would lack it.
TEST_F(ScreenRegistryTest, EachScreenRegisteredItselfOnce) {
    std::vector<std::string> expected;
    for (const Registered& r : kRegistry) expected.emplace_back(r.key);
    // std::string sorts by character code, which puts "MAlertBox" before "MaxLifeShortcutUI".
    // names() has to come back in this same order.
    std::sort(expected.begin(), expected.end());
    // Comparing whole vectors catches a missing name, an extra one and a repeated one alike.
    EXPECT_EQ(ScreenLoaderRegistry::names(), expected);
    EXPECT_EQ(&ScreenLoaderRegistry::makers(), &ScreenLoaderRegistry::makers())
        << "one table for the process";
}

TEST_F(ScreenRegistryTest, EveryCallBuildsAFreshLibrary) {
    zuvream::NodeLoaderLibrary* first = QCoreLayer::getQCoreLayerLibrary();
    zuvream::NodeLoaderLibrary* second = QCoreLayer::getQCoreLayerLibrary();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Different library pointers alone would still allow shared loaders, so the loaders under one
    // key are compared as well.
    EXPECT_NE(first->getNodeLoader("MHomeLayer"), second->getNodeLoader("MHomeLayer"));
    // What a caller adds to one stays out of the next.
    first->registerNodeLoader("ExtraCell", zuvream::NodeLoader::create());
    // Asks a third library, built after the addition, because one built earlier could not show a
    // leak into later calls.
    EXPECT_EQ(QCoreLayer::getQCoreLayerLibrary()->getNodeLoader("ExtraCell"), nullptr);
}

TEST_F(ScreenRegistryTest, ARegisteredNameKeepsItsClassWhenReadByThatName) {
    engine::Scene* scene = runningScene();
    QCoreLayer* home = QCoreLayer::Layer("MHomeLayer");
    ASSERT_NE(home, nullptr);
    // The pointer is typed QCoreLayer, yet the object must be the registered class: no loader is
    // passed here, so the class can come only from the name.
    EXPECT_EQ(typeid(*home), typeid(MHomeLayer));
    scene->addChild(home);
    // The embedded top bar comes out as its own class, with its own manager.
    auto* topbar = home->getCcbVarByName<MTopbar>("topbar");
    ASSERT_NE(topbar, nullptr);
    ASSERT_NE(topbar->getCCBAnimationManager(), nullptr);
    // Separate managers mean that a sequence played on the home screen and one played on its top
    // bar are tracked apart.
    EXPECT_NE(topbar->getCCBAnimationManager(), home->getCCBAnimationManager());
    EXPECT_NE(topbar->getCcbVarByName<engine::Node>("ccbLifeValue"), nullptr);
    EXPECT_FLOAT_EQ(topbar->getAnimTime("come"), 0.5f);
}

TEST_F(ScreenRegistryTest, ListCellsLoadWithTheLoadersTheCallerPasses) {
    // "GuildCellDemo" reads "GuildCellDemo.ccbi.zuvream"; a passed loader for
    // a registered class is ignored.
    QCoreLayer::LoaderMap loaders{{"GuildCellDemoUI", QCoreLayerLoader::create()},
                                  {"HeadIcon", zuvream::NodeLoader::create()}};
    // The map's key is the class name the file's root asks for, not the file name. Its
    // QCoreLayerLoader is why the cell comes out as a plain QCoreLayer below.
    QCoreLayer* cell = QCoreLayer::Layer("GuildCellDemo", loaders);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(typeid(*cell), typeid(QCoreLayer));
    EXPECT_EQ(cell->getFileName(), "GuildCellDemo");
    // The map offered a plain NodeLoader for "HeadIcon"; getting a HeadIcon back shows that the
    // registered loader took precedence.
    EXPECT_NE(cell->getCcbVarByName<HeadIcon>("head"), nullptr);

    // Without the cell's loader the root has none: no screen.
    engine::LogCapture log;
    // An empty map makes the read fail as a whole: the caller gets null, and the log names the
    // class that had no loader.
    EXPECT_EQ(QCoreLayer::Layer("GuildCellDemo", QCoreLayer::LoaderMap{}), nullptr);
    EXPECT_TRUE(log.contains("GuildCellDemoUI"));
}

}  // namespace
