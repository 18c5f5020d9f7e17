// The kind and attachment registries: what the loader, the kind tests and the
// shooter read from them.
#include <gtest/gtest.h>

#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubble.h"

// The templates drive this loop, so a new template row whose kind was not registered fails here
// with its id. The one kind without a creator must still have a record, which lets a reader tell
// "makes nothing" from "unknown".
TEST(KindRegistryTest, EveryTemplateRowButKind233HasACreator) {
    for (const auto& [id, row] : BubbleCore::getInstance()->getTemplates()) {
        const BubbleKindRecord* record = BubbleKindRegistry::find(row->type);
        ASSERT_NE(record, nullptr) << "template " << id << " kind " << row->type;
        if (row->type == BubType_Template129)
            EXPECT_EQ(record->create, nullptr) << "template 129 makes nothing";
        else
            EXPECT_NE(record->create, nullptr) << "template " << id << " kind " << row->type;
    }
}

TEST(KindRegistryTest, TraitsAnswerTheBoardsKindLists) {
    struct Case {
        BubbleKindTrait trait;
        std::vector<int> kinds;
    };
    // The lists must be in ascending order, because the sweep below collects codes upwards and
    // compares whole vectors. A kind that gains or loses a trait has to be changed here too. An
    // empty list states that no code carries the trait.
    const Case cases[] = {
        {BubbleKindTrait_HangsFromSky, {105, 114, 121, 174, 208, 217}},
        {BubbleKindTrait_PopsWithNeighbour, {103, 115, 130, 146, 180, 200, 210}},
        {BubbleKindTrait_SeenThroughByAim, {131, 135, 136, 179}},
        {BubbleKindTrait_MakesShotWait,
         {104, 106, 109, 111, 118, 120, 128, 145, 147, 150, 152, 172, 178, 201, 204, 206, 207, 208}},
        {BubbleKindTrait_PopsShot, {}},
        {BubbleKindTrait_StopsPollution, {138}},
        // The board's buddy counters and targets count kind 232 only.
        {BubbleKindTrait_CountsAsBuddy, {232}},
        {BubbleKindTrait_OutOfMatchWalk, {230}},
        {BubbleKindTrait_OutOfColourSearch, {103}},
        {BubbleKindTrait_HalfInColourCount, {224}},
        {BubbleKindTrait_OnePerRow, {101}},
        {BubbleKindTrait_YieldsCellToShot, {131}},
        {BubbleKindTrait_EscapesBog, {109, 111, 112, 150, 151, 152}},
        {BubbleKindTrait_NoFrogJump, {180, 209, 210}},
        {BubbleKindTrait_NoCrabWalk, {180, 209, 210, 217}},
        {BubbleKindTrait_PlainBall, {213}},
        {BubbleKindTrait_ThrowTarget, {213}},
        {BubbleKindTrait_ShownByCollectTip, {111, 178}},
    };
    for (const Case& c : cases) {
        std::vector<int> found;
        // The sweep starts at -1 and includes the limit itself, two codes that cannot be
        // registered, so has() must also answer false outside the range.
        for (int code = -1; code <= kBubTypeLimit; ++code)
            if (BubbleKindRegistry::has(code, c.trait)) found.push_back(code);
        EXPECT_EQ(found, c.kinds) << "trait " << c.trait;
    }
    EXPECT_TRUE(MBubble::isToShooterWaitExplodeBubble(BubType_WoodenFrame));
    EXPECT_FALSE(MBubble::isToShooterWaitExplodeBubble(BubType_Normal));
}

// Codes run from 0 to the limit minus one, and add() answers false for anything else instead of
// storing it.
TEST(KindRegistryTest, RecordsRefuseCodesOutOfRange) {
    EXPECT_FALSE(BubbleKindRegistry::add({static_cast<BubType>(kBubTypeLimit), "TooLarge"}));
    EXPECT_FALSE(BubbleKindRegistry::add({static_cast<BubType>(-1), "Negative"}));
    EXPECT_EQ(BubbleKindRegistry::find(kBubTypeLimit), nullptr);
    // Code 0 has no record, so find() answers null for it just as it does for a code beyond the
    // end.
    EXPECT_EQ(BubbleKindRegistry::find(0), nullptr);
    // Load codes have a limit of their own. The code is refused although the attachment type given
    // with it is a registered one.
    EXPECT_FALSE(MAttachRegistry::addLoadCode({static_cast<LoadType>(kLoadTypeLimit), AttachType_Bat}));
}

// The lookup takes two steps: a load code leads to an attachment type, and the type leads to the
// record with the creator. Several codes may share a type, as 3 and 4 do for the switch and 6 to 8
// for the crab.
TEST(KindRegistryTest, LoadCodesMakeTheirAttachments) {
    struct Case {
        int code;
        int type;  // -1: the code makes nothing
    };
    const Case cases[] = {{0, -1},
                          {1, AttachType_Bat},
                          {2, AttachType_Frog},
                          {3, AttachType_Switch},
                          {4, AttachType_Switch},
                          {5, -1},
                          {6, AttachType_Crab},
                          {7, AttachType_Crab},
                          {8, AttachType_Crab},
                          {9, AttachType_Frozen},
                          {10, -1},
                          {11, -1},
                          {12, AttachType_Leaves},
                          {13, AttachType_Cane},
                          {14, AttachType_Hang},
                          {15, -1}};
    for (const Case& c : cases) {
        const MAttachLoadRecord* load = MAttachRegistry::findLoadCode(c.code);
        // For these codes the right answer is no record at all, so the round ends before anything
        // is read from the pointer.
        if (c.type < 0) {
            EXPECT_EQ(load, nullptr) << "code " << c.code;
            continue;
        }
        ASSERT_NE(load, nullptr) << "code " << c.code;
        EXPECT_EQ(load->type, c.type) << "code " << c.code;
        const MAttachRecord* record = MAttachRegistry::find(load->type);
        ASSERT_NE(record, nullptr);
        EXPECT_NE(record->create, nullptr);
    }
    // Asking for this type gives null, so code that looks an attachment up by type has to allow
    // for that.
    EXPECT_EQ(MAttachRegistry::find(AttachType_Cirrus), nullptr) << "the cirrus is not made by type";
}
