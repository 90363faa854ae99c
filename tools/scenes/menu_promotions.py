"""The main menu's promotion widgets: two icon widgets and the in-house slider, on a canvas of their
own above the menu and below the popups. They sit in the main menu's free bands beside PLAY, the
icons on the left and the slider on the right, so they cover none of its buttons."""
from ui import LEFT, RIGHT, component, obj, rect

SLIDE = {"anchorBottomLeft": [0, 0], "anchorTopRight": [0, 0], "pivot": [0, 0], "size": [320, 160]}
INHOUSE_ADS = [
    {"adName": "Kestrel", "adImage": "textures/promotions/kestrel.png", "adlink": "https://store.breakwater.example/apps/kestrel"},
    {"adName": "Skyrun", "adImage": "textures/promotions/skyrun.png", "adlink": "https://store.breakwater.example/apps/skyrun"},
    {"adName": "Gull", "adImage": "textures/promotions/gull.png", "adlink": "https://store.breakwater.example/apps/gull"},
]
BAND_Y = -55  # canvas units below the middle: between the title banner and the bottom row


def icon_slot(index, x):
    widget = {"template": "templates/promotions/PromotionIcon.json", "name": "PromotionIcon", "components": [
        component("CrossPromitionAD", {"type": "icon", "screenName": "MainMenu", "iconIndex": index, "defaultTime": 2})]}
    return obj(f"PromotionSlot{index}", [rect(LEFT, (x, BAND_Y), (150, 150))], [widget])


def slide(id, name, offset_x, active=True, picture=False):
    components = [component("UiRect", {**SLIDE, "offset": [offset_x, 0]})]
    if picture:
        components.append(component("UiImage"))
    return obj(name, components, id=id, active=active)


def inhouse_slider():
    """Pictures wait off screen to the right and slide in."""
    slider = component("InhouseAdSlider", {
        "firstImage": "sliderFirst", "secondImage": "sliderSecond", "adDisplayedPosition": "sliderShown",
        "adStartPosition": "sliderWaiting", "inhouseads": INHOUSE_ADS})
    return obj("InhouseSlider", [rect(RIGHT, (-40, BAND_Y), (320, 160)), component("UiImage", {"color": "#00000000"}),
                                 component("UiButton"), slider], [
        slide("sliderShown", "Shown", 0), slide("sliderWaiting", "Waiting", 400),
        slide("sliderFirst", "First", 400, active=False, picture=True),
        slide("sliderSecond", "Second", 400, active=False, picture=True)])


def promotions():
    return obj("Promotions", [component("Canvas", {"followHeight": 1, "drawOrder": 10})],
               [icon_slot(0, 40), icon_slot(1, 210), inhouse_slider()])
