#pragma once
// Static helpers used everywhere in the game: save files, base-62 numbers, group
// and weighted random draws, bit flags, delayed calls, screen locks, screen
// layout, touch tests and text helpers. CoreFunc has no instances; its code is
// split by topic into CoreFuncSaves, -Numbers, -Draws, -Delays, -Layout, -Text.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace google::protobuf {
class MessageLite;
}
namespace engine {
class Node;
class PointArray;
class Sprite;
class Touch;
struct BezierConfig;
}  // namespace engine
class KWTParticleSystemQuad;

class CoreFunc {
public:
    // ---- save files -------------------------------------------------------------
    // The engine's writable folder (ending with "/").
    static std::string getWritablePath();
    // Reads writable folder + name into message. False when the file is missing,
    // and also when it does not parse: then message holds the whole fields read
    // before the damage (untouched when there are none), the failure is logged and
    // the bytes are kept beside it as name + ".damaged" (".damaged.1" and on when
    // an earlier, different copy is there; at most 10 copies).
    static bool protobufLoad(const std::string& name, google::protobuf::MessageLite& message);
    // Writes the message whole to writable folder + name, atomically (temporary
    // file, then rename), synced to the disk, then its last good copy (name +
    // ".bak"); the saves handed to protobufSaveLater before it land first. False,
    // logged, when serialising or writing failed; the previous file is then
    // intact. Money and rewards save through it: the answer says what was kept.
    static bool protobufSave(const std::string& name, const google::protobuf::MessageLite& message);
    // The same save with the message serialised now and its write left to the
    // file write queue's thread, after every save handed over before it; a
    // failed write is logged there. False (logged) only when the message does
    // not serialise. For records whose caller does nothing with the outcome:
    // the frame does not wait for the disk. Loads, protobufSave, the stored
    // settings' flush, the background and the exit wait for what it handed over.
    static bool protobufSaveLater(const std::string& name, const google::protobuf::MessageLite& message);
    // Removes the writable folder with everything in it (developer console).
    static void deleteAllProtobufData();

    // ---- base-62 numbers ----------------------------------------------------------
    // Digits "0-9A-Za-z" for 0..61; a value outside that range is logged and gives '0'.
    static char zuv62char(int value);
    // The digit value of a byte; bytes below '0' (and above 127) are negative, above 'z' -1.
    static int zuv62num(char character);
    // 0 for the empty text, -1 when a character has a negative value.
    static int convert62To10(const std::string& text);
    // Left-padded with '0' to width; never cut. 0 and negatives give width zeros.
    static std::string convert10To62(int value, int width);

    // ---- groups ---------------------------------------------------------------------
    // On the first launch draws one of the first count values (weighted when weights
    // is given) and keeps it under key in the Java side's store; later launches read it.
    static int getABCTestForFirstLaunchRandom(const std::string& key, const std::vector<int>& values,
                                              int count, const std::vector<int>* weights = nullptr);
    static int parallelGroupInit(const std::vector<uint16_t>& groups, bool redraw);
    // -1 before the first parallelGroupInit.
    static int parallelGroupGet();
    static int getUserGroup();
    static bool isFirstLaunchGame();

    // ---- random draws (C library rand(), seeded at launch) ----------------------------
    // An index with probability ratio/sum, -1 for no count or a sum of 0 or less.
    static int getRandomIndexForRatioArray(const int* ratios, int count);
    static int getRandomIndexForRatioArray1(const std::vector<int>& ratios);
    static int getRandomIndexForRatioArray2(const std::vector<float>& ratios);
    // -1 for no weights, 0 when every weight is 0.
    static int randomIndex(const std::vector<int>& weights);
    // Inclusive, in either order.
    static int randomInt(int a, int b);
    static int randomRange(int a, int b);
    static std::string randomString(const std::string& prefix, int a, int b);
    static std::string randomString(const std::string& prefix, const std::vector<int>& values,
                                    const std::vector<int>& weights);

    // ---- bit flags ----------------------------------------------------------------
    static bool isUnlock(int bit, int flags);
    static int setIsUnlock(int bit, int& flags, bool on);

    // ---- forwarding helpers ----------------------------------------------------------
    // Inventory changes under placement 0; a count of 0 changes nothing.
    static void getItem(int item, int count);
    static void useItem(int item, int count);
    static int parse2ugender(int gender);
    static void buglyUploadUserData_LastLevel();
    // Seconds under "UserData_FirstLogin"; -1 when absent.
    static int getFirstLoginTime();
    static int getLastLoginTime() { return 0; }
    // Device-clock seconds since getFirstLoginTime().
    static int getDurationFromFirstLogin();
    // The button sound "btnClick.mp3".
    static void playBtnEfx();
    // Reports a reward with its items to analytics (kind 1: the out-of-moves
    // video continue; 2: the in-level add-shots video); level from 1.
    static void getRewardAnalysis(int kind, int level, const std::map<int, int>& items);
    // 00:00 device-local of the Monday after time (a Monday gives the next one).
    static int64_t getWeekendTime(int64_t time);

