"""The runs of scripts/fault-kill and scripts/fault-full-disk: every writing action of the Physical and
Organisational Viewpoints, the reports and the export, run by tavik-fault-driver on a copy of a
database, interrupted by SIGKILL or run on a nearly full small file system, and what the database and
the files hold afterwards compared with an uninterrupted run of the same action.

A database is compared by a digest of every row of every table (a superset of the Viewpoint's rows):
after an interrupted action it must equal the digest before the action or the one after an
uninterrupted run. A paste of many rows is one write per row, as the user pastes them one after the
other; there the allocation table must hold the rows of the first k pastes for some k, and every other
table must be as before.
"""

import argparse
import filecmp
import hashlib
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

REPORT_TYPES = [
    "FassSelectedUN", "FassSelectedFunctions", "FassSelectedDatastores", "FassSelectedDataflows",
    "FassSelectedTerminatorsAndActors", "FassAll", "FassUnselectedDataflowsOfSelectedFunctions",
    "FassUnselectedDataflowsOfSelectedDatastores", "PassFunctions", "PassDatastores", "PassDataflows",
    "OrgFunctions", "OrgDatastores", "OrgDataflows",
]

# The location key of each allocation table that a paste writes.
PASTE_KEYS = {
    "RelationSubsystemElement": "subsystemID",
    "RelationModuleElement": "moduleID",
    "RelationOrganisationElement": "organisationID",
}


class Case:
    def __init__(self, name, action, args=(), setup=(), kind="db", existing=None):
        self.name = name
        self.action = action
        self.args = list(args)
        self.setup = list(setup)  # driver actions run, uninterrupted, before the "before" state
        self.kind = kind  # db, paste, report, export
        self.existing = existing  # a report file's text before the action (appending)


def cases():
    found = [
        Case("Physical New", "physical-new"),
        Case("Physical Delete", "physical-delete"),
        Case("Sub-system add", "subsystem-add"),
        Case("Sub-system edit", "subsystem-edit"),
        Case("Sub-system delete", "subsystem-delete"),
        Case("Module add", "module-add"),
        Case("Module edit (other Sub-system)", "module-edit"),
        Case("Module delete", "module-delete"),
        Case("Paste to Sub-systems, many rows", "paste-subsystems", ["3000"], kind="paste"),
        Case("Paste to Modules, many rows", "paste-modules", ["3000"], kind="paste"),
        Case("Paste to Organisations, many rows", "paste-organisations", ["3000"], kind="paste"),
        Case("Duplicate copy of a Function", "duplicate-element"),
        Case("Duplicate copy of its Data Flows", "duplicate-dataflows", setup=[["duplicate-element"]]),
        Case("Physical Data Flows rebuild", "physical-flows"),
        Case("Organisational New", "org-new"),
        Case("Organisational Delete", "org-delete"),
        Case("Organisation add", "organisation-add"),
        Case("Organisation edit", "organisation-edit"),
        Case("Organisation delete", "organisation-delete"),
        Case("Organisation Data Flows rebuild", "org-flows"),
    ]
    for report in REPORT_TYPES:
        found.append(Case("Report " + report, "report", [report], kind="report"))
    found.append(Case("Report PassDataflows, appended to a file", "report", ["PassDataflows"], kind="report",
                      existing="An earlier line\r\n"))
    found.append(Case("Export", "export", kind="export"))
    return found


# --- Building and the databases ------------------------------------------------------------------

def build(build_dir):
    subprocess.run(["cmake", "-S", ROOT, "-B", build_dir, "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                    "-DTAVIK_BUILD_BENCH=ON"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "-j%d" % min(4, os.cpu_count() or 1), "--target",
                    "tavik-fault-driver", "tavik-generate-architecture", "sample_database"], check=True,
                   stdout=subprocess.DEVNULL)


def driver_path(build_dir):
    return os.path.join(build_dir, "bench", "tavik-fault-driver")


def sample_path(build_dir):
    return os.path.join(build_dir, "sample", "tavik_sample.sqlite")


