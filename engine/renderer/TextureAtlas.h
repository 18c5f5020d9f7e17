#pragma once
// Quads that draw with one texture in one command; the storage of batch nodes.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/renderer/RenderTypes.h"

namespace engine {

class Texture2D;

class TextureAtlas : public Ref {
public:
    static TextureAtlas* createWithTexture(Texture2D* texture, size_t capacity);
    ~TextureAtlas() override;

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    size_t getCapacity() const { return _quads.size(); }
    // Quads in use, counted from the start.
    size_t getTotalQuads() const { return _totalQuads; }
    void setTotalQuads(size_t total) { _totalQuads = total < _quads.size() ? total : _quads.size(); }
    V3F_C4B_T2F_Quad* getQuads() { return _quads.data(); }
    const V3F_C4B_T2F_Quad* getQuads() const { return _quads.data(); }
    // Grows or shrinks, keeping the quads that fit; new quads are empty.
    bool resizeCapacity(size_t capacity);
    void updateQuad(const V3F_C4B_T2F_Quad& quad, size_t index);
    void removeAllQuads() { _totalQuads = 0; }
    // Empties quads [index, index + amount) (clipped to the capacity).
    void fillWithEmptyQuadsFromIndex(size_t index, size_t amount);

private:
    TextureAtlas() = default;
    Texture2D* _texture = nullptr;
    std::vector<V3F_C4B_T2F_Quad> _quads;
    size_t _totalQuads = 0;
};

}  // namespace engine
