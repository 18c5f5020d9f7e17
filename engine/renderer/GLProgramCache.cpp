/*
 * Keeps shader programs by name, holding one reference to each, and is built on first use, when
 * its constructor fills in the built-in programs. Lookups hand out plain pointers without adding a
 * reference. Program states look programs up here and retain them as well, so a reset drops the
 * shared states first and then the cache, whose destructor releases its entries.
 */
#include "engine/renderer/GLProgramCache.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"

namespace engine {

namespace {
GLProgramCache* s_instance = nullptr;

const char* const kBuiltinNames[] = {
    GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR,
    GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP,
    GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST,
    GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV,
    GLProgram::SHADER_NAME_POSITION_COLOR,
    GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP,
};
}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
    if (!s_instance) {
        // The flag outlives a reset, so a cache built again afterwards does not register a second
        // hook.
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            Director::addResetHook([]() { GLProgramCache::resetForTest(); });
        }
        s_instance = new GLProgramCache();
    }
    return s_instance;
}

void GLProgramCache::resetForTest() {
    GLProgramState::purgeSharedStates();
    delete s_instance;
    s_instance = nullptr;
}

GLProgramCache::GLProgramCache() {
    loadDefaultGLPrograms();
}

GLProgramCache::~GLProgramCache() {
    for (auto& entry : _programs) entry.second->release();
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (!program || key.empty()) return;
    // Retained before the old entry is released: adding a program again under its own key could
    // otherwise free it when the cache holds the last reference.
    program->retain();
    auto found = _programs.find(key);
    if (found != _programs.end()) {
        found->second->release();
        found->second = program;
    } else {
        _programs[key] = program;
    }
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
    auto found = _programs.find(key);
    return found != _programs.end() ? found->second : nullptr;
}

void GLProgramCache::removeGLProgram(const std::string& key) {
    auto found = _programs.find(key);
    if (found == _programs.end()) return;
    found->second->release();
    _programs.erase(found);
}

void GLProgramCache::loadDefaultGLPrograms() {
    for (const char* name : kBuiltinNames) {
        // An entry already present wins, so a later call only fills in built-in names that were
        // removed or failed before.
        if (_programs.count(name)) continue;
        GLProgram* program = GLProgram::createWithByteArrays(GLProgram::builtinVertexSource(name),
                                                             GLProgram::builtinFragmentSource(name));
        if (program)
            addGLProgram(program, name);
        else
            log("program cache: built-in program %s does not link", name);
    }
}

void GLProgramCache::reloadDefaultGLPrograms() {
    for (const char* name : kBuiltinNames) {
        GLProgram* program = getGLProgram(name);
        if (!program) continue;
        // The same object is rebuilt in place, so pointers held by program states stay valid.
        // Whatever program is kept under a built-in name receives the built-in sources.
        program->initWithByteArrays(GLProgram::builtinVertexSource(name),
                                    GLProgram::builtinFragmentSource(name));
        program->link();
    }
}

}  // namespace engine
