#pragma once
// The registry of attachments: one record per attachment type with its
// creator, and one per load code a level cell gives with the type it makes.
// The factory reads it; records are added while the program starts, each
// attachment from its own file, and never change afterwards.
//
// Adding an attachment: name its type (and its load codes) in BubbleTypes.h;
// write its class (an MAttach subclass in components/Bubbles/Attach) with the
// hooks it needs (its part in its bubble's pop, drop, strike, chain pop and in
// blasts: leavesOnPop, leavesOnDrop, onStrike, onChainPop, onBlast and
// blastLayer; the turn end, the sleep check, the board's set-up); in its .cpp
// register its type with REGISTER_ATTACH, the class's creator
// createAttachOf<Class> and its traits (AttachTrait: what shared code asks of
// it, e.g. that it carries its bubble off), and each load code with
// REGISTER_ATTACH_LOAD_CODE (a prepare step sets the new attachment up from its
// code after initAttach). Shared code never tests an attachment's type to
// decide what it does: a reaction the hooks and traits cannot say is a new hook,
// a new trait or a new field of AttachBlast.
#include "core/board/BubbleKindRegistry.h"
#include "core/board/BubbleTypes.h"
#include "components/Bubbles/Attach/MAttach.h"

using MAttachCreator = MAttach* (*)();
// Sets a new attachment up for its load code after initAttach.
using MAttachPrepare = void (*)(MAttach& attach, LoadType code);

struct MAttachRecord {
    AttachType type = AttachType_Bat;
    const char* name = nullptr;
    MAttachCreator create = nullptr;
    // The AttachTrait bits shared code asks about.
    unsigned traits = AttachTrait_None;
};

struct MAttachLoadRecord {
    LoadType code = LoadType_None;
    AttachType type = AttachType_Bat;
    MAttachPrepare prepare = nullptr;
};

class MAttachRegistry {
public:
    // Add (or replace) a record; false for a type or code out of range.
    static bool add(const MAttachRecord& record);
    static bool addLoadCode(const MAttachLoadRecord& record);
    // None without a record.
    static const MAttachRecord* find(int type);
    static const MAttachLoadRecord* findLoadCode(int code);
    // The traits of a type's record; none without one.
    static unsigned traitsOf(int type);
    // The first type whose record has the trait; -1 when none has.
    static int typeWith(AttachTrait trait);

private:
    // Constant-initialised, so records added before main() find them ready.
    static inline MAttachRecord s_types[kAttachTypeLimit] = {};
    static inline MAttachLoadRecord s_codes[kLoadTypeLimit] = {};
};

#define REGISTER_ATTACH(tag, ...)                                                             \
    namespace {                                                                               \
    const bool BUBBLE_KIND_JOIN(kAttachRegistered_, tag) = MAttachRegistry::add(__VA_ARGS__); \
    }
#define REGISTER_ATTACH_LOAD_CODE(tag, ...)                                                               \
    namespace {                                                                                           \
    const bool BUBBLE_KIND_JOIN(kAttachLoadRegistered_, tag) = MAttachRegistry::addLoadCode(__VA_ARGS__); \
    }
