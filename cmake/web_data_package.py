#!/usr/bin/env python3
"""Runs Emscripten's file packager so that the same files make the same package, byte for byte.

Left to itself the packager lists each folder in the file system's own order and stamps the package
with a random id (which the page's loader only compares with itself). Here folders are walked in
name order and the id is made from the package's bytes, so two builds of one commit write the same
bride.data and bride.js.

With --stage-packs, the assets only one stage uses go into that stage's pack beside DATA_TARGET
(pack-spa.data, ...; see web_stage_packs.py) and are left out of the package, which keeps the front
end's and shared ones.

Usage: web_data_package.py FILE_PACKAGER_PY DATA_TARGET [--stage-packs STAMPS_DIR PICTURES_LIST ASSET_DIR]
                           [file packager arguments...]
"""
import hashlib
import os
import runpy
import sys
import uuid

packager, data_target = sys.argv[1], sys.argv[2]
packager_args = sys.argv[3:]
if packager_args[:1] == ['--stage-packs']:
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import web_stage_packs
    stamps, pictures, assets = packager_args[1:4]
    packager_args = packager_args[4:]
    excluded = []
    for pack, names in web_stage_packs.stage_files(stamps, pictures, assets).items():
        web_stage_packs.write_pack(os.path.join(os.path.dirname(os.path.abspath(data_target)), f'pack-{pack}.data'),
                                   assets, names)
        excluded += ['*/' + n for n in names]
    if excluded:
        packager_args += ['--exclude'] + excluded

walk = os.walk


def walk_in_name_order(top, *args, **kwargs):
    for folder, subfolders, files in walk(top, *args, **kwargs):
        subfolders.sort()
        files.sort()
        yield folder, subfolders, files


def id_of_the_data():
    # Called once the package's data file is written.
    with open(data_target, 'rb') as data:
        return uuid.UUID(bytes=hashlib.sha256(data.read()).digest()[:16], version=4)


os.walk = walk_in_name_order
uuid.uuid4 = id_of_the_data
sys.argv = [packager, data_target] + packager_args
runpy.run_path(packager, run_name='__main__')
