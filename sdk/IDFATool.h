#pragma once
// Hands out the device's advertising id, which the install-source attribution
// writes into the stored settings ("adsource_idfa_real") when the Java side
// delivers it. getIdfa answers at once when the id is there, else polls every
// second; a poll gives up after 30 empty looks and then answers its waiting
// callbacks with the empty text, so every callback is called exactly once.
// Created on first use. Engine thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class IDFATool {
public:
    using Callback = std::function<void(const std::string& id)>;

    static IDFATool* getInstance();
    static void resetForTest();

    // The stored id; empty until the attribution stores it.
    static std::string getIDFAForUnity();
    void getIdfa(const Callback& callback);
    // The scheduled poll; elapsed is not used.
    void check(float elapsed);

    static constexpr const char* kStoredKey = "adsource_idfa_real";
    static constexpr int kMaxEmptyPolls = 30;

    IDFATool() = default;
    ~IDFATool();

private:
    void answerAll(const std::string& id);

    std::vector<Callback> _waiting;
    int _emptyPolls = 0;
    bool _polling = false;
};
