"""The bake refuses broken content and says which file is at fault, and remakes only what changed."""

import os
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

import bake
import checks
import texts
from kit import svg
from kit.assets import BakeError, File, picture
from kit.table import table

ENGLISH = {1: "Hello,%nworld", 3: "%dh %dm"}

# Each table of a tiny game with the files that it names.
TABLES = [
    (table("MapScriptData/map_name_data.csv", "DataName", [["lawn"]]), ["MapObjectImage/Map/lawn.png"]),
    (table("MapScriptData/lawn_ObjectData.csv", "Type SpriteName SpineName IconName",
           [(1, "-1", "pond", "lily"), (0, "rock.png", "-1", "-1")]),
     ["MapObjectImage/object/pond/pond.json", "MapObjectImage/object/pond/pond.atlas",
      "MapObjectImage/icon/lily_1.png", "MapObjectImage/icon/lily_2.png", "MapObjectImage/object/rock.png"]),
    (table("MapScriptData/lawn_EffectData.csv", "type EffectName FrameCount", [(1, "bee", 0), (0, "mist", 3)]),
     ["MapObjectImage/object/bee/bee.json", "MapObjectImage/object/bee/bee.atlas",
      "MapObjectImage/object/mist01.png", "MapObjectImage/object/mist02.png"]),
    (table("MapScriptData/lawn_ShadowData.csv", "ShadowName", [["oval.png"]]), ["MapObjectImage/shadow/oval.png"]),
    (table("MapScriptData/lawn_OtherFrontObjectData.csv", "ObjName", [["pot.png"]]),
     ["MapObjectImage/other_object/pot.png"]),
    (table("MapScriptData/lawn_BeforeMapData.csv", "SpriteName", [["weeds"]]), ["MapObjectImage/Map/before/weeds.png"]),
    (table("MapScriptData/QuestData.csv", "RewardIcon MainText SubText", [("UI/coin.png", 1, 3)]), ["UI/coin.png"]),
]


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write(texts.language_file("en", ENGLISH), texts.language_file("de", {1: "Hallo", 3: "%d Std. %d Min."}))
        for asset, names in TABLES:
            self.write(asset, *(File(name, "") for name in names))
        self.assertEqual(checks.problems(self.folder), [])

    def write(self, *assets):
        for asset in assets:
            target = self.folder / asset.path
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(asset.produce())

    def assert_one_problem(self, file, detail):
        (problem,) = checks.problems(self.folder)
        self.assertTrue(problem.startswith(file), problem)
        self.assertIn(detail, problem)

    def test_a_table_may_not_name_a_missing_file(self):
        for asset, names in TABLES:
            for name in names:
                with self.subTest(name):
                    (self.folder / name).unlink()
                    self.assert_one_problem(asset.path, name)
                self.write(File(name, ""))

    def test_a_table_may_not_name_a_filler_or_a_text_past_the_end(self):
        for number in (2, 4):
            self.write(table("MapScriptData/EventData.csv", "EventText1 EventText2", [(1, number)]))
            self.assert_one_problem("MapScriptData/EventData.csv", f"text {number}")

    def test_a_translation_needs_every_text_with_the_same_fields(self):
        for german, detail in (
            ({3: "%d %d"}, "lacks text 1"),
            ({1: "Hallo"}, "lacks text 3"),
            ({1: "Hallo", 3: "%d Std."}, "text 3 has the fields"),
            ({1: "Hallo", 3: "%d %s"}, "text 3 has the fields"),
            ({1: "Hallo %d", 3: "%d %d"}, "text 1 has the fields"),
        ):
            with self.subTest(german):
                self.write(texts.language_file("de", german))
                self.assert_one_problem("Language_de.csv", detail)

    def test_a_language_source_may_not_repeat_or_omit_a_number(self):
        for line in ("1 Again", "No number"):
            self.write(File("xx.txt", f"1 Hello\n{line}\n"))
            with self.assertRaisesRegex(BakeError, "xx.txt:2"):
                texts.read_source(self.folder / "xx.txt")

    def test_a_blank_picture_is_not_written(self):
        pictures = [
            picture("seen.png", 8, 8, svg.element("circle", r=3, fill="red")),
            picture("off_canvas.png", 8, 8, svg.element("circle", cx=50, r=3, fill="red")),
        ]
        failures = bake.make_all(pictures, self.folder)
        self.assertEqual(failures, {"off_canvas.png": "off_canvas.png: the picture came out blank"})
        self.assertEqual([path.name for path in self.folder.glob("*.png")], ["seen.png"])

    def test_a_bake_remakes_what_changed_or_is_missing_and_removes_what_is_gone(self):
        def bake_files(**contents):
            wanted = {path: ("area", File(path, content)) for path, content in contents.items()}
            with mock.patch.object(bake, "collect", return_value=wanted):
                self.assertEqual(bake.bake(out_dir, ["area"]), [])

        out_dir = self.folder / "out"
        bake_files(same="1", changed="1", lost="1", gone="1")
        (out_dir / "same").write_text("left alone")
        (out_dir / "lost").unlink()
        bake_files(same="1", changed="2", lost="1")
        self.assertEqual({path.name: path.read_text() for path in out_dir.glob("[a-z]*")},
                         {"same": "left alone", "changed": "2", "lost": "1"})

    def test_a_whole_bake_removes_the_files_of_its_kinds_that_it_did_not_write_and_nothing_else(self):
        out_dir, beside = self.folder / "out", self.folder / "beside"
        for path in ("UI/kept.png", "UI/old.png", "gone/deep/old.wav", "UI/notes.txt", "UI/old.png.txt"):
            (out_dir / path).parent.mkdir(parents=True, exist_ok=True)
            (out_dir / path).write_text("left over")
        beside.mkdir()
        (beside / "other.png").write_text("not the bake's")
        (out_dir / "linked").symlink_to(beside)
        (self.folder / "next.png").write_text("not the bake's")
        (out_dir / bake.MANIFEST).write_text('{"sources": null, "files": {}}')

        made = ("UI/kept.png", "UI/new.png", "sound/tune.wav", "json/data.json")
        wanted = {path: ("area", File(path, "new")) for path in made}
        with mock.patch.object(bake, "collect", return_value=wanted), mock.patch.object(bake, "cross_check", return_value=[]):
            self.assertEqual(bake.bake(out_dir), [])

        left = {(Path(folder) / name).relative_to(out_dir).as_posix()
                for folder, _, names in os.walk(out_dir) for name in names}
        self.assertEqual(left, {".manifest.json", *made, "UI/notes.txt", "UI/old.png.txt"})
        self.assertFalse((out_dir / "gone").exists())
        self.assertTrue((out_dir / "linked").is_symlink())
        self.assertTrue((beside / "other.png").exists() and (self.folder / "next.png").exists())

    def test_a_folder_that_no_bake_wrote_keeps_what_it_held(self):
        out_dir = self.folder / "project"
        (out_dir / "docs").mkdir(parents=True)
        for path in ("CMakePresets.json", "docs/shot.png"):
            (out_dir / path).write_text("not the bake's")
        wanted = {"UI/new.png": ("area", File("UI/new.png", "new")), "json/data.json": ("area", File("json/data.json", "{}"))}
        with mock.patch.object(bake, "collect", return_value=wanted), mock.patch.object(bake, "cross_check", return_value=[]):
            self.assertEqual(bake.bake(out_dir), [])
        self.assertTrue((out_dir / "CMakePresets.json").exists() and (out_dir / "docs/shot.png").exists())
