/*
 * Turns the property records of a builder file into calls on nodes. loadNode makes the node;
 * parseProperties then walks its records, reads a value with a parsePropType method and hands it
 * to the matching onHandlePropType method, which subclasses override for their own names. Reading
 * and applying are separate steps, since an unwanted value must still be read to reach the next
 * record. No handler runs after a failed read. Readers of properties that can be animated also
 * give the animation manager a base value or object. The functions at the end turn stored units
 * into absolute positions, sizes and scales.
 */
#include "uifile/NodeLoader.h"

#include <cmath>
#include <string_view>

#include "engine/2d/Animation.h"
#include "engine/2d/AnimationCache.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "uifile/ZUVFile.h"
#include "uifile/ZUVFileRecords.h"
#include "uifile/ZUVStringList.h"

namespace zuvream {

using namespace std::string_view_literals;

using engine::Node;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The loader comes back autoreleased, so the caller does not delete it and has to retain it to
// keep it.
NodeLoader* NodeLoader::create() {
    auto* loader = new NodeLoader();
    loader->autorelease();
    return loader;
}

NodeLoader::~NodeLoader() = default;

// One loader can serve several nodes in turn. The custom properties of the previous node are
// dropped here, so they have to be taken from the loader before it loads the next one.
Node* NodeLoader::loadNode(Node* parent, ZUVReader* reader) {
    Node* node = createNode(parent, reader);
    if (!_customProperties.empty()) _customProperties.clear();
    return node;
}

// Subclasses override this to create the class that their handlers cast the node to.
Node* NodeLoader::createNode(Node* parent, ZUVReader* reader) {
    return Node::create();
}

// Only logs: the reader stays usable and loading goes on. The value was read before the handler
// was called, so the next record still starts in the right place.
void NodeLoader::logUnexpectedProperty(const std::string& propertyName) {
    engine::log("Unexpected property: '%s'!\n", propertyName.c_str());
}

void NodeLoader::parseProperties(Node* node, Node* parent, ZUVReader* reader) {
    // Both counts come before the records, which follow in one run with the regular ones first.
    // With 3 regular and 2 extra records, i runs from 0 to 4, and records 3 and 4 are the extra
    // ones.
    const uint64_t regular = reader->readUnsigned();
    const uint64_t extra = reader->readUnsigned();
    if (!reader->ok()) return;
    const uint64_t total = regular + extra;
    for (uint64_t i = 0; i < total && reader->ok(); ++i) {
        // A record starts with type, name and platform, in this order, and its value follows. The
        // check after the three reads keeps a half-read header from being used.
        const int type = reader->readInt(false);
        const std::string& name = reader->readCachedString();
        const uint8_t platform = reader->readByte();
        if (!reader->ok()) return;
        // Platforms 0 and 1 pass. A higher number holds back the handler, but the value is still
        // read below.
        bool applies = platform <= 1;
        Node* target = node;

        if (i >= regular) {
            // An extra record has two special roles. On a node that embeds a file, it carries a
            // value for the embedded node. On the root node of the file being read, it puts its
            // name on the root's list of overridable names. On other nodes it is treated like a
            // regular record.
            auto* file = dynamic_cast<ZUVFile*>(node);
            if (file && file->getZUVFileNode()) {
                // A value for an overridable property of the embedded file.
                target = file->getZUVFileNode();
                // The embedded node's list decides: without a list, or with a name that is not on
                // it, the value is read and dropped.
                auto* names = dynamic_cast<ZUVStringList*>(target->getUserObject());
                applies = applies && names && names->holds(name);
            } else if (target == reader->getAnimationManager()->getRootNode()) {
                // This file declares the property overridable.
                auto* names = dynamic_cast<ZUVStringList*>(target->getUserObject());
                // The list is created at the first extra record of the root. A user object of
                // another kind is left alone; the name is then not recorded, though the value is
                // still applied to the root.
                if (!names && !target->getUserObject()) {
                    names = ZUVStringList::create();
                    target->setUserObject(names);
                }
                // Recorded whatever the platform, so a name can be overridable even where the
                // value beside it does not apply.
                if (names) names->strings().push_back(name);
            }
        }

        if (type < 0 || type > kLastPropertyType) {
            // Records carry no lengths: the rest of the file cannot be followed.
            engine::log("Unexpected property type: '%d'!\n", type);
            reader->fail("unknown property type " + std::to_string(type) + " for '" + name + "'");
            return;
        }

        // Each case with a value reads it first and only then asks whether to apply it. ok() is
        // tested after the read, because a value from a failed read must not reach a handler. The
        // readers get target rather than node, so that a base value is stored for the node that is
        // really changed.
        switch (type) {
            case kPropTypePosition: {
                const engine::Vec2 v = parsePropTypePosition(target, parent, reader, name);
                if (applies && reader->ok()) onHandlePropTypePosition(target, parent, name, v, reader);
                break;
            }
            case kPropTypeSize: {
                const engine::Size v = parsePropTypeSize(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeSize(target, parent, name, v, reader);
                break;
            }
            case kPropTypePoint: {
                const engine::Vec2 v = parsePropTypePoint(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypePoint(target, parent, name, v, reader);
                break;
            }
            case kPropTypePointLock: {
                const engine::Vec2 v = parsePropTypePointLock(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypePointLock(target, parent, name, v, reader);
                break;
            }
            case kPropTypeScaleLock: {
                const FloatPair v = parsePropTypeScaleLock(target, parent, reader, name);
                if (applies && reader->ok()) onHandlePropTypeScaleLock(target, parent, name, v, reader);
                break;
            }
            case kPropTypeDegrees: {
                const float v = parsePropTypeDegrees(target, parent, reader, name);
                if (applies && reader->ok()) onHandlePropTypeDegrees(target, parent, name, v, reader);
                break;
            }
            case kPropTypeFloatScale: {
                const float v = parsePropTypeFloatScale(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeFloatScale(target, parent, name, v, reader);
                break;
            }
            case kPropTypeInteger:
            case kPropTypeAnimation: {
                // An animation property is read as a plain number here and goes to
                // onHandlePropTypeInteger, where a loader has to look for it by name.
                const int v = parsePropTypeInteger(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeInteger(target, parent, name, v, reader);
                break;
            }
            case kPropTypeIntegerLabeled: {
                const int v = parsePropTypeIntegerLabeled(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeIntegerLabeled(target, parent, name, v, reader);
                break;
            }
            case kPropTypeFloat: {
                const float v = parsePropTypeFloat(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeFloat(target, parent, name, v, reader);
                break;
            }
            case kPropTypeFloatVar: {
                const FloatPair v = parsePropTypeFloatVar(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeFloatVar(target, parent, name, v, reader);
                break;
            }
            case kPropTypeCheck: {
                const bool v = parsePropTypeCheck(target, parent, reader, name);
                if (applies && reader->ok()) onHandlePropTypeCheck(target, parent, name, v, reader);
                break;
            }
            case kPropTypeSpriteFrame: {
                engine::SpriteFrame* v = parsePropTypeSpriteFrame(target, parent, reader, name);
                if (applies && reader->ok()) onHandlePropTypeSpriteFrame(target, parent, name, v, reader);
                break;
            }
            case kPropTypeTexture: {
                engine::SpriteFrame* frame = parsePropTypeTexture2(target, parent, reader);
                // A name that resolves to a sprite frame is delivered through the sprite-frame
                // handler, and onHandlePropTypeTexture is not called for it.
                if (frame) {
                    if (applies && reader->ok())
                        onHandlePropTypeSpriteFrame(target, parent, name, frame, reader);
                } else {
                    engine::Texture2D* texture = parsePropTypeTexture(target, parent, reader);
                    if (applies && reader->ok())
                        onHandlePropTypeTexture(target, parent, name, texture, reader);
                }
                break;
            }
            case kPropTypeByte: {
                const uint8_t v = parsePropTypeByte(target, parent, reader, name);
                if (applies && reader->ok()) onHandlePropTypeByte(target, parent, name, v, reader);
                break;
            }
            case kPropTypeColor3: {
                const engine::Color3B v = parsePropTypeColor3(target, parent, reader, name);
                if (applies && reader->ok()) onHandlePropTypeColor3(target, parent, name, v, reader);
                break;
            }
            case kPropTypeColor4FVar: {
                const ColorPair v = parsePropTypeColor4FVar(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeColor4FVar(target, parent, name, v, reader);
                break;
            }
            case kPropTypeFlip: {
                const FlipPair v = parsePropTypeFlip(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeFlip(target, parent, name, v, reader);
                break;
            }
            case kPropTypeBlendFunc: {
                const engine::BlendFunc v = parsePropTypeBlendFunc(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeBlendFunc(target, parent, name, v, reader);
                break;
            }
            case kPropTypeFntFile: {
                const std::string v = parsePropTypeFntFile(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeFntFile(target, parent, name, v, reader);
                break;
            }
            case kPropTypeFontTTF: {
                const std::string v = parsePropTypeFontTTF(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeFontTTF(target, parent, name, v, reader);
                break;
            }
            case kPropTypeString: {
                const std::string v = parsePropTypeString(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeString(target, parent, name, v, reader);
                break;
            }
            case kPropTypeText: {
                const std::string v = parsePropTypeText(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeText(target, parent, name, v, reader);
                break;
            }
            case kPropTypeBlock: {
                // The block lives until the end of this case. The handler gets a bare pointer that
                // is valid only during the call, so it has to copy what it wants to keep. It also
                // has to accept null, which stands for no target, no handler found or a
                // script-controlled document.
                std::unique_ptr<BlockData> v = parsePropTypeBlock(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeBlock(target, parent, name, v.get(), reader);
                break;
            }
            case kPropTypeBlockControl: {
                std::unique_ptr<BlockControlData> v = parsePropTypeBlockControl(target, parent, reader);
                // Unlike a menu block, a null control block stops here, so overrides of this
                // handler are not called with null from this loop.
                if (applies && v && reader->ok())
                    onHandlePropTypeBlockControl(target, parent, name, v.get(), reader);
                break;
            }
            case kPropTypeZUVFile: {
                // The embedded file is read even when the value does not apply; only handing the
                // node over is skipped.
                Node* v = parsePropTypeZUVFile(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeZUVFile(target, parent, name, v, reader);
                break;
            }
            case kPropTypeFloatXY: {
                const FloatPair v = parsePropTypeFloatXY(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeFloatXY(target, parent, name, v, reader);
                break;
            }
            case kPropTypeSkelFrame: {
                const engine::spine::SkeletonFrame v = parsePropTypeSkelFrame(target, parent, reader, name);
                if (applies && reader->ok()) onHandlePropTypeSkelFrame(target, parent, name, v, reader);
                break;
            }
            case kPropTypeSpineSkel: {
                const std::string v = parsePropTypeSpineSkel(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeSpineSkel(target, parent, name, v, reader);
                break;
            }
            case kPropTypeSpineAtlas: {
                const std::string v = parsePropTypeSpineAtlas(target, parent, reader);
                if (applies && reader->ok()) onHandlePropTypeSpineAtlas(target, parent, name, v, reader);
                break;
            }
            default:
                break;
        }
    }
}

// ---- value readers ---------------------------------------------------------------------

engine::Vec2 NodeLoader::parsePropTypePosition(Node* node, Node* parent, ZUVReader* reader,
                                               const std::string& propertyName) {
    // Percentages need the size of the parent's container: x = 50 percent in a container 320 wide
    // becomes 160, counted from the stored corner. Both scale arguments are 1, so points and UI
    // points give the same result here.
    const PositionInfo info = parsePropTypePositionInner(reader);
    const engine::Size container = reader->getAnimationManager()->getContainerSize(parent);
    const engine::Vec2 position = getAbsolutePosition(
        1.f, 1.f, engine::Vec2(info.x, info.y), static_cast<PositionReferenceCorner>(info.corner),
        static_cast<PositionUnit>(info.xUnit), static_cast<PositionUnit>(info.yUnit), container);
    if (reader->isAnimated(propertyName)) {
        // The base value keeps the stored numbers and units, not the resolved position. The order
        // x, y, corner, x unit, y unit is a contract with the code that takes the value up again.
        ValueVector base;
        base.reserve(5);
        base.emplace_back(info.x);
        base.emplace_back(info.y);
        base.emplace_back(info.corner);
        base.emplace_back(info.xUnit);
        base.emplace_back(info.yUnit);
        reader->getAnimationManager()->setBaseValue(Value(std::move(base)), node, propertyName);
    }
    return position;
}

engine::Vec2 NodeLoader::parsePropTypePoint(Node* node, Node* parent, ZUVReader* reader) {
    // Two statements fix the order of the reads. As arguments of one constructor call they could
    // run in either order, and x and y could change places. The numbers are returned as stored, so
    // an anchor point of (0.5, 0.5) remains a fraction.
    const float x = reader->readFloat();
    const float y = reader->readFloat();
    return engine::Vec2(x, y);
}

engine::Vec2 NodeLoader::parsePropTypePointLock(Node* node, Node* parent, ZUVReader* reader) {
    const float x = reader->readFloat();
    const float y = reader->readFloat();
    return engine::Vec2(x, y);
}

engine::Size NodeLoader::parsePropTypeSize(Node* node, Node* parent, ZUVReader* reader) {
    // Stored size and units are resolved at once against the parent's container: 50 percent of a
    // width of 320 gives 160. No base value is kept for a size.
    const SizeInfo info = parsePropTypeSizeInner(reader);
    const engine::Size container = reader->getAnimationManager()->getContainerSize(parent);
    return getAbsoluteSize(1.f, 1.f, engine::Size(info.width, info.height),
                           static_cast<SizeUnit>(info.widthUnit), static_cast<SizeUnit>(info.heightUnit),
                           container);
}

FloatPair NodeLoader::parsePropTypeScaleLock(Node* node, Node* parent, ZUVReader* reader,
                                             const std::string& propertyName) {
    const float x = reader->readFloat();
    const float y = reader->readFloat();
    const int type = reader->readInt(false);
    // After a failed read the node keeps its scale. The zeros go no further, because
    // parseProperties tests ok() before it calls the handler.
    if (!reader->ok()) return {0.f, 0.f};
    // The scale is set while the value is read, whatever the name or platform.
    setRelativeScale(node, x, y, static_cast<ZUVReader::ScaleType>(type), propertyName);
    if (reader->isAnimated(propertyName)) {
        // Raw x and y are stored with their type, without the resolution factor, so whoever uses
        // the base value has to apply the type itself.
        ValueVector base;
        base.reserve(3);
        base.emplace_back(x);
        base.emplace_back(y);
        base.emplace_back(type);
        reader->getAnimationManager()->setBaseValue(Value(std::move(base)), node, propertyName);
    }
    // Only type 1 takes the resolution scale into the returned pair: 0.5 becomes 1 when that scale
    // is 2, and stays 0.5 for other types.
    const float factor = type == 1 ? ZUVReader::getResolutionScale() : 1.f;
    return {x * factor, y * factor};
}

float NodeLoader::parsePropTypeFloat(Node* node, Node* parent, ZUVReader* reader) {
    return reader->readFloat();
}

float NodeLoader::parsePropTypeDegrees(Node* node, Node* parent, ZUVReader* reader,
                                       const std::string& propertyName) {
    const float degrees = reader->readFloat();
    // A base value is stored only for an animated property and only after a good read, so a
    // cut-off file leaves no made-up angle with the animation manager.
    if (reader->ok() && reader->isAnimated(propertyName))
        reader->getAnimationManager()->setBaseValue(Value(degrees), node, propertyName);
    return degrees;
}

float NodeLoader::parsePropTypeFloatScale(Node* node, Node* parent, ZUVReader* reader) {
    const float value = reader->readFloat();
    // The type follows the number and has to be read even when it changes nothing. Type 1
    // multiplies: a stored 12 becomes 24 at a resolution scale of 2; with another type it stays
    // 12.
    const int type = reader->readInt(false);
    return type == 1 ? value * ZUVReader::getResolutionScale() : value;
}

int NodeLoader::parsePropTypeInteger(Node* node, Node* parent, ZUVReader* reader) {
    return reader->readInt(true);
}

int NodeLoader::parsePropTypeIntegerLabeled(Node* node, Node* parent, ZUVReader* reader) {
    // Stored exactly like a plain integer. The separate type only leads to a separate handler,
    // where labels, for example, look for their alignments.
    return reader->readInt(true);
}

FloatPair NodeLoader::parsePropTypeFloatVar(Node* node, Node* parent, ZUVReader* reader) {
    const float value = reader->readFloat();
    const float variance = reader->readFloat();
    return {value, variance};
}

bool NodeLoader::parsePropTypeCheck(Node* node, Node* parent, ZUVReader* reader,
                                    const std::string& propertyName) {
    const bool value = reader->readBool();
    if (reader->ok() && reader->isAnimated(propertyName))
        reader->getAnimationManager()->setBaseValue(Value(value), node, propertyName);
    return value;
}

engine::SpriteFrame* NodeLoader::parsePropTypeSpriteFrame(Node* node, Node* parent, ZUVReader* reader,
                                                          const std::string& propertyName) {
    const std::string& sheet = reader->readCachedString();
    const std::string& frameName = reader->readCachedString();
    // Both strings are read before this test, so an empty frame name still leaves the reader at
    // the next record. The null returned for it does reach the handler, which has to cope with it.
    if (!reader->ok() || frameName.empty()) return nullptr;
    engine::SpriteFrame* frame = reader->resolveSpriteFrame(sheet, frameName);
    // A frame is an engine object rather than a number or map, so it is kept with setObject
    // instead of setBaseValue.
    if (reader->isAnimated(propertyName)) reader->getAnimationManager()->setObject(frame, node, propertyName);
    return frame;
}

engine::Animation* NodeLoader::parsePropTypeAnimation(Node* node, Node* parent, ZUVReader* reader) {
    const std::string file =
        ZUVReader::lastPathComponent(reader->getZUVRootPath() + reader->readCachedString());
    const std::string name = ZUVReader::lastPathComponent(reader->readCachedString());
    if (!reader->ok() || name.empty()) return nullptr;
    engine::AnimationCache::getInstance()->addAnimationsWithFile(file);
    return engine::AnimationCache::getInstance()->getAnimation(name);
}

engine::Texture2D* NodeLoader::parsePropTypeTexture(Node* node, Node* parent, ZUVReader* reader) {
    const std::string& name = reader->readCachedString();
    if (!reader->ok() || name.empty()) return nullptr;
    return engine::TextureCache::getInstance()->addImage(reader->getZUVRootPath() + name);
}

engine::SpriteFrame* NodeLoader::parsePropTypeTexture2(Node* node, Node* parent, ZUVReader* reader) {
    const std::string& name = reader->readCachedString();
    if (!reader->ok() || name.empty()) return nullptr;
    // By name, else the whole image; a sheet never takes part here.
    return reader->resolveSpriteFrame(std::string(), name);
}

uint8_t NodeLoader::parsePropTypeByte(Node* node, Node* parent, ZUVReader* reader,
                                      const std::string& propertyName) {
    const uint8_t value = reader->readByte();
    // Kept as an int from 0 to 255, so code that reads the base value back should expect an
    // integer.
    if (reader->ok() && reader->isAnimated(propertyName))
        reader->getAnimationManager()->setBaseValue(Value(static_cast<int>(value)), node, propertyName);
    return value;
}

engine::Color3B NodeLoader::parsePropTypeColor3(Node* node, Node* parent, ZUVReader* reader,
                                                const std::string& propertyName) {
    const uint8_t r = reader->readByte();
    const uint8_t g = reader->readByte();
    const uint8_t b = reader->readByte();
    // The base value is a map with the keys "r", "g" and "b", each an int from 0 to 255; code that
    // reads it back depends on these names.
    if (reader->ok() && reader->isAnimated(propertyName)) {
        reader->getAnimationManager()->setBaseValue(
            Value(ValueMap{{"r", Value(int(r))}, {"g", Value(int(g))}, {"b", Value(int(b))}}), node,
            propertyName);
    }
    return engine::Color3B(r, g, b);
}

ColorPair NodeLoader::parsePropTypeColor4FVar(Node* node, Node* parent, ZUVReader* reader) {
    ColorPair colors;
    // One colour is read completely, red, green, blue, alpha, before the next one starts.
    for (engine::Color4F& color : colors) {
        color.r = reader->readFloat();
        color.g = reader->readFloat();
        color.b = reader->readFloat();
        color.a = reader->readFloat();
    }
    return colors;
}

FlipPair NodeLoader::parsePropTypeFlip(Node* node, Node* parent, ZUVReader* reader) {
    const bool x = reader->readBool();
    const bool y = reader->readBool();
    return {x, y};
}

engine::BlendFunc NodeLoader::parsePropTypeBlendFunc(Node* node, Node* parent, ZUVReader* reader) {
    engine::BlendFunc blend;
    // The source factor is stored before the destination factor; swapping these lines would swap
    // the two without a read error.
    blend.src = reader->readUnsigned();
    blend.dst = reader->readUnsigned();
    return blend;
}

std::string NodeLoader::parsePropTypeFntFile(Node* node, Node* parent, ZUVReader* reader) {
    // The two parts are joined without a separator, so a root path that is not empty has to end in
    // one. An empty name yields the bare root path.
    return reader->getZUVRootPath() + reader->readCachedString();
}

std::string NodeLoader::parsePropTypeString(Node* node, Node* parent, ZUVReader* reader) {
    return reader->readCachedString();
}

std::string NodeLoader::parsePropTypeText(Node* node, Node* parent, ZUVReader* reader) {
    return reader->readCachedString();
}

std::string NodeLoader::parsePropTypeFontTTF(Node* node, Node* parent, ZUVReader* reader) {
    // No root path is added, because the name may be that of a system font; LabelTTFLoader finds
    // out which by looking for a file.
    return reader->readCachedString();
}

namespace {

// A script-controlled document keeps a callback's node, name and events for the
// script side: the document root's (document true) or the owner's.
void keepScriptCallback(ZUVReader* reader, bool document, Node* node, const std::string& selectorName,
                        int controlEvents) {
    // The three calls belong together. Each callback adds one node, one name and one events value,
    // so entries at the same position describe the same callback; leaving one call out would shift
    // those that follow.
    if (document) {
        reader->addDocumentCallbackNode(node);
        reader->addDocumentCallbackName(selectorName);
        reader->addDocumentCallbackControlEvents(controlEvents);
    } else {
        reader->addOwnerCallbackNode(node);
        reader->addOwnerCallbackName(selectorName);
        reader->addOwnerCallbackControlEvents(controlEvents);
    }
}

// The callback's target (1 the document root, 2 the owner) and its handler,
// asked of the target, then of the reader's resolver; none when either is missing.
template <class Handler>
Handler resolveCallback(ZUVReader* reader, uint32_t targetType, const std::string& selectorName,
                        Handler (ZUVSelectorResolver::*resolve)(engine::Ref*, const std::string&),
                        engine::Ref*& target) {
    // Target types other than 1 and 2 give no target, and so no handler. The owner can be null as
    // well, with the same result.
    target = targetType == 1   ? static_cast<engine::Ref*>(reader->getAnimationManager()->getRootNode())
             : targetType == 2 ? reader->getOwner()
                               : nullptr;
    if (!target || selectorName.empty()) return nullptr;
    Handler handler = nullptr;
    // A target that is itself a resolver has the first say, and the reader's resolver is asked
    // only if that gave nothing. If both know the same selector name, the target's handler wins.
    if (auto* resolver = dynamic_cast<ZUVSelectorResolver*>(target))
        handler = (resolver->*resolve)(target, selectorName);
    if (!handler && reader->getZUVSelectorResolver())
        handler = (reader->getZUVSelectorResolver()->*resolve)(target, selectorName);
    return handler;
}

}  // namespace

std::unique_ptr<BlockData> NodeLoader::parsePropTypeBlock(Node* node, Node* parent, ZUVReader* reader) {
    const std::string& selectorName = reader->readCachedString();
    const uint32_t targetType = reader->readUnsigned();
    // Name and target type are both read before this exit, so a property without a callback,
    // target type 0, still leaves the reader at the next record.
    if (!reader->ok() || targetType == 0) return nullptr;

    // A script-controlled document looks up no native handler. The callback is noted for the
    // script side and null is returned, on which MenuItemLoader leaves the item's callback alone.
    if (reader->isJSControlled()) {
        if (targetType == 1 || targetType == 2)
            keepScriptCallback(reader, targetType == 1, node, selectorName, 1);
        return nullptr;
    }

    engine::Ref* target = nullptr;
    const MenuHandler handler = resolveCallback(reader, targetType, selectorName,
                                                &ZUVSelectorResolver::onResolveZUVCCMenuItemSelector, target);
    // A block is built only once a handler is found, and a handler is found only for a target that
    // exists. Code that gets a block can therefore use both members without testing them.
    if (!handler) return nullptr;
    auto block = std::make_unique<BlockData>();
    block->selMenuHandler = handler;
    block->target = target;
    return block;
}

std::unique_ptr<BlockControlData> NodeLoader::parsePropTypeBlockControl(Node* node, Node* parent,
                                                                        ZUVReader* reader) {
    const std::string& selectorName = reader->readCachedString();
    const uint32_t targetType = reader->readUnsigned();
    // This third number has to be read before the exits below, even for target type 0, or the next
    // record would start in the middle of this one.
    const uint32_t controlEvents = reader->readUnsigned();
    if (!reader->ok() || targetType == 0) return nullptr;

    if (reader->isJSControlled()) {
        keepScriptCallback(reader, targetType == 1, node, selectorName, static_cast<int>(controlEvents));
        return nullptr;
    }

    engine::Ref* target = nullptr;
    const ControlHandler handler = resolveCallback(
        reader, targetType, selectorName, &ZUVSelectorResolver::onResolveZUVCCControlSelector, target);
    // Same rule as for menu blocks: a returned block has both a target and a handler.
    if (!handler) return nullptr;
    auto block = std::make_unique<BlockControlData>();
    block->selControlHandler = handler;
    block->target = target;
    block->controlEvents = controlEvents;
    return block;
}

Node* NodeLoader::parsePropTypeZUVFile(Node* node, Node* parent, ZUVReader* reader) {
    const std::string& name = reader->readCachedString();
    if (!reader->ok()) return nullptr;
    return reader->readEmbeddedFile(name, parent);
}

FloatPair NodeLoader::parsePropTypeFloatXY(Node* node, Node* parent, ZUVReader* reader) {
    const float x = reader->readFloat();
    const float y = reader->readFloat();
    return {x, y};
}

std::string NodeLoader::parsePropTypeSpineSkel(Node* node, Node* parent, ZUVReader* reader) {
    return reader->readCachedString();
}

std::string NodeLoader::parsePropTypeSpineAtlas(Node* node, Node* parent, ZUVReader* reader) {
    return reader->readCachedString();
}

engine::spine::SkeletonFrame NodeLoader::parsePropTypeSkelFrame(Node* node, Node* parent, ZUVReader* reader,
                                                                const std::string& propertyName) {
    engine::spine::SkeletonFrame frame;
    // Animation name, progress and loop flag are read in the order in which they are stored, one
    // statement each.
    frame.animation = reader->readCachedString();
    frame.progress = reader->readFloat();
    frame.loop = reader->readBool();
    if (reader->ok() && reader->isAnimated(propertyName)) {
        // The keys "animation", "progress" and "loop" are the contract with the code that later
        // takes this base value up.
        reader->getAnimationManager()->setBaseValue(Value(ValueMap{{"animation", Value(frame.animation)},
                                                                   {"progress", Value(frame.progress)},
                                                                   {"loop", Value(frame.loop)}}),
                                                    node, propertyName);
    }
    return frame;
}

// ---- handlers ------------------------------------------------------------------------------

void NodeLoader::onHandlePropTypePosition(Node* node, Node* parent, const std::string& propertyName,
                                          const engine::Vec2& position, ZUVReader* reader) {
    // The position is already absolute: corner, units and container were resolved by
    // parsePropTypePosition.
    if (propertyName == "position"sv)
        node->setPosition(position);
    else
        logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypePoint(Node* node, Node* parent, const std::string& propertyName,
                                       const engine::Vec2& point, ZUVReader* reader) {
    if (propertyName == "anchorPoint"sv)
        node->setAnchorPoint(point);
    else
        logUnexpectedProperty(propertyName);
}

// The property types a plain node takes none of: each logs the property as
// unexpected. The loader of a node that takes one overrides its handler.
#define LOGS_UNEXPECTED_PROPERTY(Type, Value)                                                     \
    void NodeLoader::onHandlePropType##Type(Node*, Node*, const std::string& propertyName, Value, \
                                            ZUVReader*) {                                         \
        logUnexpectedProperty(propertyName);                                                      \
    }
// The first argument completes the method name and the second is the type of the value, so this
// line defines onHandlePropTypePointLock taking a const engine::Vec2&.
LOGS_UNEXPECTED_PROPERTY(PointLock, const engine::Vec2&)
LOGS_UNEXPECTED_PROPERTY(FloatScale, float)
LOGS_UNEXPECTED_PROPERTY(IntegerLabeled, int)
LOGS_UNEXPECTED_PROPERTY(FloatVar, const FloatPair&)
LOGS_UNEXPECTED_PROPERTY(SpriteFrame, engine::SpriteFrame*)
LOGS_UNEXPECTED_PROPERTY(Animation, engine::Animation*)
LOGS_UNEXPECTED_PROPERTY(Texture, engine::Texture2D*)
LOGS_UNEXPECTED_PROPERTY(Color4FVar, const ColorPair&)
LOGS_UNEXPECTED_PROPERTY(Flip, const FlipPair&)
LOGS_UNEXPECTED_PROPERTY(BlendFunc, const engine::BlendFunc&)
LOGS_UNEXPECTED_PROPERTY(FntFile, const std::string&)
LOGS_UNEXPECTED_PROPERTY(Text, const std::string&)
LOGS_UNEXPECTED_PROPERTY(FontTTF, const std::string&)
LOGS_UNEXPECTED_PROPERTY(Block, BlockData*)
LOGS_UNEXPECTED_PROPERTY(BlockControl, BlockControlData*)
LOGS_UNEXPECTED_PROPERTY(ZUVFile, Node*)
LOGS_UNEXPECTED_PROPERTY(SpineSkel, const std::string&)
LOGS_UNEXPECTED_PROPERTY(SpineAtlas, const std::string&)
LOGS_UNEXPECTED_PROPERTY(SkelFrame, const engine::spine::SkeletonFrame&)
#undef LOGS_UNEXPECTED_PROPERTY

void NodeLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& propertyName,
                                      const engine::Size& size, ZUVReader* reader) {
    // Units are already resolved, so the size can be set as it is.
    if (propertyName == "contentSize"sv)
        node->setContentSize(size);
    else
        logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeScaleLock(Node* node, Node* parent, const std::string& propertyName,
                                           const FloatPair& scale, ZUVReader* reader) {
    // Index 0 is x and index 1 is y, with the resolution factor already applied where the type
    // asks for it.
    if (propertyName == "scale"sv) {
        node->setScaleX(scale[0]);
        node->setScaleY(scale[1]);
    } else {
        logUnexpectedProperty(propertyName);
    }
}

void NodeLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& propertyName, float value,
                                       ZUVReader* reader) {
    // A plain node has no float property of its own, so every name is kept as custom and none is
    // logged. A second value under the same name replaces the first.
    _customProperties[propertyName] = Value(value);
}

void NodeLoader::onHandlePropTypeDegrees(Node* node, Node* parent, const std::string& propertyName,
                                         float degrees, ZUVReader* reader) {
    if (propertyName == "rotation"sv)
        node->setRotation(degrees);
    else if (propertyName == "rotationX"sv)
        node->setRotationSkewX(degrees);
    else if (propertyName == "rotationY"sv)
        node->setRotationSkewY(degrees);
    else
        logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeInteger(Node* node, Node* parent, const std::string& propertyName, int value,
                                         ZUVReader* reader) {
    // "tag" is taken by the node itself, so a custom integer of that name cannot be kept. Other
    // names are stored without a log line, including misspelt ones.
    if (propertyName == "tag"sv)
        node->setTag(value);
    else
        _customProperties[propertyName] = Value(value);
}

void NodeLoader::onHandlePropTypeFloatXY(Node* node, Node* parent, const std::string& propertyName,
                                         const FloatPair& value, ZUVReader* reader) {
    if (propertyName == "skew"sv) {
        node->setSkewX(value[0]);
        node->setSkewY(value[1]);
    } else {
        logUnexpectedProperty(propertyName);
    }
}

void NodeLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& propertyName, bool value,
                                       ZUVReader* reader) {
    // Subclasses reach this point after testing their own names. A name not listed here becomes a
    // custom property instead of being logged, so a subclass that wants to ignore a switch has to
    // stop it before calling this.
    if (propertyName == "visible"sv)
        node->setVisible(value);
    else if (propertyName == "ignoreAnchorPointForPosition"sv)
        node->setIgnoreAnchorPointForPosition(value);
    else if (propertyName == "cascadeOpacityEnabled"sv)
        node->setCascadeOpacityEnabled(value);
    else if (propertyName == "cascadeColorEnabled"sv)
        node->setCascadeColorEnabled(value);
    else
        _customProperties[propertyName] = Value(value);
}

void NodeLoader::onHandlePropTypeByte(Node* node, Node* parent, const std::string& propertyName,
                                      uint8_t value, ZUVReader* reader) {
    if (propertyName == "opacity"sv)
        node->setOpacity(value);
    else
        logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeColor3(Node* node, Node* parent, const std::string& propertyName,
                                        const engine::Color3B& color, ZUVReader* reader) {
    if (propertyName == "color"sv)
        node->setColor(color);
    else
        logUnexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& propertyName,
                                        const std::string& text, ZUVReader* reader) {
    // Values of the string type are all custom properties. Text to be shown uses the text type,
    // which has its own handler.
    _customProperties[propertyName] = Value(text);
}

// ---- conversions ---------------------------------------------------------------------------

PositionInfo parsePropTypePositionInner(ZUVReader* reader) {
    PositionInfo info;
    // The order on the stream is x, y, corner, x unit, y unit. The three whole numbers are kept as
    // read and become enumerators only when the caller casts them.
    info.x = reader->readFloat();
    info.y = reader->readFloat();
    info.corner = reader->readInt(false);
    info.xUnit = reader->readInt(false);
    info.yUnit = reader->readInt(false);
    return info;
}

SizeInfo parsePropTypeSizeInner(ZUVReader* reader) {
    SizeInfo info;
    // Both lengths come before both units, so width and height have to be read before the first
    // unit.
    info.width = reader->readFloat();
    info.height = reader->readFloat();
    info.widthUnit = reader->readInt(false);
    info.heightUnit = reader->readInt(false);
    return info;
}

namespace {

float positionComponent(float mainScale, float value, PositionUnit unit, float container) {
    const float resolution = ZUVReader::getResolutionScale();
    // With a resolution scale of 2, 10 points give 20; 10 UI points with a main scale of 3 give
    // 60. A percentage depends on the container alone: 25 percent of 400 is 100, whatever the
    // resolution.
    switch (unit) {
        case PositionUnit::Points:
            return value * resolution;
        case PositionUnit::UIPoints:
            return mainScale * value * resolution;
        case PositionUnit::Percent:
            return value * container / 100.f;
    }
    // Units are cast from stored numbers, so a value without an enumerator can get here; it counts
    // as 0.
    return 0.f;
}

float sizeComponent(float mainScale, float value, SizeUnit unit, float container) {
    const float resolution = ZUVReader::getResolutionScale();
    // The insets measure what is left of the container: an inset of 20 points in a width of 320
    // gives 300 at a resolution scale of 1 and 280 at 2. Nothing is clamped, so an inset larger
    // than the container gives a negative length.
    switch (unit) {
        case SizeUnit::Points:
            return value * resolution;
        case SizeUnit::UIPoints:
            return mainScale * value * resolution;
        case SizeUnit::Percent:
            return value * container / 100.f;
        case SizeUnit::InsetPoints:
            return container - value * resolution;
        case SizeUnit::InsetUIPoints:
            return container - mainScale * value * resolution;
    }
    return 0.f;
}

}  // namespace

engine::Vec2 getAbsolutePosition(float mainScale, float additionalScale, const engine::Vec2& point,
                                 PositionReferenceCorner corner, PositionUnit xUnit, PositionUnit yUnit,
                                 const engine::Size& containerSize) {
    const float x = positionComponent(mainScale, point.x, xUnit, containerSize.width);
    const float y = positionComponent(mainScale, point.y, yUnit, containerSize.height);
    const float w = containerSize.width, h = containerSize.height;
    // Offsets are turned into positions from the bottom left. In a container of 400 by 300, the
    // offset (10, 20) gives (10, 20) from the bottom left, (10, 280) from the top left, (390, 280)
    // from the top right and (390, 20) from the bottom right.
    switch (corner) {
        case PositionReferenceCorner::BottomLeft:
            return engine::Vec2(x, y);
        case PositionReferenceCorner::TopLeft:
            return engine::Vec2(x, h - y);
        case PositionReferenceCorner::TopRight:
            return engine::Vec2(w - x, h - y);
        case PositionReferenceCorner::BottomRight:
            return engine::Vec2(w - x, y);
    }
    // A corner number without an enumerator is treated like the bottom left.
    return engine::Vec2(x, y);
}

engine::Size getAbsoluteSize(float mainScale, float additionalScale, const engine::Size& size,
                             SizeUnit widthUnit, SizeUnit heightUnit, const engine::Size& containerSize) {
    // Each side is resolved with its own unit against its own side of the container, so 50 percent
    // by 50 percent of 400 by 300 is 200 by 150.
    return engine::Size(sizeComponent(mainScale, size.width, widthUnit, containerSize.width),
                        sizeComponent(mainScale, size.height, heightUnit, containerSize.height));
}

engine::Vec2 getAbsolutePosition(const engine::Vec2& point, ZUVReader::PositionType type,
                                 const engine::Size& containerSize, const std::string& propertyName) {
    const float w = containerSize.width, h = containerSize.height;
    // Here one type covers both axes and combines corner and unit. The four corner types use the
    // point as given, without the resolution scale; only MultiplyResolution applies it.
    switch (type) {
        case ZUVReader::PositionType::RelativeBottomLeft:
            return point;
        case ZUVReader::PositionType::RelativeTopLeft:
            return engine::Vec2(point.x, h - point.y);
        case ZUVReader::PositionType::RelativeTopRight:
            return engine::Vec2(w - point.x, h - point.y);
        case ZUVReader::PositionType::RelativeBottomRight:
            return engine::Vec2(w - point.x, point.y);
        case ZUVReader::PositionType::Percent:
            // Percentages are cut to whole numbers towards zero: 50 percent of 375 is 187, where
            // the overload with separate units gives 187.5.
            return engine::Vec2(std::trunc(w * point.x / 100.f), std::trunc(h * point.y / 100.f));
        case ZUVReader::PositionType::MultiplyResolution:
            return point * ZUVReader::getResolutionScale();
    }
    return engine::Vec2();
}

void setRelativeScale(Node* node, float x, float y, ZUVReader::ScaleType type,
                      const std::string& propertyName) {
    // Only this type brings in the resolution scale: 0.5 is set as 1 when that scale is 2. With
    // other types x and y are set as given.
    if (type == ZUVReader::ScaleType::MultiplyResolution) {
        x *= ZUVReader::getResolutionScale();
        y *= ZUVReader::getResolutionScale();
    }
    node->setScaleX(x);
    node->setScaleY(y);
}

}  // namespace zuvream
