#pragma once
// The SDK's read facade for facts about the user, each answered from where it
// is kept. Created on first use.
class QuorvidUserData {
public:
    static QuorvidUserData* getInstance();
    static void resetForTest();

    // The level being played, as the SDK last stored it ("QuorvidCurrentLevel").
    int getCurLevel() const;
};
