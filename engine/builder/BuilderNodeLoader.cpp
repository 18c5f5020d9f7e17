/*
 * Creates nodes by class name and applies property records read from a UI file to them. A library
 * maps class names to loaders; a loader makes the node through its maker, and onHandleProperty
 * then takes one property per call, trying names common to all nodes first and those of sprites or
 * particle systems after. The slots of numbers and texts used here must match the order in which
 * readPropertyValueRecord fills them. Pictures come from the shared sprite-frame and texture
 * caches, and EngineConfig switches change how they are looked up.
 */
#include "engine/builder/BuilderNodeLoader.h"

#include <new>

#include "engine/2d/Layer.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/builder/BuilderReader.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/Control.h"
#include "engine/ui/MenuItem.h"

namespace engine::builder {

namespace {

Vec2 pair(const PropertyValueRecord& v) {
    return Vec2(v.numbers[0], v.numbers[1]);
}

// Position by its corner and units: points, or percent of the container.
Vec2 absolutePosition(const PropertyValueRecord& v, const Size& container) {
    // Percentages become points before the corner is applied, because the corner subtracts points
    // from the container's size. In a 200 by 100 container, x 25 with unit 2 and y 10 with unit 0
    // at corner 1 give x = 25 / 100 * 200 = 50 and y = 100 - 10 = 90. A unit other than 2 leaves
    // the number as points.
    float x = v.numbers[0], y = v.numbers[1];
    const int corner = clampedCast<int>(v.numbers[2]), xUnit = clampedCast<int>(v.numbers[3]),
              yUnit = clampedCast<int>(v.numbers[4]);
    if (xUnit == 2) x = x / 100.f * container.width;
    if (yUnit == 2) y = y / 100.f * container.height;
    switch (corner) {
        case 1:
            return Vec2(x, container.height - y);
        case 2:
            return Vec2(container.width - x, container.height - y);
        case 3:
            return Vec2(container.width - x, y);
        default:
            return Vec2(x, y);
    }
}

// 0 free, 1 relative, 2 grouped; anything else free.
ParticleSystem::PositionType positionType(float value) {
    const int type = clampedCast<int>(value);
    return ParticleSystem::PositionType(type >= 0 && type <= 2 ? type : 0);
}

bool applyParticle(ParticleSystem& p, const std::string& name, const PropertyValueRecord& v) {
    // For the paired properties below, a is the base value and b its variance. b means nothing for
    // properties that store one number, since the record does not clear unused slots.
    const float a = v.numbers[0], b = v.numbers[1];
    if (name == "emitterMode")
        p.setEmitterMode(a == 1.f ? ParticleSystem::Mode::RADIUS : ParticleSystem::Mode::GRAVITY);
    else if (name == "positionType")
        p.setPositionType(positionType(a));
    else if (name == "posVar")
        p.setPosVar(Vec2(a, b));
    else if (name == "gravity")
        p.setGravity(Vec2(a, b));
    else if (name == "emissionRate")
        p.setEmissionRate(a);
    else if (name == "duration")
        p.setDuration(a);
    else if (name == "totalParticles")
        p.setTotalParticles(clampedCast<int>(a));
    else if (name == "life") {
        p.setLife(a);
        p.setLifeVar(b);
    } else if (name == "angle") {
        p.setAngle(a);
        p.setAngleVar(b);
    } else if (name == "startSize") {
        p.setStartSize(a);
        p.setStartSizeVar(b);
    } else if (name == "endSize") {
        p.setEndSize(a);
        p.setEndSizeVar(b);
    } else if (name == "startSpin") {
        p.setStartSpin(a);
        p.setStartSpinVar(b);
    } else if (name == "endSpin") {
        p.setEndSpin(a);
        p.setEndSpinVar(b);
    } else if (name == "speed") {
        p.setSpeed(a);
        p.setSpeedVar(b);
    } else if (name == "tangentialAccel") {
        p.setTangentialAccel(a);
        p.setTangentialAccelVar(b);
    } else if (name == "radialAccel") {
        p.setRadialAccel(a);
        p.setRadialAccelVar(b);
    } else if (name == "startRadius") {
        p.setStartRadius(a);
        p.setStartRadiusVar(b);
    } else if (name == "endRadius") {
        p.setEndRadius(a);
        p.setEndRadiusVar(b);
    } else if (name == "rotatePerSecond") {
        p.setRotatePerSecond(a);
        p.setRotatePerSecondVar(b);
    } else if (name == "startColor" || name == "endColor") {
        // The eight floats of a Color4FVar value are the colour in 0 to 3 and its variance in 4 to
        // 7.
        const Color4F color(v.numbers[0], v.numbers[1], v.numbers[2], v.numbers[3]);
        const Color4F variance(v.numbers[4], v.numbers[5], v.numbers[6], v.numbers[7]);
        if (name == "startColor") {
            p.setStartColor(color);
            p.setStartColorVar(variance);
        } else {
            p.setEndColor(color);
            p.setEndColorVar(variance);
        }
    } else if (name == "emitFirstFrameEnabled")
        p.setEmitFirstFrameEnabled(a != 0.f);
    else if (name == "blendFunc")
        p.setBlendFunc(BlendFunc{clampedCast<uint32_t>(a), clampedCast<uint32_t>(b)});
    else
        return false;
    return true;
}

// A sprite-frame property of the engine's particle system: one name takes the
// frame as the system's texture ("texture", or "displayFrame" when the
// system's texture comes from sheets); the others are left to the plain node
// properties, which have none of them.
void applyParticleFrame(ParticleSystem& p, const std::string& name, const PropertyValueRecord& v) {
    // The setting selects which of the two names carries the picture; a property with the other
    // name leaves the texture alone.
    const char* textureName = EngineConfig::isCCBParticleUseTexturePlist() ? "displayFrame" : "texture";
    if (name == textureName) BuilderNodeLoader::setParticleTextureFromFrame(p, v);
    // This depends only on the setting, so it happens for each sprite-frame property, even when
    // the name did not match or no frame was found. A positionType property handled later sets the
    // type again.
    if (EngineConfig::isParticlePositionTypeGroupWhenSetTexture())
        p.setPositionType(ParticleSystem::PositionType::GROUPED);
}

void applyParticleTexture(ParticleSystem& p, const std::string& name, const PropertyValueRecord& v) {
    if (name == "texture") BuilderNodeLoader::setParticleTextureFromFile(p, v);
    if (EngineConfig::isCCBParticlePositionTypeSettable())
        p.setPositionType(ParticleSystem::PositionType::GROUPED);
}

}  // namespace

// A sheet frame is only a part of its texture, so the rectangle, rotation, offset and original
// size go along with it. Without a frame the system keeps the texture it had.
void BuilderNodeLoader::setParticleTextureFromFrame(ParticleSystem& system, const PropertyValueRecord& v) {
    if (SpriteFrame* frame = resolveSpriteFrame(v.texts[0], v.texts[1]))
        system.setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(),
                                  frame->getOffset(), frame->getOriginalSize());
}

