/*
 * Does the plane geometry and colour arithmetic of the engine in plain structs that own nothing
 * and copy freely. Vec2 is the base: Rect stores its corner as one, and AffineTransform maps
 * points one at a time, so boxes go through it corner by corner. Results are returned by value,
 * and only the compound assignment operators of Vec2 change the object they are called on.
 * Equality comes in two kinds, the == operators, which compare numbers, and sameBits, which
 * compares memory.
 */
#pragma once
// Small value types of the engine: points, sizes, rectangles, colours and
// 2D affine transforms.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace engine {

// Bit for bit, as memcmp, without the call (values the drawing pass compares
// for every node every frame).
template <class T>
bool sameBits(const T& a, const T& b) {
    // Only sizes made of whole 8-byte words compile: the six floats of AffineTransform take 24
    // bytes and compare as 3 words, while the 3 bytes of Color3B are refused.
    static_assert(sizeof(T) % sizeof(uint64_t) == 0, "compared in words");
    uint64_t x[sizeof(T) / sizeof(uint64_t)], y[sizeof(T) / sizeof(uint64_t)];
    // Copied out rather than read through a cast pointer, because floats may not be read as
    // uint64_t in place and T may be aligned to 4 bytes only.
    std::memcpy(x, &a, sizeof x);
    std::memcpy(y, &b, sizeof y);
    // Differences are gathered without an early exit. The result is stricter than == for floats,
    // since 0.f and -0.f differ here, and looser for NaN, since a NaN matches one with the same
    // bits.
    uint64_t differ = 0;
    for (size_t i = 0; i < sizeof x / sizeof x[0]; ++i) differ |= x[i] ^ y[i];
    return differ == 0;
}

struct Vec2 {
    float x = 0.f;
    float y = 0.f;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison of numbers: -0 equals 0, and a vector holding NaN is not even equal to
    // itself. Use fuzzyEquals for computed positions.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are only compared; compare it with a squared limit.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // The z part of the 3D cross product. Its sign tells the side: (1,0) cross (0,1) is 1, swapped
    // it is -1, and parallel vectors give 0.
    float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // A zero vector has no direction and comes back as zero instead of being divided by 0. A NaN
    // length fails the test too and also gives zero.
    Vec2 getNormalized() const {
        float l = length();
        return l > 0.f ? Vec2(x / l, y / l) : Vec2();
    }
    // Angle of the vector in radians, from the positive x axis.
    float getAngle() const { return std::atan2(y, x); }
    // Turns the offset from the pivot, then adds the pivot back. With y pointing up, positive
    // angles go counter-clockwise: (2,1) about (1,1) by a quarter turn has offset (1,0), which
    // becomes (0,1), giving about (1,2).
    Vec2 rotateByAngle(const Vec2& pivot, float radians) const {
        float c = std::cos(radians), s = std::sin(radians);
        Vec2 d = *this - pivot;
        return pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
    // Tests each axis by itself, so the tolerance is a square of half side eps with its border
    // included, not a circle.
    bool fuzzyEquals(const Vec2& o, float eps) const {
        return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
    }
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};
// Defined after the struct because Vec2 is incomplete inside its own body; inline lets every
// source that includes the header share one object.
inline const Vec2 Vec2::ZERO{0.f, 0.f};
inline const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.f, 0.f};

struct Size {
    float width = 0.f;
    float height = 0.f;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    Size operator*(float s) const { return {width * s, height * s}; }
    static const Size ZERO;
};
inline const Size Size::ZERO{0.f, 0.f};

// Stored as a corner and a size, with the far edges worked out on each call. The min and max names
// hold only while width and height are not negative.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    // All four edges count as inside, so a point on the border shared by two neighbouring
    // rectangles is in both.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Asks whether a gap separates the two on either axis and negates that; rectangles that merely
    // touch therefore intersect.
    bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& r) const;
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    static const Rect ZERO;
};
inline const Rect Rect::ZERO{0.f, 0.f, 0.f, 0.f};

// The smallest box around both. An empty rectangle is not skipped: joining Rect::ZERO with
// (5,5,1,1) gives (0,0,6,6), so start a running union from the first real box.
inline Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::fmin(getMinX(), r.getMinX()), minY = std::fmin(getMinY(), r.getMinY());
    float maxX = std::fmax(getMaxX(), r.getMaxX()), maxY = std::fmax(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
};
inline const Color3B Color3B::WHITE{255, 255, 255};
inline const Color3B Color3B::BLACK{0, 0, 0};
inline const Color3B Color3B::RED{255, 0, 0};
inline const Color3B Color3B::GREEN{0, 255, 0};
inline const Color3B Color3B::BLUE{0, 0, 255};
inline const Color3B Color3B::YELLOW{255, 255, 0};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
};

struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 0..255 to 0..1, so 255 becomes exactly 1. Explicit, so that a byte colour does not turn
    // into floats unnoticed.
    explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// The defaults suit colours already multiplied by their alpha: the result is source + destination
// * (1 - source alpha).
struct BlendFunc {
    uint32_t src = 1;       // GL_ONE
    uint32_t dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

// Column form of a 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The transform that applies this first, then t2.
    AffineTransform concat(const AffineTransform& t2) const {
        // Order matters. Scaling by 2 and then moving by 10 takes x = 1 to 12; moving first and
        // scaling after takes it to 22, because the earlier translation goes through the matrix of
        // t2.
        return {a * t2.a + b * t2.c, a * t2.b + b * t2.d,           c * t2.a + d * t2.c,
                c * t2.b + d * t2.d, tx * t2.a + ty * t2.c + t2.tx, tx * t2.b + ty * t2.d + t2.ty};
    }
    AffineTransform inverse() const {
        float det = a * d - b * c;
        // A zero determinant squashes the plane to a line or point and cannot be undone, so
        // identity stands in for the inverse; callers get no other sign of it.
        if (det == 0.f) return AffineTransform();
        float inv = 1.f / det;
        // For x' = 2x + 10 (and y scaled by 2) the determinant is 4, which gives a = 0.5 and tx =
        // -5, and 12 maps back to 1.
        return {inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx), inv * (b * tx - a * ty)};
    }
    Rect applyToRect(const Rect& r) const;
    static const AffineTransform IDENTITY;
};
inline const AffineTransform AffineTransform::IDENTITY{};

// The upright box around the four mapped corners; all four are needed because a rotation can make
// any of them the extreme one. A quarter turn takes (0,0,2,1) to (-1,0,1,2). Under other angles
// the box is larger than the turned shape.
inline Rect AffineTransform::applyToRect(const Rect& r) const {
    Vec2 p1 = apply(Vec2(r.getMinX(), r.getMinY())), p2 = apply(Vec2(r.getMaxX(), r.getMinY()));
    Vec2 p3 = apply(Vec2(r.getMinX(), r.getMaxY())), p4 = apply(Vec2(r.getMaxX(), r.getMaxY()));
    float minX = std::fmin(std::fmin(p1.x, p2.x), std::fmin(p3.x, p4.x));
    float maxX = std::fmax(std::fmax(p1.x, p2.x), std::fmax(p3.x, p4.x));
    float minY = std::fmin(std::fmin(p1.y, p2.y), std::fmin(p3.y, p4.y));
    float maxY = std::fmax(std::fmax(p1.y, p2.y), std::fmax(p3.y, p4.y));
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

inline float degreesToRadians(float d) {
    return d * 0.01745329252f;
}
inline float radiansToDegrees(float r) {
    return r * 57.29577951f;
}

}  // namespace engine
