"""Colours, definitions and drawing helpers for every screen's art. Nothing here is a picture by itself."""
