/*
 * Puts every engine switch back to its starting value, so that one test's settings do not reach
 * the next.
 */
#include "engine/base/EngineConfig.h"

namespace engine {

// Assigns the fields directly. References handed out by the string getters stay valid but read the
// reset text afterwards.
void EngineConfig::resetForTest() {
    s_CCBAudioEnable = true;
    s_CcbEfxPrefix = "";
    s_PushNotificationWhenCCBSoundPlayed = false;
    s_IgnoreCCBPath = false;
    s_OpacityCCBEnable = false;
    s_ColorCCBEnable = false;
    s_ParticleVisibleReset = false;
    s_ParticleOpacity = false;
    s_DefaultEmptyPic = "";
    s_CCBParticleUseEmitrate = false;
    s_AutoAddSingleImage2Cache = false;
    s_AndroidMp3ReplaceOgg = false;
    s_PictureReplaceWebp = false;
    s_ParticleUpdateOptimize = false;
    s_MinAudioCacheSupportAndroidSystemVersion = 17;
    s_CCBParticleUseTexturePlist = false;
    s_CCBParticlePositionTypeSettable = true;
    s_ParticlePositionTypeGroupWhenSetTexture = true;
    s_AdmobBannerMoveToUpByNumPixels = false;
}

}  // namespace engine
