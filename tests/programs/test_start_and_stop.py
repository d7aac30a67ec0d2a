"""How the desktop program starts, refuses to start, and ends."""

import shutil
import signal
import subprocess

from harness import ASSETS, PATIENCE_SECONDS, RELEASE, ProgramTest


class StartAndStop(ProgramTest):
    def command(self, *options):
        return RELEASE / "petaloom", "--data-dir", self.data, *options

    def start_offscreen(self):
        self.environment["SDL_VIDEODRIVER"] = "offscreen"
        (self.data / "journal.log").unlink(missing_ok=True)
        game = self.start(*self.command("--size", "180x320", "--lang", "de"), stderr=subprocess.PIPE, text=True)
        self.wait_until("the game to start", self.journal, lambda: self.assertIsNone(game.poll()))
        return game

    def assert_refused(self, reason, *command):
        result = self.run_to_end(*command)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"\Apetaloom: .*{reason}.*\n\Z")

    def assert_ends_quietly(self, game, request):
        game.send_signal(request)
        self.assertEqual(game.communicate(timeout=PATIENCE_SECONDS)[1], "")
        self.assertEqual(game.returncode, 0)

    def test_help_needs_no_display(self):
        result = self.run_to_end(*self.command("--help"))
        self.assertEqual(result.returncode, 0)
        self.assertIn("--size WxH", result.stdout)

    def test_bad_input_gives_one_line_and_a_failure(self):
        (self.folder / "file").touch()
        self.assert_refused("--size", *self.command("--size", "large"))
        self.assert_refused("no assets in nowhere", *self.command("--assets", "nowhere"))
        self.assert_refused("data folder file/below", RELEASE / "petaloom", "--data-dir", "file/below")
        self.assert_refused("no display", *self.command())

    def test_without_its_text_module_it_says_so_and_fails(self):
        (self.folder / "alone").mkdir()
        program = shutil.copy(RELEASE / "petaloom", self.folder / "alone")
        self.environment["SDL_VIDEODRIVER"] = "offscreen"
        self.assert_refused(r"cannot load the text module: .*alone/libpetaloom_text\.so: cannot open",
                            program, "--data-dir", self.data, "--assets", ASSETS, "--size", "180x320")

    def test_a_save_that_cannot_be_written_is_moved_aside_and_the_game_starts_fresh(self):
        self.plant_save(UserCoins1=500)
        with self.open_save() as save, save:
            save.execute("CREATE TRIGGER frozen BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'read-only'); END")
        planted = (self.data / "save.db").read_bytes()
        game = self.start_offscreen()
        self.wait_until("a fresh save", lambda: self.saved().get("UserCoins1") == 20)
        game.send_signal(signal.SIGTERM)
        self.assertRegex(game.communicate(timeout=PATIENCE_SECONDS)[1], r"\Apetaloom: .*save.db.damaged-1.*\n\Z")
        self.assertEqual(game.returncode, 0)
        self.assertEqual((self.data / "save.db.damaged-1").read_bytes(), planted)

    def test_a_signal_saves_and_exits_cleanly(self):
        for request in signal.SIGINT, signal.SIGTERM:
            self.assert_ends_quietly(self.start_offscreen(), request)
            self.assertEqual(self.saved()["UserCoins1"], 20)

    def test_a_second_instance_leaves_the_first_alone(self):
        first = self.start_offscreen()
        self.assert_refused("already running", *self.command())
        self.assertIsNone(first.poll())

    def test_it_plays_on_without_a_sound_device(self):
        self.environment.update(ALSOFT_DRIVERS="alsa", ALSA_CONFIG_PATH="/dev/null")
        game = self.start_offscreen()
        self.wait_until("the first sign-in", lambda: self.saved().get("IsGoogleLogin"))
        self.assert_ends_quietly(game, signal.SIGTERM)
