#pragma once
// The three texts of the privacy-consent prompt in the player's language:
// the explanation, the policy link's text and the accept button. Filled by
// init() from the engine's current language; English for a language without
// texts of its own. Engine thread.
#include <memory>
#include <string>

class QuorvidLanguage {
public:
    static QuorvidLanguage* getInstance();
    static void resetForTest();

    void init();

    static std::string _privacyDes;
    static std::string _privacyLink;
    static std::string _privacyButton;
};
