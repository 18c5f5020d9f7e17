/*
 * Settles which configuration text is in force, parses it in two layers and answers parameter
 * lookups from the inner one. init takes the stored text or the packaged one, loadDocument keeps
 * the outer JSON in _document, and takeParameters parses the text inside its "parameters" member
 * into _parameters. The sampling draws and the forced update read _parameters, so both come after
 * the load. updateJsonParameters enters at takeParameters and changes neither _document nor the
 * stored text.
 */
#include "QuorvidServerConfig.h"

#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "Tool/ToolFunctions.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

std::unique_ptr<QuorvidServerConfig>& instanceSlot() {
    static std::unique_ptr<QuorvidServerConfig> instance;
    return instance;
}

constexpr int kPerMille = 1000;

}  // namespace

QuorvidServerConfig* QuorvidServerConfig::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidServerConfig>();
        REGISTER_SINGLETON_RESET(QuorvidServerConfig);
    }
    return slot.get();
}

void QuorvidServerConfig::resetForTest() {
    instanceSlot().reset();
}

void QuorvidServerConfig::init() {
    std::string text = getServerConfig();
    bool fromPackage = false;
    if (!text.empty()) {
        QuorvidTool::AdLog("读取本地存储配置文件");
    } else {
        QuorvidTool::AdLog("本地无数据，读取程序内置数据ad.json");
        text = engine::FileUtils::getInstance()->getStringFromFile(kPackagedFileName);
        fromPackage = true;
    }
    QuorvidTool::AdLog("读取到配置文件:\n %s", text.c_str());
    if (loadDocument(text)) {
        // Only a packaged text that parsed is stored; a broken one would otherwise be preferred
        // over the package at the next start.
        if (fromPackage) setServerConfig(text);
    } else if (!text.empty()) {
        engine::log("server configuration (%s, %zu bytes) does not parse; no ad configuration",
                    fromPackage ? kPackagedFileName : "stored copy", text.size());
    }
    drawSamplingStates();
    applyForcedUpdate();
}

bool QuorvidServerConfig::loadDocument(const std::string& text) {
    std::string error;
    json11::Json document = json11::Json::parse(text, error);
    if (!error.empty()) {
        QuorvidTool::AdLog("no default cfg data or parse error!");
        _document = json11::Json();
        return false;
    }
    _document = std::move(document);
    // The result is dropped: a document without usable parameters still counts as loaded, and the
    // earlier parameters stay.
    takeParameters(_document);
    return true;
}

bool QuorvidServerConfig::takeParameters(const json11::Json& document) {
    // json11 answers a null value for a key looked up on a non-object, so this may come before the
    // is_object test.
    const json11::Json& member = document["parameters"];
    if (!document.is_object() || !member.is_string()) return false;
    std::string error;
    // The member is JSON written inside a string, as in {"parameters":"{\"GV\":\"12\"}"}, hence
    // the second parse.
    json11::Json parameters = json11::Json::parse(member.string_value(), error);
    if (!error.empty()) {
        engine::log("server configuration: \"parameters\" is not JSON (%s), the previous ones stay", error.c_str());
        return false;
    }
    _parameters = std::move(parameters);
    return true;
}

void QuorvidServerConfig::drawSamplingStates() const {
    QuorvidFile* file = QuorvidFile::getInstance();
    QuorvidTool* tool = QuorvidTool::getInstance();
    const int levelState = file->getLevelStatisticsUserState();
    QuorvidTool::AdLog("关卡统计用户状态:%d", levelState);
    if (levelState == -1) {
        const int p = parameterNumber("LSR");
        const int r = tool->randomInt(1, kPerMille);
        QuorvidTool::AdLog("随机关卡统计用户状态:%d,%d", p, r);
        // r runs from 1 to 1000 with both ends included, so p is a share per thousand: 50 selects
        // 50 draws in 1000, 0 selects none and 1000 selects every one.
        file->setLevelStatisticsUser(p >= r);
    }
    const int usageState = file->getGTStatisticsUserState();
    QuorvidTool::AdLog("GT统计用户状态:%d", usageState);
    if (usageState == -1) {
        const int p = parameterNumber("GTSR");
        const int r = tool->randomInt(1, kPerMille);
        QuorvidTool::AdLog("随机GT统计用户状态:%d,%d", p, r);
        file->setGTStatisticsUser(p >= r);
    }
}

void QuorvidServerConfig::applyForcedUpdate() const {
    const std::string target = getParametersForKey("FUTPN");
    // The switch must be the string "1"; a JSON number 1 reads as empty text and forces nothing.
    if (getParametersForKey("IFU") == "1" && !target.empty()) QuorvidPlatform::forceUpdateGame(target);
}

std::string QuorvidServerConfig::getServerConfig() const {
    return QuorvidFile::getInstance()->getServerConfig();
}

void QuorvidServerConfig::setServerConfig(const std::string& text) {
    QuorvidFile::getInstance()->setServerConfig(text);
}

void QuorvidServerConfig::updateJsonParameters(const std::string& text) {
    std::string error;
    const json11::Json document = json11::Json::parse(text, error);
    if (!error.empty()) {
        QuorvidTool::Log("更新失败，数据为nil");
        return;
    }
    // When nothing could be taken the kept parameters stand, and the forced update below is
    // decided on them again.
    takeParameters(document);
    applyForcedUpdate();
}

std::string QuorvidServerConfig::getParametersForKey(const std::string& key) const {
    if (!_parameters.is_object()) return std::string();
    const json11::Json& value = _parameters[key];
    return value.is_string() ? value.string_value() : std::string();
}

int QuorvidServerConfig::parameterNumber(const std::string& key) const {
    return string2Int(getParametersForKey(key));
}

bool QuorvidServerConfig::isGameUpdatePrompt() const {
    // The network is asked about only when the version is behind. With "GV" at 12, version 11 can
    // prompt and version 12 does not.
    return QuorvidPlatform::getAppVersion() < parameterNumber("GV") && QuorvidPlatform::isNetworkAvailable();
}

void QuorvidServerConfig::gameUpdateToStore() const {
    const std::string target = getParametersForKey("GVPN");
    QuorvidPlatform::showUpdateGameDialog(target.empty() ? QuorvidPlatform::getPackageName() : target);
}
