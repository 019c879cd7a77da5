#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# orca_run.py LOG ORCA-ARGUMENT...: runs the installed Orca unchanged, with its debug output
# (--debug-file LOG) written line by line instead of in blocks, so that a test can read each
# utterance ("SPEECH OUTPUT: '...'") as Orca says it.
import builtins
import runpy
import sys

log = sys.argv[1]
real_open = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        return real_open(file, mode, buffering=1, **kwargs)
    return real_open(file, mode, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
