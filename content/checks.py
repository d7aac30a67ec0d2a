"""Reads the baked tables as the game will and finds what they name but the bake did not make."""

import csv
import re

from texts import FILLER

ENGLISH = "Language_en.csv"
MISSIONS = "MapScriptData/QuestData.csv"
PAGES = "MapScriptData/map_name_data.csv"
TEXT_COLUMNS = {MISSIONS: ("MainText", "SubText"), "MapScriptData/EventData.csv": ("EventText1", "EventText2")}
SKELETAL = "1"


def read_rows(path):
    """A table's data rows. A missing table is an empty one, and so is a missing cell, as in the game."""
    if not path.exists():
        return []
    with path.open(encoding="utf-8-sig", newline="") as file:
        return list(csv.DictReader(file, restval=""))


def read_texts(path):
    """The real texts of a language file by number. A row without a text gets no number."""
    cells = [row["Text"] for row in read_rows(path) if row["Text"] not in ("", "-1")]
    return {number: text for number, text in enumerate(cells, start=1) if text != FILLER}


def skeleton_files(name):
    return [f"MapObjectImage/object/{name}/{name}.{extension}" for extension in ("json", "atlas")]


def object_files(row):
    if row["Type"] != SKELETAL:
        return [f"MapObjectImage/object/{row['SpriteName']}"]
    return skeleton_files(row["SpineName"]) + [f"MapObjectImage/icon/{row['IconName']}_{skin}.png" for skin in (1, 2)]


def effect_files(row):
    if row["type"] == SKELETAL:
        return skeleton_files(row["EffectName"])
    # The game shows frames 1 to FrameCount - 1.
    return [f"MapObjectImage/object/{row['EffectName']}{frame:02d}.png" for frame in range(1, int(row["FrameCount"]))]


def one_file(pattern):
    return lambda row: [pattern.format_map(row)]


# For each table of a garden page, the files that one of its rows stands for.
PAGE_TABLES = {
    "ObjectData": object_files,
    "EffectData": effect_files,
    "ShadowData": one_file("MapObjectImage/shadow/{ShadowName}"),
    "OtherObjectData": one_file("MapObjectImage/other_object/{ObjName}"),
    "OtherFrontObjectData": one_file("MapObjectImage/other_object/{ObjName}"),
    "BeforeMapData": one_file("MapObjectImage/Map/before/{SpriteName}.png"),
}


def missing_files(out_dir):
    tables = {PAGES: one_file("MapObjectImage/Map/{DataName}.png"), MISSIONS: one_file("{RewardIcon}")}
    for page in read_rows(out_dir / PAGES):
        tables.update({f"MapScriptData/{page['DataName']}_{kind}.csv": files for kind, files in PAGE_TABLES.items()})
    for table, files_of in tables.items():
        for name in sorted({name for row in read_rows(out_dir / table) for name in files_of(row)}):
            if not (out_dir / name).is_file():
                yield f"{table}: names {name}, which does not exist"


def missing_texts(out_dir, english):
    for table, columns in TEXT_COLUMNS.items():
        named = {int(row[column]) for row in read_rows(out_dir / table) for column in columns}
        for number in sorted(named - english.keys()):
            yield f"{table}: names text {number}, which {ENGLISH} does not have"


def fields(text):
    """The format fields of a text; %n is a line break, not a field."""
    return [field for field in re.findall("%.?", text) if field != "%n"]


def faulty_translations(out_dir, english):
    for path in sorted(out_dir.glob("Language_*.csv")):
        texts = read_texts(path)
        for number, original in english.items():
            if number not in texts:
                yield f"{path.name}: lacks text {number}"
            elif fields(texts[number]) != fields(original):
                yield f"{path.name}: text {number} has the fields {fields(texts[number])}, not {fields(original)}"


def problems(out_dir):
    """One line for each fault, starting with the file that has it."""
    english = read_texts(out_dir / ENGLISH)
    return [*missing_files(out_dir), *missing_texts(out_dir, english), *faulty_translations(out_dir, english)]
