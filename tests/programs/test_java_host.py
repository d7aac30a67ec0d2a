"""libpetaloom.so in a real JVM that checks every JNI call."""

import subprocess
from pathlib import Path

from harness import ASSETS, PATIENCE_SECONDS, RELEASE, ROOT, ProgramTest

SHIPPED = ROOT / "java/com/quadrivo/petaloom"
PROBE = Path(__file__).resolve().parent / "probe"


class JavaHost(ProgramTest):
    def compile(self, activity_folder):
        """Returns the command that runs this activity."""
        sources = activity_folder / "AppActivity.java", SHIPPED / "MaxADRewardVideoAd.java"
        result = self.run_to_end("javac", "-encoding", "UTF-8", "-Xlint:all", "-Werror", "-d", "classes", *sources)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.environment["SDL_VIDEODRIVER"] = "offscreen"
        return ("java", "-Xcheck:jni", "-Duser.language=ru", f"-Djava.library.path={RELEASE}", "-cp", "classes",
                "com.quadrivo.petaloom.AppActivity", ASSETS, self.data)

    def test_an_awkward_host_draws_no_warning(self):
        self.plant_save(IsGoogleLogin=1, AppFirstOpen=1)
        result = self.run_to_end(*self.compile(PROBE))
        self.assertEqual((result.stdout, result.stderr, result.returncode), ("passed\n", "", 0))
        self.assertEqual(self.saved()["IsGoogleLogin"], 1)

    def test_the_shipped_host_runs_the_game_until_it_is_told_to_stop(self):
        log = self.folder / "output"
        with log.open("w") as output:
            java = self.start(*self.compile(SHIPPED), stdout=output, stderr=subprocess.STDOUT)
        self.wait_until("the first lesson", lambda: b"Tuto_1_1" in log.read_bytes(),
                        lambda: self.assertIsNone(java.poll(), log.read_bytes()))
        java.terminate()
        java.wait(PATIENCE_SECONDS)

        self.assertRegex(log.read_text(), r"notification\tPetaloom\t[А-Я]")
        self.assertNotRegex(log.read_text(), "(?i)warning|exception|fatal")
        self.assertEqual(self.saved()["UserCoins1"], 20)
