/*
 * Manages a quad array and the texture it holds a reference to. Writes outside the capacity are
 * dropped, so growing takes resizeCapacity().
 */
#include "engine/renderer/TextureAtlas.h"

#include <new>

#include "engine/renderer/Texture2D.h"

namespace engine {

TextureAtlas* TextureAtlas::createWithTexture(Texture2D* texture, size_t capacity) {
    auto* atlas = new TextureAtlas();
    atlas->setTexture(texture);
    if (!atlas->resizeCapacity(capacity)) {
        atlas->release();
        return nullptr;
    }
    atlas->autorelease();
    return atlas;
}

TextureAtlas::~TextureAtlas() {
    safeRelease(_texture);
}

void TextureAtlas::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    // Retain comes before release, so the new texture survives if the old one held its last
    // reference.
    if (texture) texture->retain();
    safeRelease(_texture);
    _texture = texture;
}

bool TextureAtlas::resizeCapacity(size_t capacity) {
    try {
        _quads.resize(capacity);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (_totalQuads > capacity) _totalQuads = capacity;
    return true;
}

void TextureAtlas::updateQuad(const V3F_C4B_T2F_Quad& quad, size_t index) {
    if (index >= _quads.size()) return;
    _quads[index] = quad;
    // Writing index 4 with two quads in use raises the count to 5, taking in quads 2 and 3 as they
    // are.
    if (index >= _totalQuads) _totalQuads = index + 1;
}

void TextureAtlas::fillWithEmptyQuadsFromIndex(size_t index, size_t amount) {
    for (size_t i = index; i < _quads.size() && i < index + amount; ++i) _quads[i] = V3F_C4B_T2F_Quad();
}

}  // namespace engine