def run_driver(build_dir, action, database, args=(), timeout=600):
    started = time.monotonic()
    done = subprocess.run([driver_path(build_dir), action, database] + list(args), stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, timeout=timeout, text=True)
    return done.returncode, done.stdout, time.monotonic() - started


def base_database(build_dir, scale):
    """The database that every case copies: the large generated architecture, or the sample, each with
    a Physical and an Organisational Viewpoint to work on."""
    if scale == "sample":
        base = os.path.join(build_dir, "fault-sample.sqlite")
        if not os.path.exists(base) or os.path.getmtime(base) < os.path.getmtime(driver_path(build_dir)):
            shutil.copyfile(sample_path(build_dir), base + ".new")
            code, out, _ = run_driver(build_dir, "prepare", base + ".new")
            if code != 0:
                sys.exit("The sample could not be prepared:\n" + out)
            os.replace(base + ".new", base)
        return base
    base = os.path.join(build_dir, "fault-large.sqlite")
    generator = os.path.join(build_dir, "bench", "tavik-generate-architecture")
    if not os.path.exists(base) or os.path.getmtime(base) < os.path.getmtime(generator):
        print("Generating the large architecture in %s (a few minutes) ..." % base, flush=True)
        if os.path.exists(base + ".new"):
            os.remove(base + ".new")
        subprocess.run([generator, "large", base + ".new"], check=True)
        code, out, _ = run_driver(build_dir, "prepare", base + ".new")
        if code != 0:
            sys.exit("The large architecture could not be prepared:\n" + out)
        os.replace(base + ".new", base)
    return base


def remove_database(path):
    for suffix in ("", "-journal", "-wal", "-shm"):
        if os.path.exists(path + suffix):
            os.remove(path + suffix)


def copy_database(source, target):
    remove_database(target)
    shutil.copyfile(source, target)


# --- What a database holds -----------------------------------------------------------------------

def open_checked(path):
    """Opens the database as the program would after a restart (a hot journal is rolled back) and
    returns the connection and its integrity_check."""
    connection = sqlite3.connect(path)
    rows = connection.execute("PRAGMA integrity_check").fetchall()
    integrity = "ok" if rows == [("ok",)] else "; ".join(str(r[0]) for r in rows[:3])
    return connection, integrity


def table_names(connection):
    return [r[0] for r in connection.execute(
        "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")]


def digest(connection, skip=()):
    """The digest of every table: its rows in a fixed order, whatever order they are stored in."""
    result = {}
    for table in table_names(connection):
        if table in skip:
            continue
        rows = sorted(repr(row) for row in connection.execute('SELECT * FROM "%s"' % table.replace('"', '""')))
        result[table] = hashlib.sha256("\n".join(rows).encode("utf-8", "surrogatepass")).hexdigest()
    return result


def state_of(path, skip=()):
    connection, integrity = open_checked(path)
    try:
        return integrity, digest(connection, skip)
    finally:
        connection.close()


def compare(now, before, after):
    if now == before:
        return "before"
    if now == after:
        return "after"
    tables = sorted(t for t in set(now) | set(before) | set(after)
                    if now.get(t) != before.get(t) and now.get(t) != after.get(t))
    changed = sorted(t for t in set(now) | set(before) if now.get(t) != before.get(t))
    return "MIXED (as neither before nor after: %s; changed from before: %s)" % (
        ", ".join(tables) or "-", ", ".join(changed) or "-")


def paste_plan(output):
    plan = []
    for line in output.splitlines():
        if line.startswith("paste "):
            parts = line[len("paste "):].split("|")
            if len(parts) == 4:
                plan.append(tuple(parts))
    return plan


def allocation_rows(path, table):
    connection = sqlite3.connect(path)
    try:
        return set(connection.execute("SELECT elementID, %s FROM %s" % (PASTE_KEYS[table], table)))
    finally:
        connection.close()


