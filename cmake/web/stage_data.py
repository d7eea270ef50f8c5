#!/usr/bin/env python3
"""Makes the web page's data folder from the native build's: the same files, the sounds as OGG Vorbis (a
fraction of the WAV size) with the sound manifest naming them. Only files whose source changed are made again;
files without a source any more are removed."""
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys


def newer(src, dst):
    return not os.path.exists(dst) or os.path.getmtime(src) > os.path.getmtime(dst)


def to_ogg(src, dst):
    tmp = dst + ".tmp.ogg"
    subprocess.run(["sox", "-q", src, "-C", "4", tmp], check=True)
    os.replace(tmp, dst)


def main():
    src_root, out_root = sys.argv[1], sys.argv[2]
    wanted = set()
    sounds = []
    for folder, _, files in os.walk(src_root):
        for name in files:
            src = os.path.join(folder, name)
            rel = os.path.relpath(src, src_root)
            if name.endswith(".wav"):
                rel = rel[:-4] + ".ogg"
            dst = os.path.join(out_root, rel)
            wanted.add(os.path.normpath(dst))
            if not newer(src, dst):
                continue
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            if name.endswith(".wav"):
                sounds.append((src, dst))
            elif name == "sound.json":
                with open(src, encoding="utf-8") as f:
                    manifest = json.load(f)
                for key, value in manifest.items():
                    if isinstance(value, str) and value.endswith(".wav"):
                        manifest[key] = value[:-4] + ".ogg"
                with open(dst, "w", encoding="utf-8") as f:
                    json.dump(manifest, f, indent=2)
            else:
                shutil.copy2(src, dst)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for job in [pool.submit(to_ogg, s, d) for s, d in sounds]:
            job.result()
    for folder, _, files in os.walk(out_root):
        for name in files:
            path = os.path.normpath(os.path.join(folder, name))
            if path not in wanted:
                os.remove(path)


if __name__ == "__main__":
    main()
