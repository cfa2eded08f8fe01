"""The web page's data in packs: the first loading screen's files, the front end's, and each stage's.

A stage's pictures are the ones its generator groups draw (the asset build's stamps list each
group's files: make_pictures-spa_face.stamp, ...). One that another stage or a front-end screen
opens with (the route table's picture rows, game/screen_pictures.h) stays with the front end. The
first loading screen's pictures (its row of the table), the fonts, the music that starts at launch
and the sound of its play button stay in the package the page starts with; every other file goes
into the front end's pack. The page loads the packs after its first frame.

A pack is: a 4-byte little-endian length, that many bytes of JSON ([[name, size], ...] in name
order), then the files' bytes one after another.
"""
import json
import os
import re
import struct

# Generator group prefixes and picture table names, by pack. The finale, which only the mehndi
# opens, shows the dress-up's bride and the mehndi's limbs from those stages' packs.
STAGES = {
    'spa': (['spa_'], ['kSpaPictures']),
    'makeup': (['makeup_'], ['kMackupPictures']),
    'dressup': (['dressup_'], ['kDressupPictures', 'kFinalePictures']),
    'mehndi': (['mehndi_'], ['kHandMahendiPictures', 'kLagMahendiPictures', 'kFinalePictures']),
}


# What the first loading screen needs besides its row of pictures.
FIRST_SCREEN_FILES = {'Indian_Bg_Music.mp3', 'button_sound.mp3'}
FIRST_SCREEN_TABLE = 'kFirstLoadingPictures'


def table_pictures(header_text):
    """Picture names by table, with runs ("Loading_#.png", 1, 4) spelled out."""
    tables = {}
    for name, body in re.findall(r'PictureRun (\w+)\[\] = \{(.*?)\n\};', header_text, re.S):
        names = []
        for entry in re.findall(r'\{("[^"]+"(?:\s*,\s*\d+\s*,\s*\d+)?)\}', body):
            parts = [p.strip() for p in entry.split(',')]
            picture = parts[0].strip('"')
            if len(parts) == 3 and '#' in picture:
                names += [picture.replace('#', str(i)) for i in range(int(parts[1]), int(parts[2]) + 1)]
            else:
                names.append(picture)
        tables[name] = set(names)
    return tables


def stage_files(stamps_dir, header_path, asset_dir):
    """{pack: [file names]} of the assets only that stage uses."""
    with open(header_path, encoding='utf-8') as f:
        tables = table_pictures(f.read())
    packs = {}
    for pack, (prefixes, own) in STAGES.items():
        drawn = set()
        for stamp in os.listdir(stamps_dir):
            group = stamp[len('make_pictures-'):-len('.stamp')] if stamp.startswith('make_pictures-') else None
            if group and any(group.startswith(p) for p in prefixes):
                with open(os.path.join(stamps_dir, stamp), encoding='utf-8') as f:
                    drawn |= {line.strip() for line in f if line.strip()}
        elsewhere = set().union(*(names for table, names in tables.items() if table not in own))
        packs[pack] = sorted(n for n in drawn - elsewhere if os.path.isfile(os.path.join(asset_dir, n)))
    # A picture drawn by two stages' groups belongs to neither alone.
    counts = {}
    for names in packs.values():
        for n in names:
            counts[n] = counts.get(n, 0) + 1
    packs = {pack: [n for n in names if counts[n] == 1] for pack, names in packs.items()}
    # The front end's pack: the rest but the first screen's (and the fonts, in their folder).
    staged = set().union(*(set(names) for names in packs.values()))
    first = tables.get(FIRST_SCREEN_TABLE, set()) | FIRST_SCREEN_FILES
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
