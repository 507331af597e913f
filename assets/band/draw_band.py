#!/usr/bin/env python3
"""Writes the SVG pictures of the recoil experiment into this folder.

Each canvas is the picture's exact pixel size; sheets keep their pattern grid.
Run: python3 draw_band.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SANS = "Liberation Sans"
SERIF = "Liberation Serif"

RED_INK = "#c8201e"      # left sled: liquid, drops, blots
BLUE_INK = "#1f4fc4"     # right sled
RED_BOW = "#c8322a"
BLUE_BOW = "#2456c8"


def svg(name, w, h, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
    if defs:
        head += f"<defs>\n{defs}</defs>\n"
    with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(head + body + "</svg>\n")


def rows(colours, width):
    """One-pixel rows of colour, top to bottom (pictures that tile sideways)."""
    return "".join(f'<rect x="0" y="{y}" width="{width}" height="1" fill="{c}"/>\n'
                   for y, c in enumerate(colours))


# --- Background tile: pale cream, a few quiet specks that never cross the edges ----------------
def tile(name):
    specks = [(3, 5, "#ebe8dc"), (11, 17, "#f9f8f3"), (19, 3, "#ece9de"), (27, 29, "#ebe8dc"),
              (35, 11, "#f9f8f3"), (7, 33, "#ece9de"), (23, 21, "#f9f8f3"), (31, 37, "#ebe8dc"),
              (15, 26, "#ece9de"), (37, 24, "#ebe8dc"), (2, 19, "#f9f8f3"), (29, 8, "#ebe8dc"),
              (12, 38, "#f9f8f3"), (20, 12, "#ebe8dc"), (33, 33, "#f9f8f3"), (8, 10, "#ece9de")]
    body = '<rect width="40" height="40" fill="#f4f3ed"/>\n'
    body += "".join(f'<rect x="{x}" y="{y}" width="1" height="1" fill="{c}"/>\n'
                    for x, y, c in specks)
    svg(name, 40, 40, body)


# --- Air pipe, end caps, compressor caption ----------------------------------------------------
PIPE = ["#5f656d", "#aab0b7", "#dfe3e7", "#f3f5f7", "#e2e6ea", "#cdd2d8", "#b6bcc3", "#9ea5ad",
        "#838a93", "#575d65"]


def pipe():
    # one smooth gradient: rows of flat colour would show as stripes when scaled up
    stops = "".join(f'<stop offset="{(i + 0.5) / len(PIPE):.3f}" stop-color="{c}"/>'
                    for i, c in enumerate(PIPE))
    d = f'<linearGradient id="p" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>\n'
    svg("ElementRury", 3, 10, '<rect width="3" height="10" fill="url(#p)"/>\n', d)


def caps():
    grad = ('<linearGradient id="cap" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#c2c7cd"/><stop offset="0.3" stop-color="#eef0f2"/>'
            '<stop offset="1" stop-color="#5d636b"/></linearGradient>\n'
            '<linearGradient id="hose" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#3a3a3a"/><stop offset="0.35" stop-color="#8a8a8a"/>'
            '<stop offset="1" stop-color="#1e1e1e"/></linearGradient>\n')
    body = '<rect x="4.5" y="0.5" width="22" height="12" rx="3" fill="url(#cap)" stroke="#4a4f56"/>\n'
    # pattern 0 ends on the pipe's left end; its right edge is covered by the pipe's first cell
    body = '<rect x="4.5" y="0.5" width="18.5" height="12" rx="3" fill="url(#cap)" stroke="#4a4f56"/>\n'
    body += '<rect x="21" y="1" width="2" height="11" fill="#9aa0a7"/>\n'
    # pattern 1: the right cap with a ribbed hose fitting
    body += '<rect x="23" y="0.5" width="10.5" height="12" rx="3" fill="url(#cap)" stroke="#4a4f56"/>\n'
    body += '<rect x="23" y="1" width="2" height="11" fill="#9aa0a7"/>\n'
    body += '<rect x="33.5" y="3.5" width="12.5" height="6" fill="url(#hose)" stroke="#1b1b1b" stroke-width="0.8"/>\n'
    for x in range(35, 46, 2):
        body += f'<rect x="{x}" y="3" width="1" height="7" fill="#111" opacity="0.55"/>\n'
    svg("Zaslepka", 46, 13, body, grad)


def compressor():
    body = (f'<text x="25.5" y="7.3" text-anchor="middle" font-family="{SANS}" font-size="7.6" '
            f'font-weight="bold" fill="#c0141a" data-room="50">Do sprężarki</text>\n'
            '<rect x="3" y="10.5" width="40" height="2" fill="#c0141a"/>\n'
            '<path d="M42 8 L50 11.5 L42 15 Z" fill="#c0141a"/>\n')
    svg("DoSprezarki", 51, 15, body)


# --- Stand, bench line, paper ------------------------------------------------------------------
def stand():
    d = ('<linearGradient id="rod" x1="0" y1="0" x2="1" y2="0">'
         '<stop offset="0" stop-color="#3c4148"/><stop offset="0.4" stop-color="#a9afb7"/>'
         '<stop offset="1" stop-color="#30343a"/></linearGradient>\n'
         '<linearGradient id="base" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#6b7079"/><stop offset="1" stop-color="#2b2e33"/></linearGradient>\n'
         '<linearGradient id="pad" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#55585c"/><stop offset="0.4" stop-color="#2a2b2d"/>'
         '<stop offset="1" stop-color="#141415"/></linearGradient>\n')
    b = '<rect x="7.5" y="4.5" width="5" height="167" fill="url(#rod)" stroke="#23262a" stroke-width="0.8"/>\n'
    b += '<rect x="6.5" y="0.5" width="7" height="5" rx="1.5" fill="url(#base)" stroke="#23262a" stroke-width="0.8"/>\n'
    # clamp that carries the pipe (pipe at stand y 48..58)
    b += '<rect x="3.5" y="45.5" width="13" height="15" rx="2" fill="url(#base)" stroke="#23262a" stroke-width="0.8"/>\n'
    b += '<rect x="4" y="48" width="12" height="10" fill="#000" opacity="0.0"/>\n'
    b += '<circle cx="10" cy="53" r="1.6" fill="#d9dde2" stroke="#23262a" stroke-width="0.6"/>\n'
    # stop with rubber pads on both faces: the sleds come to rest against it
    b += '<rect x="2.5" y="80.5" width="15" height="20" rx="1.5" fill="url(#base)" stroke="#23262a" stroke-width="0.8"/>\n'
    b += '<rect x="0" y="83" width="3" height="15" rx="1" fill="url(#pad)"/>\n'
    b += '<rect x="17" y="83" width="3" height="15" rx="1" fill="url(#pad)"/>\n'
    # foot on the bench
    b += '<path d="M1.5 179.5 L3.5 171.5 H16.5 L18.5 179.5 Z" fill="url(#base)" stroke="#23262a" stroke-width="0.8"/>\n'
    svg("Stojak", 20, 180, b, d)


def bench():
    svg("Droga", 41, 3, rows(["#6d5a45", "#4a3b2c", "#2c231a"], 41))


def paper():
    b = '<rect width="40" height="60" fill="#fefefc"/>\n'
    b += rows(["#d9d6cc"], 40)
    b += '<rect x="0" y="58" width="40" height="1" fill="#e4e1d8"/>\n'
    b += '<rect x="0" y="59" width="40" height="1" fill="#b9b5aa"/>\n'
    svg("Papier", 40, 60, b)


# --- Scales: 2 px per unit, zero mark 2 px from the left edge ---------------------------------
def scale_marks(units, long_len, mid_len, short_len, number_y, font):
    b = ""
    for i in range(units + 1):
        x = 2 + 2 * i
        ln = long_len if i % 10 == 0 else mid_len if i % 5 == 0 else short_len
        b += f'<rect x="{x}" y="1" width="1" height="{ln}" fill="#1b1b1b"/>\n'
        if i % 10 == 0:
            b += (f'<text x="{x + 0.5}" y="{number_y}" text-anchor="middle" font-family="{SANS}" '
                  f'font-size="{font}" fill="#1b1b1b">{i}</text>\n')
    return b


def tape():
    d = ('<linearGradient id="t" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#fffdf1"/><stop offset="1" stop-color="#f1e9c8"/></linearGradient>\n')
    b = '<rect width="650" height="19" fill="url(#t)"/>\n'
    b += rows(["#b8ab80"], 650)
    b += '<rect x="0" y="18" width="650" height="1" fill="#9c8f63"/>\n'
    b += scale_marks(324, 7, 5, 3, 16, 7)
    svg("Miara", 650, 19, b, d)


def ruler():
    d = ('<linearGradient id="r" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#fbefc2"/><stop offset="0.6" stop-color="#f1dc92"/>'
         '<stop offset="1" stop-color="#d9bd66"/></linearGradient>\n')
    b = '<rect x="0.5" y="0.5" width="209" height="23" fill="url(#r)" stroke="#8f7633"/>\n'
    b += scale_marks(100, 8, 6, 4, 16, 6.5)
    b += (f'<text x="13" y="22" font-family="{SANS}" font-size="6" font-style="italic" '
          f'fill="#1b1b1b">cm</text>\n')
    svg("Linijka", 210, 24, b, d)


# --- The sleds ---------------------------------------------------------------------------------
BAND_MID = [52, 50.5, 49, 47, 55.5]  # x of the band's middle, rows 0..4 (rest, bent in, bulging out)


def sled(liquid, bow, band_mid):
    """The left sled (bumper on its right); the right sled is its mirror image."""
    c = 2 * band_mid - 52  # quadratic control point that puts the curve's middle at band_mid
    return f"""<g>
