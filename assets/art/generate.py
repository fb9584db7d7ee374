#!/usr/bin/env python3
"""Regenerates every SVG under assets/art (and the character skeletons under assets/skeletons) from the art
scripts beside this file.

Run after changing a script or the palette: python3 assets/art/generate.py
The build only rasterises the .svg files; these scripts are not part of it.
"""
import ui_common
import icons
import minerals
import ui_game
import ui_extra
import mine
import characters
import intro
import ui_tutorial
import ui_worldmap
import ui_rewards

if __name__ == "__main__":
    for module in (ui_common, icons, minerals, ui_game, ui_extra, mine, characters, intro, ui_tutorial, ui_worldmap, ui_rewards):
        module.run()
