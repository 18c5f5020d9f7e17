#pragma once
// The server configuration document: the ad configuration the ad layer is
// built from ("ad") and the server parameters ("parameters", a JSON text)
// that decide statistics sampling and update prompts. At start it is the copy
// the server last sent for this app version, else the packaged "ad.json"
// (which is then stored). A new document from the server replaces the stored
// copy and the parameters at once; the document held takes it at the next
// start. Created on first use. Engine thread.
#include <memory>
#include <string>

#include "json11/json11.h"

class QuorvidServerConfig {
public:
    static QuorvidServerConfig* getInstance();
    static void resetForTest();

    // Loads the document and parameters, draws the two sampling states once
    // per installation, and applies a forced update.
    void init();
    // Takes a document text as init does (without storing it); false, and the
    // document left empty, when it does not parse.
    bool loadDocument(const std::string& text);
    // The document held since init (null before, or when none could be read).
    const json11::Json& getJsonServerConfig() const { return _document; }
    std::string getServerConfig() const;
    // Replaces the stored copy; the document held stays.
    void setServerConfig(const std::string& text);
    // Takes the parameters of a new document (kept when it has none that
    // parse) and applies a forced update.
    void updateJsonParameters(const std::string& text);
    // The parameter's text; empty when missing or not a JSON string.
    std::string getParametersForKey(const std::string& key) const;
    // The app's version code is below "GV" and the network is there.
    bool isGameUpdatePrompt() const;
    // The store's update dialog for "GVPN", else the app's own package.
    void gameUpdateToStore() const;

    static constexpr const char* kPackagedFileName = "ad.json";

private:
    bool takeParameters(const json11::Json& document);
    void drawSamplingStates() const;
    void applyForcedUpdate() const;
    int parameterNumber(const std::string& key) const;

    json11::Json _document;
    json11::Json _parameters;
};
