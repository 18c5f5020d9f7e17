#pragma once
// The shooter's touch layer: turns a finger into an aim path (ShootModule),
// shows the aim line and the target marker, holds off aiming while named
// locks are held, chooses at release which recent aim to shoot (the smart
// choice), applies the booster aim rules, then flies the shot and hands it to
// the board. Created by the shooting role on its floor node; owns the shooter
// queue, the aim line and the add-shots button as children.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "components/GameUI/MAddStepVideo.h"
#include "components/Shooter/MShooterUI.h"
#include "components/Shooter/ShootModule.h"
#include "components/SkillsModule/SkillType.h"
#include "core/board/MBubble.h"
#include "engine/2d/Layer.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/base/WeakRef.h"
#include "extesions/AimLine.h"

namespace engine {
class EventListenerTouchOneByOne;
}  // namespace engine
class GuideStatistics;
class MEFXShootingRole;
class Skills;
struct SkillsRecord;

class MShooterLayer : public engine::Layer {
public:
    // Flight speed in points per second.
    static constexpr float kShotSpeed = 3400.f;
    static constexpr const char* kAimScheduleKey = "ScheduleKey_1";

    // None when the layer cannot be set up.
    static MShooterLayer* Layer(QCoreLayer* role);
    ~MShooterLayer() override;

    virtual void closeTouch() {}
    virtual void openTouch();
    virtual void playBounceSound();
    void onExit() override;
    void update(float dt) override;

    // ---- touch and aiming (world points; guides and replays call them too) ---------
    bool onTouchBeganLogic(const engine::Vec2& point);
    void onTouchMoveLogic(const engine::Vec2& point);
    void onTouchEndLogic(const engine::Vec2& point);
    void onTouchCancelledLogic();
    void updateAim();
    const ShootModule::Path& getPathArray() const { return _path; }
    // The aim path a finger at point would show now, read only: empty where
    // updateAim would show none; otherwise as getPathArray after the move.
    void aimPathFor(const engine::Vec2& point, ShootModule::Path& out);
    // The aim path a finger at point would show with booster on the shooter
    // (its aim rules), read only; whether a release there fires it: the
    // booster's rules do not refuse the aim and its strike there takes something.
    bool boosterAimFor(const engine::Vec2& point, Skills& booster, ShootModule::Path& out);
    // Whether, the shooter taking aims now, no aim a finger can take (a
    // degree apart across the fan) fires booster.
    bool noAimFires(Skills& booster);
    // Everything aimPathFor reads (whether the shooter aims, its bubble's
    // place, the booster, the aim space, the board's offset and each cell's
    // bubble as the aim line meets it) as bytes into out: while two readings
    // are equal byte for byte, every point has the same aim path.
    void aimPathInputs(std::vector<unsigned char>& out) const;
    // A booster's strike moves the path's end onto its cell.
    ShootModule::Path& getPathForStrike() { return _path; }
    void clearPath();
    // The level's end: no aim, no aim line, no marker.
    void gameFinish();
    void setIsGuideMoveAnimLine(bool on) { _guideMoveAnimLine = on; }
    // "%s_%d" with a process-wide counter; empty for an empty name (holds nothing).
    std::string createLock(const std::string& name);
    bool deleteLock(const std::string& key);
    bool isLocked() const { return !_locks.empty(); }
    void swithBubble();
    void swithBubbleStatistics();
    // The aim at release is chosen among these reversed paths (oldest first).
    const std::vector<ShootModule::Path>& getRecentPaths() const { return _recentPaths; }
    bool isShooterReady() const { return _shooterReady; }
    bool isPropAimBlocked() const { return _propAimBlocked; }

    // ---- boosters -------------------------------------------------------------------
    void showPropBubble(int skill);
    void hidePropBubble();
    // Flash and rock pass over bubbles.
    bool isPropOverBubble() const;
    bool preUsePorp() const { return _propShot; }
    int getPropType() const { return _propType; }
    void setPropInNum(int n) { _propInNum = n; }
    int getPropInNum() const { return _propInNum; }
    bool isShootEnabled() const { return true; }
    bool getShootEnable() const { return true; }

