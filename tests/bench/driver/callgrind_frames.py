#!/usr/bin/env python3
"""Reads the per-frame dumps of a callgrind run of hunt_driver --callgrind
(one dump per running frame of the hunt, written uncompressed:
--compress-strings=no --compress-pos=no) and prints, as key=value lines:
the instructions per frame (median and worst) in all, in the engine's own
work and in the 3D stand-in's, the stand-in's part being the inclusive cost
of every call from outside its library into it; then the profile's largest
items over all frames, by self and by inclusive cost, engine functions only.

callgrind_frames.py OUT-FILE-PREFIX [TOP]"""
import glob
import re
import statistics
import sys

STAND_IN = "libmc_eruption_for_android_jni"


def frame_files(prefix):
    # callgrind names the dumps PREFIX.N (N from 1); the final dump at exit
    # (nothing counted after the last frame) has no number: left out.
    files = []
    for path in glob.glob(prefix + ".*"):
        tail = path[len(prefix) + 1:]
        if tail.isdigit():
            files.append((int(tail), path))
    return [p for _, p in sorted(files)]


def dump_trigger(path):
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("desc: Trigger:"):
                return line.strip()
            if line.startswith("fn=") or line.startswith("ob="):
                break
    return ""


def is_library(ob):
    return ".so" in ob.rsplit("/", 1)[-1]


