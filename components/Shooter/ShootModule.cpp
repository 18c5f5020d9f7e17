#include "components/Shooter/ShootModule.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

#include "SingletonRegistry.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/base/Director.h"
#include "extesions/MLineFunction.h"

namespace {

std::unique_ptr<ShootModule>& instanceSlot() {
    static std::unique_ptr<ShootModule> instance;
    return instance;
}

constexpr int kMaxSegments = 20;
// Half the side of the square of the four side probes (0.05 of a tile).
constexpr float kProbeX = 0.05f * MMap::TileSize.width;
constexpr float kProbeY = 0.05f * MMap::TileSize.height;

int whole(float v) {
    return static_cast<int>(v);
}

}  // namespace

ShootModule* ShootModule::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new ShootModule());
        REGISTER_SINGLETON_RESET(ShootModule);
    }
    return slot.get();
}

void ShootModule::resetForTest() {
    instanceSlot().reset();
}

ShootModule::ShootModule()
    : _leftLimit(MMap::BaseLocation.x + MMap::GAME_BUBBLE_RADIUS),
      _rightLimit(MMap::BaseLocation.x + MMap::TileSize.width * MMap::MapSize.x - MMap::GAME_BUBBLE_RADIUS) {}

namespace {

constexpr int kColumns = static_cast<int>(MMap::MapSize.x);
constexpr int kRows = static_cast<int>(MMap::MapSize.y);

// The board's bubble in cell (column, row) of the board, or none off it or
// monitored: getBubbleWithGrid(cell, false) read straight from the map, as
// the walk asks it five times a step.
MBubble* bubbleAt(const BubbleMap& map, int column, int row) {
    if (column < 0 || row < 0 || column >= kColumns || row >= kRows) return nullptr;
    // An even row holds one column fewer (grid2Index's rule).
    if ((row & 1) == 0 && column >= kColumns - 1) return nullptr;
    MBubble* bubble = map.at(row * kColumns + column);
    return bubble && !bubble->isMonitor() ? bubble : nullptr;
}

// The greatest height (aim space, board at offset) found with every height at
// or under it in a row below lowest: rows grow downwards, so a row is
// monotonic in the height and one checked height bounds all under it.
float clearHeight(int lowest, float offset) {
    constexpr float kMargin = 1.f;
    float y = offset + MMap::BaseLocation.y +
              (MMap::MapSize.y - 1.f - static_cast<float>(lowest)) * MMap::adjustHeight - kMargin;
    for (int tries = 0; tries < 4; ++tries, y -= MMap::adjustHeight)
        if (MMap::locationRow(y - offset) > lowest) return y;
    return -FLT_MAX;  // not found (a far-off offset): no probe is passed by
}

// How far a walk's points may stray past its ends' heights (a few ulps).
constexpr float kWalkSlack = 1.f;

}  // namespace

bool ShootModule::findCollisionBubble(engine::Vec2& from, engine::Vec2& to,
                                      const BubbleFilter& filter) const {
    if (from.fuzzyEquals(to, FLT_EPSILON)) return false;
    const engine::Vec2 end = to;
    engine::Vec2 at = from;
    const MBubbleMng& board = *MBubbleMng::getInstance();
    const BubbleMap& map = board.getBubbleMap();
    const MLineFunction& line = *MLineFunction::getInstance();
    // The board stands still while the line is walked.
    const float offset = board.getCurrentOffset();
    // Probes in rows below the lowest one holding a bubble find none.
    const int lowest = board.lowestRowHoldingBubble();
    const float clear = clearHeight(lowest, offset);
    // A line whose walk stays under that height meets nothing (the margin
    // covers the steps' rounding past the ends).
    if (std::max(at.y, end.y) + kProbeY + kWalkSlack <= clear) {
        from = end;
        return false;
    }
    for (;;) {
        const bool atEnd = at == end;
        const engine::Vec2 next = atEnd ? end : line.goAStep(at, end);
        // The highest probe is the upper pair's (or the next point).
        if (at.y + kProbeY <= clear && next.y <= clear) {
            if (atEnd) {
                from = end;
                return false;
            }
            at = next;
            continue;
        }
        // Four probes at the corners of a small square around the line's point,
        // then the next point; the square's two heights share their rows.
        const engine::Vec2 probes[5] = {{at.x - kProbeX, at.y + kProbeY},
                                        {at.x - kProbeX, at.y - kProbeY},
                                        {at.x + kProbeX, at.y + kProbeY},
                                        {at.x + kProbeX, at.y - kProbeY},
                                        next};
        const int upper = MMap::locationRow(probes[0].y - offset);
        const int lower = MMap::locationRow(probes[1].y - offset);
        const int rows[5] = {upper, lower, upper, lower, MMap::locationRow(next.y - offset)};
        bool aheadFound = false;
        for (int i = 0; i < 5; ++i) {
            if (rows[i] > lowest) continue;
            MBubble* bubble = bubbleAt(map, MMap::locationColumn(probes[i].x, rows[i]), rows[i]);
            if (!bubble) continue;
            if (!filter || filter(bubble)) {
                from = at;
                to = probes[i];
                return true;
            }
            if (i == 4) aheadFound = true;
        }
        // The filter lets the shot pass only bubbles met beside the line.
        if (aheadFound) {
            from = at;
            to = next;
            return true;
        }
        if (atEnd) {
            from = end;
            return false;
        }
        at = next;
    }
}

