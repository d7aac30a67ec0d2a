#!/usr/bin/env python3
"""Bakes the game's assets from their sources in this folder.

An area is any module or package beside this file with an `assets()` function that yields the values of `kit.assets`.
A manifest in the output folder remembers what each file was made from, so only what changed is made again.
"""

import argparse
import importlib
import json
import multiprocessing
import os
import pkgutil
import sys
from pathlib import Path

from kit.assets import BakeError, digest, digest_of_files

CONTENT = Path(__file__).resolve().parent
MANIFEST = ".manifest.json"
NOT_AREAS = {"bake", "checks", "kit"}

# Forked workers inherit this list, so an asset need not be picklable.
_pending = []


def find_areas():
    names = sorted(module.name for module in pkgutil.iter_modules([str(CONTENT)]))
    return [name for name in names if name not in NOT_AREAS]


def collect(areas):
    """Maps every output path of these areas to its area and its asset."""
    found = {}
    for area in areas:
        for asset in getattr(importlib.import_module(area), "assets", tuple)():
            if asset.path in found:
                raise BakeError(f"{asset.path}: made twice, by {found[asset.path][0]} and by {area}")
            found[asset.path] = (area, asset)
    return found


def read_manifest(out_dir):
    try:
        return json.loads((out_dir / MANIFEST).read_text())
    except (OSError, ValueError):
        return {"sources": None, "files": {}}


def _make(index):
    """Writes one pending asset; returns its path and what went wrong, if anything."""
    asset, target = _pending[index]
    try:
        data = asset.produce()
    except BakeError as error:
        return asset.path, f"{asset.path}: {error}"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(data)
    return asset.path, None


def make_all(assets, out_dir):
    """Writes the assets on all cores; returns the failures by path."""
    _pending[:] = [(asset, out_dir / asset.path) for asset in assets]
    with multiprocessing.get_context("fork").Pool() as pool:
        return {path: error for path, error in pool.imap_unordered(_make, range(len(assets))) if error}


def cross_check(out_dir):
    if not (CONTENT / "checks.py").exists():
        return []
    return list(importlib.import_module("checks").problems(out_dir))


def sweep(out_dir, wanted):
    """Removes what no area makes any more though a bake writes its kind, such as a picture that was renamed or dropped
    while the manifest did not know it, and the folders that this leaves empty. Links are not followed."""
    kinds = {Path(path).suffix for path in wanted} - {""}
    emptied = set()
    for folder, _, names in os.walk(out_dir):
        for name in names:
            found = Path(folder) / name
            kept = found.relative_to(out_dir).as_posix()
            if found.suffix in kinds and kept not in wanted and kept != MANIFEST:
                found.unlink()
                emptied.add(found.parent)
    for folder in sorted(emptied, key=lambda path: len(path.parts), reverse=True):
        while folder != out_dir and not any(folder.iterdir()):
            folder.rmdir()
            folder = folder.parent


def bake(out_dir, only_areas=()):
    """Brings the folder up to date and returns the problems found. Only a bake of all areas is cross-checked."""
    manifest = read_manifest(out_dir)
    # Only a folder that a bake has written before is swept, so that a wrong folder given by mistake loses nothing.
    baked_before = (out_dir / MANIFEST).is_file()
    files = manifest["files"]
    sources = digest_of_files(CONTENT)
    if manifest["sources"] == sources and all((out_dir / path).exists() for path in files):
        return []

    wanted = collect(only_areas or find_areas())
    for path, entry in list(files.items()):
        if path not in wanted and (not only_areas or entry["area"] in only_areas):
            (out_dir / path).unlink(missing_ok=True)
            del files[path]
    if not only_areas and baked_before:
        sweep(out_dir, wanted)

    makers = digest_of_files(CONTENT / "kit" / "assets.py")
    entries = {path: {"area": area, "recipe": digest(asset.recipe()), "makers": makers}
               for path, (area, asset) in wanted.items()}
    stale = [path for path in wanted if files.get(path) != entries[path] or not (out_dir / path).exists()]
    # Until they are rewritten the stale files count as unknown, in case this bake is interrupted.
    files.update({path: {**entries[path], "recipe": None} for path in stale})
    write_manifest(out_dir, None, files)

    failures = make_all([wanted[path][1] for path in stale], out_dir)
    files.update({path: entries[path] for path in stale if path not in failures})
    problems = sorted(failures.values()) or ([] if only_areas else cross_check(out_dir))
    write_manifest(out_dir, None if problems or only_areas else sources, files)
    print(f"Baked {len(stale) - len(failures)} of {len(wanted)} assets into {out_dir}")
    return problems


def write_manifest(out_dir, sources, files):
    out_dir.mkdir(parents=True, exist_ok=True)
    (out_dir / MANIFEST).write_text(json.dumps({"sources": sources, "files": files}, indent=1, sort_keys=True))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir", type=Path, help="the folder to bake into, normally build/assets")
    parser.add_argument("areas", nargs="*", help=f"bake only these of: {', '.join(find_areas())}")
    options = parser.parse_args()
    for area in set(options.areas) - set(find_areas()):
        parser.error(f"there is no area named {area}")
    try:
        problems = bake(options.out_dir, options.areas)
    except BakeError as error:
        problems = [str(error)]
    for problem in problems:
        print(f"bake: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
