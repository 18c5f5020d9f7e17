#pragma once
// Loads a list of resource files into the engine's caches ahead of use, by the
// text after the last "." of each name (case-sensitive): "plist" a sprite sheet
// (its ".png" picture first), "png"/"jpg" a picture, "mp3" a sound; other kinds
// are not loaded and count as done at once. Reports percent to its listener
// after every entry, and 0.2 s after the last one a final report above 100 and
// completion; a list of no entries completes at once. Unloads lists as well.
// Reference-counted; the scene that asked retains it until completion.
// Engine-thread only.
#include <map>
#include <string>
#include <vector>

#include "common/json11/json11.h"
#include "engine/base/Ref.h"

class AsyncProcessProtocol;

class LaunchProcess : public engine::Ref {
public:
    enum class Kind { SpriteSheet, Picture, Sound, Other };

    // listener is not retained (none is allowed); files feeds the map form.
    static LaunchProcess* create(AsyncProcessProtocol* listener, std::map<std::string, std::string>* files);
    ~LaunchProcess() override;

    // Sets total to the list's length and loads it; the scenes' way in.
    virtual void startProcesswithJson(std::vector<json11::Json>& list);
    virtual void startProcess(std::vector<json11::Json>& list);
    // The map form: name -> "Texture", "Music" or "Plist" (a sheet named without
    // extension); other kind texts are not loaded.
    virtual void startProcess();
    // Pre-scales every entry for the content scale first, then loads the list.
    virtual void compressPicture(std::vector<json11::Json>& list);
    virtual void handleCompressPictrue(std::vector<json11::Json>& list);
    virtual std::map<std::string, std::string>* getDataInfo() { return _files; }

    // Unloads every entry; reports nothing.
    void removebyJson(const std::vector<json11::Json>& list);

    void addImageAsync(const std::string& name);
    void addMusicWithFile(const std::string& name);
    // name without ".plist".
    void addSpriteFramesWithFile(const std::string& name);
    void removeImage(const std::string& name);
    // name with ".plist".
    void removePlist(const std::string& name);
    void removeMusic(const std::string& name);

    // The listener goes (the scene that owns this is going).
    void setListener(AsyncProcessProtocol* listener) { _listener = listener; }

    static Kind kindOf(const std::string& name);

    int getTotal() const { return _total; }
    int getDone() const { return _done; }

private:
    LaunchProcess() = default;
    void loadEntry(const std::string& name);
    // One entry ended (loaded, failed or skipped).
    void count();

    AsyncProcessProtocol* _listener = nullptr;
    std::map<std::string, std::string>* _files = nullptr;
    int _total = 0;
    int _done = 0;
    int _scaled = 0;
};
