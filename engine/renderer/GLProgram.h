#pragma once
// A shader program: vertex and fragment sources, from text or from files on
// the search paths. Headless: nothing is compiled; linking checks that both
// stages are present and collects the declared uniforms and attributes.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class GLProgram : public Ref {
public:
    // Names of the built-in programs in the program cache.
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR;
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* const SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST;
    static const char* const SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV;
    static const char* const SHADER_NAME_POSITION_COLOR;
    static const char* const SHADER_NAME_POSITION_COLOR_NO_MVP;
    // Attribute names every program may use.
    static const char* const ATTRIBUTE_NAME_POSITION;
    static const char* const ATTRIBUTE_NAME_COLOR;
    static const char* const ATTRIBUTE_NAME_TEX_COORD;

    // Sources of a built-in program; empty for an unknown name.
    static std::string builtinVertexSource(const std::string& programName);
    static std::string builtinFragmentSource(const std::string& programName);

    // Linked; none when a source is missing or empty.
    static GLProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource,
                                           const std::string& compileTimeHeaders = "",
                                           const std::string& compileTimeDefines = "");
    // A missing file is logged; the program is made without that stage and
    // does not link.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile,
                                          const std::string& compileTimeHeaders = "",
                                          const std::string& compileTimeDefines = "");
    ~GLProgram() override;

    bool initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource,
                            const std::string& compileTimeHeaders = "",
                            const std::string& compileTimeDefines = "");
    bool initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile,
                           const std::string& compileTimeHeaders = "",
                           const std::string& compileTimeDefines = "");

    // True when both stages are present; logged otherwise.
    bool link();
    bool isLinked() const { return _linked; }
    void use() { ++_useCount; }
    void updateUniforms() {}
    // The stand-in for the graphics-library program id, non-zero.
    unsigned int getProgram() const { return _programId; }

    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }
    bool hasVertexShader() const { return !_vertexSource.empty(); }
    bool hasFragmentShader() const { return !_fragmentSource.empty(); }
    const std::string& getVertexFile() const { return _vertexFile; }
    const std::string& getFragmentFile() const { return _fragmentFile; }
    const std::string& getProgramLog() const { return _log; }

    // Position of a uniform declared in the sources (after linking), or -1.
    int getUniformLocation(const std::string& name) const;
    // Name of the uniform at a location, or empty.
    std::string getUniformName(int location) const;
    const std::vector<std::string>& getUniformNames() const { return _uniforms; }
    int getAttribLocation(const std::string& name) const;
    int getUseCount() const { return _useCount; }

private:
    GLProgram();
    static void collectDeclared(const std::string& source, const char* keyword,
                                std::vector<std::string>& out);

    std::string _vertexSource;
    std::string _fragmentSource;
    std::string _vertexFile;
    std::string _fragmentFile;
    std::string _log;
    std::vector<std::string> _uniforms;
    std::vector<std::string> _attributes;
    bool _linked = false;
    unsigned int _programId = 0;
    int _useCount = 0;
};

}  // namespace engine
