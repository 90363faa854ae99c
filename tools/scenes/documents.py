"""Writing generated scene documents into assets/, or checking that the checked-in ones are current."""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "content"))
import output  # noqa: E402  (the content generator's writer: deterministic JSON, written only when changed)

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def write(documents, check):
    """Writes each (assets-relative path, document); with check, writes nothing and says which
    would change. Returns the exit code: 1 when checking found a stale file."""
    stale = output.write_all(ASSETS, dict(documents), check_only=check, owned_folders=())
    for relative in stale:
        print(("would change " if check else "wrote ") + relative)
    return 1 if check and stale else 0


def main(description, make_documents):
    """A generator's command line: [--check]; `make_documents()` gives the (path, document) pairs."""
    parser = argparse.ArgumentParser(description=description.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a file would change")
    check = parser.parse_args().check
    return write(make_documents(), check)
