// The board's shared code decides nothing by an attachment's type: it asks the
// traits on the attachment's record and calls its hooks. Reads the sources.
#include <gtest/gtest.h>

#include <regex>

#include "support/SourceScan.h"

namespace {

TEST(AttachTypeScanTest, TheBoardsSharedCodeNamesNoAttachmentType) {
    // Names an attachment type or casts to an attachment class; the type list
    // itself is left out.
    const std::regex named(R"(AttachType_\w+|_cast<\s*MAttach[A-Z]\w*)");
    const source_scan::Matches found = source_scan::codeLinesMatching(
        {"core"}, named,
        [](const std::string& name) { return std::filesystem::path(name).filename() == "BubbleTypes.h"; });
    EXPECT_GT(found.filesRead, 10) << "the board's sources were found";
    EXPECT_EQ(found.lines, "");
}

}  // namespace
