"""The desktop program with something other than its own files under the names that it uses in its data folder.

Whatever lies there, the game starts, takes a drop, saves and ends on SIGTERM. It says at most one line about it,
keeps a save that was fine, and changes nothing that a link points at.
"""

import os
import re
import signal
import stat
import subprocess

from harness import PATIENCE_SECONDS, RELEASE, ProgramTest
from test_window import finger_for, MIDDLE_SLOT

SAVE_NAMES = ("save.db", "save.db-wal", "save.db-shm", "save.db-journal")
NAMES = (*SAVE_NAMES, "journal.log", "start-files.txt", "start-files.txt.new")
# A played save, so that the drop goes to the board and shows in the save.
PLAYED = {"AppFirstOpen": 1, "IsTutorialAllPlay": 1, "IsTutorial1": 1, "GamePlayCount_All": 4, "UserCoins1": 500}


class HostileFiles(ProgramTest):
    def setUp(self):
        super().setUp()
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "400x700x24", "-noreset",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        self.outside = self.folder / "outside"
        self.outside.mkdir()

    def kinds(self):
        """What to plant under a name, each with what must still hold once the game has ended."""
        kept = self.outside / "kept.txt"
        nowhere = self.outside / "nowhere"

        def link_to(target):
            return lambda path: path.symlink_to(target)

        def plant_kept(path):
            kept.write_text("the player's own\n")
            os.utime(kept, ns=(1, 1))
            path.symlink_to(kept)

        def plant_directory(path):
            path.mkdir()
            (path / "inside").write_text("")

        def plant_huge(path):
            with open(path, "wb") as file:
                file.truncate(16 << 30)

        def unchanged():
            self.assertEqual(kept.read_text(), "the player's own\n")
            self.assertEqual(kept.stat().st_mtime_ns, 1)

        return {
            "a FIFO": (os.mkfifo, lambda: None),
            "a link to a file outside": (plant_kept, unchanged),
            "a link to nothing outside": (link_to(nowhere), lambda: self.assertFalse(os.path.lexists(nowhere))),
            "a link to the kernel log": (link_to("/proc/kmsg"), lambda: None),
            "a link to a device": (link_to("/dev/zero"), lambda: None),
            "a directory": (plant_directory, lambda: None),
            "a huge file": (plant_huge, lambda: None),
        }

    def test_each_name_with_each_kind_of_stranger(self):
        for name in NAMES:
            for kind, (plant, check) in self.kinds().items():
                with self.subTest(name=name, kind=kind):
                    self.data = self.folder / f"{name} as {kind}"
                    # A save that is no file goes aside whole, and the game starts afresh.
                    fresh = name == "save.db"
                    if fresh:
                        self.data.mkdir()
                    else:
                        self.plant_save(**PLAYED)
                    plant(self.data / name)
                    lines = self.play_a_drop(fresh)
                    self.assertLessEqual(len(lines), 1, lines)
                    if fresh:
                        self.assertIn("save.db.damaged-1", "".join(lines))
                    else:
                        self.assertEqual(self.saved_safely().get("UserCoins1"), 500)
                    check()

    def play_a_drop(self, fresh):
        """Plays until the game has taken a drop, ends it, and gives what it said."""
        game = self.start(RELEASE / "petaloom", "--size", "360x640", "--seed", "1", "--data-dir", self.data,
                          stderr=subprocess.PIPE, text=True)
        try:
            if fresh:
                # The first game is a lesson, whose first drop the journal shows.
                dropped, finger = lambda: "Tuto_1_2" in self.journal(), finger_for(5, 4)
            else:
                # The save is read only once the window shows: by then the game has opened it, which a reader
                # polling all along could keep waiting past its patience on a busy machine.
                board = lambda: self.saved_safely().get("UserCurrentMapLocalSave", "") if self.window_shows() else ""
                dropped, finger = lambda: re.search("[1-9]", board()), finger_for(3, 4)
            self.wait_until("a drop", dropped, lambda: self.drag(game, *finger))
            game.send_signal(signal.SIGTERM)
            said = game.communicate(timeout=PATIENCE_SECONDS)[1]
            self.assertEqual(game.returncode, 0, said)
            return said.splitlines()
        finally:
            # A game that hangs ends here, and not only after the whole table.
            if game.poll() is None:
                game.kill()
                game.communicate()

    def saved_safely(self):
        """What is saved, once the test can read it without being held up by what was planted there."""
        for name in SAVE_NAMES:
            try:
                if not stat.S_ISREG(os.lstat(self.data / name).st_mode):
                    return {}
            except FileNotFoundError:
                pass
        return self.saved()

    def window_shows(self):
        return bool(self.run_to_end("xdotool", "search", "--name", "QuadrivoPetaloom").stdout.split())

    def drag(self, game, x, y):
        """Drags the middle piece there, in a window of the size that the points are for."""
        if game.poll() is not None:
            self.fail("the game ended: " + game.communicate()[1])
        width, height = 360, 640
        scale = min(width / 720, height / 1280)

        def at(x, y):
            return "mousemove", "--sync", round(width / 2 + x * scale), round(height / 2 - y * scale)

        window = self.run_to_end("xdotool", "search", "--name", "QuadrivoPetaloom").stdout.split()
        if window:
            self.run_to_end("xdotool", *map(str, ("windowmove", window[0], 0, 0, "windowsize", window[0], width, height,
                                                  *at(*MIDDLE_SLOT), "mousedown", 1, *at(x, y + 8), "sleep", 0.4,
                                                  *at(x, y), "mouseup", 1)))
