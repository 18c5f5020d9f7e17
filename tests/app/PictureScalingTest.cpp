// Picture scaling: the ".fnt" and sprite-sheet rewrites by the scaling rules,
// the hand-over of a picture to the Java scaler, and its callback arriving on
// a Java thread being continued on the engine thread.
#include <gtest/gtest.h>

#include <thread>

#include "AppTestSupport.h"
#include "CompressPictureUtils.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "platform/NativeCallbacks.h"

namespace {

// Runs CompressPictureUtils against a package folder in a temporary directory and a Java side that
// records its calls. Text formats are handled in-process: a test packages a source file, calls the
// scaler with a logical name and a factor, then reads the result from the img folder under the
// writable path. Pictures leave as bytes in a recorded Java call, and a native callback dispatched
// by the test brings the continuation back, to run in the next Director frame. The Director, the
// file utilities and the native callbacks are shared by the whole process, so the fixture sets
// them up again around each test.
constexpr const char* kPictureUtils = "org/utils/lib/PictureUtils";

class PictureScalingTest : public AppTestFixture {
protected:
    // The thread running the test is bound as the engine thread, so a continuation from another
    // thread has a place to return to. The scaler's natives must be registered before a test
    // dispatches one by name.
    void SetUp() override {
        AppTestFixture::SetUp();
        engine::Director::resetForTest();
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(tempDir() + "pkg/");
        platform::NativeCallbacks::bindToEngineThread();
        CompressPictureUtils::registerNatives();
    }
    void TearDown() override {
        platform::NativeCallbacks::resetForTest();
        engine::Director::resetForTest();
        AppTestFixture::TearDown();
    }
    // The path holds the slash of "pkg/", so rfind finds one and the folder part is never empty:
    // "p.png" needs only pkg, "bg/sky.png" needs pkg/bg. A failed ASSERT here ends this helper and
    // marks the test failed, but the calling test runs on.
    void package(const std::string& name, const std::string& bytes) const {
        const std::string path = tempDir() + "pkg/" + name;
        files()->createDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(files()->writeStringToFile(bytes, path));
    }
    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
    static CompressPictureUtils* scaler() { return CompressPictureUtils::getInstance(); }
    std::string scaled(const std::string& name) const {
        return files()->getStringFromFile(writablePath("img/" + name));
    }
};

TEST_F(PictureScalingTest, FontTextRewrittenByTheScalingRules) {
    struct Case {
        const char* what;
        float factor;
        std::string in, out;
    };
    // Makes a line of more than 600 characters, which has to come through whole rather than cut or
    // split.
    const std::string longFace(600, 'F');
    // Page values are cut to whole numbers: 45 * 0.55 = 24.75 gives lineHeight 24, and 512 * 0.55
    // = 281.6 gives scaleW 281, while base stays 36. Glyph rectangles keep one decimal, so y 21 at
    // 0.5 becomes 10.5. Offsets and advance drop the fraction toward zero: -3 gives -1 and 33
    // gives 16. The run of spaces after the char id comes out as a single space.
    const Case cases[] = {
        {"common line", 0.55f, "common lineHeight=45 base=36 scaleW=512 scaleH=256 pages=1 packed=0\n",
         "common lineHeight=24 base=36 scaleW=281 scaleH=140 pages=1 packed=0\n"},
        {"char line", 0.5f,
         "char id=65   x=10 y=21 width=30 height=41 xoffset=-3 yoffset=4 xadvance=33 page=0 chnl=15\n",
         "char id=65 x=5.0 y=10.5 width=15.0 height=20.5 xoffset=-1 yoffset=2 xadvance=16 page=0 chnl=15\n"},
        {"other lines unchanged, kerning not scaled", 0.5f,
         "info face=\"Arial\" size=32\npage id=0 file=\"f.png\"\nchars count=1\nkerning first=65 second=66 "
         "amount=-2\n",
         "info face=\"Arial\" size=32\npage id=0 file=\"f.png\"\nchars count=1\nkerning first=65 second=66 "
         "amount=-2\n"},
        {"text after the last line break is dropped", 0.5f, "chars count=1\nkerning first=1",
         "chars count=1\n"},
        {"lines of any length", 0.5f,
         "info face=\"" + longFace + "\"\ncommon lineHeight=10 base=8 scaleW=64 scaleH=64 pages=1\n",
         "info face=\"" + longFace + "\"\ncommon lineHeight=5 base=8 scaleW=32 scaleH=32 pages=1\n"},
        {"CRLF lines keep their carriage return", 1.f, "chars count=1\r\n", "chars count=1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CompressPictureUtils::rewriteFntText(c.in, c.factor), c.out);
    }
    // Through the file: written under W + "/img/", with no check for an existing copy.
    package("fonts/digits.fnt", cases[0].in);
    scaler()->fnt("fonts/digits.fnt", nullptr, 0.55f);
    EXPECT_EQ(files()->getStringFromFile(files()->getWritablePath() + "/img/fonts/digits.fnt"), cases[0].out);
}

TEST_F(PictureScalingTest, SheetFramesScaledByFormatMetadataKept) {
    const std::string sheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>a.png</key><dict><key>frame</key><string>{{10,20},{30,40}}</string><key>offset</key><string>{2,-4}</string>
   <key>sourceSize</key><string>{34,44}</string><key>rotated</key><true/></dict>
 </dict>
 <key>metadata</key><dict><key>format</key><integer>2</integer><key>size</key><string>{512,512}</string></dict>
</dict></plist>)";
    package("ui/sheet.plist", sheet);
    // Format 2 keeps its geometry in brace strings, and each number in them is scaled and printed
    // with six decimals. The sheet's own size in the metadata must stay {512,512} although the
    // frames shrink.
    scaler()->plist("ui/sheet.plist", nullptr, 0.5f);
    const engine::ValueMap out = files()->getValueMapFromFile(writablePath("img/ui/sheet.plist"));
    const engine::ValueMap& frame =
        engine::valueForKey(engine::valueForKey(out, "frames").asValueMap(), "a.png").asValueMap();
    EXPECT_EQ(engine::valueForKey(frame, "frame").asString(), "{{5.000000,10.000000},{15.000000,20.000000}}");
    EXPECT_EQ(engine::valueForKey(frame, "offset").asString(), "{1.000000,-2.000000}");
    EXPECT_EQ(engine::valueForKey(frame, "sourceSize").asString(), "{17.000000,22.000000}");
    EXPECT_TRUE(engine::valueForKey(frame, "rotated").asBool());
    EXPECT_EQ(engine::valueForKey(engine::valueForKey(out, "metadata").asValueMap(), "size").asString(),
              "{512,512}");

    // Formats 0 and 3, and an unknown one, on dictionaries.
    struct Case {
        int format;
        const char* key;
        engine::Value in, out;
    };
    // The format picks which keys are scaled. Format 0 holds plain numbers: x 11 becomes the float
    // 5.5, but originalWidth 45 becomes the integer 22, cut from 22.5. Format 3 uses textureRect
    // and spriteOffset strings. Under format 7 even a key known from format 2 stays as it was.
    const Case cases[] = {
        {0, "x", engine::Value(11), engine::Value(5.5f)},
        {0, "originalWidth", engine::Value(45), engine::Value(22)},
        {3, "textureRect", engine::Value("{{2,4},{6,8}}"),
         engine::Value("{{1.000000,2.000000},{3.000000,4.000000}}")},
        {3, "spriteOffset", engine::Value("{3,5}"), engine::Value("{1.500000,2.500000}")},
        {7, "frame", engine::Value("{{2,4},{6,8}}"), engine::Value("{{2,4},{6,8}}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + " " + c.key);
        engine::ValueMap f{{c.key, c.in}};
        engine::ValueMap d{
            {"frames", engine::Value(engine::ValueMap{{"f", engine::Value(f)}})},
            {"metadata", engine::Value(engine::ValueMap{{"format", engine::Value(c.format)}})}};
        // The dictionary is changed in place. The result is true for the unknown format as well,
        // so true does not mean that something was scaled.
        ASSERT_TRUE(CompressPictureUtils::scaleSheetDictionary(d, 0.5f));
        const engine::Value& got = engine::valueForKey(
            engine::valueForKey(engine::valueForKey(d, "frames").asValueMap(), "f").asValueMap(), c.key);
        EXPECT_EQ(got, c.out) << got.getDescription();
    }
    // A frames entry that is a string instead of a dictionary is the case answered with false.
    engine::ValueMap noFrames{{"frames", engine::Value("x")}};
    EXPECT_FALSE(CompressPictureUtils::scaleSheetDictionary(noFrames, 0.5f));
}

TEST_F(PictureScalingTest, PicturesGoToTheJavaScalerAndContinueOnTheEngineThread) {
    // The method has to be known to the Java side before the call, or the scaler continues at once
    // and the zero count below fails.
    java().addMethod(kPictureUtils, "bitmapScaleByPathOnThread");
    package("bg/sky.png", std::string("\x89PNG fake bytes", 15));
    int done = 0;
    scaler()->scaleImage(
        "bg/sky.png", [&done] { ++done; }, 0.55f);
    ASSERT_EQ(java().callsTo("bitmapScaleByPathOnThread").size(), 1u);
    const platform::RecordedJavaCall call = java().callsTo("bitmapScaleByPathOnThread")[0];
    // Two strings, a byte array, an int and a float, returning void. The logical name travels in
    // two parts, split before the extension, and the int repeats the length of the byte array.
    EXPECT_EQ(call.signature, "(Ljava/lang/String;Ljava/lang/String;[BIF)V");
    EXPECT_EQ(call.args[0].asString(), "bg/sky");
    EXPECT_EQ(call.args[1].asString(), ".png");
    EXPECT_EQ(call.args[2].asBytes().size(), 15u);
    EXPECT_EQ(call.args[3].asInt(), 15);
    EXPECT_FLOAT_EQ(call.args[4].asFloat(), 0.55f);
    // The Java side only records the call, so nothing has reported the picture as finished yet.
    EXPECT_EQ(done, 0);

    // The scaler calls back on a thread of its own: the continuation waits for a frame.
    std::thread java(
        [] { platform::NativeCallbacks::dispatch(CompressPictureUtils::kScaleCallbackNative, {}); });
    // The join makes the next check free of a race: the dispatch has fully returned, and the count
    // is still 0 because no frame has run. In this scope the name java now means the thread, not
    // the fixture's accessor.
    java.join();
    EXPECT_EQ(done, 0);
    engine::Director::getInstance()->stepFrame(1.f / 60.f);
    EXPECT_EQ(done, 1);

    // Bytes for the Java side, answered at once by logical name.
    const platform::JavaValue bytes = platform::NativeCallbacks::dispatch(
        CompressPictureUtils::kByteArrayNative, {platform::JavaValue("bg/sky.png")});
    EXPECT_EQ(bytes.asBytes().size(), 15u);
}

TEST_F(PictureScalingTest, PicturesNeedingNoScalingContinueAtOnce) {
    struct Case {
        const char* what;
        bool scaledCopy, packaged, javaScaler;
    };
    // Three separate reasons to skip the wait. The last one still records a call attempt, since
    // only the attempt shows that the method is not there.
    const Case cases[] = {
        {"a scaled copy exists", true, true, true},
        {"not in the package", false, false, true},
        {"no Java scaler to call", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the method added and the calls recorded by the case before, so that the last case
        // really finds no scaler and the call counts start from zero.
        platform::HostJavaSide::resetForTest();
        if (c.javaScaler) java().addMethod(kPictureUtils, "bitmapScaleByPathOnThread");
        files()->removeDirectory(writablePath("img"));
        if (c.packaged)
            package("p.png", "bytes");
        else
            files()->removeFile(tempDir() + "pkg/p.png");
        if (c.scaledCopy) {
            files()->createDirectory(writablePath("img"));
            files()->writeStringToFile("small", writablePath("img/p.png"));
        }
        // Each case reuses the name p.png with different files on disk, so entries cached for the
        // previous case must not answer for this one.
        files()->purgeCachedEntries();
        int done = 0;
        scaler()->scaleImage(
            "p.png", [&done] { ++done; }, 0.5f);
        // No frame is stepped here: the continuation has to run inside scaleImage itself, and just
        // once.
        EXPECT_EQ(done, 1);
        // Asked of the Java side (found or not) only for a packaged picture without a copy.
        EXPECT_EQ(java().callsTo("bitmapScaleByPathOnThread").size(), !c.scaledCopy && c.packaged ? 1u : 0u);
    }
}

}  // namespace