void BuilderNodeLoader::setParticleTextureFromFile(ParticleSystem& system, const PropertyValueRecord& v) {
    if (Texture2D* texture = v.texts[0].empty() ? nullptr : TextureCache::getInstance()->addImage(v.texts[0]))
        system.setTexture(texture);
}

// The result may be null when memory runs out; registerNodeLoader ignores a null loader.
BuilderNodeLoader* BuilderNodeLoader::create(const Maker& make) {
    auto* loader = new (std::nothrow) BuilderNodeLoader();
    if (!loader) return nullptr;
    loader->_make = make;
    return finishCreate(loader, true);
}

Node* BuilderNodeLoader::createNode(Node*, BuilderReader*) {
    return _make ? _make() : Node::create();
}

// Looks for the frame in steps: load the sheet, ask the frame cache by name, try the name as an
// image file, then use the placeholder. The sheet must come first, or its frames would not be in
// the cache yet. When the setting ignores sheet paths, the cache is still asked, so frames loaded
// elsewhere are found. The result is null for an empty name or when no step gives a picture, and
// callers must check for it.
SpriteFrame* BuilderNodeLoader::resolveSpriteFrame(const std::string& sheet, const std::string& frameName) {
    if (frameName.empty()) return nullptr;
    auto* frames = SpriteFrameCache::getInstance();
    if (!sheet.empty() && !EngineConfig::getIgnoreCCBPath()) frames->addSpriteFramesWithFile(sheet);
    if (SpriteFrame* frame = frames->getSpriteFrameByName(frameName)) return frame;
    // Only a name without a sheet is tried as an image file; a frame missing from its sheet goes
    // straight to the placeholder.
    Texture2D* texture = sheet.empty() ? TextureCache::getInstance()->addImage(frameName) : nullptr;
    // Whatever yields no frame shows the placeholder picture.
    if (!texture && !EngineConfig::getDefaultEmptyPic().empty())
        texture = TextureCache::getInstance()->addImage(EngineConfig::getDefaultEmptyPic());
    if (!texture) return nullptr;
    // A plain image has no frame data, so the frame covers the whole texture.
    return SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

// The order of the branches matters: a name taken by a common branch never reaches the sprite or
// particle code, so a new common name would hide a special one. Names that no branch knows are
// ignored without an error.
void BuilderNodeLoader::onHandleProperty(Node* node, Node* parent, const std::string& name,
                                         const PropertyValueRecord& v, BuilderReader* reader) {
    if (name == "position") {
        // Percentages and corners refer to the parent's content size, so the parent needs its size
        // before its children are positioned. A node without a parent uses the reader's root
        // container.
        const Size container = parent ? parent->getContentSize() : reader->getRootContainerSize();
        node->setPosition(absolutePosition(v, container));
    } else if (name == "contentSize") {
        node->setContentSize(Size(v.numbers[0], v.numbers[1]));
    } else if (name == "anchorPoint") {
        node->setAnchorPoint(pair(v));
    } else if (name == "scale") {
        node->setScaleX(v.numbers[0]);
        node->setScaleY(v.numbers[1]);
    } else if (name == "rotation") {
        node->setRotation(v.numbers[0]);
    } else if (name == "visible") {
        node->setVisible(v.numbers[0] != 0.f);
    } else if (name == "tag") {
        node->setTag(clampedCast<int>(v.numbers[0]));
    } else if (name == "ignoreAnchorPointForPosition") {
        node->setIgnoreAnchorPointForPosition(v.numbers[0] != 0.f);
    } else if (name == "ccControl" && v.type == kPropTypeBlockControl) {
        auto* control = dynamic_cast<Control*>(node);
        // The reader is asked only when the node really is a Control. numbers[0] and texts[0]
        // identify the handler, while numbers[1] holds the control events it is added for; a null
        // callback adds nothing.
        const BuilderButtonCallback callback =
            control ? reader->resolveControlSelector(clampedCast<int>(v.numbers[0]), v.texts[0]) : nullptr;
        if (callback)
            control->addHandlerForControlEvents(
                [callback](Ref* sender, Control::EventType) { callback(sender); },
                Control::EventType(clampedCast<uint32_t>(v.numbers[1])));
    } else if (name == "block" && v.type == kPropTypeBlock) {
        auto* item = dynamic_cast<MenuItem*>(node);
        const BuilderButtonCallback callback =
            item ? reader->resolveMenuItemSelector(clampedCast<int>(v.numbers[0]), v.texts[0]) : nullptr;
        if (callback) item->setCallback(callback);
    } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        if (name == "displayFrame") {
            if (SpriteFrame* frame = resolveSpriteFrame(v.texts[0], v.texts[1]))
                sprite->setSpriteFrame(frame);
        } else if (name == "color") {
            sprite->setColor(Color3B(clampedCast<uint8_t>(v.numbers[0]), clampedCast<uint8_t>(v.numbers[1]),
                                      clampedCast<uint8_t>(v.numbers[2])));
        } else if (name == "opacity") {
            sprite->setOpacity(clampedCast<uint8_t>(v.numbers[0]));
        } else if (name == "flip") {
            sprite->setFlippedX(v.numbers[0] != 0.f);
            sprite->setFlippedY(v.numbers[1] != 0.f);
        } else if (name == "blendFunc") {
            sprite->setBlendFunc(
                BlendFunc{clampedCast<uint32_t>(v.numbers[0]), clampedCast<uint32_t>(v.numbers[1])});
        }
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(node)) {
        // The record's type decides first, because sprite-frame and texture values are held in
        // texts, whereas applyParticle looks only at numbers.
        if (v.type == kPropTypeSpriteFrame)
            applyParticleFrame(*particles, name, v);
        else if (v.type == kPropTypeTexture)
            applyParticleTexture(*particles, name, v);
        else
            applyParticle(*particles, name, v);
    }
}