def paste_prefix(before_rows, plan, now_rows):
    """The number k of first pastes whose rows the table holds, or None when it holds no such state."""
    state = set(before_rows)
    difference = len(state ^ now_rows)

    def toggle(pair, present):
        nonlocal difference
        if (pair in state) == present:
            return
        if present:
            state.add(pair)
        else:
            state.discard(pair)
        difference += -1 if (pair in now_rows) == present else 1

    if difference == 0:
        return 0
    for k, (_, element, old, new) in enumerate(plan, start=1):
        if old:
            toggle((element, old), False)
        if new:
            toggle((element, new), True)
        if difference == 0:
            return k
    return None


def wait_for_start(process, log, limit=120.0):
    """Returns once the driver has written that its action starts (or has ended)."""
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline and process.poll() is None:
        with open(log) as f:
            if "action-start" in f.read():
                return
        time.sleep(0.0002)


def marks(output):
    found = {}
    for line in output.splitlines():
        for name in ("action-start", "first-write", "action-end"):
            if line.startswith(name + " "):
                found[name] = int(line.split()[1])
    return found


def messages(output):
    return [line for line in output.splitlines() if line.startswith("message ") or line.startswith("failed: ")]


def file_bytes(path):
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return f.read()


def other_files(folder, keep):
    return sorted(name for name in os.listdir(folder) if name not in keep)


# --- The reference run of a case -----------------------------------------------------------------

class Reference:
    """A case's "before" database and what an uninterrupted run of its action makes of it."""

    def __init__(self, build_dir, case, base, work, timed=False):
        self.case = case
        self.folder = os.path.join(work, "case")
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        self.before_db = os.path.join(self.folder, "before.sqlite")
        copy_database(base, self.before_db)
        self.problem = None
        for setup in case.setup:
            code, out, _ = run_driver(build_dir, setup[0], self.before_db, setup[1:])
            if code != 0:
                self.problem = "set-up %s failed (exit %d): %s" % (setup[0], code, " / ".join(messages(out)))
                return
        self.skip = {case.action and PASTE_TABLE.get(case.action)} - {None}
        integrity, self.before = state_of(self.before_db, self.skip)
        if integrity != "ok":
            self.problem = "the database before the action fails integrity_check: " + integrity
            return
        if case.kind == "paste":
            self.before_rows = allocation_rows(self.before_db, PASTE_TABLE[case.action])
        after_folder = os.path.join(self.folder, "after")
        os.makedirs(after_folder)
        self.after_db = os.path.join(after_folder, "db.sqlite")
        copy_database(self.before_db, self.after_db)
        self.target_name = None
        if case.kind in ("report", "export"):
            self.target_name = "report.csv" if case.kind == "report" else "export.sqlite"
            target = os.path.join(after_folder, self.target_name)
            self.prepare_target(target)
        self.code, self.output, self.seconds = run_driver(build_dir, case.action, self.after_db,
                                                         self.args_for(after_folder))
        if self.code != 0:
            self.problem = "the uninterrupted run failed (exit %d): %s" % (self.code, " / ".join(messages(self.output)))
            return
        self.marks = marks(self.output)
        if timed:
            # The times of a second run, with the file in the cache as it is for the runs that follow.
            timing_db = os.path.join(self.folder, "timing.sqlite")
            copy_database(self.before_db, timing_db)
            timing_folder = os.path.join(self.folder, "timing")
            os.makedirs(timing_folder)
            if self.target_name:
                self.prepare_target(os.path.join(timing_folder, self.target_name))
            _, timing_output, _ = run_driver(build_dir, case.action, timing_db, self.args_for(timing_folder))
            self.marks = marks(timing_output) or self.marks
            remove_database(timing_db)
            shutil.rmtree(timing_folder)
        _, self.after = state_of(self.after_db, self.skip)
        if case.kind == "paste":
            self.plan = paste_plan(self.output)
        if case.kind == "report":
            self.target = file_bytes(os.path.join(after_folder, self.target_name))
        if case.kind == "export":
            _, self.target = state_of(os.path.join(after_folder, self.target_name))

    def prepare_target(self, target):
        if self.case.existing is not None:
            with open(target, "wb") as f:
                f.write(self.case.existing.encode("utf-8"))

    def args_for(self, folder):
        if self.case.kind in ("report", "export"):
            return self.case.args + [os.path.join(folder, self.target_name)]
        return self.case.args

    def judge(self, db_path, folder, output=""):
        """What the database (and the target file) hold after a run: (good, text)."""
        if not os.path.exists(db_path + "-journal") and filecmp.cmp(db_path, self.before_db, shallow=False):
            integrity, now = "ok", self.before  # the very bytes of the file before the action
        else:
            integrity, now = state_of(db_path, self.skip)
        if integrity != "ok":
            return False, "integrity_check: " + integrity
        verdict = compare(now, self.before, self.after)
        if self.case.kind == "paste":
            if now != self.before:
                return False, "other tables changed: " + compare(now, self.before, self.before)
            table = PASTE_TABLE[self.case.action]
            k = paste_prefix(self.before_rows, self.plan, allocation_rows(db_path, table))
            if k is None:
                return False, "MIXED: %s holds no state after whole pastes" % table
            return True, "%d of %d pastes" % (k, len(self.plan))
        if verdict.startswith("MIXED"):
            return False, verdict
        if self.case.kind == "report":
            if now != self.before:
                return False, "the report changed the database"
            target = os.path.join(folder, self.target_name)
            content = file_bytes(target)
            old = None if self.case.existing is None else self.case.existing.encode("utf-8")
            left = other_files(folder, {self.target_name, "db.sqlite", "db.sqlite-journal"})
            extra = " (left beside it: %s)" % ", ".join(left) if left else ""
            if content == old:
                return True, ("absent" if old is None else "as before") + extra
            if content == self.target:
                return True, "whole" + extra
            return False, "HALF-WRITTEN: %d of %d bytes under its name%s" % (
                len(content) - (len(old) if old else 0), len(self.target) - (len(old) if old else 0), extra)
        if self.case.kind == "export":
            target = os.path.join(folder, self.target_name)
            left = other_files(folder, {self.target_name, self.target_name + "-journal", "db.sqlite",
                                        "db.sqlite-journal"})
            extra = " (left beside it: %s)" % ", ".join(left) if left else ""
            if not os.path.exists(target):
                return True, "absent" + extra
            try:
                integrity, exported = state_of(target)
            except sqlite3.DatabaseError as e:
                return False, "HALF-WRITTEN: %s under its name%s" % (e, extra)
            if integrity == "ok" and exported == self.target:
                return True, "whole" + extra
            return False, "HALF-WRITTEN: the file under its name is not the whole export (%s)%s" % (integrity, extra)
        return True, verdict


