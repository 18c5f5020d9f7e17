#pragma once
// What an attachment does when its bubble pops, drops, is struck or blasted.
// Shared code describes the event, the holder (MBubbleAttach) walks the
// bubble's attachments and calls their hooks; nothing tests an attachment type.

class MBubble;

// The steps of a bubble's pop: before its pop effect plays, after it, and when
// its picture starts to vanish.
enum class AttachPop : unsigned char { BeforeEffect, AfterEffect, Vanish };

// How a bubble leaves the board without popping.
enum class AttachDrop : unsigned char {
    Fall,       // cut off: it falls
    GhostFall,  // a ghost level's drop
    BatFlight,  // a bat carries it off
};

// What shared board code asks of a bubble's attachments, one bit each: an
// attachment's registration record names the ones its class has, and a
// bubble answers for the union of those riding on it.
enum AttachTrait : unsigned {
    AttachTrait_None = 0u,
    // Carries its bubble off to another cell instead of letting it fall.
    AttachTrait_CarriesOff = 1u << 0,
    // Holds its bubble out of matching: any colour's chain joins it but goes no
    // further, a pop beside it breaks it, and the kind is told it is frozen.
    AttachTrait_Freezes = 1u << 1,
    // Hangs its bubble from its neighbours for the anchor search.
    AttachTrait_Web = 1u << 2,
    // Puts its bubble in and out of play (offHolds answers which).
    AttachTrait_Toggles = 1u << 3,
    // Leaves once its bubble has come onto the screen, unless the kind keeps it.
    AttachTrait_ClearsOnScreen = 1u << 4,
    // Shields its bubble from a booster's strike.
    AttachTrait_Shields = 1u << 5,
    // Draws the aim hint on its bubble; made the first time the bubble shows one.
    AttachTrait_Hint = 1u << 6,
};

// The two moments of a carry-off (AttachTrait_CarriesOff).
enum class AttachCarry : unsigned char { TakeOff, Landing };

// A chain popping through the bubble.
struct AttachChainPop {
    // The bubble whose chain pops.
    MBubble* origin = nullptr;
    // The shot's settle time, and this bubble's place in the chain's rings.
    float delay = 0.f;
    float running = 0.f;
    // The wait the chain's attachments asked for (chainPopDelay).
    float attachDelay = 0.f;
};

// What a blast does to an attachment in its way.
enum class BlastCover : unsigned char {
    Passes,        // not in its way: the blast goes on
    Clears,        // leaves at the blast's time; the blast goes on
    Holds,         // stops the blast and stays
    Breaks,        // stops the blast and leaves at its time
    BreaksAtOnce,  // stops the blast and leaves now
};

// A hit from outside the bubble's chain (a bomb, a dart, a meteor, a booster):
// each field says what it does to one sort of attachment; the attachments are
// asked outermost first (blastLayer) until one stops it.
struct AttachBlast {
    float delay = 0.f;
    BlastCover shield = BlastCover::Passes;     // the cane
    BlastCover web = BlastCover::Passes;        // the spider web
    BlastCover ice = BlastCover::Passes;        // the ice cover
    BlastCover switchOff = BlastCover::Passes;  // a switch turned off
    BlastCover grass = BlastCover::Passes;      // the grass, iced or not
    BlastCover picture = BlastCover::Passes;    // a kind's own picture
};

