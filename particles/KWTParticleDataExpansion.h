#pragma once
// The per-particle values of the JSON particle systems that the engine's
// particle arrays do not hold: birth colours and their change, width and
// height, frame animation, spin, percent of life and depth. Owned by its
// particle system; every array has the system's capacity.
#include <cstdint>
#include <vector>

struct KWTParticleDataExpansion {
    std::vector<float> startR, startG, startB, startA;
    std::vector<float> deltaR, deltaG, deltaB, deltaA;
    std::vector<float> width, startWidth, deltaWidth;
    std::vector<float> height, startHeight, deltaHeight;
    // The drawn start frame rate, the copy the animation moves, and the
    // change toward the end rate (0 when there is none).
    std::vector<float> startFrameRate, frameRate, deltaFrameRate;
    std::vector<float> startRotation, deltaRotation;
    // Percent of life per second (100 / life at birth; 0 for a zero life).
    std::vector<float> percentRate;
    // Percent of life elapsed, 0 to 100.
    std::vector<float> percent;
    std::vector<int32_t> frameIndex, startFrameIndex;
    std::vector<float> depth, depthSpeed;
    std::vector<float> life;
    int32_t capacity = 0;

    // False (arrays left empty) when capacity is not positive or memory runs out.
    bool init(int32_t count);
    void release();
    // Particle src's values into slot dst.
    void copyParticle(int dst, int src);
};