def read_dump(path, self_cost, inclusive, runtime, edges, stand_in_items):
    """One frame: its total and the stand-in's part. Adds the engine's
    functions' self and inclusive costs, and the run-time library calls the
    engine makes (inclusive, by callee), with their callers; and the
    stand-in's own items: its functions' self costs and the run-time
    library calls it makes."""
    total = 0
    stand_in = 0
    ob = fn = ""
    cob = cfn = None
    pending_call = False
    with open(path, errors="replace") as f:
        for line in f:
            if pending_call:
                pending_call = False
                parts = line.split()
                cost = int(parts[1]) if len(parts) > 1 else 0
                callee_ob = cob if cob is not None else ob
                engine = not is_library(ob)
                if STAND_IN in ob and is_library(callee_ob) and STAND_IN not in callee_ob:
                    key = cfn + " (called by the stand-in)"
                    stand_in_items[key] = stand_in_items.get(key, 0) + cost
                if engine and STAND_IN in callee_ob:
                    stand_in += cost
                if engine and cfn != fn:
                    inclusive[fn] = inclusive.get(fn, 0) + cost
                    edges[(cfn, fn)] = edges.get((cfn, fn), 0) + cost
                    if is_library(callee_ob) and STAND_IN not in callee_ob:
                        runtime[cfn] = runtime.get(cfn, 0) + cost
                cob = cfn = None
                continue
            c = line[0] if line else ""
            if c.isdigit() or c in "+-*":
                parts = line.split()
                if len(parts) > 1 and fn and STAND_IN in ob:
                    stand_in_items[fn] = stand_in_items.get(fn, 0) + int(parts[1])
                if len(parts) > 1 and fn and not is_library(ob):
                    cost = int(parts[1])
                    self_cost[fn] = self_cost.get(fn, 0) + cost
                    inclusive[fn] = inclusive.get(fn, 0) + cost
                continue
            if line.startswith("ob="):
                ob = line[3:].strip()
            elif line.startswith("fn="):
                fn = line[3:].strip()
            elif line.startswith("cob="):
                cob = line[4:].strip()
            elif line.startswith("cfn="):
                cfn = line[4:].strip()
            elif line.startswith("calls="):
                pending_call = True
            elif line.startswith("summary:") or line.startswith("totals:"):
                total = int(line.split()[1])
    return total, stand_in


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 12
    files = frame_files(sys.argv[1])
    if not files:
        print("callgrind: no frame dumps under " + sys.argv[1], file=sys.stderr)
        return 1
    # The boot's dump (the start to the title's first frame) comes first.
    boot = [p for p in files if dump_trigger(p).endswith(": title")]
    if boot:
        total, stand_in = read_dump(boot[0], {}, {}, {}, {}, {})
        print("callgrind.boot_to_title=%d" % total)
        print("callgrind.boot_standin=%d" % stand_in)
    files = [p for p in files if p not in boot]
    self_cost, inclusive, runtime, edges, stand_in_items = {}, {}, {}, {}, {}
    totals, stand_ins, engines = [], [], []
    for path in files:
        total, stand_in = read_dump(path, self_cost, inclusive, runtime, edges, stand_in_items)
        totals.append(total)
        stand_ins.append(stand_in)
        engines.append(total - stand_in)
    worst = max(range(len(totals)), key=lambda k: totals[k])
    worst_engine = max(range(len(engines)), key=lambda k: engines[k])
    print("callgrind.frames=%d" % len(files))
    print("callgrind.total_median=%d" % statistics.median(totals))
    print("callgrind.total_worst=%d" % totals[worst])
    print("callgrind.total_worst_frame=%d" % worst)
    print("callgrind.engine_median=%d" % statistics.median(engines))
    print("callgrind.engine_worst=%d" % engines[worst_engine])
    print("callgrind.engine_worst_frame=%d" % worst_engine)
    print("callgrind.standin_median=%d" % statistics.median(stand_ins))
    print("callgrind.standin_worst=%d" % max(stand_ins))
    print("callgrind.engine_mean=%d" % (sum(engines) // len(engines)))
    n = len(files)
    grand = sum(engines)
    everything = sum(totals)

    def share(cost, of):
        return 100.0 * cost / of if of else 0.0

    for name, table in (("self", self_cost), ("runtime", runtime)):
        ranked = sorted(table.items(), key=lambda kv: -kv[1])[:top]
        for k, (fn, cost) in enumerate(ranked):
            print("profile.%s.%02d=%d per frame (%.1f%% of the engine's own) %s" %
                  (name, k + 1, cost // n, share(cost, grand), fn))
            if True:
                callers = sorted(((c, v) for (callee, c), v in edges.items() if callee == fn),
                                 key=lambda kv: -kv[1])[:3]
                for caller, v in callers:
                    print("profile.%s.%02d.from=%d per frame from %s" % (name, k + 1, v // n, caller))
    stand_in_all = sum(stand_ins)
    ranked = sorted(stand_in_items.items(), key=lambda kv: -kv[1])[:top]
    for k, (fn, cost) in enumerate(ranked):
        print("profile.standin.%02d=%d per frame (%.1f%% of the stand-in's) %s" %
              (k + 1, cost // n, share(cost, stand_in_all), fn))
    # The engine's worst frame on its own: its largest items under the
    # frame's own chain (the loop and the draw down to the hunt's).
    chain = ("main", "run(", "RunningDraw", "RunningLoop", "AndroidNative", "::onDraw", "::onLoop",
             "GameStateManager::", "StateAction::run()", "StateAction::draw()")
    w_self, w_inclusive, w_runtime, w_edges, w_stand_in = {}, {}, {}, {}, {}
    read_dump(files[worst_engine], w_self, w_inclusive, w_runtime, w_edges, w_stand_in)
    ranked = sorted(((fn, v) for fn, v in w_inclusive.items()
                     if not any(c in fn for c in chain)), key=lambda kv: -kv[1])[:top]
    for k, (fn, cost) in enumerate(ranked):
        print("profile.worst.%02d=%d in frame %d (inclusive, the stand-in's calls in) %s" % (k + 1, cost, worst_engine, fn))
    ranked = sorted(inclusive.items(), key=lambda kv: -kv[1])[:top]
    for k, (fn, cost) in enumerate(ranked):
        print("profile.inclusive.%02d=%d per frame (%.1f%% of the frame with the stand-in) %s" %
              (k + 1, cost // n, share(cost, everything), fn))
    return 0


if __name__ == "__main__":
    sys.exit(main())
