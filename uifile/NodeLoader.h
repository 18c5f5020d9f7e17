/*
 * Defines the interface through which the property values of a node record pass in two stages: a
 * parse method turns stored data into a typed value, then the matching handle method applies it to
 * the node under its property name. Both stages are virtual, so a subclass can change how a kind
 * is read or what a name does without touching the other stage. A caller first obtains the node
 * from loadNode, then passes that node to parseProperties. The loader's own state is the map of
 * custom properties, which belongs to one node at a time. Free functions at the end hold the
 * position, size and scale conversions, so code without a loader can use them too.
 */
#pragma once
// The base node loader: creates a plain node and reads one node record's
// property list, converting each typed value and handing it to the handler of
// its kind. Subclasses create their node kind and take over the property names
// it understands, passing every other name to their base's handler.
#include <array>
#include <memory>
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/spine/SkeletonFrameAction.h"
#include "uifile/ZUVReader.h"
#include "uifile/ZUVReaderDelegates.h"

namespace engine {
// Pointers to these three types are all this header needs, so declarations are enough; code that
// calls their members must include their full headers itself.
class Animation;
class SpriteFrame;
class Texture2D;
}  // namespace engine

namespace zuvream {

// The explicit values matter because PositionInfo keeps the corner as a plain int. Renumbering or
// inserting an enumerator would change how an existing number is understood.
enum class PositionReferenceCorner { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
// Applies to one axis at a time, so a point can mix units, for example xUnit 2 (Percent) with
// yUnit 0 (Points).
enum class PositionUnit { Points = 0, UIPoints = 1, Percent = 2 };
// Values 0 to 2 match PositionUnit, but 3 and 4 exist for sizes alone. Casting a size unit of 3 to
// PositionUnit would give a value with no enumerator.
enum class SizeUnit { Points = 0, UIPoints = 1, Percent = 2, InsetPoints = 3, InsetUIPoints = 4 };

// A menu item's callback as a file binds it.
struct BlockData {
    // Stays null until a handler is bound, so test it before calling through it.
    MenuHandler selMenuHandler = nullptr;
    // A plain pointer that doesn't retain the object: the target has to be kept alive elsewhere
    // for as long as the callback may run.
    engine::Ref* target = nullptr;
};

// A control's callback as a file binds it; events are control event bits.
struct BlockControlData {
    // Has its own handler type, separate from the menu one, which is why the two callback structs
    // are not interchangeable.
    ControlHandler selControlHandler = nullptr;
    engine::Ref* target = nullptr;
    // A mask, so one binding can cover several events by combining their bits; the default 0
    // selects no event.
    uint32_t controlEvents = 0;
};

// A position as stored: the point and how to read it.
struct PositionInfo {
    // Held as a raw int, as are both units. An enum class takes no implicit conversion from int,
    // so a cast is needed before calling getAbsolutePosition, and a cast does not check the range.
    // Corner 2, xUnit 2 and yUnit 0 become TopRight, Percent and Points.
    int corner = 0;
    int xUnit = 0;
    int yUnit = 0;
    // Has no meaning without xUnit: the same 50 is a distance under Points and a share under
    // Percent.
    float x = 0.f;
    float y = 0.f;
};

// A size as stored, not yet resolved against a container. Width and height carry separate units,
// numbered as in SizeUnit, so widthUnit 3 is InsetPoints while heightUnit may still be 0 for
// Points.
struct SizeInfo {
    int widthUnit = 0;
    int heightUnit = 0;
    float width = 0.f;
    float height = 0.f;
};

using FloatPair = std::array<float, 2>;
using ColorPair = std::array<engine::Color4F, 2>;
using FlipPair = std::array<bool, 2>;

// Custom properties of one node are replaced when the next is loaded, so a loader can serve many
// records in turn but not hold the results of two at once.
class NodeLoader : public engine::Ref {
public:
    // Static and therefore not overridable: a subclass needs its own create, because this one is
    // typed to return the base loader.
    static NodeLoader* create();
    ~NodeLoader() override;

