"""The driver figures: low-poly people of boxes on a small bone hierarchy, one template per look.

A figure stands with its origin between its feet and faces +Z. Its root is tagged "Humanoids" and
carries the body the character kit walks (RigidBody, CapsuleCollider), the Animator whose "Forward"
moves it by root motion (walkSpeed 1, so "Forward" reads in metres per second) with three layers,
the kit's HumanoidMotor and HumanoidInput and the navigation agent with NavAgentRootMotion, all four
authored disabled (the driver selection enables them), and DriverPose, which poses the bones from
the animator's parameters. Bones are empty objects; their meshes hang under them, so scaling a
mesh never scales a bone. Paths are under assets/."""
from dataclasses import dataclass

import meshes
from scene import component, obj, renderer

AGENT_SPEED = 2.0  # m/s the automatic walk asks for: a jog
WALK_SPEED = 1.6  # m/s of the player's walk
HIPS_HEIGHT = 0.95


@dataclass
class Look:
    name: str
    skin: str
    shirt: str
    trousers: str
    hair: str
    shoes: str = "#1C1C1E"


LOOKS = [
    Look("skipper", "#E8B894", "#1565C0", "#263238", "#3E2723"),
    Look("surfer", "#C68642", "#FF7043", "#FFF3E0", "#FDD835"),
    Look("racer", "#F1C27D", "#C62828", "#212121", "#212121"),
    Look("mechanic", "#8D5524", "#546E7A", "#37474F", "#1B1B1B"),
    Look("diver", "#FFDBAC", "#00897B", "#004D40", "#6D4C41"),
    Look("pilot", "#E0AC69", "#F5F5F5", "#1A237E", "#4E342E"),
    Look("stuntman", "#A0522D", "#FBC02D", "#3E2723", "#000000"),
    Look("lifeguard", "#F3D1B0", "#D32F2F", "#FFEB3B", "#BF360C"),
]


def template_path(look):
    return f"templates/drivers/{look.name}.json"


def material_path(look, part):
    return f"materials/drivers/{look.name}-{part}.json"


def _box(name, size, at, material):
    return obj(name, position=at, scale=size, components=[renderer(meshes.BOX, material)])


def _bone(name, id, at, children):
    return obj(name, id=id, position=at, children=children)


def _arm(look, side):
    x = side * 0.25
    s = "L" if side < 0 else "R"
    return _bone(f"UpperArm{s}", f"upperArm{s}", (x, 0.46, 0), [
        _box("Sleeve", (0.11, 0.3, 0.11), (0, -0.14, 0), material_path(look, "shirt")),
        _bone(f"Forearm{s}", f"forearm{s}", (0, -0.29, 0), [
            _box("Arm", (0.09, 0.26, 0.09), (0, -0.13, 0), material_path(look, "skin"))])])


def _leg(look, side):
    s = "L" if side < 0 else "R"
    return _bone(f"Thigh{s}", f"thigh{s}", (side * 0.1, -0.06, 0), [
        _box("Thigh", (0.15, 0.44, 0.16), (0, -0.22, 0), material_path(look, "trousers")),
        _bone(f"Shin{s}", f"shin{s}", (0, -0.44, 0), [
            _box("Shin", (0.12, 0.38, 0.13), (0, -0.19, 0), material_path(look, "trousers")),
            _box("Shoe", (0.13, 0.07, 0.24), (0, -0.415, 0.04), material_path(look, "shoes"))])])


def _skeleton(look):
    head = _bone("Head", "head", (0, 0.56, 0), [
        _box("Face", (0.22, 0.25, 0.23), (0, 0.13, 0), material_path(look, "skin")),
        _box("Hair", (0.24, 0.08, 0.25), (0, 0.27, -0.01), material_path(look, "hair"))])
    chest = _bone("Chest", "chest", (0, 0.08, 0), [
        _box("Torso", (0.4, 0.5, 0.22), (0, 0.25, 0), material_path(look, "shirt")),
        head, _arm(look, -1), _arm(look, 1)])
    return _bone("Hips", "hips", (0, HIPS_HEIGHT, 0), [
        _box("Pelvis", (0.34, 0.16, 0.2), (0, 0, 0), material_path(look, "trousers")),
        chest, _leg(look, -1), _leg(look, 1)])


def bone_fields():
    return {"hips": "hips", "chest": "chest", "head": "head", "upperArmL": "upperArmL", "upperArmR": "upperArmR",
            "forearmL": "forearmL", "forearmR": "forearmR", "thighL": "thighL", "thighR": "thighR",
            "shinL": "shinL", "shinR": "shinR", "hipsHeightMetres": HIPS_HEIGHT}


def prop_figure(look, name, id, position, extra=()):
    """A figure without a body or a walk of its own, for scenes that move it themselves: its
    animator and pose, plus `extra` components. Its bone ids are its own id followed by the bone's."""
    bones = {key: f"{id}-{value}" if isinstance(value, str) else value for key, value in bone_fields().items()}

    def prefixed(node):
        node = dict(node)
        if "id" in node:
            node["id"] = f"{id}-{node['id']}"
        if "children" in node:
            node["children"] = [prefixed(child) for child in node["children"]]
        return node
    return obj(name, id=id, position=position, components=[
        component("Animator", {"walkSpeed": 1, "layerCount": 3}), component("DriverPose", bones), *extra],
        children=[prefixed(_skeleton(look))])


def template(look):
    bones = bone_fields()
    root = obj(look.name.capitalize(), tag="Humanoids", components=[
        component("RigidBody", {"massKg": 70}, id="body"),
        component("CapsuleCollider", {"radius": 0.3, "height": 1.8, "centre": [0, 0.9, 0]}),
        component("Animator", {"walkSpeed": 1, "layerCount": 3}),
        component("HumanoidMotor", {"walkSpeed": WALK_SPEED}, enabled=False),
        component("HumanoidInput", enabled=False),
        component("NavAgent", {"speed": AGENT_SPEED, "stopWithinMetres": 0.2}, enabled=False),
        component("NavAgentRootMotion", {"rb": "body"}, enabled=False),
        component("DriverPose", bones),
    ], children=[_skeleton(look)])
    return {"comment": f"The driver figure '{look.name}'. Generated by tools/content/generate_content.py.",
            "object": root}


def documents():
    """{path: document} of every driver template and its materials."""
    out = {}
    for look in LOOKS:
        out[template_path(look)] = template(look)
        for part in ("skin", "shirt", "trousers", "hair", "shoes"):
            out[material_path(look, part)] = {"color": getattr(look, part)}
    return out
