#pragma once
// The values of the level being played (memory only), held by MPlayerData.
struct LevelRunCounters {
    int shootBubbleNum = 0;
    int gainStars = 0;
    int curSkill = 0;
    int lostShootTime = 0;
    int lastTenBallNum = 0;
    int passedLevels = 0;
    bool isCanShoot = false;
    bool isReadyGoFinish = false;
    bool isAimlineFinish = false;

    // Before each level: shots and stars gained 0, ready-go not shown, the aim-line
    // tutorial flag as stored.
    void startLevel(bool aimlineFinished) {
        shootBubbleNum = 0;
        gainStars = 0;
        isReadyGoFinish = false;
        isAimlineFinish = aimlineFinished;
    }
};
