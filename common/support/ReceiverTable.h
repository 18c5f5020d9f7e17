#pragma once
// A fan-out written once as a table: each module that reacts to an event
// registers a named receiver from its own file, the order an event runs its
// receivers in is one list of names, and the owner of the event runs the
// table. A receiver registered but not listed never runs; a listed name
// without a receiver is logged and skipped.
//
// Context is what the rows are given: it has the `event` it is run for and a
// `stop` flag a row sets to end the run.
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

template <class Event, class Context>
struct ReceiverRow {
    Event event;
    // The row's name in the order list.
    const char* name;
    void (*receive)(Context& context);
    // Whether the row runs this time, asked when its turn comes; none: always.
    bool (*when)(const Context& context) = nullptr;
};

// The names of one event's rows, in the order they run.
struct ReceiverOrder {
    const char* const* names;
    size_t count;
};

template <size_t N>
ReceiverOrder receiverOrder(const char* const (&names)[N]) {
    return {names, N};
}

template <class Event, class Context>
class ReceiverTable {
public:
    using Row = ReceiverRow<Event, Context>;
    // Told of every row as it runs (tests); none to stop.
    using Watcher = std::function<void(const Context& context, const char* name)>;

    // title names the table in logs; eventName and orderOf answer for every
    // one of events.
    ReceiverTable(const char* title, const char* (*eventName)(Event), ReceiverOrder (*orderOf)(Event),
                  std::vector<Event> events)
        : _title(title), _eventName(eventName), _orderOf(orderOf), _events(std::move(events)) {}

    void add(std::initializer_list<Row> rows) { _rows.insert(_rows.end(), rows.begin(), rows.end()); }

    // Runs the context's event's rows in their listed order until one stops the run.
    void run(Context& context) const {
        const ReceiverOrder order = _orderOf(context.event);
        for (size_t i = 0; i < order.count && !context.stop; ++i) {
            const Row* row = find(context.event, order.names[i]);
            if (!row) {
                engine::log("%s (%s): no receiver registered for %s", _title, _eventName(context.event),
                            order.names[i]);
                continue;
            }
            if (row->when && !row->when(context)) continue;
            if (_watcher) _watcher(context, row->name);
            row->receive(context);
        }
    }

    std::vector<std::string> order(Event event) const {
        const ReceiverOrder listed = _orderOf(event);
        return std::vector<std::string>(listed.names, listed.names + listed.count);
    }

    // What does not match between the lists and the registrations: a listed
    // name without a receiver, a receiver not listed, a name registered twice.
    std::vector<std::string> problems() const {
        std::vector<std::string> found;
        for (Event event : _events) {
            const std::string prefix = std::string(_eventName(event)) + ": ";
            const std::vector<std::string> listed = order(event);
            const std::set<std::string> listedSet(listed.begin(), listed.end());
            if (listedSet.size() != listed.size()) found.push_back(prefix + "a name listed twice");
            std::set<std::string> registered;
            for (const Row& row : _rows) {
                if (row.event != event) continue;
                if (!registered.insert(row.name).second)
                    found.push_back(prefix + "registered twice: " + row.name);
                if (!listedSet.count(row.name)) found.push_back(prefix + "not listed: " + row.name);
            }
            for (const std::string& name : listed)
                if (!registered.count(name)) found.push_back(prefix + "no receiver: " + name);
        }
        return found;
    }

    void setWatcher(Watcher watcher) { _watcher = std::move(watcher); }

private:
    const Row* find(Event event, const char* name) const {
        for (const Row& row : _rows)
            if (row.event == event && std::strcmp(row.name, name) == 0) return &row;
        return nullptr;
    }

    const char* _title;
    const char* (*_eventName)(Event);
    ReceiverOrder (*_orderOf)(Event);
    std::vector<Event> _events;
    std::vector<Row> _rows;
    Watcher _watcher;
};

// One table for the whole program, reached through Derived's static members.
// Derived gives its title (kTitle), its events (kEvents, an array), the
// eventName and orderOf of each event, and table(), defined in its .cpp as
//     static Table all = makeTable();  return all;
// so the library holds the one instance whoever includes the header.
template <class Derived, class Event, class Context>
class StaticReceiverTable {
public:
    using Receiver = ReceiverRow<Event, Context>;
    using Table = ReceiverTable<Event, Context>;
    using Watcher = typename Table::Watcher;

    // Registers receivers; called from their files' static initialisers, so
    // it may run before main. Answers true (for the initialiser to hold).
    static bool add(std::initializer_list<Receiver> receivers) {
        Derived::table().add(receivers);
        return true;
    }
    // Runs the event's rows in their listed order until one stops the run.
    static void run(Context& context) { Derived::table().run(context); }
    // The event's order list.
    static std::vector<std::string> order(Event event) { return Derived::table().order(event); }
    // What does not match between the lists and the registrations.
    static std::vector<std::string> problems() { return Derived::table().problems(); }
    // Told of every row as it runs, with what it is given (tests); none to stop.
    static void setWatcher(Watcher watcher) { Derived::table().setWatcher(std::move(watcher)); }

protected:
    static Table makeTable() {
        return Table(Derived::kTitle, &Derived::eventName, &Derived::orderOf,
                     std::vector<Event>(std::begin(Derived::kEvents), std::end(Derived::kEvents)));
    }
};
