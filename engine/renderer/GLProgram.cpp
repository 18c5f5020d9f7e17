/*
 * Keeps shader programs as source text and answers location queries from that text, with no GL
 * call made here. A create function builds the program, an init method puts the headers and
 * defines in front of both sources, and link then scans the result for declared names. Link fills
 * one list for uniforms and one for attributes, and a name's index in its list is its location.
 * Locations therefore hold only after link, and reordering declarations in a shader changes them.
 */
#include "engine/renderer/GLProgram.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

// The program names double as the keys of the built-in table below, so a lookup needs the exact
// string.
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST = "ShaderPositionTextureColorAlphaTest";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV =
    "ShaderPositionTextureColorAlphaTest_NoMV";
const char* const GLProgram::SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
const char* const GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP = "ShaderPositionColor_noMVP";
// These must match the attribute names spelled out in the shader sources below; a rename on one
// side alone makes getAttribLocation answer -1.
const char* const GLProgram::ATTRIBUTE_NAME_POSITION = "a_position";
const char* const GLProgram::ATTRIBUTE_NAME_COLOR = "a_color";
const char* const GLProgram::ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";

namespace {

// Starts at 1, so the first program gets id 1. Atomic, so programs created on different threads
// still get different ids.
std::atomic<unsigned int> s_nextProgramId{1};

const char* const kTextureColorVert = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Applies u_PMatrix alone, so any other transform must already be in a_position.
const char* const kTextureColorNoMvpVert = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const kTextureColorFrag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

// Tests the texture's own alpha before the vertex colour is applied, so fading a sprite through
// its colour does not discard more pixels. The limit itself is discarded: with u_alpha_value 0.5,
// a texel of alpha 0.5 goes and one of 0.6 stays.
const char* const kAlphaTestFrag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alpha_value;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord);
    if (color.a <= u_alpha_value) discard;
    gl_FragColor = color * v_fragmentColor;
}
)";

// Without a_texCoord, a_color is the second attribute here (location 1), while in the textured
// shaders it is the third (location 2). Attribute locations cannot be carried from one program to
// another.
const char* const kColorVert = R"(attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const kColorNoMvpVert = R"(attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const kColorFrag = R"(varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

struct BuiltinSources {
    const char* vertex;
    const char* fragment;
};

const std::map<std::string, BuiltinSources>& builtins() {
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid.
    static const std::map<std::string, BuiltinSources> table = {
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, {kTextureColorVert, kTextureColorFrag}},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, {kTextureColorNoMvpVert, kTextureColorFrag}},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST, {kTextureColorVert, kAlphaTestFrag}},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV, {kTextureColorNoMvpVert, kAlphaTestFrag}},
        {GLProgram::SHADER_NAME_POSITION_COLOR, {kColorVert, kColorFrag}},
        {GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP, {kColorNoMvpVert, kColorFrag}},
    };
    return table;
}

bool isIdentifierChar(char c) {
    // The cast matters for non-ASCII bytes in a source: isalnum is undefined for a negative char.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace

// An unknown name gives an empty string, which createWithByteArrays turns into nullptr.
std::string GLProgram::builtinVertexSource(const std::string& programName) {
    auto found = builtins().find(programName);
    return found != builtins().end() ? found->second.vertex : std::string();
}

std::string GLProgram::builtinFragmentSource(const std::string& programName) {
    auto found = builtins().find(programName);
    return found != builtins().end() ? found->second.fragment : std::string();
}

GLProgram::GLProgram() : _programId(s_nextProgramId.fetch_add(1)) {}

GLProgram::~GLProgram() = default;

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource,
                                           const std::string& compileTimeHeaders,
                                           const std::string& compileTimeDefines) {
    auto* program = new GLProgram();
    // Link is not reached when init reports an empty source, so a failure here leaves its message
    // in _log and nothing from link.
    if (!program->initWithByteArrays(vertexSource, fragmentSource, compileTimeHeaders, compileTimeDefines) ||
        !program->link()) {
        program->release();
        return nullptr;
    }
    program->autorelease();
    return program;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile,
                                          const std::string& compileTimeHeaders,
                                          const std::string& compileTimeDefines) {
    auto* program = new GLProgram();
    // Both results are dropped: with a missing or empty file the caller still gets a program, not
    // nullptr, but an unlinked one for which every location is -1.
    program->initWithFilenames(vertexFile, fragmentFile, compileTimeHeaders, compileTimeDefines);
    program->link();
    program->autorelease();
    return program;
}

bool GLProgram::initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource,
                                   const std::string& compileTimeHeaders,
                                   const std::string& compileTimeDefines) {
    const std::string prefix = compileTimeHeaders + compileTimeDefines;
    // An empty source stays empty instead of becoming the prefix alone; link relies on that to
    // recognise a missing shader.
    _vertexSource = vertexSource.empty() ? std::string() : prefix + vertexSource;
    _fragmentSource = fragmentSource.empty() ? std::string() : prefix + fragmentSource;
    _linked = false;
    if (vertexSource.empty()) _log += "vertex shader source is empty\n";
    if (fragmentSource.empty()) _log += "fragment shader source is empty\n";
    return !vertexSource.empty() && !fragmentSource.empty();
}

