#pragma once
// Scaled copies of packaged pictures, sprite sheets and bitmap fonts for a
// device that runs at a reduced content scale, kept under the writable folder's
// "img" folder. The picture itself is scaled by the Java side's bitmap scaler;
// the sheet's property list and the font's text are rewritten here so their
// metrics match. Created on first use, never destroyed; engine-thread only.
// The Java side calls its two natives from threads of its own: the scale
// callback is delivered on the engine thread, the byte read answers at once.
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/Value.h"

class CompressPictureUtils : public engine::Node {
public:
    static constexpr const char* kJavaClass = "org/utils/lib/PictureUtils";
    static constexpr const char* kScaleCallbackNative =
        "Java_org_utils_lib_PictureUtils_ScalePictureCallback";
    static constexpr const char* kByteArrayNative = "Java_org_utils_lib_PictureUtils_nativegetByteArray";
    // Largest metrics file rewritten (bytes).
    static constexpr size_t kMaxMetricsFileBytes = 8u * 1024u * 1024u;

    static CompressPictureUtils* getInstance();
    static void resetForTest();
    // Registers the two natives' handlers; the launch calls it on the engine thread.
    static void registerNatives();

    // path: a packaged picture name ending in ".png" or ".jpg". done runs once
    // the scaled copy exists (at once when it existed already or the picture is
    // missing); the Java side scales the bytes and calls back.
    void scaleImage(const std::string& path, const std::function<void()>& done, float factor);
    void scalePlist(const std::string& name, const std::function<void()>& done, float factor);
    void scaleFnt(const std::string& name, const std::function<void()>& done, float factor);
    void scaleImageLoading(const std::string& path, const std::function<void()>& done, float factor);
    void scalePlistLoading(const std::string& name, const std::function<void()>& done, float factor);
    // The rewriters: the sheet to W + "img/" + path, the font to W + "/img/" + path.
    void plist(const std::string& path, const std::function<void()>& done, float factor);
    void fnt(const std::string& path, const std::function<void()>& done, float factor);
    void changeLoading(const std::function<void()>& done, float factor);
    void callBack1(int);
    void saveBigFileData(const std::string&) {}
    void callBack02() {}
    bool canCreatLoading() const { return _loadingMode && _picturesDone == 3; }

    // The rewrites themselves, on text and dictionaries already read.
    // Lines of any length; text after the last line break is dropped.
    static std::string rewriteFntText(const std::string& text, float factor);
    // False (unchanged) when "frames" is not a dictionary.
    static bool scaleSheetDictionary(engine::ValueMap& sheet, float factor);

private:
    CompressPictureUtils() = default;
    static std::string imgPath();
    // Keeps done as the continuation; false (continuation run) when the scaled
    // copy exists, else the name and the extension of path.
    bool startPicture(const std::string& path, const std::function<void()>& done, std::string& name,
                      std::string& extension);
    void scaleOnePic() { ++_picturesDone; }

    std::function<void()> _continuation;
    bool _loadingMode = false;
    int _picturesDone = 0;
};
