"""What ./play and ./check do about missing packages, tried with stand-ins for the package tools."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SETUP = Path(__file__).resolve().parents[2] / "scripts" / "setup.sh"

# Every package is missing, and apt-get writes what it was asked to do.
STAND_INS = {
    "dpkg-query": "exit 1",
    "apt-get": 'echo "apt-get $*" >>"$(dirname "$0")/asked"',
    "sudo": 'exec "$@"',
}


class MissingPackages(unittest.TestCase):
    def setUp(self):
        self.tools = Path(tempfile.mkdtemp(prefix="petaloom-install-"))
        self.addCleanup(shutil.rmtree, self.tools)
        shutil.copy(SETUP, self.tools / "setup.sh")
        for tool in ("bash", "grep", "dirname", "env"):
            (self.tools / tool).symlink_to(shutil.which(tool))
        self.tools.chmod(0o777)

    def install(self, with_sudo):
        for name, body in STAND_INS.items():
            if name != "sudo" or with_sudo:
                (self.tools / name).write_text(f"#!{shutil.which('bash')}\n{body}\n")
                (self.tools / name).chmod(0o755)
        # Not as root, so that the script has to find sudo or say what to run instead.
        as_someone_else = []
        if os.geteuid() == 0:
            as_someone_else = [shutil.which("setpriv"), "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
        return subprocess.run(
            [*as_someone_else, str(self.tools / "bash"), "-c", "source setup.sh && install_packages one two"],
            cwd=self.tools,
            env={"PATH": str(self.tools)},
            capture_output=True,
            text=True,
        )

    def test_without_sudo_it_names_the_very_command_it_would_have_run(self):
        hint = self.install(with_sudo=False)
        self.assertEqual(hint.returncode, 1)
        self.assertRegex(hint.stderr, r"\ASome packages are missing\. As root, run: apt-get update && (.*)\n\Z")
        self.assertFalse((self.tools / "asked").exists())

        installed = self.install(with_sudo=True)
        self.assertEqual(installed.returncode, 0, installed.stderr)
        update, install = (self.tools / "asked").read_text().splitlines()
        self.assertEqual(update, "apt-get update")
        self.assertEqual(hint.stderr.split(" && ")[1].strip(), install)
        self.assertIn("--no-install-recommends", install)


if __name__ == "__main__":
    unittest.main()
