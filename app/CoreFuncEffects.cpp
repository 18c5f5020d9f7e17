// CoreFunc: curves, grey shading, sprite sheets, the JSON particle factory and
// the plain bubbles' pictures.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "CoreFunc.h"
#include "core/board/BubbleCore.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionCatmullRom.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/TextureCache.h"
#include "particles/KWTParticleSystemQuad.h"

namespace {

// Works out curve geometry, turns sprites grey, loads sprite sheets and particle systems, and maps
// colour bits to asset names. The grey helpers share one cached shader program, which the tree
// walk applies sprite by sprite. The two bubble name lookups search the same constant table, one
// with a single colour and the other with the first colour found in a mask. Lookups and loads that
// fail are logged and give an empty string or null, which callers have to handle.
struct BubblePictures {
    int color;
    const char* picture;
    const char* colorBlindPicture;
    const char* popEffect;
};

// The number in the names is the bit's position: 8 is 1 shifted left by 3, hence bi_ball_3. A
// colour without a row here has neither picture nor pop effect.
const BubblePictures kBubblePictures[] = {
    {1, "bi_ball_0.png", "bi_ball_0_cbn.png", "ef_ball_0"},
    {2, "bi_ball_1.png", "bi_ball_1_cbn.png", "ef_ball_1"},
    {4, "bi_ball_2.png", "bi_ball_2_cbn.png", "ef_ball_2"},
    {8, "bi_ball_3.png", "bi_ball_3_cbn.png", "ef_ball_3"},
    {16, "bi_ball_4.png", "bi_ball_4_cbn.png", "ef_ball_4"},
    {32, "bi_ball_5.png", "bi_ball_5_cbn.png", "ef_ball_5"},
    {64, "bi_ball_6.png", "bi_ball_6_cbn.png", "ef_ball_6"},
    {128, "bi_ball_7.png", "bi_ball_7_cbn.png", "ef_ball_7"},
};

// Matches the whole value, so a mix such as 3 (1 and 2) finds nothing. The result points into the
// constant table and is not to be freed.
const BubblePictures* picturesOf(int color) {
    for (const auto& entry : kBubblePictures)
        if (entry.color == color) return &entry;
    return nullptr;
}

// Loading and unloading both pass through here, so "ui" and "ui.plist" mean the same sheet to
// either.
std::string withPlistExtension(const std::string& name) {
    return name.find(".plist") == std::string::npos ? name + ".plist" : name;
}

// r modulo the whole part of span; r itself for a zero span.
int randomOffset(int r, float span) {
    const int whole = int(span);
    return whole == 0 ? r : r % whole;
}

}  // namespace

float CoreFunc::getBezierDot(float a, float b, float t) {
    return a + (b - a) * t;
}

float CoreFunc::estimateBezierLength(const engine::Vec2& start, const engine::BezierConfig& config) {
    // Measuring from start makes the curve's first term zero, which is why the sum below has three
    // terms instead of four.
    const engine::Vec2 c1 = config.controlPoint_1 - start;
    const engine::Vec2 c2 = config.controlPoint_2 - start;
    const engine::Vec2 end = config.endPosition - start;
    auto at = [&](float t) {
        const float u = 1.f - t;
        return c1 * (3.f * u * u * t) + c2 * (3.f * u * t * t) + end * (t * t * t);
    };
    float length = 0.f;
    engine::Vec2 previous = at(0.f);
    for (int i = 1; i <= 10; ++i) {
        // Dividing i by 10 makes the last t exactly 1, so the final piece ends on the end point.
        // For controls at 10 and 20 and an end at 30 on one line, each piece is 3 long and the sum
        // is 30, within rounding.
        const engine::Vec2 point = at(float(i) / 10.f);
        length += (point - previous).length();
        previous = point;
    }
    return length;
}

