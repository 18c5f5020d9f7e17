#pragma once
// The app's trips to the background and back as one table: each module that
// reacts registers its receiver from its own file, and the app delegate runs
// the table. The order is listed once, in AppLifecycleTable.cpp.
//
// Adding a receiver: in the module's .cpp,
//     const bool kLifecycle = AppLifecycleTable::add({{AppLifecycleEvent::Foreground, "Module::resume",
//     &onResume}});
// and its name in the event's list in AppLifecycleTable.cpp, where it belongs.
#include "common/support/ReceiverTable.h"

enum class AppLifecycleEvent : int {
    // The app went to the background (AppDelegate::applicationDidEnterBackground).
    Background,
    // The app came back (AppDelegate::applicationWillEnterForeground).
    Foreground,
};

struct AppLifecycle {
    AppLifecycleEvent event = AppLifecycleEvent::Background;
    // Set by a receiver to end the run: the rows after it do not run.
    bool stop = false;
};

using AppLifecycleReceiver = ReceiverRow<AppLifecycleEvent, AppLifecycle>;

class AppLifecycleTable : public StaticReceiverTable<AppLifecycleTable, AppLifecycleEvent, AppLifecycle> {
public:
    static constexpr const char* kTitle = "app lifecycle";
    static constexpr AppLifecycleEvent kEvents[] = {AppLifecycleEvent::Background,
                                                    AppLifecycleEvent::Foreground};
    // "background", "foreground".
    static const char* eventName(AppLifecycleEvent event);
    // The event's rows, in the order they run.
    static ReceiverOrder orderOf(AppLifecycleEvent event);
    // The one table, made on first use: registrations run in the static
    // initialisers of other files, in no set order.
    static Table& table();
    // Runs the event's rows.
    static void run(AppLifecycleEvent event);
};
