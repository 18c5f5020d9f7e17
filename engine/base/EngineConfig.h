/*
 * Holds process-wide settings as private static fields, each reached through a static getter and
 * setter, so nothing has to create or pass an object. The fields are inline statics: this header
 * defines them, and all source files that include it share one copy. A setter only stores its
 * value and notifies nobody, so a change shows when a reader next calls the getter. There is no
 * locking, so use from several threads needs ordering by the callers.
 */
#pragma once
// Process-wide switches through which the game tunes behaviour inside the engine
// (particles, missing pictures and sounds, UI-file readers). Each is read at the
// moment the behaviour happens.
#include <cstdint>
#include <string>
#include <utility>

namespace engine {

class EngineConfig {
public:
    static bool getCCBAudioEnable() { return s_CCBAudioEnable; }
    static void setCCBAudioEnable(bool value) { s_CCBAudioEnable = value; }
    // Returns a reference to the stored string, not a copy: a later set or reset changes what a
    // held reference reads. Copy it to keep the old text.
    static const std::string& getCcbEfxPrefix() { return s_CcbEfxPrefix; }
    // Taken by value and moved into place, so passing a temporary costs no copy of the text.
    static void setCcbEfxPrefix(std::string value) { s_CcbEfxPrefix = std::move(value); }
    // Reads like an action but only returns the flag; calling it sends nothing.
    static bool pushNotificationWhenCCBSoundPlayed() { return s_PushNotificationWhenCCBSoundPlayed; }
    static void setPushNotificationWhenCCBSoundPlayed(bool value) { s_PushNotificationWhenCCBSoundPlayed = value; }
    static bool getIgnoreCCBPath() { return s_IgnoreCCBPath; }
    static void setIgnoreCCBPath(bool value) { s_IgnoreCCBPath = value; }
    static bool getOpacityCCBEnable() { return s_OpacityCCBEnable; }
    static void setOpacityCCBEnable(bool value) { s_OpacityCCBEnable = value; }
    static bool getColorCCBEnable() { return s_ColorCCBEnable; }
    static void setColorCCBEnable(bool value) { s_ColorCCBEnable = value; }
    static bool getParticleVisibleReset() { return s_ParticleVisibleReset; }
    static void setParticleVisibleReset(bool value) { s_ParticleVisibleReset = value; }
    static bool getParticleOpacity() { return s_ParticleOpacity; }
    static void setParticleOpacity(bool value) { s_ParticleOpacity = value; }
    // Refers to the live string, as getCcbEfxPrefix does, so the same care applies to holding on
    // to it.
    static const std::string& getDefaultEmptyPic() { return s_DefaultEmptyPic; }
    static void setDefaultEmptyPic(std::string value) { s_DefaultEmptyPic = std::move(value); }
    static bool isCCBParticleUseEmitrate() { return s_CCBParticleUseEmitrate; }
    static void setCCBParticleUseEmitrate(bool value) { s_CCBParticleUseEmitrate = value; }
    static bool getAutoAddSingleImage2Cache() { return s_AutoAddSingleImage2Cache; }
    static void setAutoAddSingleImage2Cache(bool value) { s_AutoAddSingleImage2Cache = value; }
    static bool isAndroidMp3ReplaceOgg() { return s_AndroidMp3ReplaceOgg; }
    static void setAndroidMp3ReplaceOgg(bool value) { s_AndroidMp3ReplaceOgg = value; }
    static bool isPictureReplaceWebp() { return s_PictureReplaceWebp; }
    static void setPictureReplaceWebp(bool value) { s_PictureReplaceWebp = value; }
    static bool isParticleUpdateOptimize() { return s_ParticleUpdateOptimize; }
    static void setParticleUpdateOptimize(bool value) { s_ParticleUpdateOptimize = value; }
    // The one number among these settings. Its setter stores any int32_t, zero and negatives
    // included, without a range check.
    static int32_t minAudioCacheSupportAndroidSystemVersion() { return s_MinAudioCacheSupportAndroidSystemVersion; }
    static void setMinAudioCacheSupportAndroidSystemVersion(int32_t value) { s_MinAudioCacheSupportAndroidSystemVersion = value; }
    static bool isCCBParticleUseTexturePlist() { return s_CCBParticleUseTexturePlist; }
    static void setCCBParticleUseTexturePlist(bool value) { s_CCBParticleUseTexturePlist = value; }
    static bool isCCBParticlePositionTypeSettable() { return s_CCBParticlePositionTypeSettable; }
    static void setCCBParticlePositionTypeSettable(bool value) { s_CCBParticlePositionTypeSettable = value; }
    static bool isParticlePositionTypeGroupWhenSetTexture() { return s_ParticlePositionTypeGroupWhenSetTexture; }
    static void setParticlePositionTypeGroupWhenSetTexture(bool value) { s_ParticlePositionTypeGroupWhenSetTexture = value; }
    // A plain on/off flag: the name speaks of a number of pixels, but no amount is kept here.
    static bool isAdmobBannerMoveToUpByNumPixels() { return s_AdmobBannerMoveToUpByNumPixels; }
    static void setAdmobBannerMoveToUpByNumPixels(bool value) { s_AdmobBannerMoveToUpByNumPixels = value; }
    // Back to the load-time values (tests).
    static void resetForTest();

private:
    // These starting values are repeated in resetForTest. Change both together, or a test reset
    // gives a different state from a fresh start; a field added here needs a line there too, or
    // its value carries over from one test to the next.
    static inline bool s_CCBAudioEnable = true;
    static inline std::string s_CcbEfxPrefix = "";
    static inline bool s_PushNotificationWhenCCBSoundPlayed = false;
    static inline bool s_IgnoreCCBPath = false;
    static inline bool s_OpacityCCBEnable = false;
    static inline bool s_ColorCCBEnable = false;
    static inline bool s_ParticleVisibleReset = false;
    static inline bool s_ParticleOpacity = false;
    static inline std::string s_DefaultEmptyPic = "";
    static inline bool s_CCBParticleUseEmitrate = false;
    static inline bool s_AutoAddSingleImage2Cache = false;
    static inline bool s_AndroidMp3ReplaceOgg = false;
    static inline bool s_PictureReplaceWebp = false;
    static inline bool s_ParticleUpdateOptimize = false;
    static inline int32_t s_MinAudioCacheSupportAndroidSystemVersion = 17;
    static inline bool s_CCBParticleUseTexturePlist = false;
    // This flag and the next start out true, unlike the other particle flags.
    static inline bool s_CCBParticlePositionTypeSettable = true;
    static inline bool s_ParticlePositionTypeGroupWhenSetTexture = true;
    static inline bool s_AdmobBannerMoveToUpByNumPixels = false;
};

}  // namespace engine
