/*
 * Builds a clean engine state around a test and tears it down again, and turns raw bytes into
 * base64 text and deflate streams. The set-up starts from the base drawing fixture, then empties
 * the texture, sprite frame and renderer state, so caches filled by one test do not reach the
 * next. The static helpers keep no state; a test calls them after set-up, and a picture is
 * embedded by compressing it first and encoding the result.
 */
#pragma once
// The drawing tests' engine set-up plus the sample UI files, a running scene
// and helpers that pack pictures the way particle property lists embed them.
#include <zlib.h>

#include <string>

#include "engine/2d/Scene.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"
#include "engine_draw/DrawTestSupport.h"

namespace particles_test {

constexpr float kFrame = 1.f / 60.f;

class ParticlesTest : public drawtest::DrawTest {
protected:
    void SetUp() override {
        drawtest::DrawTest::SetUp();
        engine::setLogEcho(false);
        engine::TextureCache::resetForTest();
        engine::SpriteFrameCache::resetForTest();
        engine::Renderer::getInstance()->resetForTest();
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        // A fixed seed makes the particles' random draws repeat from run to run.
        std::srand(1);
    }
    void TearDown() override {
        drawtest::DrawTest::TearDown();
        engine::TextureCache::resetForTest();
        engine::SpriteFrameCache::resetForTest();
    }

    // A running scene, entered by one frame step.
    static engine::Scene* runningScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // A step of zero seconds enters the scene without advancing time, so nodes added later
        // start at time 0.
        engine::Director::getInstance()->stepFrame(0.f);
        return scene;
    }

    static std::string base64(const std::string& bytes) {
        static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        size_t i = 0;
        // Written as i + 2 < size because size() is unsigned: size() - 2 would wrap round for
        // inputs under two bytes.
        for (; i + 2 < bytes.size(); i += 3) {
            const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                               uint8_t(bytes[i + 2]);
            for (int s = 18; s >= 0; s -= 6) out.push_back(digits[(v >> s) & 63]);
        }
        // One or two bytes are left over: the single byte "M" (77) gives digits 19 and 16, so
        // "TQ==".
        if (i < bytes.size()) {
            uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
            if (i + 1 < bytes.size()) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
            out.push_back(digits[(v >> 18) & 63]);
            out.push_back(digits[(v >> 12) & 63]);
            out.push_back(i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=');
            out.push_back('=');
        }
        return out;
    }
    // windowBits 15: zlib stream; 31: gzip stream.
    static std::string deflated(const drawtest::Bytes& bytes, int windowBits) {
        // Zeroed fields make zlib use its default allocators.
        z_stream s{};
        deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
        std::string out(deflateBound(&s, uLong(bytes.size())) + 32, '\0');
        s.next_in = const_cast<Bytef*>(bytes.data());
        s.avail_in = uInt(bytes.size());
        s.next_out = reinterpret_cast<Bytef*>(&out[0]);
        s.avail_out = uInt(out.size());
        // One call finishes the stream because the buffer was sized from deflateBound.
        deflate(&s, Z_FINISH);
        out.resize(s.total_out);
        deflateEnd(&s);
        return out;
    }
};

}  // namespace particles_test
