"""Builders for the pieces of scene and template documents (docs/content-format.md)."""


def obj(name, position=None, rotation=None, scale=None, tag=None, active=None, id=None,
        components=(), children=()):
    """One object; only what differs from the loader's defaults is written."""
    node = {}
    if id is not None:
        node["id"] = id
    node["name"] = name
    if tag is not None:
        node["tag"] = tag
    if active is not None:
        node["active"] = active
    if position is not None:
        node["position"] = list(position)
    if rotation is not None and any(rotation):
        node["rotation"] = list(rotation)
    if scale is not None:
        node["scale"] = list(scale)
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def component(kind, fields=None, id=None, enabled=None):
    node = {"type": kind}
    if id is not None:
        node["id"] = id
    if enabled is not None:
        node["enabled"] = enabled
    if fields:
        node["fields"] = fields
    return node


def renderer(mesh, material, cast_shadows=None):
    fields = {"mesh": mesh, "material": material}
    if cast_shadows is not None:
        fields["castShadows"] = cast_shadows
    return component("MeshRenderer", fields)


def box_collider(size=None, centre=None, trigger=False):
    fields = {}
    if size is not None:
        fields["size"] = list(size)
    if centre is not None:
        fields["centre"] = list(centre)
    if trigger:
        fields["isTrigger"] = True
    return component("BoxCollider", fields)


def mesh_collider(vertices, indices):
    return component("MeshCollider", {"vertices": [list(v) for v in vertices], "indices": list(indices)})


def yaw(degrees):
    return [0, degrees, 0]


class Ids:
    """Unique ids within one document, readable: 'nitro1', 'nitro2', ..."""

    def __init__(self):
        self._counts = {}

    def next(self, stem):
        self._counts[stem] = self._counts.get(stem, 0) + 1
        return f"{stem}{self._counts[stem]}"
