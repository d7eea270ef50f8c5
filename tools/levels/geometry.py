"""Plane geometry for the layout check: circles and convex polygons (turned
boxes), point containment with a margin, penetration depth and line crossings.
Angles are degrees, clockwise on screen (y down).
"""

import math


class Circle:
    def __init__(self, x, y, r):
        self.x, self.y, self.r = x, y, r

    def inside(self, px, py):
        """How far the point lies inside (negative: outside)."""
        return self.r - math.hypot(px - self.x, py - self.y)

    def bounds(self):
        return (self.x - self.r, self.y - self.r, self.x + self.r, self.y + self.r)

    def span(self, y):
        """The x interval where the horizontal line at y crosses the shape, or None."""
        d = abs(y - self.y)
        if d >= self.r:
            return None
        half = math.sqrt(self.r * self.r - d * d)
        return (self.x - half, self.x + half)


class Poly:
    def __init__(self, points):
        self.points = points  # clockwise on screen

    @staticmethod
    def box(cx, cy, w, h, deg=0, dx=0, dy=0):
        """A w x h box centred at (dx, dy) in a frame at (cx, cy) turned by deg."""
        a = math.radians(deg)
        c, s = math.cos(a), math.sin(a)
        pts = []
        for lx, ly in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
            lx += dx
            ly += dy
            pts.append((cx + lx * c - ly * s, cy + lx * s + ly * c))
        return Poly(pts)

    def edges(self):
        n = len(self.points)
        for i in range(n):
            yield self.points[i], self.points[(i + 1) % n]

    def inside(self, px, py):
        """Signed distance to the nearest edge, positive inside."""
        d = _point_poly_distance(px, py, self)
        return d if self._contains(px, py) else -d

    def _contains(self, px, py):
        signs = set()
        for (ax, ay), (bx, by) in self.edges():
            cross = (bx - ax) * (py - ay) - (by - ay) * (px - ax)
            if cross != 0:
                signs.add(cross > 0)
        return len(signs) <= 1

    def bounds(self):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return (min(xs), min(ys), max(xs), max(ys))

    def span(self, y):
        xs = []
        for (ax, ay), (bx, by) in self.edges():
            if (ay - y) * (by - y) <= 0 and ay != by:
                t = (y - ay) / (by - ay)
                xs.append(ax + t * (bx - ax))
        if len(xs) < 2:
            return None
        return (min(xs), max(xs))


def _seg_distance(px, py, ax, ay, bx, by):
    ex, ey = bx - ax, by - ay
    ll = ex * ex + ey * ey
    t = 0 if ll == 0 else max(0, min(1, ((px - ax) * ex + (py - ay) * ey) / ll))
    return math.hypot(px - (ax + t * ex), py - (ay + t * ey))


def _point_poly_distance(px, py, poly):
    return min(_seg_distance(px, py, a[0], a[1], b[0], b[1]) for a, b in poly.edges())


def _project(poly, ax, ay):
    vals = [p[0] * ax + p[1] * ay for p in poly.points]
    return min(vals), max(vals)


def depth(a, b):
    """Penetration depth of two shapes; negative: the gap between them."""
    if isinstance(a, Circle) and isinstance(b, Circle):
        return a.r + b.r - math.hypot(a.x - b.x, a.y - b.y)
    if isinstance(a, Poly) and isinstance(b, Circle):
        a, b = b, a
    if isinstance(a, Circle):
        return a.r + b.inside(a.x, a.y) if b.inside(a.x, a.y) >= 0 else a.r - _point_poly_distance(a.x, a.y, b)
    best = None
    for poly in (a, b):
        for (x1, y1), (x2, y2) in poly.edges():
            nx, ny = -(y2 - y1), x2 - x1
            length = math.hypot(nx, ny) or 1e-12
            nx, ny = nx / length, ny / length
            amin, amax = _project(a, nx, ny)
            bmin, bmax = _project(b, nx, ny)
            overlap = min(amax, bmax) - max(amin, bmin)
            best = overlap if best is None else min(best, overlap)
    return best


def segment_hits(shape, x1, y1, x2, y2, steps=64):
    """Whether the segment passes through the shape (sampled)."""
    for i in range(steps + 1):
        t = i / steps
        if shape.inside(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t) > 0:
            return True
    return False


def union(bounds_list):
    xs0, ys0, xs1, ys1 = zip(*bounds_list)
    return (min(xs0), min(ys0), max(xs1), max(ys1))
