#pragma once
// The rating prompt's state. Least form: created at start, asks nothing yet.
class EvaluateModule {
public:
    static EvaluateModule* getInstance();
    static void resetForTest();
};
