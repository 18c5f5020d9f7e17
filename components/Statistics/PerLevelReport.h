#pragma once
// The part the per-level statistics share until they are built: each level
// entry resets them and each level end reports them; both are counted.
class PerLevelReport {
public:
    void reset() { ++_resets; }
    void sendToServer() { ++_reports; }
    int getResetCount() const { return _resets; }
    int getReportCount() const { return _reports; }

private:
    int _resets = 0;
    int _reports = 0;
};
