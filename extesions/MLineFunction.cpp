/*
 * Keeps the shared step calculator behind a function-local static pointer, filled on first use and
 * emptied by the test reset.
 */
#include "extesions/MLineFunction.h"

#include <memory>

#include "SingletonRegistry.h"
#include "core/board/MMap.h"

namespace {
std::unique_ptr<MLineFunction>& instance() {
    static std::unique_ptr<MLineFunction> line;
    return line;
}
}  // namespace

void MLineFunction::makeInstance(float width, float height) {
    // The first size wins: after makeInstance(640, 960) a later call with other numbers changes
    // nothing until resetForTest has run.
    if (instance()) return;
    instance().reset(new MLineFunction(int(width), int(height)));
    REGISTER_SINGLETON_RESET(MLineFunction);
}

void MLineFunction::resetForTest() {
    instance().reset();
}

MLineFunction* MLineFunction::getInstance() {
    if (!instance()) makeInstance(0.f, 0.f);
    return instance().get();
}

engine::Vec2 MLineFunction::backAStep(const engine::Vec2& from, const engine::Vec2& to) const {
    return goAStep(from, to);
}
