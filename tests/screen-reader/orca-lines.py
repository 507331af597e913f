# Starts Orca with its debug log written a line at a time (Orca leaves it block-buffered), so
# that what it speaks can be read while it speaks. Arguments: Orca's own, the log file last.
import builtins
import runpy
import sys

log = sys.argv[-1]
_open = builtins.open


def open_by_lines(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = open_by_lines
sys.argv = ["/usr/bin/orca"] + sys.argv[1:-1] + ["--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
