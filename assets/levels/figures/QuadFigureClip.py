"""A square of eight coconuts, two on each side."""
coconut(-52, -104)
coconut(52, -104)
coconut(104, -52)
coconut(104, 52)
coconut(52, 104)
coconut(-52, 104)
coconut(-104, 52)
coconut(-104, -52)
