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

