/*
 * Checks a triangle mesh, stores a copy of it in a sprite and sizes the sprite by its vertices.
 * Drawing only reports a custom command to the renderer, and nothing at all without a texture.
 */
#include "engine/2d/PolygonSprite.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

bool PolygonInfo::isValid() const {
    // Needs its own test because all_of accepts an empty list. Missing vertices need none, since
    // no index is below zero.
    if (indices.empty() || indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(),
                       [this](unsigned short index) { return index < vertices.size(); });
}

PolygonSprite* PolygonSprite::create(const PolygonInfo& polygon) {
    if (!polygon.isValid()) {
        log("polygon sprite: %zu vertices and %zu indices make no whole triangles", polygon.vertices.size(),
            polygon.indices.size());
        return nullptr;
    }
    auto* sprite = new (std::nothrow) PolygonSprite();
    if (!sprite) return nullptr;
    sprite->_polygon = polygon;
    // Measured from the node's origin, so vertices between x = 10 and x = 30 give a width of 30.
    float right = 0.f, top = 0.f;
    for (const V3F_C4B_T2F& vertex : polygon.vertices) {
        right = std::max(right, vertex.vertices.x);
        top = std::max(top, vertex.vertices.y);
    }
    const bool made = sprite->init();
    // Set after init(), so the mesh's size replaces whatever size that leaves.
    if (made) sprite->setContentSize(Size(right, top));
    return finishCreate(sprite, made);
}

void PolygonSprite::setTexture(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("polygon sprite: picture %s does not load", filename.c_str());
        return;
    }
    Sprite::setTexture(texture);
}

void PolygonSprite::draw() {
    if (!_texture) return;
    // The renderer counts drawing other than quads.
    Renderer::getInstance()->addCustomCommand();
}

}  // namespace engine
