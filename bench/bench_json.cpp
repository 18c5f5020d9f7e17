// Parse and write speed of the shared JSON value on a document of about 100 KB,
// beside RapidJSON's own tree parse of the same text as the reference.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <string>

#include "json11/json11.h"

namespace {

using json11::Json;

// A reply-like document: records with numbers, texts, flags and small lists.
const std::string& sampleDocument() {
    static const std::string text = [] {
        Json::array records;
        size_t bytes = 0;
        for (int i = 0; bytes < 100 * 1024; ++i) {
            Json::object r{{"id", i},
                           {"name", "player_" + std::to_string(i)},
                           {"score", i * 1.25},
                           {"ratio", 1.0 / (i + 3)},
                           {"online", i % 3 == 0},
                           {"tags", Json::array{"a", "bc", "def"}},
                           {"pos", Json::object{{"x", i % 640}, {"y", i % 1136}}}};
            Json record(std::move(r));
            bytes += record.dumpCompact().size() + 1;
            records.push_back(std::move(record));
        }
        return Json(Json::object{{"i", std::move(records)}, {"p", "com.example.game"}}).dumpCompact();
    }();
    return text;
}

void BM_JsonParse(benchmark::State& state) {
    const std::string& text = sampleDocument();
    for (auto _ : state) {
        std::string err;
        Json v = Json::parse(text, err);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParse);

// The reference: RapidJSON's DOM built and freed, as the value is above.
void BM_RapidJsonDomParse(benchmark::State& state) {
    const std::string& text = sampleDocument();
    for (auto _ : state) {
        rapidjson::Document d;
        d.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(d.HasParseError());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RapidJsonDomParse);

void BM_JsonDump(benchmark::State& state) {
    std::string err;
    const Json v = Json::parse(sampleDocument(), err);
    for (auto _ : state) {
        std::string out = v.dump();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * v.dump().size()));
}
BENCHMARK(BM_JsonDump);

void BM_JsonDumpCompact(benchmark::State& state) {
    std::string err;
    const Json v = Json::parse(sampleDocument(), err);
    for (auto _ : state) {
        std::string out = v.dumpCompact();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sampleDocument().size()));
}
BENCHMARK(BM_JsonDumpCompact);

}  // namespace