engine::Vec2 CoreFunc::getControlPoint(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                                       const engine::Vec2& d, const engine::Vec2& e) {
    // Equal points would make the division below one by zero.
    if (a.x == b.x && a.y == b.y) return d;
    // With a (0, 0), b (10, 0), c (5, 4), d (100, 0) and e (120, 0) the scale is 20 / 10 = 2,
    // giving (110, 8).
    return d + (c - a) * ((e - d).length() / (b - a).length());
}

engine::PointArray* CoreFunc::getBezierPointArray(const engine::Vec2& from, const engine::Vec2& to) {
    if (from.x == to.x && from.y == to.y) return nullptr;
    // Less than 30 points apart the curve is its start point alone.
    const int pieces = std::max(1, int((to - from).length() / 30.f));
    const int r1 = std::rand();
    const int r2 = std::rand();
    engine::Vec2 control;
    // The control point is pushed 500 sideways in the direction of travel: from x 100 to 300 it
    // falls between 600 and 799, and from 300 to 100 between -400 and -201.
    if (from.x < to.x)
        control.x = from.x + float(randomOffset(r1, to.x - from.x)) + 500.f;
    else
        control.x = to.x + float(randomOffset(r1, from.x - to.x)) - 500.f;
    const float lower = std::min(from.y, to.y), higher = std::max(from.y, to.y);
    // The cap keeps the control point at least 100 under the higher end: for heights 200 and 600
    // it lies from 200 to 500, and for two ends at 400 it is 300.
    control.y = std::min(lower + float(randomOffset(r2, higher - lower)), higher - 100.f);

    engine::PointArray* points = engine::PointArray::create(size_t(pieces));
    for (int i = 0; i < pieces; ++i) {
        // t stops short of 1, so the end point itself is not in the list: 100 apart gives 3
        // pieces, at t = 0, 1/3 and 2/3.
        const float t = float(i) / float(pieces);
        // Blends along both legs of the control polygon first, then between the two results, which
        // gives the quadratic curve's point at t.
        const float ax = getBezierDot(from.x, control.x, t), ay = getBezierDot(from.y, control.y, t);
        const float bx = getBezierDot(control.x, to.x, t), by = getBezierDot(control.y, to.y, t);
        points->addControlPoint(engine::Vec2(getBezierDot(ax, bx, t), getBezierDot(ay, by, t)));
    }
    return points;
}

void CoreFunc::quadraticEquations(float& x1, float& x2, float a, float b, float c) {
    const float d = b * b - 4 * a * c;
    // The sign of d picks the case: for a = 1, b = -3, c = 2 it is 1, and the roots are 2 and 1.
    if (d > 0) {
        x1 = (-b + std::sqrt(d)) / (2 * a);
        x2 = (-b - std::sqrt(d)) / (2 * a);
        std::cout << "Roots are real and different." << std::endl;
        std::cout << "x1 = " << x1 << std::endl;
        std::cout << "x2 = " << x2 << std::endl;
    } else if (d == 0) {
        x1 = x2 = -b / (2 * a);
        std::cout << "实根相同：" << std::endl;
        std::cout << "x1 = x2 =" << x1 << std::endl;
    } else {
        const float real = -b / (2 * a);
        const float imaginary = std::sqrt(-d) / (2 * a);
        x1 = real + imaginary;
        x2 = real - imaginary;
        std::cout << "实根不同：" << std::endl;
        std::cout << "x1 = " << real << "+" << imaginary << "i" << std::endl;
        std::cout << "x2 = " << real << "-" << imaginary << "i" << std::endl;
    }
}

void CoreFunc::addColorGray(engine::Sprite* sprite) {
    if (!sprite) return;
    auto* cache = engine::GLProgramCache::getInstance();
    engine::GLProgram* program = cache->getGLProgram("gray");
    if (!program) {
        const std::string vertex = engine::GLProgram::builtinVertexSource(
            engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
        const std::string fragment = engine::FileUtils::getInstance()->getStringFromFile("gray.txt");
        program = engine::GLProgram::createWithByteArrays(vertex, fragment);
        // A failed build is not cached, so the next call tries the file again.
        if (!program) {
            engine::log("grey shading: no program (gray.txt missing or empty)");
            return;
        }
        cache->addGLProgram(program, "gray");
    }
    sprite->setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgram(program));
}

