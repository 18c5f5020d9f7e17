#pragma once
// The lives of the profile and their refill clock (device clock, whole seconds):
// the count, the start of the current refill period, the unlimited-lives
// countdown, and the life-full notification. Owned by MPlayerData; game thread only.
class LivesClock {
public:
    static constexpr int kPeriodSeconds = 1800;
    static constexpr int kFullLives = 5;

    // The stored count (limited to 0..5) and period start, nothing more.
    void readStored();
    // The launch's catch-up: the unlimited-lives countdown, then the stored count
    // (full for a new player) and the refill since the stored life time.
    void restore();

    // The count held, unlimited lives or not.
    int lives() const { return _lives; }
    // Refused while unlimited lives run and lives is below the count.
    void setLife(int lives);
    // Nothing while unlimited lives run.
    void subLife(int n);
    int getLifeTime() const { return _lifeTime; }
    void setLifeTime(long seconds);
    void updateLife();
    long turn2Second() const;

    bool isInfinitLifeExpired() const { return _infinitLifeCD <= 0; }
    int getInfinitLifeCD() const { return _infinitLifeCD; }
    void setInfinitLifeCD(int seconds);
    long getInfinitLifeTimeCdSet() const { return _infinitLifeTimeCdSet; }
    void setInfinitLifeTimeCdSet(long seconds);
    void initInfinityLifeTime();
    void onTimerIntervalPerSeconds();

private:
    int secondsUntilFull() const;

    int _lives = 0;
    int _lifeTime = 0;
    int _infinitLifeCD = 0;
    long _infinitLifeTimeCdSet = 0;
    int _tickCounter = 0;
};
