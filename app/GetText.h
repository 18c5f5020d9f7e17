#pragma once
// Localised texts in the device's language: by key from "text_<Language>.plist"
// and by numeric id from the table "text.cfg". The language is chosen once at
// launch (updateSearchPaths).
#include <memory>
#include <string>

#include "engine/base/Value.h"

class GetText {
public:
    static GetText* shared();
    static void resetForTest();

    // Picks the language from the device, loads its text list and "text.cfg".
    // (It changes no search path, whatever its name says.)
    void updateSearchPaths();
    const std::string& getLanguage() const { return _language; }

    // The text for key; key itself when there is no list or no entry.
    std::string getStr(const std::string& key) const;
    // The language's cell of row id in "text.cfg"; the "English" cell when it is empty.
    std::string getStrByID(int id) const;

    // "de" -> "German" and so on; "English" for any other code.
    static std::string languageNameForCode(const std::string& code);

private:
    bool _hasDictionary = false;
    engine::ValueMap _dictionary;
    std::string _language;
};
