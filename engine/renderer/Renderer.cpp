/*
 * Records quad commands stamped with the current scissor state, and returns to its defaults
 * through a hook registered with the Director.
 */
#include "engine/renderer/Renderer.h"

#include "engine/base/Director.h"

namespace engine {

void Renderer::create() {
    static Renderer instance;
    s_instance = &instance;
    Director::addResetHook([]() { Renderer::getInstance()->resetForTest(); });
}

void Renderer::addCommand(const QuadCommand& command) {
    ++_quadCommands;
    _quadsDrawn += command.quadCount;
    _last = command;
    _last.scissorEnabled = _scissorEnabled;
    _last.scissorRect = _scissorRect;
}

void Renderer::enableScissor(const Rect& rect) {
    _scissorEnabled = true;
    _scissorRect = rect;
}

void Renderer::disableScissor() {
    _scissorEnabled = false;
}

// Assigns over the one static object instead of replacing it, so pointers from getInstance() stay
// valid.
void Renderer::resetForTest() {
    *this = Renderer();
}

}  // namespace engine