PASTE_TABLE = {
    "paste-subsystems": "RelationSubsystemElement",
    "paste-modules": "RelationModuleElement",
    "paste-organisations": "RelationOrganisationElement",
}


def table(rows, headings):
    widths = [max(len(str(r[i])) for r in rows + [headings]) for i in range(len(headings))]
    line = lambda r: "| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |"
    print(line(headings))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))


def chosen_cases(selection):
    found = cases()
    if not selection:
        return found
    return [c for c in found if any(s.lower() in c.name.lower() or s == c.action for s in selection)]


# --- kill -9 ---------------------------------------------------------------------------------------

def kill_runs(opts):
    build_dir = opts.build_dir
    base = base_database(build_dir, opts.scale)
    work = tempfile.mkdtemp(prefix="tavik-fault-kill-", dir=opts.work)
    chance = random.Random(opts.seed)
    print("Database: %s (%.1f MB); %d kills per action; work in %s" % (
        base, os.path.getsize(base) / 1e6, opts.kills, work), flush=True)
    results = []
    failures = 0
    for case in chosen_cases(opts.cases):
        ref = Reference(build_dir, case, base, work, timed=True)
        if ref.problem:
            results.append((case.name, case.action, 0, "NOT RUN: " + ref.problem))
            failures += 1
            print(results[-1], flush=True)
            continue
        start = ref.marks.get("action-start", 0) / 1000.0
        end = ref.marks.get("action-end", int(ref.seconds * 1000)) / 1000.0
        # Most kills fall between the first change of a row and the end, where the action writes;
        # the last one anywhere in the action.
        first = ref.marks.get("first-write", ref.marks.get("action-start", 0)) / 1000.0
        outcomes = []
        bad = []
        interrupted = 0
        for i in range(opts.kills):
            # One delay in each of kills equal slices of the action's time, at a chance place in it,
            # counted from the moment the driver says that the action starts.
            if i < opts.kills - 1:
                delay = (first - start) + (end - first) * (i + chance.random()) / (opts.kills - 1)
            else:
                delay = (end - start) * chance.random()
            folder = os.path.join(ref.folder, "kill%d" % i)
            os.makedirs(folder)
            db_path = os.path.join(folder, "db.sqlite")
            copy_database(ref.before_db, db_path)
            if ref.target_name:
                ref.prepare_target(os.path.join(folder, ref.target_name))
            log = os.path.join(ref.folder, "out%d.txt" % i)
            with open(log, "w") as out:
                process = subprocess.Popen([driver_path(build_dir), case.action, db_path] + ref.args_for(folder),
                                           stdout=out, stderr=subprocess.STDOUT)
                wait_for_start(process, log)
                time.sleep(delay)
                process.send_signal(signal.SIGKILL)
                process.wait()
            with open(log) as f:
                output = f.read()
            os.remove(log)
            mid = "action-start" in output and "action-end" not in output and process.returncode == -signal.SIGKILL
            interrupted += 1 if mid else 0
            # The restart: the program opens the file again (rolling back what the journal holds).
            code, reopened, _ = run_driver(build_dir, "info", db_path)
            if code != 0:
                good, text = False, "the program cannot open it again: " + " / ".join(messages(reopened))
            else:
                good, text = ref.judge(db_path, folder, output)
            outcomes.append(text)
            if not good:
                bad.append("kill at %.1f ms into the action: %s" % (delay * 1000, text))
            shutil.rmtree(folder)
        summary = {}
        pastes = []
        for text in outcomes:
            if text.endswith(" pastes"):
                pastes.append(text.split(" of ")[0])
                total = text.split(" of ")[1].split()[0]
                continue
            key = text.split(" (left")[0]
            summary[key] = summary.get(key, 0) + 1
        shown = ", ".join("%s %d" % (k, v) for k, v in sorted(summary.items()))
        if pastes:
            shown = ", ".join(filter(None, [shown, "stopped after %s of %s pastes" % (", ".join(pastes), total)]))
        timing = "action %.0f ms, writes in the last %.0f ms, %d killed inside it" % (
            (end - start) * 1000, (end - first) * 1000, interrupted)
        if bad:
            failures += 1
            result = "FAILED: " + "; ".join(bad[:2]) + " [%s]" % timing
        else:
            left = sorted({t.split(" (left beside it: ")[1].rstrip(")") for t in outcomes if "(left beside" in t})
            result = "ok: %s [%s]%s" % (shown, timing, "; left beside the target: " + ", ".join(left) if left else "")
        results.append((case.name, case.action + (" " + " ".join(case.args) if case.args else ""), opts.kills, result))
        print("  %s: %s" % (case.name, result), flush=True)
        shutil.rmtree(ref.folder, ignore_errors=True)
    shutil.rmtree(work, ignore_errors=True)
    print()
    table(results, ("case", "action", "kills", "result"))
    return 1 if failures else 0


