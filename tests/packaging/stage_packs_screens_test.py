#!/usr/bin/env python3
"""The web packs name screens as the simulator lists their pictures: every screen the packs script
gives a pack (and the first loading screen, whose pictures stay in the first download) is one that
bride-sim --list-pictures prints, with pictures. A screen renamed on one side only would move its
pictures to another pack without a word.

Usage: stage_packs_screens_test.py BRIDE_SIM WEB_STAGE_PACKS_DIR
"""
import subprocess
import sys

sim, packs_dir = sys.argv[1], sys.argv[2]
sys.path.insert(0, packs_dir)
import web_stage_packs  # noqa: E402

listing = subprocess.run([sim, '--list-pictures'], check=True, capture_output=True, text=True).stdout
screens = web_stage_packs.screen_pictures(listing)
named = {web_stage_packs.FIRST_SCREEN}
for pack, (_, own) in web_stage_packs.STAGES.items():
    named |= set(own)
missing = sorted(n for n in named if not screens.get(n))
if missing:
    sys.exit(f"FAIL: the packs name screens the simulator lists no pictures of: {', '.join(missing)} "
             f"(it lists: {', '.join(sorted(screens))})")
print(f"{len(named)} screens of the packs listed, {sum(map(len, screens.values()))} pictures in all")