BuilderNodeLoaderLibrary* BuilderNodeLoaderLibrary::create() {
    auto* library = new (std::nothrow) BuilderNodeLoaderLibrary();
    return library ? finishCreate(library, true) : nullptr;
}

BuilderNodeLoaderLibrary* BuilderNodeLoaderLibrary::newDefaultLibrary() {
    // The first loader registered for a name stays, so these four cannot be replaced in the
    // returned library by registering the same names again.
    BuilderNodeLoaderLibrary* library = create();
    library->registerNodeLoader("Node", BuilderNodeLoader::create([] { return Node::create(); }));
    library->registerNodeLoader("Layer",
                                BuilderNodeLoader::create([]() -> Node* { return Layer::create(); }));
    library->registerNodeLoader("Sprite",
                                BuilderNodeLoader::create([]() -> Node* { return Sprite::create(); }));
    library->registerNodeLoader("ParticleSystemQuad", BuilderNodeLoader::create([]() -> Node* {
                                    return ParticleSystemQuad::create();
                                }));
    return library;
}

// Balances the retain that registerNodeLoader made for each stored loader.
BuilderNodeLoaderLibrary::~BuilderNodeLoaderLibrary() {
    for (auto& [name, loader] : _loaders) loader->release();
}

// A null loader or a name already present is ignored without taking a reference, so the existing
// entry stays valid.
void BuilderNodeLoaderLibrary::registerNodeLoader(const std::string& className, BuilderNodeLoader* loader) {
    if (!loader || _loaders.count(className)) return;
    loader->retain();
    _loaders[className] = loader;
}

// Returns null for an unknown class. No reference is added, so a caller that keeps the loader
// beyond the library's life must retain it.
BuilderNodeLoader* BuilderNodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    const auto found = _loaders.find(className);
    return found == _loaders.end() ? nullptr : found->second;
}

}  // namespace engine::builder
