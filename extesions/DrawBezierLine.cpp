/*
 * Builds the curve editor from its UI file and lets a finger reshape the curve. While the file is
 * read, onAssignZUVMemberVariable binds the handles and labels, and onNodeLoaded adds the drawing
 * node and draws the first curve. Layer then attaches the timeline manager and, last, the touch
 * listener. From there each move of a held handle shifts it, clears the drawing and writes curve
 * and labels anew from the handle positions, which are the only record of the curve's shape.
 */
#include "extesions/DrawBezierLine.h"

#include <cstdio>
#include <new>

#include "engine/2d/DrawNode.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "uifile/NodeLoaderLibrary.h"
#include "uifile/ZUVReader.h"

namespace {
constexpr const char* kFile = "DrawBezierLine.ZUVi";
constexpr int kCurveSegments = 100;

// A start or end handle is hit inside its box centred on its position; a
// control handle inside its box from its position up and right.
bool hits(engine::Node* handle, const engine::Vec2& p, bool centred) {
    // A 40 by 20 handle at (100,100) is hit from (80,90) to (120,110) when centred, and from
    // (100,100) to (140,120) when not. An unbound handle is never hit.
    if (!handle) return false;
    const engine::Size size = handle->getBoundingBox().size;
    const engine::Vec2 at = handle->getPosition();
    const engine::Vec2 corner = centred ? at - engine::Vec2(size.width / 2, size.height / 2) : at;
    return engine::Rect(corner, size).containsPoint(p);
}

std::string coordinates(const char* prefix, engine::Node* handle) {
    // An unbound handle is written as (0.00,0.00). snprintf cuts the text to the buffer, so at
    // most 95 bytes reach the label.
    const engine::Vec2 p = handle ? handle->getPosition() : engine::Vec2();
    char text[96];
    std::snprintf(text, sizeof text, "%s(%.2f,%.2f)", prefix, p.x, p.y);
    return text;
}
}  // namespace

DrawBezierLine* DrawBezierLine::create() {
    auto* layer = new (std::nothrow) DrawBezierLine();
    return layer ? engine::finishCreate(layer, layer->init()) : nullptr;
}

DrawBezierLine::~DrawBezierLine() {
    // The manager may outlive this layer if others retain it, so it must not keep a delegate
    // pointer to a destroyed object. The comparison leaves a delegate that has since replaced this
    // layer in place.
    if (_manager && _manager->getDelegate() == this) _manager->setDelegate(nullptr);
    engine::safeRelease(_manager);
}

DrawBezierLine* DrawBezierLine::Layer(const std::string&) {
    zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (!library) return nullptr;
    library->registerNodeLoader("DrawBezierLine", DrawBezierLineLoader::create());
    zuvream::ZUVReader* reader = zuvream::ZUVReader::create(library);
    if (!reader) return nullptr;
    // Held through the read and until the managers have been fetched; the release below balances
    // this retain.
    reader->retain();
    auto* layer = dynamic_cast<DrawBezierLine*>(reader->readNodeGraphFromFile(kFile));
    const zuvream::ZUVAnimationManagerMapPtr managers = reader->getAnimationManagers();
    reader->release();
    if (!layer) {
        engine::log("DrawBezierLine: UI file %s gave no DrawBezierLine", kFile);
        return nullptr;
    }
    // Checked before setContent, so a layer without its timeline is given up before any touch
    // listener is registered for it.
    if (!layer->setAnimationManagers(managers)) return nullptr;
    layer->setContent();
    return layer;
}

bool DrawBezierLine::setAnimationManagers(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    zuvream::ZUVAnimationManager* own = managers ? managers->find(this) : nullptr;
    if (!own) {
        engine::log("DrawBezierLine: UI file %s has no timeline for the layer", kFile);
        return false;
    }
    setAnimationManager(own);
    return true;
}

void DrawBezierLine::setAnimationManager(zuvream::ZUVAnimationManager* manager) {
    if (manager == _manager) return;
    // The new manager is retained before the old one is let go, so that releasing the old one
    // cannot destroy the new one through a shared owner. Setting the same manager again returns
    // above and leaves the retain count alone.
    if (manager) manager->retain();
    if (_manager && _manager->getDelegate() == this) _manager->setDelegate(nullptr);
    engine::safeRelease(_manager);
    _manager = manager;
    if (_manager) _manager->setDelegate(this);
}