<rect x="11" y="5" width="2" height="20" fill="url(#post)"/>
<rect x="39" y="5" width="2" height="20" fill="url(#post)"/>
<rect x="7.5" y="2.5" width="37" height="4" rx="1.2" fill="url(#bar)" stroke="#6e1510" stroke-width="0.8"/>
<rect x="24" y="6.5" width="4" height="3" fill="#9fb6c0" stroke="#58707b" stroke-width="0.6"/>
<rect x="19.5" y="9.5" width="13" height="13" rx="3" fill="#e8f2f6" fill-opacity="0.55" stroke="#58707b" stroke-width="0.8"/>
<rect x="20.5" y="14" width="11" height="8" rx="2" fill="{liquid}"/>
<rect x="20.5" y="14" width="11" height="1.2" fill="#ffffff" opacity="0.35"/>
<rect x="22" y="11" width="1.2" height="9" fill="#ffffff" opacity="0.75"/>
<rect x="5.5" y="24.5" width="41" height="17" rx="3" fill="url(#sleeve)" stroke="#14181e"/>
<rect x="7" y="27" width="38" height="1" fill="#8c96a3" opacity="0.6"/>
<rect x="8.5" y="41.5" width="35" height="40" rx="2" fill="url(#box)" stroke="#14181e"/>
<rect x="10" y="43" width="32" height="1" fill="#8c96a3" opacity="0.55"/>
<circle cx="14" cy="46.5" r="1" fill="#9aa4b0"/><circle cx="38" cy="46.5" r="1" fill="#9aa4b0"/>
<circle cx="14" cy="77" r="1" fill="#9aa4b0"/><circle cx="38" cy="77" r="1" fill="#9aa4b0"/>
<rect x="25" y="22" width="2" height="17" fill="#d6e7ee" stroke="#58707b" stroke-width="0.5"/>
<rect x="25.6" y="22" width="0.8" height="17" fill="{liquid}"/>
<rect x="25" y="38" width="2" height="1" fill="{liquid}"/>
<circle cx="26" cy="61" r="1.6" fill="#d5d9de" stroke="#3a3f46" stroke-width="0.6"/>
<path d="M26 81.5 V85.2 Q26 87.4 23.9 87.4" fill="none" stroke="#50555c" stroke-width="1.2" stroke-linecap="round"/>
<rect x="42.5" y="53.5" width="3" height="21" fill="#5b626c" stroke="#23272d" stroke-width="0.6"/>
<path d="M44.5 57 C49 57 51.5 55 52 50" fill="none" stroke="{bow}" stroke-width="2.2" stroke-linecap="round"/>
<path d="M44.5 71 C49 71 51.5 73 52 78" fill="none" stroke="{bow}" stroke-width="2.2" stroke-linecap="round"/>
<path d="M52 50 Q{c} 64 52 78" fill="none" stroke="#2d2418" stroke-width="1.5"/>
<circle cx="52" cy="50" r="1.5" fill="{bow}" stroke="#1c1c1c" stroke-width="0.5"/>
<circle cx="52" cy="78" r="1.5" fill="{bow}" stroke="#1c1c1c" stroke-width="0.5"/>
</g>
"""


def sleds():
    d = ('<linearGradient id="post" x1="0" y1="0" x2="1" y2="0">'
         '<stop offset="0" stop-color="#5c6068"/><stop offset="0.5" stop-color="#c3c8ce"/>'
         '<stop offset="1" stop-color="#4a4e55"/></linearGradient>\n'
         '<linearGradient id="bar" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#f06a5a"/><stop offset="1" stop-color="#a3221a"/></linearGradient>\n'
         '<linearGradient id="sleeve" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#5d6776"/><stop offset="1" stop-color="#262c35"/></linearGradient>\n'
         '<linearGradient id="box" x1="0" y1="0" x2="0.4" y2="1">'
         '<stop offset="0" stop-color="#525d6d"/><stop offset="1" stop-color="#232831"/></linearGradient>\n')
    b = ""
    for row, mid in enumerate(BAND_MID):
        y = 88 * row
        b += f'<g transform="translate(0,{y})">\n' + sled(RED_INK, BLUE_BOW, mid) + "</g>\n"
        b += (f'<g transform="translate(122,{y}) scale(-1,1)">\n' + sled(BLUE_INK, RED_BOW, mid)
              + "</g>\n")
    svg("SankiPow", 122, 440, b, d)


# --- Weights under the sleds -------------------------------------------------------------------
def weight(x, y, w, h):
    return (f'<rect x="{x + 0.5}" y="{y + 0.5}" width="{w - 1}" height="{h - 1}" rx="1.5" '
            f'fill="url(#brass)" stroke="#6b5318" stroke-width="0.8"/>\n'
            f'<rect x="{x + 2}" y="{y + 1.5}" width="{w - 4}" height="1" fill="#fff4c8" opacity="0.7"/>\n')


def weights():
    d = ('<linearGradient id="brass" x1="0" y1="0" x2="1" y2="0">'
         '<stop offset="0" stop-color="#a07c26"/><stop offset="0.35" stop-color="#f0d77e"/>'
         '<stop offset="1" stop-color="#8a6a1e"/></linearGradient>\n')
    b = ""
    for k in range(5):
        x0 = 20 * k
        b += f'<circle cx="{x0 + 10}" cy="3" r="2" fill="none" stroke="#50555c" stroke-width="1.1"/>\n'
        if k:
            b += f'<rect x="{x0 + 9.5}" y="5" width="1" height="{12 * k}" fill="#50555c"/>\n'
        for i in range(k):
            b += weight(x0 + 2, 6 + 12 * i, 16, 11)
    svg("Ciezarki", 100, 62, b, d)


# --- Drops and blots ---------------------------------------------------------------------------
def drops():
    b = (f'<path d="M1 0 Q2 1.3 2 2 Q2 3 1 3 Q0 3 0 2 Q0 1.3 1 0 Z" fill="{RED_INK}"/>\n'
         f'<path d="M3 0 Q4 1.3 4 2 Q4 3 3 3 Q2 3 2 2 Q2 1.3 3 0 Z" fill="{BLUE_INK}"/>\n')
    svg("kropelka", 4, 3, b)


def blots(name, ink):
    d = ('<g id="splat">'
         '<circle cx="0" cy="0" r="4.5"/>'
         '<circle cx="3.7" cy="-2.4" r="2.1"/><circle cx="-3.9" cy="1.9" r="2.2"/>'
         '<circle cx="1.2" cy="4.0" r="1.9"/><circle cx="-2.0" cy="-3.8" r="1.8"/>'
         '<circle cx="4.3" cy="2.3" r="1.5"/><circle cx="-5.4" cy="-1.6" r="0.9"/>'
         '</g>\n')
    b = ""
    for k in range(13):
        s = 0.17 + 0.83 * (k / 12) ** 0.85
        cx, cy = 16 * k + 8, 7
        b += (f'<g transform="translate({cx},{cy}) scale({s:.3f})" fill="{ink}">'
              f'<use xlink:href="#splat"/>'
              f'<circle cx="0.4" cy="0.4" r="2.8" fill="#000" opacity="0.18"/></g>\n')
    svg(name, 209, 15, b, d)


# --- Match and smoke ---------------------------------------------------------------------------
def match():
    d = ('<linearGradient id="wood" x1="0" y1="0" x2="1" y2="0">'
         '<stop offset="0" stop-color="#c9a468"/><stop offset="0.5" stop-color="#f3dcaa"/>'
         '<stop offset="1" stop-color="#b88f50"/></linearGradient>\n')
    flames = [(0.0, 14.5, 8.0), (1.0, 16.0, 8.6), (2.0, 17.0, 9.0), (1.2, 15.5, 8.4),
              (-0.8, 13.5, 7.6), (-1.2, 15.0, 8.2)]
    b = ""
    for k, (sway, h, w) in enumerate(flames):
        x0 = 30 * k
        bx, by = x0 + 20.0, 19.0  # head
        tip = bx + sway
        b += (f'<path d="M{x0 + 8.5} 69.5 L{bx - 1.6} {by + 3} L{bx + 1.6} {by + 4} '
              f'L{x0 + 11.5} 70 Z" fill="url(#wood)" stroke="#8a6530" stroke-width="0.7"/>\n')
        b += (f'<path d="M{bx - w / 2} {by} C{bx - w / 2} {by - h * 0.5} {tip - 1} {by - h * 0.75} '
              f'{tip} {by - h} C{tip + 1} {by - h * 0.75} {bx + w / 2} {by - h * 0.5} {bx + w / 2} {by} '
              f'Q{bx} {by + 4} {bx - w / 2} {by} Z" fill="#ff8c1a" fill-opacity="0.92"/>\n')
        hi = h * 0.62
        wi = w * 0.55
        b += (f'<path d="M{bx - wi / 2} {by} C{bx - wi / 2} {by - hi * 0.5} {tip - 0.5} {by - hi * 0.8} '
              f'{tip * 0.4 + bx * 0.6} {by - hi} C{tip * 0.4 + bx * 0.6 + 0.5} {by - hi * 0.8} '
              f'{bx + wi / 2} {by - hi * 0.5} {bx + wi / 2} {by} Z" fill="#ffe45c"/>\n')
        b += f'<ellipse cx="{bx}" cy="{by + 1}" rx="3" ry="4" transform="rotate(12 {bx} {by + 1})" fill="#8b2a18" stroke="#4d160c" stroke-width="0.6"/>\n'
        b += f'<ellipse cx="{bx - 1}" cy="{by}" rx="1" ry="1.6" fill="#e8826a" opacity="0.8"/>\n'
    svg("Zapalka", 181, 71, b, d)


def smoke():
    b = ""
    # a flare, then a puff of smoke rising and thinning out; the last pattern is empty
    b += ('<circle cx="7" cy="30" r="5.5" fill="#fff3a0" opacity="0.9"/>'
          '<circle cx="7" cy="30" r="3" fill="#ffffff"/>'
          '<path d="M7 22 L8 28 L13 30 L8 32 L7 38 L6 32 L1 30 L6 28 Z" fill="#ffb020" opacity="0.8"/>\n')
    b += ('<circle cx="21" cy="27" r="6" fill="#ffd36a" opacity="0.55"/>'
          '<circle cx="21" cy="26" r="4.5" fill="#9a9a9a" opacity="0.7"/>'
          '<circle cx="19.5" cy="24.5" r="2" fill="#c8c8c8" opacity="0.8"/>\n')
    b += ('<circle cx="35" cy="21" r="5.5" fill="#8e8e8e" opacity="0.7"/>'
          '<circle cx="33" cy="24" r="3.5" fill="#a6a6a6" opacity="0.7"/>'
          '<circle cx="33.5" cy="19.5" r="2" fill="#cfcfcf" opacity="0.8"/>\n')
    b += ('<circle cx="49" cy="14" r="5.8" fill="#a0a0a0" opacity="0.55"/>'
          '<circle cx="51" cy="18" r="3.5" fill="#b0b0b0" opacity="0.5"/>'
          '<circle cx="47.5" cy="12.5" r="2.2" fill="#d8d8d8" opacity="0.6"/>\n')
    b += ('<circle cx="63" cy="7" r="5.8" fill="#b8b8b8" opacity="0.3"/>'
          '<circle cx="61" cy="10" r="3.5" fill="#c4c4c4" opacity="0.28"/>\n')
    svg("Dym", 84, 42, b)


# --- Strings -----------------------------------------------------------------------------------
def strings():
    cord = 'fill="none" stroke="#b58d4c" stroke-width="1.6" stroke-linecap="round"'
    twist = 'fill="none" stroke="#6f5226" stroke-width="1.6" stroke-dasharray="1.2 1.4"'
    p2 = "M2.5 4.5 C14 4.5 20 8.5 27.5 8.5 C35 8.5 41 4.5 52.5 4.5"
    b = (f'<path d="{p2}" {cord}/><path d="{p2}" {twist}/>\n'
         '<circle cx="2.5" cy="4.5" r="2" fill="none" stroke="#6f5226" stroke-width="1"/>\n'
         '<circle cx="52.5" cy="4.5" r="2" fill="none" stroke="#6f5226" stroke-width="1"/>\n')
    svg("Guma2", 55, 15, b)
    p1 = "M2.5 15.5 C10 13 19 9 27 5"
    b = (f'<path d="{p1}" {cord}/><path d="{p1}" {twist}/>\n'
         '<circle cx="2.5" cy="15.5" r="2" fill="none" stroke="#6f5226" stroke-width="1"/>\n'
         '<path d="M27 5 q2 -2 0.5 -3.5" fill="none" stroke="#6f5226" stroke-width="1.1"/>\n')
    svg("Guma1", 30, 18, b)


# --- Words -------------------------------------------------------------------------------------
def title():
    t = "Dynamiczne skutki wzajemnego oddziaływania ciał"
    common = f'x="239.5" text-anchor="middle" font-family="{SERIF}" font-size="21" font-weight="bold"'
    room = 'data-room="470"'  # the words' room when they are translated
    b = (f'<text {common} y="24.2" dx="1" fill="#3a200b" {room}>{t}</text>\n'
         f'<text {common} y="22.4" dx="-0.8" fill="#fff7e2" {room}>{t}</text>\n'
         f'<text {common} y="23.3" fill="#8a5428" {room}>{t}</text>\n')
    svg("tytul", 479, 32, b)


def instruction():
    common = f'x="33.5" text-anchor="middle" font-family="{SANS}" font-size="8.6" fill="#000000"'
    b = (f'<text {common} y="8.6" data-room="66">Przesuń myszką</text>\n'
         f'<text {common} y="19.2" data-room="66">i przepal sznurek</text>\n'
         f'<text {common} y="29.8" data-room="66">łączący sanki</text>\n')
    svg("TekstPrzepal", 67, 32, b)


# --- Panel pictures ----------------------------------------------------------------------------
def bar():
    d = ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#5e3d1e"/><stop offset="0.12" stop-color="#a8794b"/>'
         '<stop offset="0.3" stop-color="#e2bf8c"/><stop offset="0.55" stop-color="#b98a56"/>'
         '<stop offset="0.85" stop-color="#7b5229"/><stop offset="1" stop-color="#4a2f15"/>'
         '</linearGradient>\n')
    svg("Image1", 279, 30, '<rect width="279" height="30" fill="url(#g)"/>\n', d)


def coin(cx, cy, bright):
    g = "lit" if bright else "dim"
    b = f'<circle cx="{cx}" cy="{cy}" r="8.5" fill="url(#{g})" stroke="{"#8a5c05" if bright else "#6e5a32"}"/>\n'
    b += f'<circle cx="{cx}" cy="{cy}" r="5.6" fill="none" stroke="{"#b97f0c" if bright else "#8a7650"}" stroke-width="0.8"/>\n'
    if bright:
        b += f'<ellipse cx="{cx - 3}" cy="{cy - 3.5}" rx="3" ry="1.8" fill="#ffffff" opacity="0.8"/>\n'
    return b


def sheet():
    d = ('<radialGradient id="lit" cx="0.35" cy="0.3" r="0.8">'
         '<stop offset="0" stop-color="#fff6b0"/><stop offset="0.45" stop-color="#ffcc2e"/>'
         '<stop offset="1" stop-color="#c98a06"/></radialGradient>\n'
         '<radialGradient id="dim" cx="0.35" cy="0.3" r="0.8">'
         '<stop offset="0" stop-color="#e4d7a8"/><stop offset="0.5" stop-color="#c2a860"/>'
         '<stop offset="1" stop-color="#8d7640"/></radialGradient>\n')
    b = '<rect width="243" height="40" fill="#ffffe1"/>\n'
    for x0, word, bright in [(0, "Start", False), (61, "Start", True), (122, "Koniec", False),
                             (183, "Koniec", True)]:
        b += coin(x0 + 10, 19.5, bright)
        colour = "#800000" if bright else "#5a3b22"
        b += (f'<text x="{x0 + 39.5}" y="24" text-anchor="middle" font-family="{SANS}" '
              f'font-size="{12 if word == "Start" else 11}" font-weight="bold" fill="{colour}" data-room="37">{word}</text>\n')
    svg("Image3", 243, 40, b, d)


def speed_buttons():
    d = ('<linearGradient id="brass" x1="0" y1="0" x2="1" y2="0">'
         '<stop offset="0" stop-color="#a07c26"/><stop offset="0.35" stop-color="#f0d77e"/>'
         '<stop offset="1" stop-color="#8a6a1e"/></linearGradient>\n'
         '<linearGradient id="box" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#56606f"/><stop offset="1" stop-color="#262c35"/></linearGradient>\n')
    labels = ["200g", "+50g", "+100g", "+150g", "+200g"]
    for n in range(1, 6):
        b = ""
        # a small sled on its pipe
        b += '<rect x="0" y="10" width="25" height="4" fill="#c9ced4"/><rect x="0" y="10" width="25" height="1" fill="#8a9098"/>\n'
        b += '<rect x="5" y="2.5" width="15" height="2" rx="0.8" fill="#c8322a"/>\n'
        b += '<rect x="6.5" y="4" width="1" height="5" fill="#7a7f86"/><rect x="17.5" y="4" width="1" height="5" fill="#7a7f86"/>\n'
        b += '<rect x="3.5" y="8.5" width="18" height="7" rx="1.5" fill="url(#box)" stroke="#14181e" stroke-width="0.8"/>\n'
        b += '<rect x="5.5" y="15.5" width="14" height="13" rx="1" fill="url(#box)" stroke="#14181e" stroke-width="0.8"/>\n'
        b += '<path d="M12.5 28.5 V31.5" stroke="#50555c" stroke-width="1"/>\n'
        for i in range(n - 1):
            y = 32 + 11 * i
            b += (f'<rect x="6.5" y="{y + 0.5}" width="12" height="9" rx="1.2" fill="url(#brass)" '
                  f'stroke="#6b5318" stroke-width="0.7"/>\n')
        b += (f'<text x="12.5" y="93.5" text-anchor="middle" font-family="{SANS}" font-size="8" '
              f'font-weight="bold" fill="#800000">{labels[n - 1]}</text>\n')
        svg(f"SpeedButton{n}", 25, 96, b, d)


if __name__ == "__main__":
    tile("tlo")
    tile("Logo")
    pipe()
    caps()
    compressor()
    stand()
    bench()
    paper()
    tape()
    ruler()
    sleds()
    weights()
    drops()
    blots("KleksCzerwony", RED_INK)
    blots("Kleks", BLUE_INK)
    match()
    smoke()
    strings()
    title()
    instruction()
    bar()
    sheet()
    speed_buttons()
