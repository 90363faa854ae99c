"""Writes the generated files under the assets folder. The folders the generator owns are emptied
of files it no longer makes, so a removed level or car leaves nothing stale behind."""
import os

import jsonout

OWNED_FOLDERS = ("templates/cars", "templates/levels", "meshes/track", "meshes/cars", "materials/track",
                 "materials/cars")


def write_all(assets_root, documents, check_only=False, owned_folders=OWNED_FOLDERS):
    """Writes {relative path: document}; with check_only nothing is written and the paths that would
    change are returned instead. Files in `owned_folders` that are not in `documents` are removed."""
    changed = []
    for relative in sorted(documents):
        text = jsonout.dumps(documents[relative])
        path = os.path.join(assets_root, relative)
        try:
            with open(path, encoding="utf-8") as existing:
                same = existing.read() == text
        except FileNotFoundError:
            same = False
        if same:
            continue
        changed.append(relative)
        if not check_only:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as out:
                out.write(text)
    for folder in owned_folders:
        for directory, _, files in os.walk(os.path.join(assets_root, folder)):
            for name in sorted(files):
                relative = os.path.relpath(os.path.join(directory, name), assets_root).replace(os.sep, "/")
                if relative not in documents:
                    changed.append(relative)
                    if not check_only:
                        os.remove(os.path.join(directory, name))
    return changed
