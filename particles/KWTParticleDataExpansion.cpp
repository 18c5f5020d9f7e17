/*
 * Allocates, clears and copies a set of parallel arrays in which one index is one particle. init
 * and copyParticle name the arrays in separate lists, so a new array has to be added to both.
 */
#include "particles/KWTParticleDataExpansion.h"

#include <cstddef>
#include <new>

namespace {

// Sets every array to n zeros, dropping earlier contents.
template <class... Arrays>
void assignAll(std::size_t n, Arrays&... arrays) {
    (arrays.assign(n, typename Arrays::value_type()), ...);
}

template <class... Arrays>
void copyAll(std::size_t dst, std::size_t src, Arrays&... arrays) {
    ((arrays[dst] = arrays[src]), ...);
}

}  // namespace

bool KWTParticleDataExpansion::init(int32_t count) {
    release();
    if (count <= 0) return false;
    try {
        assignAll(std::size_t(count), startR, startG, startB, startA, deltaR, deltaG, deltaB, deltaA, width,
                  startWidth, deltaWidth, height, startHeight, deltaHeight, startFrameRate, frameRate,
                  deltaFrameRate, startRotation, deltaRotation, percentRate, percent, frameIndex,
                  startFrameIndex, depth, depthSpeed, life);
    } catch (const std::bad_alloc&) {
        // Some arrays may already have their new size when memory runs out, so all are emptied
        // again.
        release();
        return false;
    }
    capacity = count;
    return true;
}

// Assigning a fresh object also puts capacity back to 0.
void KWTParticleDataExpansion::release() {
    *this = KWTParticleDataExpansion();
}

void KWTParticleDataExpansion::copyParticle(int dst, int src) {
    copyAll(std::size_t(dst), std::size_t(src), startR, startG, startB, startA, deltaR, deltaG, deltaB,
            deltaA, width, startWidth, deltaWidth, height, startHeight, deltaHeight, startFrameRate,
            frameRate, deltaFrameRate, startRotation, deltaRotation, percentRate, percent, frameIndex,
            startFrameIndex, depth, depthSpeed, life);
}
