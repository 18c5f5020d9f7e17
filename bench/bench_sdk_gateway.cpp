// One gateway request of the SDK against a loopback server: the request built
// and handed to the engine's HTTP client, and its reply delivered and parsed,
// timed on the engine thread only (the transfer runs on the worker and is
// not counted). The round trip is reported beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "AppSingletons.h"
#include "NetAct.h"
#include "QuorvidNet.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "json11/json11.h"
#include "tests/support/LoopbackServer.h"
#include "UrlEncodeHelper.h"

namespace {

void BM_GatewayRequestEngineThreadTime(benchmark::State& state) {
    resetAppSingletons();
    // The server's handler captures this text by reference and may run on another thread, so it is
    // declared ahead of the server and destroyed after it.
    const std::string reply =
        "{\"status\":1,\"data\":{\"adVersion\":\"12\",\"adJson\":\"" + std::string(2000, 'x') + "\"}}";
    LoopbackServer server([&](httplib::Server& s) {
        // The pattern matches every path, so a GET gets this reply whatever address the SDK
        // builds.
        s.Get(".*", [&](const httplib::Request&, httplib::Response& res) { res.set_content(reply, "application/json"); });
    });
    GatewayAddresses::set(Gateway::AdsAccount, server.host());
    engine::Director* director = engine::Director::getInstance();
    engine::Scheduler* scheduler = director->getScheduler();
    QuorvidNet* net = QuorvidNet::getInstance();
    const std::string payload =
        "{\"sdkVersion\":\"2\",\"appVersion\":\"42\",\"adVersion\":\"0\",\"packname\":\"game.pkg\",\"uid\":\"" +
        std::string(50, 'u') + "\"}";
    double roundTripSeconds = 0;
    for (auto _ : state) {
        bool parsed = false;
        const auto start = std::chrono::steady_clock::now();
        // The encoding of the payload falls inside the timed part, while the payload itself was
        // built once before the loop. The callback holds a reference to parsed, which lives for
        // one pass only, so it has to have run before the pass ends.
        net->sendHttp(NET_ACT_AD_CONFIG, UrlEncodeHelper::url_encode(payload),
                      [&](const std::string& text) {
                          std::string error;
                          const json11::Json document = json11::Json::parse(text, error);
                          parsed = error.empty() && document["data"]["adVersion"].string_value() == "12";
                      },
                      0, 5);
        // The clock is read here and again once a call is waiting for the engine thread; the time
        // between belongs to the transfer and is left out of the iteration time.
        const auto sent = std::chrono::steady_clock::now();
        while (scheduler->pendingEngineThreadCalls() == 0) std::this_thread::yield();
        const auto arrived = std::chrono::steady_clock::now();
        // One frame runs the calls queued for the engine thread, the reply's callback among them,
        // which is why parsed is tested only after it.
        director->stepFrame(1.f / 60.f);
        const auto handled = std::chrono::steady_clock::now();
        if (!parsed) state.SkipWithError("reply not delivered or not parsed");
        // With manual time the benchmark counts only what is set here, in seconds. If sending
        // takes 40 us, the wait 300 and handling 60, the pass counts as 100 us and the round trip
        // as 400.
        state.SetIterationTime(std::chrono::duration<double>((sent - start) + (handled - arrived)).count());
        roundTripSeconds += std::chrono::duration<double>(handled - start).count();
    }
    // The summed seconds are turned into milliseconds and divided by the passes, giving the mean
    // of one round trip.
    state.counters["round_trip_ms"] =
        benchmark::Counter(roundTripSeconds * 1000.0 / static_cast<double>(state.iterations()));
    // The loopback address is dropped again, so later code does not send to a server that ends
    // with this function.
    GatewayAddresses::resetForTest();
    resetAppSingletons();
}
BENCHMARK(BM_GatewayRequestEngineThreadTime)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