// Matches the name against the handles, then the labels, and passes a match on to the base class,
// whose result is returned. The spellings are lookup keys and have to equal the names in the UI
// file. Slots are weak references, so binding a node does not keep it alive.
bool DrawBezierLine::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    if (target != this) return false;
    struct Handle {
        const char* name;
        engine::WeakRef<engine::Node>* slot;
    };
    struct LabelSlot {
        const char* name;
        engine::WeakRef<engine::Label>* slot;
    };
    for (const Handle& h : {Handle{"startPos", &_start}, Handle{"endPos", &_end}, Handle{"contol1", &_control1},
                            Handle{"contol2", &_control2}}) {
        if (name == h.name) {
            *h.slot = node;
            return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
        }
    }
    for (const LabelSlot& l : {LabelSlot{"startLabel", &_startLabel}, LabelSlot{"endLabel", &_endLabel},
                               LabelSlot{"contolLabel1", &_controlLabel1},
                               LabelSlot{"contolLabel2", &_controlLabel2}}) {
        if (name == l.name) {
            *l.slot = dynamic_cast<engine::Label*>(node);
            return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
        }
    }
    engine::log("error: assertion failed in DrawBezierLine::onAssignZUVMemberVariable: member %s binds nothing",
                name.c_str());
    return false;
}

zuvream::ControlHandler DrawBezierLine::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                      const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&DrawBezierLine::onCloseClick);
    return nullptr;
}

zuvream::MenuHandler DrawBezierLine::onResolveZUVCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The handles have to be bound before this runs, or drawCurve returns without drawing. The drawing
// node is owned as a child, and _drawNode is only a plain pointer to it.
void DrawBezierLine::onNodeLoaded(engine::Node*, zuvream::NodeLoader*) {
    _drawNode = engine::DrawNode::create();
    _drawNode->setLineWidth(2.f);
    addChild(_drawNode, 10);
    drawCurve(0.5f);
    updateLabelInfo();
}

void DrawBezierLine::drawCurve(float alpha) {
    engine::Node *a = _start.get(), *b = _control1.get(), *c = _control2.get(), *d = _end.get();
    // A cubic curve needs all four points, so one missing handle means no curve at all.
    if (!_drawNode || !a || !b || !c || !d) return;
    _drawNode->drawCubicBezier(a->getPosition(), b->getPosition(), c->getPosition(), d->getPosition(),
                               kCurveSegments, engine::Color4F(32.f / 255.f, 224.f / 255.f, 22.f / 255.f, alpha));
}

void DrawBezierLine::updateLabelInfo() {
    struct Line {
        engine::Label* label;
        const char* prefix;
        engine::Node* handle;
    };
    for (const Line& l : {Line{_startLabel.get(), "开始点：", _start.get()},
                          Line{_endLabel.get(), "结束点：", _end.get()},
                          Line{_controlLabel1.get(), "控制点1：", _control1.get()},
                          Line{_controlLabel2.get(), "控制点2：", _control2.get()}})
        if (l.label) l.label->setString(coordinates(l.prefix, l.handle));
}

void DrawBezierLine::setContent() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// The four tests run in order and a later hit replaces an earlier one: where boxes overlap,
// control 2 wins over control 1, then the end handle, then the start handle. Returning false when
// nothing is hit leaves the touch unclaimed.
bool DrawBezierLine::onTouchBegan(engine::Touch* touch, engine::Event*) {
    _lastTouch = touch->getLocation();
    engine::Node* hit = nullptr;
    if (hits(_start.get(), _lastTouch, true)) hit = _start.get();
    if (hits(_end.get(), _lastTouch, true)) hit = _end.get();
    if (hits(_control1.get(), _lastTouch, false)) hit = _control1.get();
    if (hits(_control2.get(), _lastTouch, false)) hit = _control2.get();
    _selected = hit;
    return hit != nullptr;
}

void DrawBezierLine::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 now = touch->getLocation();
    engine::Node* handle = _selected.get();
    // Moves by the finger's step instead of jumping to the finger, which keeps the grip point. A
    // handle at (100,100) grabbed at (110,95) stands at (105,105) once the finger reaches
    // (115,100).
    if (handle) handle->setPosition(handle->getPosition() + (now - _lastTouch));
    _lastTouch = now;
    if (!handle || !_drawNode) return;
    // Without the clear, every move would leave its curve on screen beneath the next one.
    _drawNode->clear();
    drawCurve(1.f);
    updateLabelInfo();
}

void DrawBezierLine::onEnter() {
    QCoreLayer::onEnter();
    // Takes back the delegate role that onExit gave up, so a layer that leaves the scene and
    // returns is the manager's delegate again.
    if (_manager) _manager->setDelegate(this);
}

void DrawBezierLine::onExit() {
    if (_manager && _manager->getDelegate() == this) _manager->setDelegate(nullptr);
    QCoreLayer::onExit();
}

DrawBezierLineLoader* DrawBezierLineLoader::create() {
    auto* loader = new (std::nothrow) DrawBezierLineLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* DrawBezierLineLoader::createNode(engine::Node*, zuvream::ZUVReader*) {
    return DrawBezierLine::create();
}
