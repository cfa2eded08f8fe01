#!/usr/bin/env python3
"""Writes the installable web app's shell into the web build folder: the page, the manifest and its
icons, and the service worker, each naming the build's files under their versions.

A file's version is the first 16 hex digits of the SHA-256 of its bytes. The page asks for its files
as NAME?v=VERSION, which a host may keep for a year since the bytes under that name never change; the
service worker's cache is named after all the versions, so a build that changes any file gets a new
cache and the old one is dropped. Of the game's two builds (with SIMD128 and without) the worker
keeps the one the browser runs.

Usage: web_app_shell.py WEB_BUILD SOURCE_WEB_FOLDER ICON_FOLDER
"""
import hashlib
import json
import os
import shutil
import sys

build, source, icons = sys.argv[1:4]
PROGRAMS = {'simd': ['bride.js', 'bride.wasm'], 'plain': ['bride-nosimd.js', 'bride-nosimd.wasm']}
DATA = ['bride.data'] + sorted(n for n in os.listdir(build) if n.startswith('pack-') and n.endswith('.data'))


def version(name):
    with open(os.path.join(build, name), 'rb') as f:
        return hashlib.sha256(f.read()).hexdigest()[:16]


def write_if_changed(name, text):
    path = os.path.join(build, name)
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def read(name):
    with open(os.path.join(source, name), encoding='utf-8') as f:
        return f.read()


icon_names = sorted(n for n in os.listdir(icons) if n.endswith('.png'))
for name in icon_names:
    shutil.copyfile(os.path.join(icons, name), os.path.join(build, name))
for name in ['manifest.webmanifest', 'wasm_simd.js']:
    write_if_changed(name, read(name))

common = DATA + ['wasm_simd.js', 'manifest.webmanifest'] + icon_names
versions = {name: version(name) for name in common + sum(PROGRAMS.values(), [])}
page = read('index.html').replace('/*@BRIDE_VERSIONS@*/{}', json.dumps(versions, sort_keys=True))
write_if_changed('index.html', page)

build_id = hashlib.sha256(json.dumps(versions, sort_keys=True).encode() + page.encode()).hexdigest()[:16]
url = lambda name: f'{name}?v={versions[name]}'
worker = read('sw.js').replace('"@BRIDE_CACHE@"', json.dumps('bride-' + build_id))
worker = worker.replace('["@BRIDE_SHELL@"]', json.dumps(['./'] + [url(n) for n in common]))
worker = worker.replace('{"@BRIDE_PROGRAMS@": []}',
                        json.dumps({k: [url(n) for n in names] for k, names in PROGRAMS.items()}))
worker = worker.replace('"@BRIDE_SIMD_PROBE@"', json.dumps(url('wasm_simd.js')))
write_if_changed('sw.js', worker)