# --- A full disk -----------------------------------------------------------------------------------

def mount_small(folder, size):
    os.makedirs(folder, exist_ok=True)
    done = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%d" % size, "tmpfs", folder],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return done.returncode == 0, " ".join(done.stdout.split())


def unmount(folder):
    subprocess.run(["umount", folder], check=False)


def fill(folder, leave):
    """Fills the file system of folder until a write fails, then frees `leave` bytes of it again."""
    filler = os.path.join(folder, "filler")
    block = b"\0" * 4096
    with open(filler, "wb", buffering=0) as f:
        try:
            while True:
                f.write(block)
        except OSError:
            pass
    if leave:
        size = os.path.getsize(filler)
        os.truncate(filler, max(0, size - leave))
    return filler


def free_bytes(folder):
    s = os.statvfs(folder)
    return s.f_bavail * s.f_frsize


def full_disk_runs(opts):
    build_dir = opts.build_dir
    if os.geteuid() != 0:
        print("fault-full-disk mounts a small tmpfs and needs root: not run.")
        return 0
    base = base_database(build_dir, opts.scale)
    work = tempfile.mkdtemp(prefix="tavik-fault-disk-", dir=opts.work)
    mount = os.path.join(work, "small")
    size = os.path.getsize(base) + max(opts.leave) + 1024 * 1024
    ok, why = mount_small(mount, size)
    if not ok:
        print("fault-full-disk could not mount a tmpfs (%s): not run. It needs root in a system that "
              "permits mounts." % why)
        shutil.rmtree(work, ignore_errors=True)
        return 0
    print("Database: %s (%.1f MB); tmpfs of %.1f MB at %s" % (base, os.path.getsize(base) / 1e6, size / 1e6,
                                                              mount), flush=True)
    results = []
    failures = 0
    try:
        for case in chosen_cases(opts.cases):
            ref = Reference(build_dir, case, base, work)
            if ref.problem:
                results.append((case.name, case.action, "-", "NOT RUN: " + ref.problem))
                failures += 1
                continue
            for leave in opts.leave:
                for name in os.listdir(mount):
                    path = os.path.join(mount, name)
                    shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
                # The database on the small file system; a report's or the export's target there too.
                db_path = os.path.join(mount, "db.sqlite")
                copy_database(ref.before_db, db_path)
                if ref.target_name:
                    ref.prepare_target(os.path.join(mount, ref.target_name))
                filler = fill(mount, leave)
                free = free_bytes(mount)
                code, output, _ = run_driver(build_dir, case.action, db_path, ref.args_for(mount), timeout=600)
                said = messages(output)
                os.remove(filler)
                good, text = ref.judge(db_path, mount, output)
                where = "%d KiB free" % (free // 1024)
                if code == 0:
                    verdict = "done (it fitted): " + text
                    if not good or not (text.startswith("after") or text.startswith("whole") or "pastes" in text):
                        good = False
                        verdict = "FAILED: reported success but " + text
                else:
                    shown = said[-1] if said else "(no message)"
                    if not said:
                        good = False
                    if good and ref.case.kind in ("db",) and not text.startswith("before"):
                        good = False
                    verdict = "%s; exit %d, %s" % (text, code, shown)
                    if not good:
                        verdict = "FAILED: " + verdict
                if not good:
                    failures += 1
                results.append((case.name, case.action + (" " + " ".join(case.args) if case.args else ""),
                                where, verdict))
                print("  %s, %s: %s" % (case.name, where, verdict), flush=True)
            shutil.rmtree(ref.folder, ignore_errors=True)
    finally:
        unmount(mount)
        shutil.rmtree(work, ignore_errors=True)
    print()
    table(results, ("case", "action", "disk", "result"))
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["kill", "full-disk"])
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build-faults"))
    parser.add_argument("--work", default=None, help="folder for the copies (default: the system's temp)")
    parser.add_argument("--scale", choices=["large", "sample"], default="large")
    parser.add_argument("--kills", type=int, default=5)
    parser.add_argument("--seed", type=int, default=20)
    parser.add_argument("--leave", default="0,16K,64K,256K,1M,4M,16M",
                        help="the room left free on the small file system, one run each (e.g. 0,4K,1M)")
    parser.add_argument("--no-build", action="store_true")
    parser.add_argument("cases", nargs="*", help="only the cases whose name holds one of these words")
    opts = parser.parse_intermixed_args()
    units = {"K": 1024, "M": 1024 * 1024}
    opts.leave = [int(v[:-1]) * units[v[-1].upper()] if v[-1].upper() in units else int(v)
                  for v in opts.leave.split(",") if v]
    opts.build_dir = os.path.abspath(opts.build_dir)
    if not opts.no_build:
        build(opts.build_dir)
    if opts.mode == "kill":
        return kill_runs(opts)
    return full_disk_runs(opts)


if __name__ == "__main__":
    sys.exit(main())
