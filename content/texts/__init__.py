"""The language files, one from each `<code>.txt` in this folder. en.txt explains the format."""

import re
from pathlib import Path

from kit.assets import BakeError
from kit.table import table

# The game numbers texts by their order in the file, so a number without a text still needs a row.
FILLER = "(unused)"


def read_source(source):
    """The texts of one language by number."""
    texts = {}
    for position, line in enumerate(source.read_text(encoding="utf-8").splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        match = re.fullmatch(r"(\d+) +(\S.*)", line.rstrip())
        if not match or int(match[1]) in texts:
            raise BakeError(f"{source.name}:{position}: expected a new number and its text")
        texts[int(match[1])] = match[2]
    return texts


def language_file(code, texts):
    rows = [(number, texts.get(number, FILLER)) for number in range(1, max(texts, default=0) + 1)]
    return table(f"Language_{code}.csv", "Index Text", rows)


def assets():
    for source in sorted(Path(__file__).parent.glob("*.txt")):
        yield language_file(source.stem, read_source(source))
