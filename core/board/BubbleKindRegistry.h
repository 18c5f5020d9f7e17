#pragma once
// The registry of bubble kinds: one record per kind code with its traits and,
// for a kind a level file can name, the creator the loader calls. The loader,
// the board's kind tests and the shooter read it; nothing tests a code by hand.
// Records are added while the program starts (each kind from its own file) and
// never change afterwards.
//
// Adding a kind: name its code in BubbleTypes.h; write its class (an MBubble
// subclass, one .h/.cpp pair in components/Bubbles) overriding the hooks it
// needs (onChainPop, onStriked, onTurnEnd, checkSleep, drop...); in its .cpp
// register one record per code it answers to:
//     REGISTER_BUBBLE_KIND(Cross, {BubType_Cross, "Cross", BubbleKindTrait_None, &createCross})
// where the creator builds the bubble from the loader's arguments (BubbleLoadArgs)
// and the traits are those below that the kind has. The file needs no other
// mention: the build collects it, and the game library is linked whole so its
// record is added. Wherever shared code must know something of a kind, give the
// kind a trait (a new bit below) or a hook; never test its code. An attachment
// is added the same way through MAttachRegistry.
#include <cstdint>

#include "core/board/BubbleTypes.h"

class MBubble;
struct BubbleLoadArgs;

// What shared code may ask of a kind.
enum BubbleKindTrait : std::uint64_t {
    BubbleKindTrait_None = 0,
    // Counts as hanging from the sky for the anchor search.
    BubbleKindTrait_HangsFromSky = 1u << 0,
    // Breaks when a neighbour pops: joins a chain without counting or passing it on.
    BubbleKindTrait_PopsWithNeighbour = 1u << 1,
    // The aim line passes through it.
    BubbleKindTrait_SeenThroughByAim = 1u << 2,
    // A landing shot beside it waits for the settle step before it pops.
    BubbleKindTrait_MakesShotWait = 1u << 3,
    // A shot beside it pops at once.
    BubbleKindTrait_PopsShot = 1u << 4,
    // Its pop leaves nothing for the plaster's pollution to take.
    BubbleKindTrait_StopsPollution = 1u << 5,
    // A spitter's push does not move it: a row ending in it stays as it is.
    BubbleKindTrait_StaysPut = 1u << 6,
    // A plaster spreading onto it loses the level.
    BubbleKindTrait_PlasterLosesLevel = 1u << 7,
    // A bomb's blast next to it leaves it standing.
    BubbleKindTrait_StandsBlast = 1u << 8,
    // A rocket never picks it as its target.
    BubbleKindTrait_NoRocketTarget = 1u << 9,
    // Beside an aimed cell, it turns away the greed of the bubble on the cell's
    // opposite side.
    BubbleKindTrait_TurnsAwayOppositeGreed = 1u << 10,
    // Joins a chain without counting (PopsWithNeighbour) yet passes it on.
    BubbleKindTrait_LinksChain = 1u << 11,
    // A painter's splash gives it the painter's colour.
    BubbleKindTrait_TakesPaint = 1u << 12,
    // A painter's splash passes it by.
    BubbleKindTrait_Unpainted = 1u << 13,
    // A buddy the level counts: the board's buddy count holds it, and when it
    // falls it is collected (like a bat) instead of dropping.
    BubbleKindTrait_CountsAsBuddy = 1u << 20,
    // Counted among the board's plain bubbles.
    BubbleKindTrait_CountsAsPlain = 1u << 21,
    // A target of a no-buddy level: the level is won when none is left.
    BubbleKindTrait_NoBuddyTarget = 1u << 22,
    // A covered cell of a big bubble: walks pass it by, neighbour searches and
    // drops reach its head (getStrikeHead).
    BubbleKindTrait_CoverCell = 1u << 23,
    // Falls without turning (its picture is round).
    BubbleKindTrait_FallsUpright = 1u << 24,
    // A shot that lands beside it counts as effective (its combo state is cleared).
    BubbleKindTrait_MarksShotEffective = 1u << 25,
    // The match's chain walk passes it by, frozen or not (a shot beside it strikes it instead).
    BubbleKindTrait_OutOfMatchWalk = 1u << 26,
    // The colour-chain search (getChainedBubbles) passes it by, though it chains with any colour.
    BubbleKindTrait_OutOfColourSearch = 1u << 27,
    // Weighs half a bubble when a colour chain is counted from it.
    BubbleKindTrait_HalfInColourCount = 1u << 28,
    // One to a row: a bat carries it to a row holding no other of its kind, and
    // onto the first row, where other bubbles pop instead.
    BubbleKindTrait_OnePerRow = 1u << 29,
    // A shot may take its cell: the shooter lifts it off the board as the shot
    // flies (onCellTakenByShot), and shows it again when the aim line leaves it.
    BubbleKindTrait_YieldsCellToShot = 1u << 30,
    // A bog does not swallow a shot of this kind.
    BubbleKindTrait_EscapesBog = 1u << 31,
    // A frog does not jump onto it.
    BubbleKindTrait_NoFrogJump = 1ull << 32,
    // A crab does not walk onto it.
    BubbleKindTrait_NoCrabWalk = 1ull << 33,
    // Drawn as the plain ball of its colour: its sprite follows its colour, and
    // its pop and drop effects are the colour's.
    BubbleKindTrait_PlainBall = 1ull << 34,
    // A taichi generator may throw at it, turning it into a two-colour bubble.
    BubbleKindTrait_ThrowTarget = 1ull << 35,
    // The booster bar's collect tip points it out.
    BubbleKindTrait_ShownByCollectTip = 1ull << 36,
};

// Makes the bubble of a template row; none when its set-up fails.
using BubbleKindCreator = MBubble* (*)(const BubbleLoadArgs& args);

struct BubbleKindRecord {
    BubType type = BubType_Normal;
    const char* name = nullptr;
    std::uint64_t traits = BubbleKindTrait_None;
    // None: no template row makes this kind.
    BubbleKindCreator create = nullptr;
};

class BubbleKindRegistry {
public:
    // Adds (or replaces) the record of its code; false for a code out of range.
    static bool add(const BubbleKindRecord& record);
    // None for a code without a record.
    static const BubbleKindRecord* find(int code) {
        return code >= 0 && code < kBubTypeLimit && s_records[code].name ? &s_records[code] : nullptr;
    }
    // Inline: the anchor search asks it of every bubble.
    static bool has(int code, BubbleKindTrait trait) {
        return code >= 0 && code < kBubTypeLimit && (s_records[code].traits & trait) != 0;
    }
    // The codes with a record, ascending.
    template <class F>
    static void forEach(F&& visit) {
        for (const BubbleKindRecord& record : s_records)
            if (record.name) visit(record);
    }

private:
    // Constant-initialised, so records added before main() find it ready.
    static inline BubbleKindRecord s_records[kBubTypeLimit] = {};
};

#define BUBBLE_KIND_JOIN2(a, b) a##b
#define BUBBLE_KIND_JOIN(a, b) BUBBLE_KIND_JOIN2(a, b)
// Registers records from a kind's own file, at start-up.
#define REGISTER_BUBBLE_KIND(tag, ...)                                                               \
    namespace {                                                                                      \
    const bool BUBBLE_KIND_JOIN(kBubbleKindRegistered_, tag) = BubbleKindRegistry::add(__VA_ARGS__); \
    }
