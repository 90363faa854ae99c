"""Building blocks of interface objects in scene documents: anchored rects, images, texts and
buttons, in the canvas's design units (1280 x 800)."""

WHITE = "#FFFFFF"

# Where a widget hangs from its parent: (anchor, pivot) pairs, both in 0..1 of the parent and of
# the widget itself.
CENTRE = (0.5, 0.5)
TOP = (0.5, 1)
TOP_LEFT = (0, 1)
TOP_RIGHT = (1, 1)
BOTTOM_LEFT = (0, 0)
BOTTOM_RIGHT = (1, 0)
LEFT = (0, 0.5)
RIGHT = (1, 0.5)


def component(kind, fields=None, enabled=True):
    out = {"type": kind}
    if not enabled:
        out["enabled"] = False
    if fields:
        out["fields"] = fields
    return out


def obj(name, components=(), children=(), id=None, active=True, **placement):
    out = {}
    if id:
        out["id"] = id
    out["name"] = name
    if not active:
        out["active"] = False
    out.update(placement)
    if components:
        out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def fill_rect():
    """Stretched over the whole parent (a rect's size adds to its anchors' span, so it is zero here)."""
    return component("UiRect", {"anchorBottomLeft": [0, 0], "anchorTopRight": [1, 1], "size": [0, 0]})


def rect(at, offset, size):
    """A fixed-size rect hanging from the point `at` of its parent (pivot at the same point of its own)."""
    return component("UiRect", {"anchorBottomLeft": list(at), "anchorTopRight": list(at), "pivot": list(at),
                                "offset": list(offset), "size": list(size)})


def image(color, opacity=1.0, catches_presses=False):
    fields = {"color": color, "opacity": opacity}
    if catches_presses:
        fields["catchesPresses"] = True
    return component("UiImage", fields)


def text_fields(text, size, color=WHITE):
    return {"text": text, "fontSize": size, "color": color, "horizontalAlign": "Center", "verticalAlign": "Middle"}


def text(name, words, size, color=WHITE, at=CENTRE, offset=(0, 0), box=(900, 100), id=None, active=True):
    return obj(name, [rect(at, offset, box), component("UiText", text_fields(words, size, color))], id=id,
               active=active)


def label(words, size, color=WHITE, id=None):
    """A text filling its parent, such as a button's caption."""
    return obj("Label", [fill_rect(), component("UiText", text_fields(words, size, color))], id=id)


def button(name, caption, at, offset, size, color, font=40, id=None, extra=(), opacity=0.9, caption_id=None,
           active=True):
    return obj(name, [rect(at, offset, size), image(color, opacity), component("UiButton"), *extra],
               [label(caption, font, id=caption_id)], id=id, active=active)


def panel(name, id, color, children, opacity=0.85, extra=(), active=False):
    """A full-screen panel whose backdrop keeps presses from the screen below it."""
    return obj(name, [fill_rect(), image(color, opacity, catches_presses=True), *extra], children, id=id,
               active=active)


def slider(id, at, offset, size, track, fill, knob):
    """A 0..1 slider: `track`, `fill` and `knob` are the image components of its parts; the knob is
    as tall as the track is wide across (size[1] + 20)."""
    knob_size = size[1] + 20
    knob_part = obj("Knob", [component("UiRect", {"anchorBottomLeft": [0, 0.5], "anchorTopRight": [0, 0.5],
                                                  "pivot": [0.5, 0.5], "size": [knob_size, knob_size]}), knob],
                    id=f"{id}Knob")
    fill_part = obj("Fill", [component("UiRect", {"anchorBottomLeft": [0, 0], "anchorTopRight": [0, 1], "size": [0, 0]}),
                             fill], id=f"{id}Fill")
    return obj("Slider", [rect(at, offset, size), track, component("UiSlider", {"fill": f"{id}Fill", "knob": f"{id}Knob"})],
               [fill_part, knob_part], id=id)
