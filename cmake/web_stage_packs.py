"""The web page's data in packs: the first loading screen's files, the front end's, and each stage's.

A stage's pictures are the ones its generator groups draw (the asset build's stamps list each
group's files: make_pictures-spa_face.stamp, ...). One that another stage or a front-end screen
opens with (the pictures each screen opens with, as the game's own tables list them: bride-sim
--list-pictures prints them) stays with the front end. The
first loading screen's pictures (its list), the fonts, the music that starts at launch
and the sound of its play button stay in the package the page starts with; every other file goes
into the front end's pack. The page loads the packs after its first frame.

A pack is: a 4-byte little-endian length, that many bytes of JSON ([[name, size], ...] in name
order), then the files' bytes one after another.
"""
import json
import os
import struct

# Generator group prefixes and screens (their names in the picture lists), by pack. The finale,
# which only the mehndi opens, shows the dress-up's bride and the mehndi's limbs from those stages'
# packs.
STAGES = {
    'spa': (['spa_'], ['spa']),
    'makeup': (['makeup_'], ['makeup']),
    'dressup': (['dressup_'], ['dressup', 'finale']),
    'mehndi': (['mehndi_'], ['mehndi', 'leg-mehndi', 'finale']),
}


# What the first loading screen needs besides its pictures.
FIRST_SCREEN_FILES = {'Indian_Bg_Music.mp3', 'button_sound.mp3'}
FIRST_SCREEN = 'first-loading'


def screen_pictures(listing):
    """Picture names by screen, from the "screen<TAB>picture" lines of bride-sim --list-pictures."""
    screens = {}
    for line in listing.splitlines():
        if line:
            screen, picture = line.split('\t')
            screens.setdefault(screen, set()).add(picture)
    return screens


def stage_files(stamps_dir, pictures_list, asset_dir):
    """{pack: [file names]} of the assets only that stage uses."""
    with open(pictures_list, encoding='utf-8') as f:
        screens = screen_pictures(f.read())
    packs = {}
    for pack, (prefixes, own) in STAGES.items():
        drawn = set()
        for stamp in os.listdir(stamps_dir):
            group = stamp[len('make_pictures-'):-len('.stamp')] if stamp.startswith('make_pictures-') else None
            if group and any(group.startswith(p) for p in prefixes):
                with open(os.path.join(stamps_dir, stamp), encoding='utf-8') as f:
                    drawn |= {line.strip() for line in f if line.strip()}
        elsewhere = set().union(*(names for screen, names in screens.items() if screen not in own))
        packs[pack] = sorted(n for n in drawn - elsewhere if os.path.isfile(os.path.join(asset_dir, n)))
    # A picture drawn by two stages' groups belongs to neither alone.
    counts = {}
    for names in packs.values():
        for n in names:
            counts[n] = counts.get(n, 0) + 1
    packs = {pack: [n for n in names if counts[n] == 1] for pack, names in packs.items()}
    # The front end's pack: the rest but the first screen's (and the fonts, in their folder).
    staged = set().union(*(set(names) for names in packs.values()))
    first = screens.get(FIRST_SCREEN, set()) | FIRST_SCREEN_FILES
    packs['front'] = sorted(n for n in os.listdir(asset_dir)
                            if os.path.isfile(os.path.join(asset_dir, n)) and n not in staged and n not in first
                            and not n.endswith('.ttf') and not n.endswith('.txt'))
    return packs


def write_pack(path, asset_dir, names):
    index = json.dumps([[n, os.path.getsize(os.path.join(asset_dir, n))] for n in names]).encode()
    with open(path + '.tmp', 'wb') as out:
        out.write(struct.pack('<I', len(index)))
        out.write(index)
        for n in names:
            with open(os.path.join(asset_dir, n), 'rb') as f:
                out.write(f.read())
    os.replace(path + '.tmp', path)
