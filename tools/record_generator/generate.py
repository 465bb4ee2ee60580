#!/usr/bin/env python3
"""Usage: generate.py OUTPUT_DIRECTORY SCHEMA_FILE...

Writes the C++ of the records. A file whose text is unchanged is left alone, so that editing one
schema recompiles only what includes its header.
"""

import sys
from pathlib import Path

from emitter import Emitter
from schema import Schema, SchemaError


def main(output, *schema_files):
    directory = Path(output)
    directory.mkdir(parents=True, exist_ok=True)
    for name, text in Emitter(Schema(schema_files)).files().items():
        path = directory / name
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    try:
        main(*sys.argv[1:])
    except SchemaError as error:
        sys.exit(str(error))
