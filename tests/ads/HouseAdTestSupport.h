#pragma once
// House ads under test: the ad fixture with a loopback house-ad gateway that
// answers list requests with scripted replies and serves resource packs by
// name, real zip archives written with minizip's writer, and the Java side's
// installed apps.
#include <minizip/zip.h>

#include <array>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AdTestSupport.h"
#include "NetAct.h"
#include "QuorvidAd/house/QuorvidAd.h"
#include "QuorvidFile.h"
#include "QuorvidNet.h"
#include "QuorvidPlatform.h"
#include "Tool/QuorvidTool.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "support/LoopbackServer.h"

namespace houseads {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// A deflated zip of the entries, written by minizip to a scratch file and read back.
inline std::string zipBytes(const ZipEntries& entries, const std::string& scratch) {
    zipFile zip = zipOpen64(scratch.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return std::string();
    for (const auto& [name, data] : entries) {
        zip_fileinfo info{};
        zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0);
        if (!data.empty()) zipWriteInFileInZip(zip, data.data(), static_cast<unsigned>(data.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    std::string bytes = engine::FileUtils::getInstance()->getStringFromFile(scratch);
    std::remove(scratch.c_str());
    return bytes;
}

// The files of a complete pack named folder, each holding its own name.
inline ZipEntries completePack(const std::string& folder) {
    ZipEntries entries;
    for (const std::string& name : std::vector<std::string>{
             "ZuvInterstitialAd.ccbi", folder + "_adIcon.ccbi", folder + "_adIcon.plist", "frames.plist",
             "picture.jpg", "sound.mp3", "button.png", "zuvAdPng_mask.png"})
        entries.emplace_back(folder + "/" + name, name);
    return entries;
}

class HouseAdServer {
public:
    HouseAdServer()
        : _server([this](httplib::Server& server) {
              server.Get("/packs/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
                  std::lock_guard<std::mutex> lock(_mutex);
                  const auto it = _packs.find(req.matches[1]);
                  if (it == _packs.end()) {
                      res.status = 404;
                      return;
                  }
                  ++_downloads[it->first];
                  res.set_content(it->second, "application/zip");
              });
              server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
                  std::lock_guard<std::mutex> lock(_mutex);
                  _targets.push_back(req.target);
                  res.set_content(_listReply, "application/json");
              });
          }) {
        pointAddresses();
    }
    // Every gateway address to this server (again after the singletons' reset).
    void pointAddresses() const {
        for (Gateway g : {Gateway::Push, Gateway::AdTracking, Gateway::Other, Gateway::AdsAccount,
                          Gateway::LevelStatistics, Gateway::Retention, Gateway::Statistics})
            GatewayAddresses::set(g, _server.host());
    }
    ~HouseAdServer() { GatewayAddresses::resetForTest(); }

    void setListReply(std::string reply) {
        std::lock_guard<std::mutex> lock(_mutex);
        _listReply = std::move(reply);
    }
    // A good reply listing the records (productId, adsId, Path).
    void listAds(const std::vector<std::array<std::string, 3>>& ads) {
        json11::Json::array records;
        for (const auto& ad : ads)
            records.push_back(json11::Json::object{{"productId", ad[0]}, {"adsId", ad[1]}, {"Path", ad[2]}});
        const std::string data = QuorvidTool::getInstance()->encrypt(json11::Json(records).dump());
        setListReply(json11::Json(json11::Json::object{{"status", 1}, {"data", data}}).dump());
    }
    void servePack(const std::string& name, std::string bytes) {
        std::lock_guard<std::mutex> lock(_mutex);
        _packs[name] = std::move(bytes);
    }
    std::string packUrl(const std::string& name) const { return _server.url("/packs/" + name); }
    int downloads(const std::string& name) const {
        std::lock_guard<std::mutex> lock(_mutex);
        const auto it = _downloads.find(name);
        return it == _downloads.end() ? 0 : it->second;
    }
    std::vector<std::string> targets() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _targets;
    }

private:
    mutable std::mutex _mutex;
    std::string _listReply = "{\"status\":1}";
    std::map<std::string, std::string> _packs;
    std::map<std::string, int> _downloads;
    std::vector<std::string> _targets;
    LoopbackServer _server;
};

class HouseAdFixture : public AdTestFixture {
protected:
    void SetUp() override {
        AdTestFixture::SetUp();
        java().setHandler(QuorvidPlatform::kClassPath, "isInstalledApp",
                          [this](const platform::JavaCall& call) {
                              return platform::JavaValue(!call.args.empty() &&
                                                         installed.count(call.args[0].asString()) != 0);
                          });
        java().addMethod(QuorvidPlatform::kClassPath, "showMarketForQuorvid");
        java().setAnswer(QuorvidPlatform::kClassPath, "getCountryCode",
                         platform::JavaValue(std::string("DE")));
        java().setAnswer(QuorvidPlatform::kClassPath, "getScreenOrientation",
                         platform::JavaValue(std::string("portrait")));
        server.pointAddresses();
        // The first launch, as the SDK's start records it.
        QuorvidFile::getInstance()->saveCurTimeToFirstLaunchMin();
    }
    // Writes text to a file, its folders made first.
    static void writeFile(const std::string& text, const std::string& path) {
        auto* files = engine::FileUtils::getInstance();
        files->createDirectory(path.substr(0, path.find_last_of('/') + 1));
        files->writeStringToFile(text, path);
    }
    void TearDown() override {
        engine::HttpClient::resetForTest();
        AdTestFixture::TearDown();
    }
    // Every request, download and pack unpack answered and delivered.
    bool settle() {
        return stepFramesUntil([this] {
            if (engine::HttpClient::getInstance()->undeliveredCount() != 0) return false;
            for (const std::string& url : _urls)
                if (QuorvidNet::getInstance()->isDownloading(url)) return false;
            return QuorvidTool::getInstance()->unpacksPending() == 0;
        });
    }
    // The address of a pack on the server, waited for by settle().
    std::string packUrl(const std::string& name) {
        _urls.push_back(server.packUrl(name));
        return _urls.back();
    }
    static std::string housePath(const std::string& name) { return QuorvidAd::houseAdsFolder() + name; }
    static bool exists(const std::string& path) {
        auto* files = engine::FileUtils::getInstance();
        return files->isFileExist(path) || files->isDirectoryExist(path);
    }

    std::set<std::string> installed;
    HouseAdServer server;

private:
    std::vector<std::string> _urls;
};

}  // namespace houseads
