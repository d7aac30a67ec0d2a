"""The desktop program in a real window under Xvfb, played with a real mouse and keyboard.

Nothing here can see whether the title has gone or a panel has slid in. So each gesture is one that does no harm
when it comes too early, and is repeated until the journal or the save shows that it has worked.
"""

import subprocess
from pathlib import Path

from harness import PATIENCE_SECONDS, RELEASE, ProgramTest

# Points count from the middle of a 720 x 1280 screen, y up.
MIDDLE_SLOT = (60, -400)
EXIT_BUTTON = (-145, -210)
INSTALLED_BUS_LAUNCHER = Path("/usr/bin/dbus-launch")


def finger_for(column, row):
    """Where the finger is when the middle of its piece lies over that place of the board."""
    return -280 + 80 * column, -190 + 80 * row - 200


class Window(ProgramTest):
    def start_game(self):
        # There is no session bus, as under many a bare X server, and where libdbus looks for one lies a plain file;
        # a stand-in for the program that libdbus would run to start one tells if it is asked to.
        runtime = self.folder / "runtime"
        runtime.mkdir(mode=0o700)
        (runtime / "bus").write_text("no bus\n")
        self.environment["XDG_RUNTIME_DIR"] = str(runtime)
        tools = self.folder / "tools"
        tools.mkdir()
        (tools / "dbus-launch").write_text(f"#!/bin/sh\ntouch '{self.folder}/bus-started'\nexit 1\n")
        (tools / "dbus-launch").chmod(0o755)
        self.environment["PATH"] = f"{tools}:{self.environment['PATH']}"
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-noreset",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        self.game = self.start(RELEASE / "petaloom", "--size", "360x640", "--seed", "1", "--data-dir", self.data)
        self.wait_until("the game to start", self.journal, lambda: self.assertIsNone(self.game.poll()))
        self.window = self.xdotool("search", "--name", "QuadrivoPetaloom").strip()
        self.resize(360, 640)

    def xdotool(self, *words):
        result = self.run_to_end("xdotool", *map(str, words))
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def resize(self, width, height):
        self.xdotool("windowmove", self.window, 0, 0, "windowsize", self.window, width, height)
        self.size = width, height

    def move_to(self, x, y):
        width, height = self.size
        scale = min(width / 720, height / 1280)
        return "mousemove", round(width / 2 + x * scale), round(height / 2 - y * scale)

    def drag_to(self, x, y):
        # The pause lets the piece grow to the board's spacing.
        self.xdotool(*self.move_to(*MIDDLE_SLOT), "mousedown", 1, *self.move_to(x, y + 8), "sleep", 0.4,
                     *self.move_to(x, y), "mouseup", 1)

    def test_the_first_lessons_by_mouse(self):
        self.start_game()
        self.wait_until("lesson 2", lambda: "Tuto_1_2" in self.journal(), lambda: self.drag_to(*finger_for(5, 4)))
        self.resize(640, 480)
        self.wait_until("lesson 3", lambda: "Tuto_1_3" in self.journal(), lambda: self.drag_to(*finger_for(6, 3.5)))
        self.wait_until("the lessons' end", lambda: self.saved().get("IsTutorialAllPlay"),
                        lambda: self.drag_to(*finger_for(4, 3)))
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 0)
        with self.subTest("no session bus started"):
            # libdbus runs the program where it was installed, and the one on the PATH only where that is missing.
            if INSTALLED_BUS_LAUNCHER.exists():
                self.skipTest(f"{INSTALLED_BUS_LAUNCHER} would be run in place of the stand-in, which sees nothing")
            self.assertFalse((self.folder / "bus-started").exists(), "the game had a session bus started")

    def test_escape_leads_to_the_exit(self):
        self.plant_save(AppFirstOpen=1, IsTutorialAllPlay=1, IsTutorial1=1, GamePlayCount_All=4)
        self.start_game()
        self.wait_until("the exit button", lambda: "Event_Play" in self.journal(), lambda: self.xdotool(
            *self.move_to(*EXIT_BUTTON), "key", "Escape", "click", "--repeat", 6, "--delay", 250, 1))
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 0)