    // createNode, then the custom properties of the previous node are dropped.
    virtual engine::Node* loadNode(engine::Node* parent, ZUVReader* reader);
    // Reads the property list of one node record and applies it; a damaged
    // list leaves the reader failed.
    virtual void parseProperties(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    // The custom properties of the node read last (Integer, Float, Check and
    // String properties that no handler knew).
    virtual engine::ValueMap& getCustomProperties() { return _customProperties; }

protected:
    // Protected, so outside code has to go through create while subclasses can still be
    // constructed from their own factories.
    NodeLoader() = default;

    // The hook that decides the node's class. It runs before loadNode drops the old custom
    // properties, so an override that looks at the map here still sees the previous node's
    // entries.
    virtual engine::Node* createNode(engine::Node* parent, ZUVReader* reader);

    // ---- value readers ------------------------------------------------------------
    virtual engine::Vec2 parsePropTypePosition(engine::Node* node, engine::Node* parent, ZUVReader* reader,
                                               const std::string& propertyName);
    // Readers come in two shapes, with and without propertyName. Mark overrides with override: a
    // version with the wrong shape would merely hide this method, and calls through the base would
    // keep reaching the base reader.
    virtual engine::Vec2 parsePropTypePoint(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual engine::Vec2 parsePropTypePointLock(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual engine::Size parsePropTypeSize(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    // The pair is returned whole, so a handler receives both scale values in one call and can set
    // them together.
    virtual FloatPair parsePropTypeScaleLock(engine::Node* node, engine::Node* parent, ZUVReader* reader,
                                             const std::string& propertyName);
    virtual float parsePropTypeFloat(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual float parsePropTypeDegrees(engine::Node* node, engine::Node* parent, ZUVReader* reader,
                                       const std::string& propertyName);
    virtual float parsePropTypeFloatScale(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    // Shares its result type with the labeled reader below but feeds a different handler, so an
    // override of one kind leaves the other unchanged.
    virtual int parsePropTypeInteger(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual int parsePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual FloatPair parsePropTypeFloatVar(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual bool parsePropTypeCheck(engine::Node* node, engine::Node* parent, ZUVReader* reader,
                                    const std::string& propertyName);
    // Returns a bare pointer whose type says nothing about ownership; code that stores the frame
    // beyond the handler call must secure its lifetime itself.
    virtual engine::SpriteFrame* parsePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                          ZUVReader* reader, const std::string& propertyName);
    virtual engine::Animation* parsePropTypeAnimation(engine::Node* node, engine::Node* parent,
                                                      ZUVReader* reader);
    // Yields a texture for onHandlePropTypeTexture. The variant below returns a sprite frame
    // instead, which that handler cannot accept.
    virtual engine::Texture2D* parsePropTypeTexture(engine::Node* node, engine::Node* parent,
                                                    ZUVReader* reader);
    // The first name of a Texture property, as a sprite frame or none.
    virtual engine::SpriteFrame* parsePropTypeTexture2(engine::Node* node, engine::Node* parent,
                                                       ZUVReader* reader);
    // The result fits 0 to 255 by its type, so a wider value would have to be narrowed before it
    // is returned.
    virtual uint8_t parsePropTypeByte(engine::Node* node, engine::Node* parent, ZUVReader* reader,
                                      const std::string& propertyName);
    virtual engine::Color3B parsePropTypeColor3(engine::Node* node, engine::Node* parent, ZUVReader* reader,
                                                const std::string& propertyName);
    // Two colors with four float channels, unlike the single Color3B above, which has no alpha to
    // pass on.
    virtual ColorPair parsePropTypeColor4FVar(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual FlipPair parsePropTypeFlip(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual engine::BlendFunc parsePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                                     ZUVReader* reader);
    virtual std::string parsePropTypeFntFile(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual std::string parsePropTypeString(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual std::string parsePropTypeText(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual std::string parsePropTypeFontTTF(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    // Ownership of the new block goes to the caller through the unique_ptr, and an empty pointer
    // stands for no callback. The matching handler takes a raw pointer, so it merely borrows the
    // block.
    virtual std::unique_ptr<BlockData> parsePropTypeBlock(engine::Node* node, engine::Node* parent,
                                                          ZUVReader* reader);
    virtual std::unique_ptr<BlockControlData> parsePropTypeBlockControl(engine::Node* node,
                                                                        engine::Node* parent,
                                                                        ZUVReader* reader);
    // Produces a second node, distinct from the node argument whose property is being read; the
    // handler receives both, as fileNode and node.
    virtual engine::Node* parsePropTypeZUVFile(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual FloatPair parsePropTypeFloatXY(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual std::string parsePropTypeSpineSkel(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    virtual std::string parsePropTypeSpineAtlas(engine::Node* node, engine::Node* parent, ZUVReader* reader);
    // Returned by value, which needs the complete SkeletonFrame type and is why its header is
    // included here rather than a forward declaration.
    virtual engine::spine::SkeletonFrame parsePropTypeSkelFrame(engine::Node* node, engine::Node* parent,
                                                                ZUVReader* reader,
                                                                const std::string& propertyName);

    // ---- handlers ---------------------------------------------------------------------
    virtual void onHandlePropTypePosition(engine::Node* node, engine::Node* parent,
                                          const std::string& propertyName, const engine::Vec2& position,
                                          ZUVReader* reader);
    // Handlers return nothing, so an override cannot report that it didn't know a name. It has to
    // pass such a name to its base explicitly, or the property is silently lost.
    virtual void onHandlePropTypePoint(engine::Node* node, engine::Node* parent,
                                       const std::string& propertyName, const engine::Vec2& point,
                                       ZUVReader* reader);
    virtual void onHandlePropTypePointLock(engine::Node* node, engine::Node* parent,
                                           const std::string& propertyName, const engine::Vec2& point,
                                           ZUVReader* reader);
    virtual void onHandlePropTypeSize(engine::Node* node, engine::Node* parent,
                                      const std::string& propertyName, const engine::Size& size,
                                      ZUVReader* reader);
    virtual void onHandlePropTypeScaleLock(engine::Node* node, engine::Node* parent,
                                           const std::string& propertyName, const FloatPair& scale,
                                           ZUVReader* reader);
    // Float is one of the four kinds kept as custom properties. An override that swallows an
    // unknown name here also keeps it out of that map; the same holds for the Integer, Check and
    // String handlers.
    virtual void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                       const std::string& propertyName, float value, ZUVReader* reader);
    virtual void onHandlePropTypeDegrees(engine::Node* node, engine::Node* parent,
                                         const std::string& propertyName, float degrees, ZUVReader* reader);
    virtual void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent,
                                            const std::string& propertyName, float value, ZUVReader* reader);
    // Unknown names of this kind can end up in the custom properties, whereas IntegerLabeled is
    // not among the recorded kinds although it carries an int as well.
    virtual void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                         const std::string& propertyName, int value, ZUVReader* reader);
    virtual void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                                const std::string& propertyName, int value,
                                                ZUVReader* reader);
    // Shares FloatPair with the ScaleLock and FloatXY handlers, so the compiler won't notice a
    // pair sent to the wrong one; the property kind alone tells them apart.
    virtual void onHandlePropTypeFloatVar(engine::Node* node, engine::Node* parent,
                                          const std::string& propertyName, const FloatPair& value,
                                          ZUVReader* reader);
    virtual void onHandlePropTypeFloatXY(engine::Node* node, engine::Node* parent,
                                         const std::string& propertyName, const FloatPair& value,
                                         ZUVReader* reader);
    virtual void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                       const std::string& propertyName, bool value, ZUVReader* reader);
    virtual void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                             const std::string& propertyName, engine::SpriteFrame* frame,
                                             ZUVReader* reader);
    virtual void onHandlePropTypeAnimation(engine::Node* node, engine::Node* parent,
                                           const std::string& propertyName, engine::Animation* animation,
                                           ZUVReader* reader);
    virtual void onHandlePropTypeTexture(engine::Node* node, engine::Node* parent,
                                         const std::string& propertyName, engine::Texture2D* texture,
                                         ZUVReader* reader);
    virtual void onHandlePropTypeByte(engine::Node* node, engine::Node* parent,
                                      const std::string& propertyName, uint8_t value, ZUVReader* reader);
    virtual void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent,
                                        const std::string& propertyName, const engine::Color3B& color,
                                        ZUVReader* reader);
    virtual void onHandlePropTypeColor4FVar(engine::Node* node, engine::Node* parent,
                                            const std::string& propertyName, const ColorPair& colors,
                                            ZUVReader* reader);
    virtual void onHandlePropTypeFlip(engine::Node* node, engine::Node* parent,
                                      const std::string& propertyName, const FlipPair& flip,
                                      ZUVReader* reader);
    virtual void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                           const std::string& propertyName,
                                           const engine::BlendFunc& blendFunc, ZUVReader* reader);
    virtual void onHandlePropTypeFntFile(engine::Node* node, engine::Node* parent,
                                         const std::string& propertyName, const std::string& fntFile,
                                         ZUVReader* reader);
    // String and Text both arrive as std::string, yet of the two only String is a custom property
    // kind, so a name moved between them behaves differently when no loader knows it.
    virtual void onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                        const std::string& propertyName, const std::string& text,
                                        ZUVReader* reader);
    virtual void onHandlePropTypeText(engine::Node* node, engine::Node* parent,
                                      const std::string& propertyName, const std::string& text,
                                      ZUVReader* reader);
    virtual void onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent,
                                         const std::string& propertyName, const std::string& fontTTF,
                                         ZUVReader* reader);
    // Also called with none.
    virtual void onHandlePropTypeBlock(engine::Node* node, engine::Node* parent,
                                       const std::string& propertyName, BlockData* block, ZUVReader* reader);
    // Only called with a block.
    virtual void onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent,
                                              const std::string& propertyName, BlockControlData* block,
                                              ZUVReader* reader);
    // Here node is the one owning the property and fileNode the one the property produced; mixing
    // them up would apply the change to the wrong node.
    virtual void onHandlePropTypeZUVFile(engine::Node* node, engine::Node* parent,
                                         const std::string& propertyName, engine::Node* fileNode,
                                         ZUVReader* reader);
    virtual void onHandlePropTypeSpineSkel(engine::Node* node, engine::Node* parent,
                                           const std::string& propertyName, const std::string& file,
                                           ZUVReader* reader);
    virtual void onHandlePropTypeSpineAtlas(engine::Node* node, engine::Node* parent,
                                            const std::string& propertyName, const std::string& file,
                                            ZUVReader* reader);
    virtual void onHandlePropTypeSkelFrame(engine::Node* node, engine::Node* parent,
                                           const std::string& propertyName,
                                           const engine::spine::SkeletonFrame& frame, ZUVReader* reader);

    // "Unexpected property: '%s'!"
    static void logUnexpectedProperty(const std::string& propertyName);

private:
    // Private, so subclasses reach it through getCustomProperties(). That call returns a reference
    // to a map that is reused, so copy the entries before the next loadNode on this loader if they
    // are still needed.
    engine::ValueMap _customProperties;
};

// ---- conversions shared with the animation manager -------------------------------
PositionInfo parsePropTypePositionInner(ZUVReader* reader);
// Takes the reader and nothing else, so no container size is available and the result stays in its
// stored units. getAbsoluteSize does the resolving, after the ints have been cast to SizeUnit.
SizeInfo parsePropTypeSizeInner(ZUVReader* reader);
engine::Vec2 getAbsolutePosition(float mainScale, float additionalScale, const engine::Vec2& point,
                                 PositionReferenceCorner corner, PositionUnit xUnit, PositionUnit yUnit,
                                 const engine::Size& containerSize);
// The result is a plain value computed for the containerSize given; when the container is resized,
// the caller has to keep the stored size and units and call again.
engine::Size getAbsoluteSize(float mainScale, float additionalScale, const engine::Size& size,
                             SizeUnit widthUnit, SizeUnit heightUnit, const engine::Size& containerSize);
// An overload that takes one PositionType for the whole point instead of a corner and two units,
// and has no scale parameters. The third argument's type selects between the two, so an uncast int
// matches neither.
engine::Vec2 getAbsolutePosition(const engine::Vec2& point, ZUVReader::PositionType type,
                                 const engine::Size& containerSize, const std::string& propertyName);
// Unlike the getAbsolute functions, this one returns nothing and acts on the node directly. It
// needs the scale type but no reader, so a stored scale can be applied again after reading has
// ended.
void setRelativeScale(engine::Node* node, float x, float y, ZUVReader::ScaleType type,
                      const std::string& propertyName);

}  // namespace zuvream
