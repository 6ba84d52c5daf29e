"""Makes the sound assets, or measures them.

  generate [PATTERN...]                      make the assets whose names match (all by default)
  generate check [--against REV] [--every-line] [PATTERN...]  measure them: levels, edges, loops, lengths, tones,
                                             and what a recogniser hears; with a git revision, its voices are measured
                                             beside; with --every-line, the stronger recogniser hears every line, not
                                             only its sample
  generate fit [SPEAKER...]                  fit the characters' Mandarin numbers (styles/) by gradient
"""

import sys
from fnmatch import fnmatchcase
from multiprocessing import Pool

import check
from audio import ASSETS, write_ogg
from catalogue import CATALOGUE

WORKERS = 5  # the machine is shared


def make(name):
    asset = CATALOGUE[name]
    try:
        write_ogg(ASSETS / f"{name}.ogg", asset.render(), asset.rate)
    except Exception as error:
        raise RuntimeError(f"{name}: {error}") from error


def main(arguments):
    if arguments[:1] == ["fit"]:
        import fit

        return fit.main(arguments[1:])
    checking = arguments[:1] == ["check"]
    arguments = arguments[checking:]
    against = None
    if checking and arguments[:1] == ["--against"] and len(arguments) > 1:
        against, arguments = arguments[1], arguments[2:]
    every_line = checking and arguments[:1] == ["--every-line"]
    arguments = arguments[every_line:]
    patterns = arguments or ["*"]
    names = [name for name in CATALOGUE if any(fnmatchcase(name, pattern) for pattern in patterns)]
    if not names:
        return __doc__
    with Pool(WORKERS) as pool:
        if checking:
            return check.report(names, pool, against, every_line)
        ASSETS.mkdir(parents=True, exist_ok=True)
        pool.map(make, names, chunksize=4)
    print(f"made {len(names)} sounds")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
