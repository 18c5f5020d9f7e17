/*
 * Loads a batch of pictures, sprite sheets and sounds and reports progress to a listener. A batch
 * comes either as a JSON list, sorted by file extension, or as a map that names each entry's kind.
 * Every entry ends in count(), also when it is skipped, because completion is decided purely by
 * comparing the finished entries with the total. compressPicture puts a scaling pass in front and
 * starts the load once each entry has been through it. Asynchronous callbacks hold weak
 * references, so a preloader that is gone is passed over.
 */
#include "LaunchProcess.h"

#include <new>

#include "AsyncProcessProtocol.h"
#include "CompressPictureUtils.h"
#include "CoreFunc.h"
#include "Sound.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/WeakRef.h"
#include "engine/renderer/TextureCache.h"

namespace {

std::string withoutExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

LaunchProcess* LaunchProcess::create(AsyncProcessProtocol* listener,
                                     std::map<std::string, std::string>* files) {
    // The new object is autoreleased, so a caller that needs it longer must retain it. Listener
    // and file map are kept as plain pointers and have to outlive their use here.
    auto* process = new (std::nothrow) LaunchProcess();
    if (!process) return nullptr;
    process->_listener = listener;
    process->_files = files;
    process->autorelease();
    return process;
}

LaunchProcess::~LaunchProcess() {
    // The final report is scheduled on this preloader.
    if (auto* director = engine::Director::getInstanceIfCreated())
        director->getScheduler()->unscheduleAllForTarget(this);
}

LaunchProcess::Kind LaunchProcess::kindOf(const std::string& name) {
    const size_t dot = name.rfind('.');
    // A name without a dot is taken as its own extension, and case matters: "a.PNG" is Other.
    const std::string extension = dot == std::string::npos ? name : name.substr(dot + 1);
    if (extension == "plist") return Kind::SpriteSheet;
    if (extension == "png" || extension == "jpg") return Kind::Picture;
    if (extension == "mp3") return Kind::Sound;
    return Kind::Other;
}

void LaunchProcess::startProcesswithJson(std::vector<json11::Json>& list) {
    // The total must stand before the first entry starts, since count() divides by it and an entry
    // may finish at once.
    _total = static_cast<int>(list.size());
    _done = 0;
    startProcess(list);
}

void LaunchProcess::startProcess(std::vector<json11::Json>& list) {
    if (_total == 0) {
        // Nothing to wait for: the listener hears of completion at once.
        if (_listener) {
            _listener->updateTimerProcess("", 100.f);
            _listener->onComplete();
        }
        return;
    }
    engine::Ref::retain();  // entries may complete synchronously
    for (const json11::Json& entry : list) loadEntry(entry.string_value());
    engine::Ref::release();
}

void LaunchProcess::loadEntry(const std::string& name) {
    switch (kindOf(name)) {
        case Kind::SpriteSheet:
            // The extension is cut because the loader appends both ".plist" and ".png" itself:
            // "ui.plist" is passed as "ui".
            addSpriteFramesWithFile(withoutExtension(name));
            break;
        case Kind::Picture:
            addImageAsync(name);
            break;
        case Kind::Sound:
            addMusicWithFile(name);
            break;
        case Kind::Other:
            count();
            break;  // not loaded, but done
    }
}

void LaunchProcess::startProcess() {
    if (!_files) return;
    _total = static_cast<int>(_files->size());
    _done = 0;
    // An empty map ends here without a call to the listener, whereas an empty list reports 100 and
    // completion.
    if (_total < 1) return;
    engine::Ref::retain();
    // The kind comes from the map's value, not from the name. A "Plist" entry must be named
    // without its extension, as it is passed on unchanged.
    for (const auto& [name, kind] : *_files) {
        if (kind == "Texture")
            addImageAsync(name);
        else if (kind == "Music")
            addMusicWithFile(name);
        else if (kind == "Plist")
            addSpriteFramesWithFile(name);
        else
            count();
    }
    engine::Ref::release();
}

void LaunchProcess::compressPicture(std::vector<json11::Json>& list) {
    _scaled = 0;
    const float factor = engine::Director::getInstance()->getContentScaleFactor();
    engine::WeakRef<LaunchProcess> self(this);
    // Scaling may finish after this call has returned and the caller's list is gone, so the
    // callbacks share a copy of their own.
    auto copy = std::make_shared<std::vector<json11::Json>>(list);
    auto then = [self, copy] {
        if (LaunchProcess* process = self.get()) process->handleCompressPictrue(*copy);
    };
    if (list.empty()) {
        startProcesswithJson(*copy);  // nothing to scale: completes at once
        return;
    }
    auto* scaler = CompressPictureUtils::getInstance();
    for (const json11::Json& entry : list) {
        const std::string name = entry.string_value();
        switch (kindOf(name)) {
            case Kind::SpriteSheet:
                scaler->scalePlist(withoutExtension(name), then, factor);
                break;
            case Kind::Picture:
                scaler->scaleImage(name, then, factor);
                break;
            // Nothing to scale; an entry the preloader skips counts too, or the
            // list would never start loading.
            case Kind::Sound:
            case Kind::Other:
                then();
                break;
        }
    }
}

void LaunchProcess::handleCompressPictrue(std::vector<json11::Json>& list) {
    ++_scaled;
    // Each scaled or skipped entry brings one call; the one that reaches the list's size starts
    // the load. With three entries the first two calls merely count.
    if (_scaled == static_cast<int>(list.size())) startProcesswithJson(list);
}

void LaunchProcess::removebyJson(const std::vector<json11::Json>& list) {
    for (const json11::Json& entry : list) {
        const std::string& name = entry.string_value();
        switch (kindOf(name)) {
            case Kind::SpriteSheet:
                // The full name is passed here, unlike when loading, since removePlist needs the
                // plist name and strips the extension itself.
                removePlist(name);
                break;
            case Kind::Picture:
                removeImage(name);
                break;
            case Kind::Sound:
                removeMusic(name);
                break;
            case Kind::Other:
                break;
        }
    }
}

void LaunchProcess::addImageAsync(const std::string& name) {
    engine::WeakRef<LaunchProcess> self(this);
    // The texture is not looked at: a callback with null counts as done too, so one bad picture
    // does not stall the batch.
    engine::TextureCache::getInstance()->addImageAsync(name, [self](engine::Texture2D*) {
        if (LaunchProcess* process = self.get()) process->count();
    });
}

void LaunchProcess::addMusicWithFile(const std::string& name) {
    engine::WeakRef<LaunchProcess> self(this);
    Sound::shared()->preload(name, [self](bool) {
        if (LaunchProcess* process = self.get()) process->count();
    });
}

void LaunchProcess::addSpriteFramesWithFile(const std::string& name) {
    engine::WeakRef<LaunchProcess> self(this);
    const std::string plist = name + ".plist";
    // The picture is loaded first because the frames are registered against its texture. Without a
    // texture the frames are skipped, but the entry still counts.
    engine::TextureCache::getInstance()->addImageAsync(
        name + ".png", [self, plist](engine::Texture2D* texture) {
            LaunchProcess* process = self.get();
            if (!process) return;
            if (texture) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, texture);
            process->count();
        });
}

