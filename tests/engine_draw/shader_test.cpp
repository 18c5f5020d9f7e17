// Shader programs from files and the uniform values recorded for them.
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

using engine::GLProgram;
using engine::GLProgramCache;
using engine::GLProgramState;
using Uniform = engine::GLProgramState::UniformValue;

namespace {

// Builds shader programs from files and from source strings and checks the uniforms they list, the
// values recorded for them and who keeps the objects alive. A program comes first, a program state
// is made for it, and a sprite may then hold that state. Values are written through setters by
// name or by location and read back from the record in the state. The fixture's helper writes its
// two source files anew on each call, so a test can ask for a program without preparing anything.
class ShaderTest : public drawtest::DrawTest {
protected:
    GLProgram* waveProgram() {
        writeText("wave.vert",
                  "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nuniform mat4 u_PMatrix;\n"
                  "varying vec2 v_texCoord;\nvoid main() { gl_Position = u_PMatrix * a_position; }\n");
        // The declarations cover the forms a reader of uniforms must cope with: a precision
        // qualifier, two names in one statement and an array.
        writeText(
            "wave.frag",
            "uniform sampler2D u_add0;\nuniform highp vec4 u_min_max;\nuniform float u_time, u_scale;\n"
            "uniform int u_steps[4];\nvoid main() { gl_FragColor = texture2D(u_add0, vec2(u_time)); }\n");
        return GLProgram::createWithFilenames("wave.vert", "wave.frag");
    }
};

TEST_F(ShaderTest, ProgramFromFilesLinksAndListsItsUniforms) {
    GLProgram* program = waveProgram();
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->isLinked());
    EXPECT_GE(program->getUniformLocation("u_min_max"), 0);
    EXPECT_GE(program->getUniformLocation("u_scale"), 0);
    // The array is found by its bare name, without an index.
    EXPECT_GE(program->getUniformLocation("u_steps"), 0);
    // -1 is also what OpenGL returns for a name that is not active in the program.
    EXPECT_EQ(program->getUniformLocation("u_missing"), -1);
    EXPECT_GE(program->getAttribLocation("a_texCoord"), 0);
}

// A missing file does not make creation fail: the caller gets a program that holds the vertex
// shader alone and is not linked. Code that uses such a program has to ask isLinked and cannot
// rely on a null check.
TEST_F(ShaderTest, MissingShaderFileIsLoggedAndTheProgramDoesNotLink) {
    writeText("only.vert", "attribute vec4 a_position;\nvoid main() {}\n");
    engine::LogCapture capture;
    GLProgram* program = GLProgram::createWithFilenames("only.vert", "gray.txt");
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(capture.contains("gray.txt"));
    EXPECT_FALSE(program->isLinked());
    EXPECT_TRUE(program->hasVertexShader());
    EXPECT_FALSE(program->hasFragmentShader());
}

TEST_F(ShaderTest, UniformValuesAreRecordedAndReadBack) {
    writeFile("mask.png", drawtest::kPng64x32);
    engine::Texture2D* mask = engine::TextureCache::getInstance()->addImage("mask.png");
    GLProgramState* state = GLProgramState::create(waveProgram());
    ASSERT_NE(state, nullptr);
    state->setUniformFloat("u_time", 1.5f);
    state->setUniformVec4("u_min_max", engine::Vec4(0.1f, 0.2f, 0.3f, 0.4f));
    state->setUniformTexture("u_add0", mask);
    // Set by location here and read by name below, so both ways must lead to the same record.
    state->setUniformInt(state->getGLProgram()->getUniformLocation("u_steps"), 3);
    // The shader declares u_scale as a float. The record takes its type from the setter that was
    // called, which is why VEC2 is expected below.
    state->setUniformVec2("u_scale", engine::Vec2(2, 3));

    const Uniform* time = state->getUniformValue("u_time");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->type, Uniform::Type::FLOAT);
    EXPECT_FLOAT_EQ(time->v[0], 1.5f);
    const Uniform* box = state->getUniformValue("u_min_max");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->type, Uniform::Type::VEC4);
    EXPECT_FLOAT_EQ(box->v[3], 0.4f);
    EXPECT_EQ(state->getUniformValue("u_add0")->textureName, mask->getName());
    EXPECT_EQ(state->getUniformValue("u_steps")->i, 3);
    EXPECT_EQ(state->getUniformValue("u_scale")->type, Uniform::Type::VEC2);

    engine::LogCapture capture;
    // An unknown name is logged and its value is recorded all the same. An unknown location has no
    // name to record under, so the log is what is checked.
    state->setUniformFloat("u_not_declared", 1.f);
    EXPECT_TRUE(capture.contains("u_not_declared"));
    EXPECT_NE(state->getUniformValue("u_not_declared"), nullptr);
    state->setUniformFloat(99, 1.f);
    EXPECT_TRUE(capture.contains("location 99"));
}

TEST_F(ShaderTest, CacheHoldsBuiltInsAndProgramsByName) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    GLProgram* builtIn = cache->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    ASSERT_NE(builtIn, nullptr);
    EXPECT_TRUE(builtIn->isLinked());
    // Asking for a name that was never added gives null and must not get in the way of adding it
    // later.
    EXPECT_EQ(cache->getGLProgram("gray"), nullptr);

    GLProgram* gray = GLProgram::createWithByteArrays(
        GLProgram::builtinVertexSource(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP),
        "uniform sampler2D u_texture;\nvoid main() {}\n");
    ASSERT_NE(gray, nullptr);
    cache->addGLProgram(gray, "gray");
    EXPECT_EQ(cache->getGLProgram("gray"), gray);

    engine::Sprite* sprite = engine::Sprite::create();
    GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(gray);
    // State is shared per program: asking by program and asking by name must give the same object,
    // so a value set through one is seen through the other.
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("gray"), state);
    sprite->setGLProgramState(state);
    EXPECT_EQ(sprite->getGLProgramState(), state);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("no such program"), nullptr);
}

}  // namespace

namespace {

// A node's own program state (made for it alone) has no other owner: the
// node keeps it past the autorelease pool, and lets go of it when it goes.
TEST_F(ShaderTest, NodeHoldsItsOwnProgramStateAndProgram) {
    engine::Sprite* sprite = engine::Sprite::create();
    // The pool is cleared further down, and without this reference the sprite would go with it.
    sprite->retain();
    GLProgram* program = waveProgram();
    ASSERT_NE(program, nullptr);
    // create makes a state of its own, unlike getOrCreateWithGLProgram, so no shared cache keeps
    // this one alive.
    GLProgramState* state = GLProgramState::create(program);
    sprite->setGLProgram(program);
    sprite->setGLProgramState(state);
    // The extra reference is there to read the count and is given back at once.
    state->retain();
    const unsigned held = state->getReferenceCount();
    state->release();
    // Drops the references the pool still holds. From here the sprite's reference is what keeps
    // the state valid for the calls below.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(sprite->getGLProgramState(), state);
    state->setUniformFloat("u_time", 0.5f);  // read freed memory before the node held it
    EXPECT_FLOAT_EQ(state->getUniformValue("u_time")->v[0], 0.5f);
    EXPECT_GE(held, 2u);
    // The sprite may be the last owner, so a setter that released the old state before retaining
    // the new one would destroy the very object it was given.
    sprite->setGLProgramState(state);  // the same state again changes nothing
    EXPECT_EQ(sprite->getGLProgramState(), state);
    // Balances the retain above. The state may go together with the sprite, so neither is used
    // after this.
    sprite->release();
}

}  // namespace