void CoreFunc::addAllColorGray(engine::Node* node) {
    if (!node) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) addColorGray(sprite);
    // Walks a copy of the list with each child retained, so a change to the children on the way
    // can neither break the loop nor free a node still to be visited.
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) child->retain();
    for (engine::Node* child : children) {
        addAllColorGray(child);
        child->release();
    }
}

void CoreFunc::cachePlists(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(withPlistExtension(name));
}

void CoreFunc::unCachePlist(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(withPlistExtension(name));
}

KWTParticleSystemQuad* CoreFunc::createKWTParticle(const std::string& fileName) {
    auto* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fileName);
    if (path.empty() || !files->isFileExist(path)) {
        engine::logMissingAsset(fileName, "particle file %s: not found", fileName.c_str());
        return nullptr;
    }
    KWTParticleSystemQuad* system =
        KWTParticleSystemQuad::createWithJsonString(files->getStringFromFile(path));
    if (!system) {
        engine::log("particle file %s: makes no particle system", path.c_str());
        return nullptr;
    }
    const std::string& frameName = system->getSpriteFrameName();
    if (!frameName.empty()) {
        // The last underscore is the one that counts, so earlier ones stay in the stem:
        // "fx_star_1.png" gives "fx_star".
        const size_t underscore = frameName.rfind('_');
        if (underscore == std::string::npos) {
            engine::log("particle file %s: frame name %s has no \"_\"", path.c_str(), frameName.c_str());
            return nullptr;  // autoreleased: the pool disposes of it
        }
        const int first = system->getMinIndex(), last = system->getMaxIndex();
        // Indexes 1 to 3 with stem "star" add star_1.png, star_2.png and star_3.png, without zero
        // padding. When the range holds no more than one index, the frame name is used as given.
        if (first < last) {
            // The end is worked out in 64 bits because first plus the frame limit could overflow
            // an int.
            const std::string stem = frameName.substr(0, underscore);
            // The table holds 100 frames; a wider range would only be logged frame by frame.
            const int end =
                int(std::min<int64_t>(last, int64_t(first) + KWTParticleSystemQuad::kMaxFrames - 1));
            char name[512];
            for (int i = first; i <= end; ++i) {
                std::snprintf(name, sizeof name, "%s_%d.png", stem.c_str(), i);
                system->addSpriteFrame(name);
            }
        } else {
            system->addSpriteFrame(frameName);
        }
    } else if (!system->getImagePath().empty()) {
        // The image is used when no frame name is given; if it fails to load, the system is still
        // returned, without this texture set.
        if (engine::Texture2D* texture =
                engine::TextureCache::getInstance()->addImage(system->getImagePath()))
            system->setTexture(texture);
    }
    return system;
}

std::string CoreFunc::getNormalBubSpriteName(int color) {
    const BubblePictures* pictures = picturesOf(color);
    if (!pictures) {
        engine::log("bubble picture: %d is not one of the eight colour bits", color);
        return std::string();
    }
    // The mode is read at each call, so a name fetched earlier does not follow a later switch.
    return MPlayerData::getInstance()->isColorBlindnessMode() ? pictures->colorBlindPicture
                                                              : pictures->picture;
}

std::string CoreFunc::getNormalBubExpCcbName(int colors) {
    std::vector<BubColor> bits;
    BubbleCore::getColors(colors, bits);
    // front() on an empty list is undefined, so a mask without colours goes straight to the
    // failure branch.
    const BubblePictures* pictures = bits.empty() ? nullptr : picturesOf(int(bits.front()));
    if (!pictures) {
        engine::log("bubble pop effect: %d has none of the eight colour bits lowest", colors);
        return std::string();
    }
    return pictures->popEffect;
}
