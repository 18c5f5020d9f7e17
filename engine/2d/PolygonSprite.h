#pragma once
// A sprite drawn as a mesh of textured triangles instead of its quad: the
// vertices (node space, colour, texture coordinates 0..1) and the indices,
// three a triangle. Its content size is the vertices' bounding box.
#include <string>
#include <vector>

#include "engine/2d/Sprite.h"

namespace engine {

struct PolygonInfo {
    std::vector<V3F_C4B_T2F> vertices;
    std::vector<unsigned short> indices;
    // Whole triangles, each index naming a vertex.
    bool isValid() const;
};

class PolygonSprite : public Sprite {
public:
    // None (logged) for a description that is not valid.
    static PolygonSprite* create(const PolygonInfo& polygon);
    const PolygonInfo& getPolygonInfo() const { return _polygon; }
    size_t getTriangleCount() const { return _polygon.indices.size() / 3; }

    // Takes the picture for the mesh's texture coordinates; the size stays the mesh's.
    void setTexture(const std::string& filename) override;
    void setTexture(Texture2D* texture) override { Sprite::setTexture(texture); }
    void draw() override;

private:
    PolygonSprite() = default;
    PolygonInfo _polygon;
};

}  // namespace engine
