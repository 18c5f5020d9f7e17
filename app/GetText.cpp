/*
 * Looks up display texts in the device's language, with fallbacks instead of errors.
 * updateSearchPaths turns the language code into a name, and that name selects both the plist read
 * into the dictionary and the column read from the numeric table. Until it has run, lookups by key
 * return the key and lookups by id read the English column. All callers share one lazily made
 * instance.
 */
#include "GetText.h"

#include "ConfigMgr.h"
#include "SingletonRegistry.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

const char kTextTable[] = "text.cfg";
const char kFallbackLanguage[] = "English";

// The slot is built on first use, so shared() does not depend on the order in which static objects
// are initialised.
std::unique_ptr<GetText>& instanceSlot() {
    static std::unique_ptr<GetText> instance;
    return instance;
}

}  // namespace

GetText* GetText::shared() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<GetText>();
        REGISTER_SINGLETON_RESET(GetText);
    }
    return slot.get();
}

// Pointers handed out by shared() dangle after this. The next shared() makes an instance without a
// language, so updateSearchPaths must run again.
void GetText::resetForTest() {
    instanceSlot().reset();
}

std::string GetText::languageNameForCode(const std::string& code) {
    static const struct {
        const char* code;
        const char* name;
    } kLanguages[] = {
        {"zh", "Chinese"},  {"de", "German"},     {"ru", "Russian"},    {"fr", "French"},
        {"tl", "Filipino"}, {"ko", "Korean"},     {"ms", "Malay"},      {"pt", "Portuguese"},
        {"ja", "Japanese"}, {"th", "Thai"},       {"es", "Spanish"},    {"it", "Italian"},
        {"hi", "Hindi"},    {"in", "Indonesian"}, {"vi", "Vietnamese"}, {"ar", "Arabic"},
    };
    for (const auto& language : kLanguages) {
        // The comparison is exact and case-sensitive: "de" gives German, "DE" falls through to
        // English.
        if (code == language.code) return language.name;
    }
    return kFallbackLanguage;
}

void GetText::updateSearchPaths() {
    _language = languageNameForCode(engine::Application::getCurrentLanguageCode());
    const std::string listName = "text_" + _language + ".plist";
    auto* files = engine::FileUtils::getInstance();
    if (files->isFileExist(listName)) {
        _dictionary = files->getValueMapFromFile(listName);
        _hasDictionary = true;
    } else {
        engine::log("texts: %s not found; texts by key show their keys", listName.c_str());
        // Texts of a previously chosen language must not linger when the new one has no list.
        _dictionary.clear();
        _hasDictionary = false;
    }
    ConfigMgr::getInstance()->getConfig(kTextTable);
}

std::string GetText::getStr(const std::string& key) const {
    if (!_hasDictionary) return key;
    const auto it = _dictionary.find(key);
    // An entry that is not a string, such as a nested map, counts as missing and shows the key.
    if (it == _dictionary.end() || it->second.getType() != engine::Value::Type::STRING) return key;
    return it->second.asString();
}

std::string GetText::getStrByID(int id) const {
    const ConfigData* table = ConfigMgr::getInstance()->getConfig(kTextTable);
    // A table without the language's column (an older download) reads English.
    if (!_language.empty() && table->existField(_language)) {
        std::string text = table->getStr(id, _language);
        if (!text.empty()) return text;
    }
    return table->getStr(id, kFallbackLanguage);
}