    // ---- delayed calls -----------------------------------------------------------------
    // fn after seconds on a timer node under node; dropped with node.
    static void delayNodeFunction(const std::function<void()>& fn, engine::Node* node, float seconds);
    // fn after seconds on a timer node under the running scene, run as an action on
    // node (kept alive until then); nothing for an empty fn.
    static void delayFunction(const std::function<void()>& fn, engine::Node* node, float seconds);
    // fn(node) after seconds, run by node itself.
    static void delayFunctionN(const std::function<void(engine::Node*)>& fn, engine::Node* node,
                               float seconds);
    // fn(elapsed) once after seconds through the scheduler, keyed by a counter 1..10001.
    static void delaySchedule(const std::function<void(float)>& fn, void* target, float seconds);

    // ---- screen locks -------------------------------------------------------------------
    static void lockScreenForSec(float seconds);
    static void lockScreenByTag(int tag);
    static void unLockScreenByTag(int tag);

    // ---- screen layout (design size 640 x 1136, fitted to the width) ---------------------
    static void smartScaleHeight(engine::Node* node);
    static void smartScaleHeightNoContentSize(engine::Node* node);
    static void adaptBackGroudByWinSize(engine::Node* node);
    static engine::Size getScaleContentSize();
    static bool isNeedLayout();
    // Extra height of a screen taller than the design shape, else 0.
    static float getLayout();

    // ---- nodes and touches --------------------------------------------------------------
    // Moves node under target at z without moving it on screen.
    static void toOtherLayer(engine::Node* node, engine::Node* target, int z);
    static engine::Vec2 getWorldPosition(engine::Node* node);
    // A point of the playfield's design space in world space, through the game
    // scene's wrapper layer; (0, 0) while no game scene is open.
    static engine::Vec2 convertToSmartScaleWolrdSpace(const engine::Vec2& point);
    // The inverse: a world point in the playfield's design space; (0, 0) likewise.
    static engine::Vec2 convertToSmartScaleSpace(const engine::Vec2& point);
    static void setSafeAnchor(engine::Node* node, float ax, float ay);
    static void setOpacity(engine::Node* node, uint8_t value) {}
    static bool isTouch(engine::Touch* touch, engine::Node* node);
    static bool isTouch(engine::Touch* touch, engine::Node* node, const engine::Size& extra);
    static bool isMove(const engine::Vec2& a, const engine::Vec2& b);
    // True (and the key's time restarted) once milliseconds of processor time passed.
    static bool isIntervalTimeFinished(const std::string& key, int milliseconds);

    // ---- text -----------------------------------------------------------------------
    static int string2Int(const std::string& text);
    static std::string int2String(int n);
    // Thousands separated by commas.
    static std::string intConvertChar(int n);
    // The text after the last '.', or the whole text.
    static std::string suffixStr(const std::string& text);
    // Every occurrence of from (non-empty), left to right, not overlapping.
    static std::string replace(const std::string& text, const std::string& from, const std::string& to);
    static std::string replaceCompress(const std::string& text, const std::string& from,
                                       const std::string& to);
    // The first occurrence of from replaced; text itself when from does not occur.
    static std::string replace_str(const std::string& text, const std::string& from, const std::string& to);
    // replace_str again and again until from no longer occurs, so a replacement
    // that makes a new occurrence is replaced too ("aaa", "aa", "a" gives "a").
    // When to holds from (it would never end) every occurrence is replaced once,
    // as replace does; logged.
    static std::string replaceAll(const std::string& text, const std::string& from, const std::string& to);
    // Pieces between any of the delimiter characters; always a last piece.
    static void split(const std::string& text, const std::string& delimiters,
                      std::vector<std::string>& pieces);
    static std::vector<std::string> split(const std::string& text, const std::string& delimiters);

    // ---- curves, grey shading, sprite sheets, particles, bubble pictures --------
    // a + (b - a) t.
    static float getBezierDot(float a, float b, float t);
    // The cubic curve from start through the config's control points 1 and 2
    // to its end, as the sum of ten straight pieces.
    static float estimateBezierLength(const engine::Vec2& start, const engine::BezierConfig& config);
    // c, given relative to the segment a-b, carried over to d-e (scaled, not
    // turned); d when a equals b.
    static engine::Vec2 getControlPoint(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                                        const engine::Vec2& d, const engine::Vec2& e);
    // Points of a quadratic curve from from to to with a randomly drawn
    // control point (two rand() draws); none when the points are equal.
    static engine::PointArray* getBezierPointArray(const engine::Vec2& from, const engine::Vec2& to);
    // Roots of a x² + b x + c = 0 (real and imaginary parts for complex ones),
    // printed to standard output.
    static void quadraticEquations(float& x1, float& x2, float a, float b, float c);
    // The cached "gray" program (built from "gray.txt" the first time).
    static void addColorGray(engine::Sprite* sprite);
    // Every sprite in the tree, node included.
    static void addAllColorGray(engine::Node* node);
    // ".plist" is appended to names that do not contain it.
    static void cachePlists(const std::vector<std::string>& names);
    static void unCachePlist(const std::vector<std::string>& names);
    // A JSON particle file built with its frames; none when the file is
    // missing, its text makes no system or its frame name has no "_".
    static KWTParticleSystemQuad* createKWTParticle(const std::string& fileName);
    // The picture of one of the eight colour bits (colour-blind one in that mode).
    static std::string getNormalBubSpriteName(int color);
    // The pop effect of the lowest colour bit.
    static std::string getNormalBubExpCcbName(int colors);

    // Processor-clock readings of isIntervalTimeFinished by key.
    static std::map<std::string, long> LastTimeMap;

    // Parallel group and counters back to their load-time state (tests).
    static void resetForTest();
};
