#pragma once
// The SDK's tool helper: its two log channels and their switch, random numbers
// and strings, the first-launch A/B draws, time since the first launch, named
// stopwatches, file-name and folder helpers, zip unpacking into the writable
// folder, two node helpers, and the two payload transforms: PackedText
// (compress/decompress) and PayloadScramble (encrypt/decrypt). The scramble
// takes no key: it only keeps payloads from being readable at a glance.
// Created on first use; creating it seeds its own generator from the clock
// (never the C library's: the launch seeds that once). Engine thread, except
// where an operation says otherwise.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class BackgroundQueue;
class Node;
}  // namespace engine

class QuorvidTool final {
public:
    static QuorvidTool* getInstance();
    static void resetForTest();
    QuorvidTool();
    // Waits for the unpack that runs, drops those still waiting.
    ~QuorvidTool();

    static void SetLogMode(bool on);
    // Any thread.
    static bool IsLogMode();
    // One line "【GAME】【file:line】: text" / "【AD】【file:line】: text" to the
    // engine log while the switch is on; nothing otherwise. Any thread.
    static void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void AdLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Seconds since the epoch, of the device clock.
    static int64_t getCurTimeSec();

    std::string getCurrentLanguageCode() const;

    // a + rand() % (b - a + 1), for a <= b.
    int randomInt(int a, int b) const;
    // The tool's own generator (multiplicative, 48271 mod 2147483647), min to max inclusive.
    int randomIntEx(int min, int max);
    float randomFloat(float min, float max) const;
    // length characters of [a-z0-9] from the own generator.
    std::string randomString(int length);

    // A value drawn on the first run and kept in the Java side's store: drawn
    // only while the first run finds none stored under key, so later calls
    // (and later runs) answer the stored one; 0 when a later run finds none.
    int getABTestForFirstLaunchRandom(const std::string& key, int min, int max);
    // The same, one of values[0 .. count - 1], each equally likely.
    int getABCTestForFirstLaunchRandom(const std::string& key, const int* values, int count);

    // Since the first launch; the first 24 hours are day 1.
    int getIntervalSecForFirstLaunch() const;
    int getIntervalMinForFirstLaunch() const;
    int getIntervalDayForFirstLaunch() const;

    // Second stopwatches (wall clock); 0 for a name never started or reset.
    void setStartTime(const std::string& name);
    void resetStartTime(const std::string& name);
    int getIntervalTimeForStart(const std::string& name) const;
    // Millisecond stopwatches (processor time).
    void setStartTimeMsec(const std::string& name);
    int getIntervalTimeMsecForStart(const std::string& name) const;

    // Name parts: after the last "/" or "\", before / after the last ".".
    static bool isPath(const std::string& text);
    static std::string getFileNameForPath(const std::string& path);
    static std::string getFileNameNoSuffix(const std::string& name);
    // The whole name when it has no ".".
    static std::string getSuffix(const std::string& name);
    // Full paths (folder + "/" + name) of the regular files in a folder, in the
    // order the system lists them; empty when it cannot be opened. The
    // process's current folder is left alone.
    static std::vector<std::string> getFilePathVector(const std::string& folder);

    // Copies the packaged zipName to the writable folder (when not there yet)
    // and unpacks it there. A non-empty password opens the encrypted entries.
    // With entriesUnder, every entry must lie inside that folder beside the
    // archive, or nothing is unpacked. Any thread, while the search paths stay
    // unchanged; an unpack blocks its thread, so the game calls
    // loadZIPInBackground instead.
    bool loadZIP(const std::string& zipName, const std::string& password,
                 const std::string& entriesUnder = "");
    // Unpacks a zip beside itself, then deletes it. Refuses the whole archive
    // when an entry name is absolute or climbs out with "..", with more than
    // kMaxPackEntries entries, and with entriesUnder when an entry is not
    // inside "entriesUnder/". An encrypted entry with no or a wrong password
    // fails there. The entries are staged and placed only once all are good
    // (each top-level file or folder replacing its namesake whole), so a
    // failure, logged with its step and entry, places nothing. Any thread, as
    // loadZIP.
    bool unCompress(const std::string& zipPath, const std::string& password,
                    const std::string& entriesUnder = "");
    // loadZIP on the tool's unpack thread, one archive at a time in the order
    // asked; done(its result) then runs on the engine thread at a frame step
    // (never when the tool is reset first).
    void loadZIPInBackground(const std::string& zipName, const std::string& password,
                             const std::string& entriesUnder, std::function<void(bool)> done);
    // Unpacks asked for whose done has not run yet.
    size_t unpacksPending() const;
    // Most entries an archive may hold to be unpacked. A house-ad pack is one
    // ad's art, a few dozen files (an animation of a few hundred frames fits
    // many times over); ten thousand tiny entries unpack in about a second.
    static constexpr size_t kMaxPackEntries = 10000;

    // The node claims every touch that begins while it is on screen.
    static void swallowTouches(engine::Node* node);
    // Opens the makers' web page in the browser.
    static void openQuorvidCpiUrl();
    static constexpr const char* kCpiUrl = "https://www.quorvid.com/";
    // Shrinks a node on screens shorter than the 1136-point design height.
    static void smartScaleHeightNoContentSize(engine::Node* node);

    // PayloadScramble: gzip, Base64, pair swap, "-" and "_" for "+" and "/",
    // a filler letter before every tenth character. Empty for an empty text.
    virtual std::string decrypt(const std::string& text);
    virtual std::string encrypt(const std::string& text);
    // PackedText: zlib at the default level, then Base64 with "-" for "+" and "_"
    // for "/". decompress accepts the zlib or the gzip wrapper and answers empty
    // for an empty, damaged or oversized text (past kMaxUnpackedBytes unpacked).
    virtual std::string decompress(const std::string& text);
    virtual std::string compress(const std::string& text);
    static constexpr size_t kMaxUnpackedBytes = 4u * 1024u * 1024u;

    // The scramble with fillers from any drawer of one character.
    static std::string scramble(const std::string& text, const std::function<char()>& filler);
    static std::string unscramble(const std::string& text);

private:
    uint32_t _randomState = 1;
    std::map<std::string, int32_t> _stopwatches;
    std::unique_ptr<engine::BackgroundQueue> _unpacks;
    static std::atomic<bool> s_logMode;
};
