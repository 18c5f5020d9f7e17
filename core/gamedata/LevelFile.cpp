/*
 * Turns scrambled level bytes into a protobuf message, then trims or refuses what the board cannot
 * hold. protoLoad finds and reads a file and hands its bytes to protoParseScrambled, which undoes
 * the XOR and fills the caller's message only after a good parse. The two drop functions edit a
 * parsed level in place, while the two checks only read it. The cell count from maxLevelBubbles is
 * the limit shared by the early count and both drops.
 */
#include "core/gamedata/LevelFile.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "ProtoLevels.pb.h"
#include "core/board/BubbleCore.h"
#include "core/board/MMap.h"
#include "core/gamedata/LevelFileScramble.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr int kBubblesField = 6;  // ProtoLevels.Level.bubbles

// The board entries of a level's plain bytes, counted up to limit + 1 without
// parsing them; what does not walk as fields stops the count (the parse that
// follows refuses it).
int countBoardEntries(const std::vector<uint8_t>& plain, int limit) {
    using google::protobuf::internal::WireFormatLite;
    // The stream takes an int length; the cast loses nothing because protoParseScrambled has
    // already refused anything over kMaxLevelFileBytes.
    google::protobuf::io::CodedInputStream input(plain.data(), static_cast<int>(plain.size()));
    int count = 0;
    // A repeated message field writes its tag again for every element, so counting tags counts
    // entries. ReadTag gives 0 at the end of the data or on a bad tag. With a limit of 11000 the
    // loop stops at 11001, enough to show the excess.
    for (uint32_t tag = input.ReadTag(); tag != 0 && count <= limit; tag = input.ReadTag()) {
        if (WireFormatLite::GetTagFieldNumber(tag) == kBubblesField) ++count;
        // The payload is stepped over whole, so a field 6 nested inside another message is not
        // counted.
        if (!WireFormatLite::SkipField(&input, tag)) break;
    }
    return count;
}

// A plain colour is exactly one bit from 1 to 128. 4 & 3 is 0 and passes, while 6 & 5 is 4, so a
// mixture of two bits fails. Zero would pass the bit test, hence the separate lower bound.
bool isPlainColour(BubColor colour) {
    return colour > 0 && colour <= 128 && (colour & (colour - 1)) == 0;
}

}  // namespace

int maxLevelBubbles() {
    return static_cast<int>(MMap::MapSize.x * MMap::MapSize.y);
}

bool protoParseScrambled(const uint8_t* data, size_t size, google::protobuf::MessageLite* message,
                         const std::string& label) {
    if (!message) return false;
    if (size > kMaxLevelFileBytes) {
        engine::logError("level file %s: too large (%zu bytes, at most %zu)", label.c_str(), size,
                         kMaxLevelFileBytes);
        return false;
    }
    std::vector<uint8_t> plain(data, data + size);
    LevelFileScramble::apply(plain);
    // MessageLite offers no descriptor, so a level is recognised by its type name; other messages
    // skip the count.
    if (message->GetTypeName() == ProtoLevels::Level::default_instance().GetTypeName()) {
        const int entries = countBoardEntries(plain, maxLevelBubbles());
        if (entries > maxLevelBubbles()) {
            engine::logError("level file %s: more board entries than the %d cells of the board; refused",
                             label.c_str(), maxLevelBubbles());
            return false;
        }
    }
    // Parsed into a scratch message so a damaged file leaves the caller's intact.
    std::unique_ptr<google::protobuf::MessageLite> scratch(message->New());
    if (!scratch->ParseFromArray(plain.data(), static_cast<int>(plain.size()))) {
        engine::logError("level file %s: not a valid %s (%zu bytes)", label.c_str(),
                         message->GetTypeName().c_str(), size);
        return false;
    }
    // Merging appends to repeated fields, so without Clear the caller's old bubbles would stay in
    // front of the new ones.
    message->Clear();
    message->CheckTypeAndMergeFrom(*scratch);
    return true;
}

bool protoLoad(const std::string& fileName, google::protobuf::MessageLite* message) {
    if (!message) return false;
    auto* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fileName);
    if (path.empty()) {
        engine::log("level file %s: not found", fileName.c_str());
        return false;
    }
    // Checked before reading so that an oversized file is not pulled into memory;
    // protoParseScrambled checks the number of bytes actually read.
    const long fileSize = files->getFileSize(path);
    if (fileSize > static_cast<long>(kMaxLevelFileBytes)) {
        engine::logError("level file %s: too large (%ld bytes, at most %zu)", fileName.c_str(), fileSize,
                         kMaxLevelFileBytes);
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!files->readFile(path, &bytes)) {
        engine::log("level file %s: cannot be read", fileName.c_str());
        return false;
    }
    return protoParseScrambled(bytes.data(), bytes.size(), message, fileName);
}

int dropOffBoardBubbles(ProtoLevels::Level& level, const std::string& label) {
    // Column 10 of an even row is kept: the board's own top row uses cell 10.
    const int cellCount = maxLevelBubbles();
    auto* bubbles = level.mutable_bubbles();
    const int total = bubbles->size();
    int kept = 0;
    for (int i = 0; i < total; ++i) {
        const int index = bubbles->Get(i).index();
        if (index < 0 || index >= cellCount) {
            engine::log("level file %s: bubble %d of %d sits on cell %d, which is off the board; skipped",
                        label.c_str(), i, total, index);
            continue;
        }
        // Slots from kept to i - 1 hold only rejected entries, so the swap moves a good one
        // forward without disturbing the order. With cells 5, -1, 7 the 7 swaps into slot 1 and -1
        // ends last, where RemoveLast takes it.
        if (kept != i) bubbles->SwapElements(kept, i);
        ++kept;
    }
    const int dropped = total - kept;
    for (int i = 0; i < dropped; ++i) bubbles->RemoveLast();
    return dropped;
}

