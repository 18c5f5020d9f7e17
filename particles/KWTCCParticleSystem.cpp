/*
 * Starts and stops emission with visibility and registers the node in s_running between onEnter
 * and onExit. The list and s_countFactor are shared by the whole class; particleCap applies the
 * factor to each system's own total.
 */
#include "particles/KWTCCParticleSystem.h"

#include <algorithm>
#include <new>

#include "engine/base/Director.h"
#include "engine/base/ClampedCast.h"

namespace {
std::vector<KWTCCParticleSystem*> s_running;
float s_countFactor = 1.f;
}  // namespace

KWTCCParticleSystem::KWTCCParticleSystem() {
    static bool hooked = false;
    // Registered once per process, as each further call would add another hook.
    if (!hooked) {
        hooked = true;
        engine::Director::addResetHook([]() { s_countFactor = 1.f; });
    }
}

KWTCCParticleSystem* KWTCCParticleSystem::create(const std::string& plistFile) {
    auto* system = new (std::nothrow) KWTCCParticleSystem();
    return system ? engine::finishCreate(system, system->initWithFile(plistFile)) : nullptr;
}

KWTCCParticleSystem* KWTCCParticleSystem::createWithTotalParticles(int numberOfParticles) {
    auto* system = new (std::nothrow) KWTCCParticleSystem();
    return system ? engine::finishCreate(system, system->initWithTotalParticles(numberOfParticles)) : nullptr;
}

void KWTCCParticleSystem::setVisible(bool visible) {
    // Compared before setVisibleOnly stores the new flag; afterwards no change could be seen.
    if (visible != isVisible()) {
        if (visible)
            resetSystem();
        else
            stopSystem();
    }
    setVisibleOnly(visible);
}

void KWTCCParticleSystem::onEnter() {
    ParticleSystemQuad::onEnter();
    retain();
    s_running.push_back(this);
}

void KWTCCParticleSystem::onExit() {
    ParticleSystemQuad::onExit();
    auto it = std::find(s_running.begin(), s_running.end(), this);
    // The reference is dropped only if onEnter's entry is found, and after the erase, so the list
    // never holds a pointer it does not own.
    if (it != s_running.end()) {
        s_running.erase(it);
        release();
    }
}

const std::vector<KWTCCParticleSystem*>& KWTCCParticleSystem::getAllKWTCCParticleSystems() {
    return s_running;
}

void KWTCCParticleSystem::setTotalParticleCountFactor(float factor) {
    s_countFactor = factor;
}

float KWTCCParticleSystem::getTotalParticleCountFactor() {
    return s_countFactor;
}

int KWTCCParticleSystem::particleCap() const {
    // A factor of 0.5 on 200 particles gives 100; a factor above 1 still stops at the allocated
    // arrays.
    return std::min(engine::clampedCast<int>(float(_totalParticles) * s_countFactor), _allocatedParticles);
}
