"""Tables in the form that the game's CSV reader takes."""

import csv
import io

from kit.assets import File


def table(path, columns, rows):
    """A CSV file with the space-separated column names as its header and CR LF line ends."""
    text = io.StringIO()
    csv.writer(text, lineterminator="\r\n").writerows([columns.split(), *rows])
    return File(path, text.getvalue())
