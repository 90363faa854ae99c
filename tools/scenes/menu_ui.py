"""The menus' look in scene documents: pictures from tools/menus/menu_art.py tinted in the scene,
bold captions, icon buttons, popups on canvases of their own, and the shared widgets (top bar,
back button). Units are the canvas's design units (1280 x 800)."""
from ui import CENTRE, LEFT, RIGHT, TOP, TOP_LEFT, WHITE, component, fill_rect, obj, rect

BOLD = "fonts/DejaVuSans-Bold.ttf"
GOLD = "#FFD54F"
NAVY = "#0D2A4A"
DEEP = "#12355B"
BLUE = "#1E88E5"
GREEN = "#43A047"
ORANGE = "#FB8C00"
PURPLE = "#8E24AA"
RED = "#E53935"
TEAL = "#00897B"
SHADOW = "#06121F"


def screen_canvas():
    """The components of a scene's outer canvas: its whole design area stays on any screen
    (ScreenFitCanvas follows the height on wide screens and the width on narrow ones)."""
    return [component("Canvas"), component("ScreenFitCanvas")]


def tex(name):
    return f"textures/menus/{name}.png"


def picture(name, color=WHITE, opacity=1.0, catches_presses=True):
    fields = {"texture": tex(name), "color": color, "opacity": opacity}
    if not catches_presses:
        fields["catchesPresses"] = False
    return component("UiImage", fields)


def caption(words, size, color=WHITE, align="Center", bold=True):
    fields = {"text": words, "fontSize": size, "color": color, "horizontalAlign": align, "verticalAlign": "Middle"}
    if bold:
        fields["font"] = BOLD
    return component("UiText", fields)


def words(name, text, size, at=CENTRE, offset=(0, 0), box=(600, 80), color=WHITE, bold=True, align="Center",
          id=None, shadow=False):
    """A text; with a shadow, a dark copy sits a few units below it."""
    label = obj(name, [rect(at, offset, box), caption(text, size, color, align, bold)], id=id)
    if not shadow:
        return label
    under = obj(name + "Shadow", [rect(at, (offset[0] + 3, offset[1] - 4), box), caption(text, size, SHADOW, align, bold)])
    return obj(name + "Group", [fill_rect()], [under, label])


def icon(name, at=CENTRE, offset=(0, 0), size=64, color=WHITE, id=None):
    return obj(name, [rect(at, offset, (size, size)), picture(name_of_icon(name), color)], id=id)


def name_of_icon(name):
    return "icon-" + name.lower()


def icon_button(name, glyph, at, offset, size, color, id=None, extra=(), glyph_size=None, glyph_color=WHITE):
    """A round button with an icon in its middle."""
    return obj(name, [rect(at, offset, (size, size)), picture("round-96", color), component("UiButton"), *extra],
               [obj("Icon", [rect(CENTRE, (0, 0), (glyph_size or size * 0.55,) * 2), picture(f"icon-{glyph}", glyph_color)])],
               id=id)


def card_button(name, text, at, offset, size, color, texture, font=40, glyph=None, id=None, extra=(), active=True):
    """A rounded button with a caption, and an icon before it when given."""
    children = []
    if glyph:
        # The caption is centred in the room right of the icon, so a long one never runs under it.
        margin, glyph_size, gap = size[1] * 0.3, size[1] * 0.5, size[1] * 0.15
        children.append(obj("Icon", [rect(LEFT, (margin, 4), (glyph_size, glyph_size)), picture(f"icon-{glyph}")]))
        label_left = margin + glyph_size + gap
        label_width = size[0] - label_left - gap
        children.append(obj("Label", [rect(LEFT, (label_left, 4), (label_width, size[1])),
                                      caption(text, font)]))
    else:
        children.append(obj("Label", [rect(CENTRE, (0, 4), size), caption(text, font)]))
    return obj(name, [rect(at, offset, size), picture(texture, color), component("UiButton"), *extra], children, id=id,
               active=active)


def tile_button(name, text, glyph, at, offset, color, id=None, extra=()):
    """A square button: an icon over a short caption (the main menu's bottom row)."""
    return obj(name, [rect(at, offset, (160, 160)), picture("button-160x160", color), component("UiButton"), *extra], [
        obj("Icon", [rect(CENTRE, (0, 22), (68, 68)), picture(f"icon-{glyph}")]),
        obj("Label", [rect(CENTRE, (0, -44), (156, 40)), caption(text, 22)]),
    ], id=id)


def back_button(id):
    return icon_button("Back", "back", TOP_LEFT, (24, -20), 80, DEEP, id=id)


def top_bar(suffix):
    """The coin balance with its add button, and the settings button, in the top-right corner."""
    coins = obj("Coins", [rect(LEFT, (0, 0), (240, 64)), picture("pill-240x64", NAVY, 0.9)], [
        obj("CoinIcon", [rect(LEFT, (4, 0), (56, 56)), picture("icon-coin")]),
        obj("Amount", [rect(CENTRE, (-2, 0), (120, 56)), caption("0", 32, GOLD)], id=f"coins{suffix}"),
        icon_button("AddCoins", "plus", RIGHT, (-10, 0), 44, GREEN, id=f"addCoins{suffix}", glyph_size=28),
    ])
    settings = icon_button("Settings", "settings", RIGHT, (0, 0), 72, BLUE, id=f"settings{suffix}")
    bar = component("TopBar", {"modernCoinAmountTxt": f"coins{suffix}", "addCoinsButton": f"addCoins{suffix}",
                               "settingsButton": f"settings{suffix}"})
    return obj("TopBar", [rect((1, 1), (-24, -24), (324, 72)), bar], [coins, settings], id=f"topBar{suffix}")


# The ad banner hangs from the top centre of the screen and scales with the screen's width: 50
# units high on the design's shape, 74 on a 21:9 screen. What sits at the top centre starts below.
BANNER_ROOM = 80


def title(text):
    """A panel's title at the top centre, under the ad banner."""
    return words("Title", text, 52, at=TOP, offset=(0, -BANNER_ROOM), box=(440, 70), shadow=True)


def panel(name, id, behaviours, children, backdrop=None):
    """A full-screen panel, inactive until the navigator shows it; a backdrop dims the sea behind."""
    components = [fill_rect(), *behaviours]
    if backdrop:
        components.append(component("UiImage", {"color": backdrop, "opacity": 0.55, "catchesPresses": True}))
    return obj(name, components, children, id=id, active=False)


def popup(name, id, behaviour, card_children, card_size=(640, 360), card_color=DEEP):
    """A popup on its own canvas (the navigator raises it above everything shown before), dimming
    the screen behind its card; the card picture is the one drawn for its size."""
    card = obj("Card", [rect(CENTRE, (0, 0), card_size),
                        picture(f"card-{card_size[0]}x{card_size[1]}", card_color)],
               card_children)
    return obj(name, [component("Canvas", {"followHeight": 1, "drawOrder": 15}), fill_rect(),
                      component("UiImage", {"color": "#000000", "opacity": 0.6, "catchesPresses": True}), behaviour],
               [card], id=id, active=False)


def close_button(id, card_size):
    """The round close button on a card's top-right corner."""
    return icon_button("Close", "close", (1, 1), (16, 16), 64, RED, id=id, glyph_size=30)
