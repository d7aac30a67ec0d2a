"""SVG building blocks. A shape is a string; wherever shapes are taken, nested lists and generators of them are too.

x runs right, y runs down and angles are degrees clockwise. Keyword arguments become attributes (`stroke_width=2`).
Gradients, filters and clips are named after their content and find their own way into the documents that use them.
"""

import hashlib
import math
import re

CENTRE = (0.5, 0.5)
TOP_LEFT = (0, 0)
BOTTOM = (0.5, 1)

_definitions = {}
_REFERENCE = re.compile(r"#(def[0-9a-f]{10})")


class Drawing:
    """Shapes on a canvas of whole pixels. `origin` is where (0, 0) lies, as fractions of the canvas from top left."""

    def __init__(self, width, height, *body, origin=CENTRE):
        self.width, self.height, self.body, self.origin = math.ceil(width), math.ceil(height), join(body), origin

    def posterised(self, levels):
        """The same drawing with only so many levels of red, of green and of blue."""
        if not self.body:
            return self
        steps = " ".join(f"{level / (levels - 1):.4f}" for level in range(levels))
        rounding = (element(f"feFunc{channel}", type="discrete", tableValues=steps) for channel in "RGB")
        name = define("filter", element("feComponentTransfer", rounding), filterUnits="userSpaceOnUse",
                      x=-self.width, y=-self.height, width=2 * self.width, height=2 * self.height)
        return Drawing(self.width, self.height, group(self.body, filter=f"url({name})"), origin=self.origin)

    def document(self):
        used, unread = {}, [self.body]
        while unread:
            for name in _REFERENCE.findall(unread.pop()):
                if name not in used:
                    used[name] = _definitions[name]
                    unread.append(used[name])
        view = f"{-self.width * self.origin[0]:g} {-self.height * self.origin[1]:g} {self.width} {self.height}"
        return element("svg", element("defs", used.values()), self.body, xmlns="http://www.w3.org/2000/svg",
                       width=self.width, height=self.height, viewBox=view, stroke_linejoin="round",
                       stroke_linecap="round", color_interpolation_filters="sRGB")


def join(*shapes):
    return "".join(shape if isinstance(shape, str) else join(*shape) for shape in shapes if shape)


