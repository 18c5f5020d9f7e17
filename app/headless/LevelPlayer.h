#pragma once
// The runner's built-in player: it looks only at what a player sees (the
// board's bubbles with their colours and kinds, the shooter's bubble, the aim
// line, the moves left) and acts only through injected touches in design
// points. Its strategy: sweep the finger across the shooter's fan, read the aim
// line's landing cell at each point (bank shots included), judge the group the
// shot would pop there and what would fall with it, and release at the best
// point (ties drawn with the player's own seeded generator).
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Types.h"

class MBubble;
class MShooterLayer;

class LevelPlayer {
public:
    explicit LevelPlayer(unsigned seed) : _random(seed) {}
    // Where to release the next shot, in design points; leaves the finger down there.
    engine::Vec2 chooseAim(MShooterLayer* shooter);
    // Whether the waiting bubble (slot 1) has a clearly better shot than the
    // one in the shooter, as a player switches them; looks without touching.
    bool wantsSwitch(MShooterLayer* shooter) const;
    // The worth of the shot chooseAim chose last.
    float getLastShotValue() const { return _lastShotValue; }

    // A booster held in the bar (owned or charged, its button open to a use)
    // whose strike, previewed as the booster shows it along an aim a finger
    // would show with it on the shooter (its own aim rules: an aim it refuses
    // does not count), is worth more than value; type -1 when none is.
    struct BoosterAim {
        int type = -1;
        engine::Vec2 point;
        float value = 0.f;
    };
    BoosterAim chooseBooster(MShooterLayer* shooter, float value) const;
    // Taps the booster's button in the bar, then aims and releases at point;
    // a booster the release does not fire (an aim it refuses) is settled as
    // settleHeldBooster does. False when the booster never came to the shooter
    // or is still held.
    bool useBooster(const BoosterAim& aim, void (*frame)());
    // With a booster on the shooter (taken from the bar or given at the level's
    // start): releases it along the aims that fire it, its strike worth most
    // first, until one does; when none does, taps the bar's cancel, which the
    // bar shows then. False while it is still held.
    bool settleHeldBooster(MShooterLayer* shooter, void (*frame)());
    // The booster on the shooter, SkillType_None when none.
    static int heldBooster();
    // Aims at point and releases there a frame later.
    static void shoot(const engine::Vec2& point, void (*frame)());
    // A tap (down, a frame, up) at point, as on a lesson or guide.
    static void tap(const engine::Vec2& point, void (*frame)());

    // A bubble as seen on the board: its colour bits and kind, what the game's
    // chain rule makes of it (MBubble::joinsChainOf, passesChainOn,
    // isRoundExplodeBubble, chainPopTakenByAttachments) and what rides on it.
    struct SeenBubble {
        int colour;
        int type;
        int joinedBy;        // the shot colours (bits) whose chain it joins
        bool passesChain;    // the chain walks on from it
        bool countsInChain;  // it counts toward the three
        bool staysInChain;   // a chain popping through it leaves it (the ice, a shield takes the pop)
        bool shield = false;
        bool crab = false;  // it ices a bubble every shot while on the board
        bool operator==(const SeenBubble& other) const {
            return colour == other.colour && type == other.type && joinedBy == other.joinedBy &&
                   passesChain == other.passesChain && countsInChain == other.countsInChain &&
                   staysInChain == other.staysInChain && shield == other.shield && crab == other.crab;
        }
    };
    // What the player sees of a bubble on show.
    static SeenBubble see(MBubble* bubble);
    // The worth of a shot of colour landing in cell (an index) on board (by cell
    // index): the group it pops and what falls with it, buddies most of all;
    // with a ghost standing in cell ghost (-1: none), the rows it could climb.
    static float judgeLanding(const std::map<int, SeenBubble>& board, int cell, int colour, int ghost);

private:
    // What one look at the game gives (the seen board, the ghost's cell, the
    // aim path at each probe angle, the landings judged), kept while what it
    // was taken from reads the same: the shooter's aim inputs byte for byte,
    // the board's bubbles and the ghost's cell (a switch of the shooter's two
    // bubbles leaves them all as they were).
    struct Look;
    Look& look(MShooterLayer* shooter) const;

    std::mt19937 _random;
    float _lastShotValue = 0.f;
    mutable std::shared_ptr<Look> _look;
    mutable std::vector<unsigned char> _inputs;  // read by every look, kept for its room
};

struct LevelOutcome {
    bool refused = false;  // the level entry refused it (the level cannot be loaded)
    bool entered = false;
    bool finished = false;  // false: stuck past the time limit
    bool won = false;
    // A replay whose record was ended through the pause menu: its end type
    // (LevelRecordResult_Quit or _Restart) once the record's steps have played; else 0.
    int menuExit = 0;
    // The stars and score the level saved (a won level), else the end's.
    int stars = 0;
    int score = 0;
    // The score once the end has played out: above score when bonus and drops
    // came after the save.
    int finalScore = 0;
    int shots = 0;
    int buddiesLeft = 0;
    int buddiesCollected = 0;
    int popped = 0;
    int dropped = 0;
    // The boosters fired, by name, in order.
    std::vector<std::string> boosters;
    // The attachment kinds seen on the board during the level, by name, in kind order.
    std::vector<std::string> attachments;
    // The lessons of the level's opening, by name, in order: "aim", "bounce", "switch", "picture".
    std::vector<std::string> lessons;
    // The board at the end: each bubble as "cell:colour:kind", by cell.
    std::string board;
    // What a gift box of the after-level chain gave (", gift box ..."), else "".
    std::string giftBox;
};

// Enters level (from 0) through the map and its level popup, plays it to its end with the
// player and goes back to the home scene; frame steps one engine frame.
// A level the entry refuses is not played (refused). With entered the level is
// already open (a new player's level 1, started by the title) and is played where it is.
LevelOutcome playLevel(int level, LevelPlayer& player, void (*frame)(), bool entered = false);
// Enters level the same way with the recorder replaying the play record the
// level popup finds for it, and watches the replay to the level's end.
LevelOutcome replayLevel(int level, void (*frame)());