bool ShootModule::aim(float slope, const engine::Vec2& start, Path& out, const BubbleFilter& filter) const {
    const float L = static_cast<float>(whole(_leftLimit));
    const float R = static_cast<float>(whole(_rightLimit));
    const float W = R - L;
    const float B = static_cast<float>(whole(start.y));
    const float T = static_cast<float>(whole(MMap::grid2ScreenLocation(MMap::index2Grid(0)).y));
    const float H = T - B;
    const int left = whole(L), right = whole(R), top = whole(T), base = whole(B);

    // The start, a few bounces and the hit's two points: one allocation.
    out.reserve(out.size() + 8);
    out.push_back(start);
    engine::Vec2 c = start;
    float s = slope;
    for (int segment = 0; segment < kMaxSegments; ++segment) {
        if (s == 0.f) break;
        engine::Vec2 e;
        if (whole(c.x) == left) {
            e = s > 0.f ? engine::Vec2(c.x + (T - c.y) / s, T) : engine::Vec2(c.x - (c.y - B) / s, B);
            if (e.x - c.x > W) e = engine::Vec2(R, c.y + s * W);
        } else if (whole(c.x) == right) {
            e = s > 0.f ? engine::Vec2(c.x + (B - c.y) / s, B) : engine::Vec2(c.x - (c.y - T) / s, T);
            if (c.x - e.x > W) e = engine::Vec2(L, c.y - s * W);
        } else if (whole(c.y) == top) {
            e = s > 0.f ? engine::Vec2(L, c.y + (L - c.x) * s) : engine::Vec2(R, c.y - (c.x - R) * s);
            if (c.y - e.y > H) e = engine::Vec2(c.x - H / s, B);
        } else if (whole(c.y) == base) {
            e = s > 0.f ? engine::Vec2(R, c.y + (R - c.x) * s) : engine::Vec2(L, c.y - (c.x - L) * s);
            if (e.y - c.y > H) e = engine::Vec2(c.x + H / s, T);
        } else {
            break;
        }
        engine::Vec2 from = c;
        engine::Vec2 to = e;
        if (findCollisionBubble(from, to, filter)) {
            out.push_back(from);
            out.push_back(to);
            break;
        }
        out.push_back(e);
        c = e;
        if (c.y == B) break;
        s = -s;
    }
    return true;
}

bool ShootModule::isCollision(engine::Vec2 a, engine::Vec2 b) const {
    return findCollisionBubble(a, b, nullptr);
}

ShotLine ShootModule::generateLine(const engine::Vec2& a, const engine::Vec2& b) {
    ShotLine line;
    const bool vertical = b.x == a.x;
    const float dx = vertical ? 1.f : b.x - a.x;
    const float dy = b.y - a.y;
    line.coefA = dy;
    line.coefB = -dx;
    line.coefC = dx * a.y - a.x * dy;
    line.slope = dy / dx;
    line.intercept = a.y - a.x * line.slope;
    line.length = std::sqrt(dy * dy + dx * dx);
    return line;
}

engine::Vec2 ShootModule::getMid(const engine::Vec2& a, const engine::Vec2& b, float x) {
    const float d = a.distance(b);
    const float da = std::fabs(a.x - x);
    const float db = std::fabs(b.x - x);
    const float sum = da + db;
    return engine::Vec2(x, sum > 0.f ? a.y + d * da / sum : a.y);
}

bool ShootModule::isHavePath(const engine::Vec2& from, const engine::Vec2& cell) const {
    MBubble* occupant = MBubbleMng::getInstance()->getBubbleWithGrid(cell, true);
    if (occupant && occupant->isUsable()) return false;
    const engine::Vec2 target = MMap::grid2ScreenLocation(cell);
    const float width = engine::Director::getInstance()->getWinSize().width;
    const engine::Vec2 leftMid = getMid(from, target, 0.f);
    const engine::Vec2 rightMid = getMid(from, target, width);
    if (!isCollision(from, target)) return true;
    if (!isCollision(from, leftMid) && !isCollision(leftMid, target)) return true;
    if (isCollision(from, rightMid)) return false;
    return !isCollision(rightMid, target);
}
