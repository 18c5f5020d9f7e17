#pragma once
// Uniform values for one use of a program. Headless: values are recorded and
// can be read back; applying them draws nothing.
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/renderer/RenderTypes.h"

namespace engine {

class GLProgram;
class Texture2D;

class GLProgramState : public Ref {
public:
    struct UniformValue {
        enum class Type { FLOAT, INT, VEC2, VEC3, VEC4, MAT3, TEXTURE };
        Type type = Type::FLOAT;
        float v[4] = {0.f, 0.f, 0.f, 0.f};
        // MAT3: column after column, as sent untransposed.
        float m[9] = {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f};
        int i = 0;
        uint32_t textureName = 0;
        // Texture unit, in order of first assignment.
        int textureUnit = 0;
    };

    // None when program is none.
    static GLProgramState* create(GLProgram* program);
    // One shared state per program.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    // From the program cache; none (logged) for an unknown name.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& programName);
    // Forgets the shared states (tests).
    static void purgeSharedStates();
    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return _program; }
    void setGLProgram(GLProgram* program);

    // By name; a name the linked program does not declare is logged and still kept.
    void setUniformFloat(const std::string& name, float value);
    void setUniformInt(const std::string& name, int value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec4(const std::string& name, const Vec4& value);
    void setUniformMat3(const std::string& name, const float (&matrix)[9]);
    void setUniformTexture(const std::string& name, Texture2D* texture);
    void setUniformTexture(const std::string& name, uint32_t textureName);
    // By location in the program; an unknown location is logged and dropped.
    void setUniformFloat(int location, float value);
    void setUniformInt(int location, int value);
    void setUniformVec2(int location, const Vec2& value);
    void setUniformVec3(int location, const Vec3& value);
    void setUniformVec4(int location, const Vec4& value);
    void setUniformTexture(int location, Texture2D* texture);

    // The recorded value, or none.
    const UniformValue* getUniformValue(const std::string& name) const;
    size_t getUniformCount() const { return _uniforms.size(); }
    // Records one use with a transform.
    void apply(const AffineTransform& modelView);
    int getApplyCount() const { return _applyCount; }

private:
    GLProgramState() = default;
    UniformValue& slot(const std::string& name, UniformValue::Type type);
    std::string nameAt(int location) const;

    GLProgram* _program = nullptr;
    std::map<std::string, UniformValue> _uniforms;
    std::map<std::string, Texture2D*> _textures;  // retained
    int _nextTextureUnit = 0;
    int _applyCount = 0;
};

}  // namespace engine