def number(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    written = "".join(f' {name.rstrip("_").replace("_", "-")}="{number(value)}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Registers a definition and returns the "#name" that refers to it."""
    name = "def" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return "#" + name


def shared(*shapes):
    """The same shapes, written only once in a document however often they are placed."""
    return element("use", href=define("g", join(shapes)))


# Shapes


def circle(x, y, radius, fill="none", **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill="none", **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def rect(left, top, width, height, fill="none", radius=0, **style):
    return element("rect", x=left, y=top, width=width, height=height, rx=radius or None, fill=fill, **style)


def box(width, height, fill="none", radius=0, x=0, y=0, **style):
    """A rectangle centred on (x, y)."""
    return rect(x - width / 2, y - height / 2, width, height, fill, radius, **style)


def path(outline, fill="none", **style):
    return element("path", d=outline, fill=fill, **style)


def line(outline, colour, width, **style):
    """A stroked path with round ends."""
    return path(outline, stroke=colour, stroke_width=width, **style)


def polygon(points, fill="none", **style):
    return path("M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in points) + "Z", fill, **style)


def smooth(points, closed=True):
    """Path data for a round curve through the points."""
    count = len(points)

    def at(index):
        return complex(*points[index % count if closed else min(max(index, 0), count - 1)])

    outline = f"M{points[0][0]:.2f},{points[0][1]:.2f}"
    for index in range(count if closed else count - 1):
        start, end = at(index), at(index + 1)
        controls = (start + (end - at(index - 1)) / 6, end - (at(index + 2) - start) / 6, end)
        outline += "C" + " ".join(f"{point.real:.2f},{point.imag:.2f}" for point in controls)
    return outline + ("Z" if closed else "")


def polar(radius, angle):
    """The point at this angle clockwise from straight up."""
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


# Arranging


def group(*shapes, **style):
    return element("g", *shapes, **style)


def place(shapes, x=0, y=0, scale=1, turn=0, **style):
    """Scales (by a number or an (x, y) pair), then turns, then moves."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    moves = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale_x:.4f} {scale_y:.4f})"
    return group(shapes, transform=moves, **style)


def mirrored(*shapes):
    """The shapes together with their left-right mirror image."""
    both = join(shapes)
    return both + place(both, scale=(-1, 1))


def around(shapes, count, start=0):
    """Copies turned evenly about the origin."""
    copy = shared(shapes)
    return join(place(copy, turn=start + 360 * index / count) for index in range(count))


def clipped(window, *shapes):
    """Shows the shapes only inside `window`: plain shapes, not groups."""
    return group(*shapes, clip_path=f"url({define('clipPath', join(window))})")


def masked(mask, *shapes):
    """Shows the shapes as far as `mask` is white."""
    name = define("mask", join(mask), maskUnits="userSpaceOnUse", x=-4000, y=-4000, width=8000, height=8000)
    return group(*shapes, mask=f"url({name})")


# Paint


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, top to bottom unless told otherwise.

    A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity). Points are fractions of the
    painted shape's box, or coordinates if `absolute` (needed on a straight stroke, whose box is flat).
    """
    name = define("linearGradient", join(_stops(stops)), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)
    return f"url({name})"


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    """A gradient from the centre outwards; stops and points as for `linear`."""
    name = define("radialGradient", join(_stops(stops)), cx=centre[0], cy=centre[1], r=radius,
                  gradientUnits="userSpaceOnUse" if absolute else None)
    return f"url({name})"


def haze(colour, opacity=1.0):
    """Paint that fades softly from the middle to nothing: a glow or ground shadow without a filter's cost."""
    falloff = ((0, 1), (0.25, 0.84), (0.5, 0.48), (0.75, 0.14), (1, 0))
    return radial(*((offset, colour, opacity * share) for offset, share in falloff))


# Filters. Each use costs by the size of the canvas: put one round a group rather than one on each shape.


def filtered(shapes, *steps):
    name = define("filter", join(steps), x="-100%", y="-100%", width="300%", height="300%")
    return group(shapes, filter=f"url({name})")


def blur(shapes, amount):
    return filtered(shapes, element("feGaussianBlur", stdDeviation=amount))


def _over_halo(shapes, colour, opacity, *halo_steps):
    layers = element("feMergeNode"), element("feMergeNode", in_="SourceGraphic")
    return filtered(shapes, halo_steps, element("feFlood", flood_color=colour, flood_opacity=opacity),
                    element("feComposite", in2="halo", operator="in"), element("feMerge", layers))


def shadow(shapes, dy=4, softness=3, opacity=0.4, dx=0, colour="#1a0d02"):
    """The shapes over their own soft shadow."""
    return _over_halo(shapes, colour, opacity, element("feGaussianBlur", in_="SourceAlpha", stdDeviation=softness),
                      element("feOffset", dx=dx, dy=dy, result="halo"))


def glow(shapes, colour="#fff6c0", softness=6, opacity=1.0, strength=1.6):
    """The shapes over a halo; a high `strength` hardens the halo into an outline."""
    gain = element("feFuncA", type="linear", slope=strength)
    return _over_halo(shapes, colour, opacity, element("feGaussianBlur", in_="SourceAlpha", stdDeviation=softness),
                      element("feComponentTransfer", gain, result="halo"))


def silhouette(shapes, colour):
    """The shapes' outline filled with one colour."""
    return filtered(shapes, element("feFlood", flood_color=colour),
                    element("feComposite", in2="SourceAlpha", operator="in"))


def saturate(shapes, amount):
    """0 is grey, 1 is unchanged."""
    return filtered(shapes, element("feColorMatrix", type="saturate", values=amount))
