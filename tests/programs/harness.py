"""What the tests of the release build's programs share. They wait for conditions and never for a length of time."""

import contextlib
import os
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RELEASE = ROOT / "build/release"
ASSETS = ROOT / "build/assets"
PATIENCE_SECONDS = 180


class ProgramTest(unittest.TestCase):
    """Gives each test a folder and an environment without a display or a loudspeaker, and ends what it started."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.folder), "ALSOFT_DRIVERS": "null",
                            "LANG": "C.UTF-8"}

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, cwd=self.folder, **options))
        self.addCleanup(self.end, process)
        return process

    @staticmethod
    def end(process):
        process.terminate()
        try:
            process.wait(PATIENCE_SECONDS)
        finally:
            process.kill()

    def run_to_end(self, *command):
        return subprocess.run(command, env=self.environment, cwd=self.folder, capture_output=True, text=True,
                              timeout=PATIENCE_SECONDS)

    def wait_until(self, what, condition, meanwhile=lambda: None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"still waiting for {what}")
            meanwhile()
            time.sleep(0.05)

    def journal(self):
        path = self.data / "journal.log"
        return path.read_text(errors="replace") if path.exists() else ""

    def open_save(self):
        return contextlib.closing(sqlite3.connect(self.data / "save.db", timeout=PATIENCE_SECONDS))

    def saved(self):
        with self.open_save() as save:
            return dict(save.execute("SELECT key, value FROM kv"))

    def plant_save(self, **values):
        self.data.mkdir()
        with self.open_save() as save, save:
            save.execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value)")
            save.executemany("INSERT INTO kv VALUES (?, ?)", values.items())
