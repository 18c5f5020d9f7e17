#include "engine/renderer/Renderer.h"

#include "engine/base/Director.h"

namespace engine {

Renderer* Renderer::getInstance() {
    static Renderer instance;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Director::addResetHook([]() { Renderer::getInstance()->resetForTest(); });
    }
    return &instance;
}

void Renderer::addCommand(const QuadCommand& command) {
    ++_quadCommands;
    _quadsDrawn += command.quadCount;
    _last = command;
}

void Renderer::resetForTest() {
    *this = Renderer();
}

}  // namespace engine
