#pragma once
// Vertex records and draw commands of the headless renderer. Commands are
// recorded, not drawn; tests read them back.
#include <cstddef>
#include <cstdint>

#include "engine/base/Types.h"

namespace engine {

class GLProgramState;

// Graphics-library constants the engine speaks in (blend factors, filters).
namespace gl {
constexpr uint32_t ZERO = 0;
constexpr uint32_t ONE = 1;
constexpr uint32_t SRC_ALPHA = 0x0302;
constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr uint32_t DST_ALPHA = 0x0304;
constexpr uint32_t ONE_MINUS_DST_ALPHA = 0x0305;
constexpr uint32_t DST_COLOR = 0x0306;
constexpr uint32_t ONE_MINUS_SRC_COLOR = 0x0301;
constexpr uint32_t NEAREST = 0x2600;
constexpr uint32_t LINEAR = 0x2601;
constexpr uint32_t REPEAT = 0x2901;
constexpr uint32_t CLAMP_TO_EDGE = 0x812F;
}  // namespace gl

namespace blend {
constexpr BlendFunc DISABLE{gl::ONE, gl::ZERO};
constexpr BlendFunc ALPHA_PREMULTIPLIED{gl::ONE, gl::ONE_MINUS_SRC_ALPHA};
constexpr BlendFunc ALPHA_NON_PREMULTIPLIED{gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA};
constexpr BlendFunc ADDITIVE{gl::SRC_ALPHA, gl::ONE};
}  // namespace blend

struct Vertex3F {
    float x = 0.f, y = 0.f, z = 0.f;
};

struct Tex2F {
    float u = 0.f, v = 0.f;
};

// One vertex of a textured, coloured quad.
struct V3F_C4B_T2F {
    Vertex3F vertices;
    Color4B colors{0, 0, 0, 0};
    Tex2F texCoords;
};

// Corners in the order the quad renderers fill them.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

// One batched draw of quads with one texture, program state and blend function.
struct QuadCommand {
    float globalZOrder = 0.f;
    uint32_t textureName = 0;
    GLProgramState* programState = nullptr;
    BlendFunc blendFunc;
    const V3F_C4B_T2F_Quad* quads = nullptr;
    size_t quadCount = 0;
    AffineTransform transform;
    // The renderer's clip when the command was handed over.
    bool scissorEnabled = false;
    Rect scissorRect;
};

}  // namespace engine

namespace engine {

// Shader uniform vectors.
struct Vec3 {
    float x = 0.f, y = 0.f, z = 0.f;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct Vec4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(const Vec4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

// A camera's projection as the renderer records it (perspective false: the
// orthographic default).
struct CameraProjection {
    bool perspective = false;
    float fieldOfView = 0.f;  // degrees
    float aspect = 0.f;
    float nearPlane = 0.f;
    float farPlane = 0.f;
    bool operator==(const CameraProjection& o) const {
        return perspective == o.perspective && fieldOfView == o.fieldOfView && aspect == o.aspect &&
               nearPlane == o.nearPlane && farPlane == o.farPlane;
    }
};

}  // namespace engine
