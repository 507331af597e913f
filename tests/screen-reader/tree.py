# Prints the lesson's accessible tree as a screen reader's cache sees it: one line per object,
# "role | name | showing visible | x y w h". Run inside the harness's session.
import sys

import pyatspi


def walk(obj, depth, out):
    try:
        states = obj.getState()
        showing = states.contains(pyatspi.STATE_SHOWING)
        visible = states.contains(pyatspi.STATE_VISIBLE)
        try:
            ext = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            place = "%d %d %d %d" % (ext.x, ext.y, ext.width, ext.height)
        except NotImplementedError:  # the application itself
            place = "-"
        out.append("%s%s | %s | %s %s | %s" % (
            "  " * depth, obj.getRoleName(), obj.name.replace("\n", " / "),
            "showing" if showing else "-", "visible" if visible else "-", place))
    except Exception as e:  # an object gone while walking
        out.append("%s(gone: %s)" % ("  " * depth, e))
        return
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)


desktop = pyatspi.Registry.getDesktop(0)
lines = []
for app in desktop:
    if app is not None and app.name == sys.argv[1]:
        walk(app, 0, lines)
print("\n".join(lines))
