/*
 * Records uniform values by name for a program and counts how often they are applied. Setters that
 * take a location turn it into a name first and then call the setter for that name, so both routes
 * end in the same map, where slot() finds or makes the entry. A state retains its program and the
 * textures set as objects until they are replaced or it is destroyed. Shared states live in a
 * process-wide map that holds its own reference to each, until purgeSharedStates() empties it.
 */
#include "engine/renderer/GLProgramState.h"

#include "engine/base/Log.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

namespace {
// Shared states by program, each holding a reference.
// Never destroyed, so the states stay reachable to the end of the process.
std::map<GLProgram*, GLProgramState*>& sharedStates() {
    static auto* states = new std::map<GLProgram*, GLProgramState*>();
    return *states;
}
}  // namespace

GLProgramState* GLProgramState::create(GLProgram* program) {
    if (!program) return nullptr;
    auto* state = new GLProgramState();
    state->setGLProgram(program);
    state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    if (!program) return nullptr;
    auto& states = sharedStates();
    auto found = states.find(program);
    if (found != states.end()) return found->second;
    GLProgramState* state = create(program);
    // create() hands back an autoreleased state, so the map needs a reference of its own to keep
    // it.
    state->retain();
    states[program] = state;
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& programName) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(programName);
    if (!program) {
        log("program state: no program named %s", programName.c_str());
        return nullptr;
    }
    return getOrCreateWithGLProgram(program);
}

void GLProgramState::purgeSharedStates() {
    auto& states = sharedStates();
    // The map is emptied before the first release. Releasing a state can destroy it and, in turn,
    // its program and textures, and by then no lookup can find a state that is on its way out.
    auto copy = states;
    states.clear();
    for (auto& entry : copy) entry.second->release();
}

GLProgramState::~GLProgramState() {
    // An entry is null after a null texture was set under its name, hence the safe form.
    for (auto& entry : _textures) safeRelease(entry.second);
    safeRelease(_program);
}

void GLProgramState::setGLProgram(GLProgram* program) {
    if (program == _program) return;
    // The new program is retained before the old one is let go, in case the old one holds the last
    // reference to it. Recorded uniforms stay as they are across the change.
    if (program) program->retain();
    safeRelease(_program);
    _program = program;
}

GLProgramState::UniformValue& GLProgramState::slot(const std::string& name, UniformValue::Type type) {
    if (_program && _program->isLinked() && _program->getUniformLocation(name) < 0)
        log("program state: uniform %s is not declared by the program", name.c_str());
    // Only the type is reset; the other fields keep what an earlier setter left. After a vec4 of
    // 1, 2, 3, 4, setting the float 9 leaves v as 9, 2, 3, 4 with type FLOAT, so readers must go
    // by type.
    UniformValue& value = _uniforms[name];
    value.type = type;
    return value;
}

std::string GLProgramState::nameAt(int location) const {
    // Without a program the name is empty too, so the callers drop the value just as for an
    // unknown location.
    const std::string name = _program ? _program->getUniformName(location) : std::string();
    if (name.empty()) log("program state: no uniform at location %d", location);
    return name;
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    slot(name, UniformValue::Type::FLOAT).v[0] = value;
}

void GLProgramState::setUniformInt(const std::string& name, int value) {
    slot(name, UniformValue::Type::INT).i = value;
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    UniformValue& u = slot(name, UniformValue::Type::VEC2);
    u.v[0] = value.x;
    u.v[1] = value.y;
}

void GLProgramState::setUniformVec3(const std::string& name, const Vec3& value) {
    UniformValue& u = slot(name, UniformValue::Type::VEC3);
    u.v[0] = value.x;
    u.v[1] = value.y;
    u.v[2] = value.z;
}

void GLProgramState::setUniformVec4(const std::string& name, const Vec4& value) {
    UniformValue& u = slot(name, UniformValue::Type::VEC4);
    u.v[0] = value.x;
    u.v[1] = value.y;
    u.v[2] = value.z;
    u.v[3] = value.w;
}

void GLProgramState::setUniformMat3(const std::string& name, const float (&matrix)[9]) {
    UniformValue& u = slot(name, UniformValue::Type::MAT3);
    for (int i = 0; i < 9; ++i) u.m[i] = matrix[i];
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    // Must be worked out before slot() runs, since slot() sets the type to TEXTURE. A name that
    // already holds a texture keeps its unit, any other takes the next: a gets 0, b gets 1, and
    // setting a again stays at 0. If a is made a float in between, its next texture takes unit 2.
    const bool known = _uniforms.count(name) && _uniforms[name].type == UniformValue::Type::TEXTURE;
    const int unit = known ? _uniforms[name].textureUnit : _nextTextureUnit++;
    UniformValue& u = slot(name, UniformValue::Type::TEXTURE);
    u.textureName = texture ? texture->getName() : 0;
    u.textureUnit = unit;
    // Retained before the held one is released, so setting the same texture again cannot free it.
    // On first use the map lookup below creates a null entry, which safeRelease has to accept.
    if (texture) texture->retain();
    Texture2D*& held = _textures[name];
    safeRelease(held);
    held = texture;
}

void GLProgramState::setUniformTexture(const std::string& name, uint32_t textureName) {
    const bool known = _uniforms.count(name) && _uniforms[name].type == UniformValue::Type::TEXTURE;
    const int unit = known ? _uniforms[name].textureUnit : _nextTextureUnit++;
    UniformValue& u = slot(name, UniformValue::Type::TEXTURE);
    // Only the number is recorded and no texture is retained by this overload.
    u.textureName = textureName;
    u.textureUnit = unit;
}

void GLProgramState::setUniformFloat(int location, float value) {
    const std::string name = nameAt(location);
    if (!name.empty()) setUniformFloat(name, value);
}

void GLProgramState::setUniformInt(int location, int value) {
    const std::string name = nameAt(location);
    if (!name.empty()) setUniformInt(name, value);
}

void GLProgramState::setUniformVec2(int location, const Vec2& value) {
    const std::string name = nameAt(location);
    if (!name.empty()) setUniformVec2(name, value);
}

void GLProgramState::setUniformVec3(int location, const Vec3& value) {
    const std::string name = nameAt(location);
    if (!name.empty()) setUniformVec3(name, value);
}

void GLProgramState::setUniformVec4(int location, const Vec4& value) {
    const std::string name = nameAt(location);
    if (!name.empty()) setUniformVec4(name, value);
}

void GLProgramState::setUniformTexture(int location, Texture2D* texture) {
    const std::string name = nameAt(location);
    if (!name.empty()) setUniformTexture(name, texture);
}

const GLProgramState::UniformValue* GLProgramState::getUniformValue(const std::string& name) const {
    auto found = _uniforms.find(name);
    // Points into the map, so it stays valid while the state lives, as entries are never erased; a
    // later setter for the same name changes what it shows.
    return found != _uniforms.end() ? &found->second : nullptr;
}

void GLProgramState::apply(const AffineTransform&) {
    // The transform is not read. The count goes up even when there is no program.
    if (_program) _program->use();
    ++_applyCount;
}

}  // namespace engine
