#!/usr/bin/env python3
"""Prints the medians of a Google Benchmark JSON report, each beside its ratio
to a reference measured in the same run, so figures from days when the machine
runs at other speeds can be compared:

- the JSON value's parse: RapidJSON's own tree parse of the same document;
- the teardown of the 10k-node scene: one frame step of that scene;
- everything else: the phone's frame budget (1/60 s), scaled by the calibration
  loop's time in this run against its time on the day the budgets were set.

The whole-level benchmarks also give the worst frames of the level (99th
percentile and maximum) against the scaled frame budget, and of the level in
play the mean frame, the worst (CPU time, in mean frames) and the worst in
wall time."""
import json
import sys

PHONE_FRAME_US = 1e6 / 60
# BM_Calibration's median on the day the budgets were set (microseconds).
CALIBRATION_REFERENCE_US = 1450.0

REFERENCES = [
    ("BM_JsonParse", "BM_RapidJsonDomParse"),
    ("BM_EngineTeardown_10kNodesWithActions/10000", "BM_EngineFrame_10kNodesWithActions/10000"),
]

UNIT_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def medians(report):
    """Run name -> (CPU time in microseconds, counters) of each median (or of
    the single run when there were no repetitions)."""
    found = {}
    for b in report.get("benchmarks", []):
        name = b.get("run_name", b["name"])
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if b.get("run_type") == "iteration" and name in found:
            continue
        us = b["cpu_time"] * UNIT_US[b.get("time_unit", "ns")]
        counters = {k: v for k, v in b.items() if k.startswith(("frame_", "play_"))}
        found[name] = (us, counters)
    return found


def show(us):
    return f"{us / 1e3:10.2f} ms" if us >= 1e3 else f"{us:10.2f} us"


def main(path):
    with open(path) as f:
        found = medians(json.load(f))
    calibration = found.get("BM_Calibration", (CALIBRATION_REFERENCE_US, {}))[0]
    budget = PHONE_FRAME_US * calibration / CALIBRATION_REFERENCE_US
    print(f"calibration {calibration:.0f} us (reference {CALIBRATION_REFERENCE_US:.0f} us): "
          f"phone frame budget here {budget / 1e3:.2f} ms")
    print(f"{'benchmark (median CPU time)':58} {'median':>13}   ratio to reference")
    refs = dict(REFERENCES)
    for name, (us, counters) in found.items():
        if name == "BM_Calibration":
            continue
        ref = refs.get(name)
        if ref in found:
            ratio = us / found[ref][0]
            note = f"{ratio:8.2f} x {ref}"
            if ref == "BM_RapidJsonDomParse":
                note += f" (parse speed {100 / ratio:.0f}% of RapidJSON's)"
        else:
            note = f"{us / budget:8.3f} x phone frame"
        print(f"{name:58} {show(us)}   {note}")
        if "frame_p99_us" in counters:
            p99, worst = counters["frame_p99_us"], counters["frame_max_us"]
            print(f"{'':4}frames: mean {counters['frame_mean_us']:.1f} us, p99 {p99:.1f} us "
                  f"({p99 / budget:.3f} x phone frame), max {worst:.1f} us ({worst / budget:.3f} x phone frame)")
        if "play_frame_max_us" in counters:
            play = counters["play_frame_max_us"]
            mean = counters.get("play_frame_mean_us", 0)
            # Reports of older builds lack the wall time and the ratio.
            in_means = counters.get("play_frame_max_in_means", play / mean if mean else 0)
            wall = counters.get("play_frame_max_wall_us")
            print(f"{'':4}in play ({counters['play_frames']:.0f} frames, first shot to result): "
                  f"mean {mean:.1f} us, max {play:.1f} us "
                  f"({in_means:.0f} mean frames, {play / budget:.3f} x phone frame)"
                  + (f", max wall {wall:.1f} us" if wall is not None else ""))


if __name__ == "__main__":
    main(sys.argv[1])