void LaunchProcess::removeImage(const std::string& name) {
    engine::TextureCache::getInstance()->removeTextureForKey(name);
}

void LaunchProcess::removePlist(const std::string& name) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(name);
    // The texture was cached under the sheet's name with ".png", so the same key is rebuilt here:
    // "ui.plist" gives "ui.png".
    engine::TextureCache::getInstance()->removeTextureForKey(withoutExtension(name) + ".png");
}

void LaunchProcess::removeMusic(const std::string& name) {
    Sound::shared()->remove(name);
}

void LaunchProcess::count() {
    // The listener may let this preloader go in its completion.
    engine::Ref::retain();
    ++_done;
    const float percent = static_cast<float>(_done * 100) / static_cast<float>(_total);
    if (_listener) {
        _listener->updateTimerProcess("", percent);
        // Completion needs one count beyond the total. With four entries the listener hears 25,
        // 50, 75 and 100, then 125 from the extra call, followed by onComplete.
        if (_done > _total) _listener->onComplete();
    }
    // The last entry schedules that extra call with a delay of 0.2, so completion does not arrive
    // inside the last load's callback. The bare this relies on the destructor unscheduling
    // everything for this target.
    if (_done == _total) CoreFunc::delaySchedule([this](float) { count(); }, this, 0.2f);
    engine::Ref::release();
}
