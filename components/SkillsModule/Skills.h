#pragma once
// A booster in play: the node that stands on the shooter while the player
// aims, previews its strike, and strikes the board. One subclass per booster,
// registered once in SkillsRegistry; the booster holder (PetsLayer) creates,
// prompts and fires it through these hooks. Owned by the node tree it is in.
#include <functional>
#include <vector>

#include "components/Shooter/ShootModule.h"
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"
#include "spine/QCoreSpine.h"

class MBubble;
class MGameLayer;
struct SkillsRecord;

class Skills : public engine::Node {
public:
    using Done = std::function<void()>;

    // Strikes; done runs when the board may go on.
    virtual void shoot(const Done& done) { _done = done; }
    // Shows the object on the shooter (its record's skeleton, then onShown);
    // done runs when it is shown.
    virtual void add(const Done& done);
    // Takes the object away without a strike; done runs first.
    virtual void remove(const Done& done) { leave(done); }
    // Whether this booster can destroy the bubble (the prompt's colours); by
    // default what isDestroyable says.
    virtual bool isCanExplode(MBubble* bubble) { return isDestroyable(bubble); }
    // Whether the current aim allows a strike.
    virtual bool isCanShoot() { return true; }
    // Whether the booster's aim rules refuse a release whose aim ends in cell
    // (a board cell): the marker shows the refusal and the release strikes nothing.
    virtual bool refusesLanding(const engine::Vec2& cell) const { return false; }
    // Whether a strike at cell would take something (what isCanShoot asks of the aim's cell).
    virtual bool firesAt(const engine::Vec2& cell) { return true; }
    // Draws (true) or clears (false) the preview for the shooter's aim.
    virtual void prompt(bool show) {}
    // The bubbles a strike along an aim path (screen points, shooter first)
    // would pop or hit, without touching the board; the booster's own preview.
    virtual void previewStrike(const ShootModule::Path& aim, std::vector<MBubble*>& out) {}

    // The record the registry made the object from; none for one made outside it.
    const SkillsRecord* getRecord() const { return _record; }
    void setRecord(const SkillsRecord* record) { _record = record; }

    // ---- helpers the boosters share ----------------------------------------------
    // The atlas of the boosters' skeletons.
    static constexpr const char* kAtlas = "spine_prop.atlas";
    // Shows the object on the shooter: its sound and its skeleton (file, with the
    // boosters' atlas) idling at z; none when the file gives no skeleton.
    QCoreSpine* showOnShooter(const char* skeletonFile, int z);
    // Runs done, then the object leaves its parent.
    void leave(const Done& done);
    // False for an iron bubble and for one whose switch is off.
    static bool isDestroyable(MBubble* bubble);
    // The shooter's aim path; none without a game scene.
    static const ShootModule::Path* aimPath();
    static MGameLayer* gameLayer();
    // The aimed cell of a screen path (prompt) or of a board path (strike); (-1, -1) when empty.
    static engine::Vec2 promptCell(const ShootModule::Path* path);
    static engine::Vec2 strikeCell(const ShootModule::Path* path);
    // Clears both highlight layers of the level screen.
    static void clearHighlights();
    // Lights cells on the valid (style 0) and invalid (style 1) layers.
    static void lightHighlights(const std::vector<engine::Vec2>& valid,
                                const std::vector<engine::Vec2>& invalid);
    // Degrees clockwise from straight up of the line from start to end.
    static float angleTowards(const engine::Vec2& start, const engine::Vec2& end);
    // The bubble would leave the board under a plain hit: usable, standing no
    // strike, no cover on it, its switch (if any) on.
    static bool wouldPop(MBubble* bubble);
    // Every valid bubble that is not popping hides its prompt mark.
    static void hideAllPrompts();
    // The strike's point moves to the centre of its cell; answers the cell.
    static engine::Vec2 snapStrikeEnd(ShootModule::Path& path, const engine::Vec2& cell);

protected:
    // The object stands on the shooter; skeleton is none without its art.
    virtual void onShown(QCoreSpine* skeleton) {}
    // The skeleton shown on the shooter; none before add or without art.
    QCoreSpine* skeleton() const;

    Done _done;

private:
    const SkillsRecord* _record = nullptr;
    engine::WeakRef<QCoreSpine> _skeleton;
};