bool GLProgram::initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile,
                                  const std::string& compileTimeHeaders,
                                  const std::string& compileTimeDefines) {
    FileUtils* files = FileUtils::getInstance();
    _vertexFile = vertexFile;
    _fragmentFile = fragmentFile;
    std::string vertex, fragment;
    // Checked first because getStringFromFile answers an empty string for a missing file and for
    // an empty one alike; only the missing one is logged here.
    if (!files->isFileExist(vertexFile))
        logMissingAsset(vertexFile, "shader program: vertex shader file %s not found", vertexFile.c_str());
    else
        vertex = files->getStringFromFile(vertexFile);
    if (!files->isFileExist(fragmentFile))
        logMissingAsset(fragmentFile, "shader program: fragment shader file %s not found", fragmentFile.c_str());
    else
        fragment = files->getStringFromFile(fragmentFile);
    return initWithByteArrays(vertex, fragment, compileTimeHeaders, compileTimeDefines);
}

// Appends the names declared with keyword to out, in source order. For "uniform vec4 a, b[2];" the
// text between keyword and semicolon splits at the comma into " vec4 a" and " b[2]", which yield a
// and b.
void GLProgram::collectDeclared(const std::string& source, const char* keyword,
                                std::vector<std::string>& out) {
    const std::string word(keyword);
    size_t pos = 0;
    while ((pos = source.find(word, pos)) != std::string::npos) {
        const bool startOk = pos == 0 || !isIdentifierChar(source[pos - 1]);
        // Moves past the word before the checks, so a rejected match such as "my_uniform" or
        // "uniforms" cannot be found again and loop forever.
        pos += word.size();
        if (!startOk || pos >= source.size() || isIdentifierChar(source[pos])) continue;
        const size_t end = source.find(';', pos);
        if (end == std::string::npos) break;
        // "uniform [precision] type name[, name...]": the last identifier of each piece.
        std::string declaration = source.substr(pos, end - pos);
        size_t start = 0;
        bool first = true;
        // The last piece sets comma to the size, so start ends one beyond it and the loop stops.
        // An empty piece yields no name.
        while (start <= declaration.size()) {
            size_t comma = declaration.find(',', start);
            if (comma == std::string::npos) comma = declaration.size();
            std::string piece = declaration.substr(start, comma - start);
            // Cuts the array size off first; otherwise "u_lights[4]" would yield "4" as its last
            // identifier.
            const size_t bracket = piece.find('[');
            if (bracket != std::string::npos) piece.resize(bracket);
            size_t e = piece.size();
            while (e > 0 && !isIdentifierChar(piece[e - 1])) --e;
            size_t b = e;
            while (b > 0 && isIdentifierChar(piece[b - 1])) --b;
            if (e > b && (!first || b > 0)) {
                const std::string name = piece.substr(b, e - b);
                // A uniform declared in both shaders keeps its first place and so has a single
                // location.
                if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
            }
            first = false;
            start = comma + 1;
        }
        pos = end + 1;
    }
}

bool GLProgram::link() {
    // Cleared before the check, so a failed link leaves no names from an earlier one and a
    // repeated link starts its numbering at 0.
    _uniforms.clear();
    _attributes.clear();
    if (_vertexSource.empty() || _fragmentSource.empty()) {
        _linked = false;
        log("shader program %s / %s: cannot link without both shaders", _vertexFile.c_str(),
            _fragmentFile.c_str());
        return false;
    }
    // Vertex uniforms come first, then the new ones of the fragment shader.
    // ShaderPositionTextureColorAlphaTest without a prefix gives u_MVPMatrix 0, u_texture 1 and
    // u_alpha_value 2. Declarations in the headers or defines are scanned too and take the lowest
    // numbers.
    collectDeclared(_vertexSource, "uniform", _uniforms);
    collectDeclared(_fragmentSource, "uniform", _uniforms);
    collectDeclared(_vertexSource, "attribute", _attributes);
    _linked = true;
    return true;
}

int GLProgram::getUniformLocation(const std::string& name) const {
    auto found = std::find(_uniforms.begin(), _uniforms.end(), name);
    return found == _uniforms.end() ? -1 : int(found - _uniforms.begin());
}

// The inverse of getUniformLocation; its -1 for an unknown name, like any index past the end,
// gives an empty string.
std::string GLProgram::getUniformName(int location) const {
    return location >= 0 && size_t(location) < _uniforms.size() ? _uniforms[size_t(location)] : std::string();
}

int GLProgram::getAttribLocation(const std::string& name) const {
    auto found = std::find(_attributes.begin(), _attributes.end(), name);
    return found == _attributes.end() ? -1 : int(found - _attributes.begin());
}

}  // namespace engine