    // ---- board and queue ------------------------------------------------------------
    // The wall lines from the board's geometry.
    void setShooterLayerContent();
    MShooterUI* getShooterUI() const { return _queue.get(); }
    void refreshColorBlindness();
    void refillBubble(const std::function<void()>& done);
    QCoreLayer* getTargetMarker() const { return _marker.get(); }
    AimLine* getAimLine() const { return _aimLine.get(); }
    MAddStepVideo* getAddStepVideo() const { return _addStepVideo.get(); }

    // ---- the shot -------------------------------------------------------------------
    void shoot();
    void shootCompleted();
    void shootProp();
    void shootPropCompleted();
    // The streak colour of a colour index.
    static engine::Color3B getShootColor(int index);
    MBubble* getFlyingBubble() const { return _flyingBubble.get(); }
    // The number of shots counted for the in-level booster guide.
    int getGuideShotCount() const { return _guideShotCount; }

    // Tests and the console: the lock counter starts at 1 again.
    static void resetForTest();

private:
    MShooterLayer() = default;
    bool initWithRole(QCoreLayer* role);
    MEFXShootingRole* role() const;
    bool _isFind(MBubble* bubble);
    // Whether the bubble stops the aim line (see-through kinds do not).
    static bool stopsAimLine(MBubble* bubble);
    // Whether the shooter takes an aim now (ready, unlocked, moves left, not won).
    bool aimsNow() const;
    // Whether a finger at point aims (high enough, inside the fan).
    bool acceptsAim(const engine::Vec2& point) const;
    void updateCollimation(const engine::Vec2& target);
    // The aim path toward target (aim space) into path (emptied first), line
    // (none: not wanted) set to the shot's line; false, with no path, when the
    // target is too low to aim at.
    bool collimate(const engine::Vec2& target, ShootModule::Path& path, const ShootModule::BubbleFilter& filter,
                   ShotLine* line, const SkillsRecord* booster);
    // Shapes path by the booster's aim rules (record and object; none: the
    // held one's); answers whether they refuse a release along it.
    bool handlePropAim(ShootModule::Path& path, const SkillsRecord* booster, const Skills* object) const;
    bool handlePropAim(ShootModule::Path& path);
    void handleSuperAimline();
    bool onMoveAction(const engine::Vec2& cell) const;
    void clearAirBubbleEffect();
    void _restoreAirBubbles(bool show);
    bool _smartChoice();
    void _refill();
    void _showTips();
    void _flightEnded();

    // The owning shooting role (a MEFXShootingRole).
    engine::WeakRef<QCoreLayer> _role;
    ShootModule::Path _path;
    std::vector<engine::Vec2> _passedAirCells;
    std::vector<ShootModule::Path> _recentPaths;
    ShotLine _shotLine;
    float _leftLimit = 0.f;
    float _rightLimit = 0.f;
    int _propType = SkillType_None;
    int _propInNum = 0;
    bool _propShot = false;
    bool _shooterReady = true;
    bool _propAimBlocked = false;
    bool _guideMoveAnimLine = false;
    std::set<std::string> _locks;
    int _guideShotCount = 0;
    engine::Vec2 _touchPoint;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
    engine::WeakRef<engine::ParticleSystemQuad> _trail;
    engine::WeakRef<QCoreLayer> _marker;
    engine::WeakRef<AimLine> _aimLine;
    engine::WeakRef<MShooterUI> _queue;
    engine::WeakRef<MAddStepVideo> _addStepVideo;
    GuideStatistics* _guideStatistics = nullptr;  // owned
    engine::WeakRef<MBubble> _flyingBubble;
    MBubble* _takenAirBubble = nullptr;  // retained
    engine::WeakRef<engine::Node> _motionStreak;
    bool _streakFollowing = false;
};