int dropRepeatedCells(ProtoLevels::Level& level, const std::string& label) {
    auto* bubbles = level.mutable_bubbles();
    const int total = bubbles->size();
    // The last entry of each cell, found walking back; cells are on the board here.
    std::vector<int> lastOfCell(static_cast<size_t>(maxLevelBubbles()), -1);
    std::vector<bool> keep(static_cast<size_t>(total), false);
    int repeated = 0;
    // The first entry met for a cell from the back is the one to keep. Cells 4, 9, 4 mark entries
    // 2 and 1, and entry 0 counts as repeated, leaving 9, 4.
    for (int i = total - 1; i >= 0; --i) {
        const int index = bubbles->Get(i).index();
        // An index outside the table would read past lastOfCell. Such an entry is kept, as
        // removing it is the work of dropOffBoardBubbles.
        if (index < 0 || index >= maxLevelBubbles()) {
            keep[static_cast<size_t>(i)] = true;
            continue;
        }
        int& last = lastOfCell[static_cast<size_t>(index)];
        if (last < 0) {
            last = i;
            keep[static_cast<size_t>(i)] = true;
        } else if (++repeated <= 3) {
            engine::log(
                "level file %s: bubble %d of %d sits on cell %d, which bubble %d fills again; skipped",
                label.c_str(), i, total, index, last);
        }
    }
    if (repeated == 0) return 0;
    // The loop names just three repeats, so a badly damaged file cannot flood the log; this line
    // gives the total.
    if (repeated > 3)
        engine::log("level file %s: %d bubbles in all sit on a cell a later bubble fills again; skipped",
                    label.c_str(), repeated);
    int kept = 0;
    for (int i = 0; i < total; ++i) {
        if (!keep[static_cast<size_t>(i)]) continue;
        if (kept != i) bubbles->SwapElements(kept, i);
        ++kept;
    }
    for (int i = kept; i < total; ++i) bubbles->RemoveLast();
    return repeated;
}

bool checkLevelValues(const ProtoLevels::Level& level, const std::string& label) {
    char why[160] = {};
    const BubbleCore* core = BubbleCore::getInstance();
    // Writes the reason and answers false, so a check can return it directly. The && chain at the
    // end stops at the first failure, so why holds that one.
    auto refuse = [&](const char* format, auto... values) {
        std::snprintf(why, sizeof(why), format, values...);
        return false;
    };
    auto starScores = [&] {
        const int count = level.targetscores_size();
        if (count > kMaxStarScores) return refuse("%d star scores, more than %d", count, kMaxStarScores);
        for (int i = 0; i < count; ++i) {
            const int score = level.targetscores(i);
            if (score < 1) return refuse("star score %d (%d) is below 1", i, score);
            if (i > 0 && score < level.targetscores(i - 1))
                return refuse("star score %d (%d) is below the one before it", i, score);
        }
        return true;
    };
    // The shooter hands out the colour of each template listed; one without a
    // row in the kind table or of colour 0 gives none and is left out (logged).
    // Answers how many give a colour (-1: refused).
    auto shooterTemplates = [&](const char* what, const google::protobuf::RepeatedField<int32_t>& ids) {
        if (ids.size() > kMaxShooterTemplates) {
            refuse("%d %s templates, more than %d", ids.size(), what, kMaxShooterTemplates);
            return -1;
        }
        int colours = 0;
        for (int i = 0; i < ids.size(); ++i) {
            const BubbleTemplateData* row = core->getTemplateData(ids.Get(i));
            if (!row || row->color == 0) {
                engine::log("level file %s: %s template %d (%d) %s; left out", label.c_str(), what, i, ids.Get(i),
                            row ? "is of no colour" : "is no row of the kind table");
                continue;
            }
            if (!isPlainColour(row->color)) {
                refuse("%s template %d (%d) is not of one plain colour", what, i, ids.Get(i));
                return -1;
            }
            ++colours;
        }
        return colours;
    };
    // A pool whose every template is left out leaves the level nothing to hand out.
    auto pool = [&] {
        const int colours = shooterTemplates("pool", level.shootcolors());
        // An empty list also gives 0 colours but is accepted; only a list that had entries and
        // lost them all is refused. On -1 the reason is already in why.
        if (colours == 0 && level.shootcolors_size() > 0) return refuse("no pool template gives a colour");
        return colours >= 0;
    };
    // Opening templates may all be left out, since 0 passes here; the pool is stricter.
    const bool ok = starScores() && shooterTemplates("opening", level.shootbubbles()) >= 0 && pool();
    if (!ok) engine::logError("level file %s: %s; refused", label.c_str(), why);
    return ok;
}

bool checkLevelHasBubbles(const ProtoLevels::Level& level, const std::string& label) {
    if (level.bubbles_size() > 0) return true;
    engine::logError("level file %s: the level has no bubbles; damaged", label.c_str());
    return false;
}
