"""The sticker album as a game's preferences store keeps it, read without changing anything.

The game keeps its preferences in prefs.db (SQLite, table prefs: key, value) in its folder under
XDG_DATA_HOME; the wins of sticker i are under "isHaveStickers<i>" (game/core/save_controler.h).
"""
import glob
import os
import pathlib
import sqlite3

STICKERS = 9
KEY = 'isHaveStickers'


def sticker_counts(data_home):
    """The wins of each sticker in the store under data_home; all zero while there is no store."""
    counts = [0] * STICKERS
    stores = glob.glob(os.path.join(glob.escape(data_home), '**', 'prefs.db'), recursive=True)
    if not stores:
        return counts
    db = sqlite3.connect(pathlib.Path(stores[0]).resolve().as_uri() + '?mode=ro', uri=True)
    try:
        for key, value in db.execute('SELECT key, value FROM prefs'):
            index = key[len(KEY):]
            if key.startswith(KEY) and index.isdigit() and int(index) < STICKERS:
                counts[int(index)] = value
    finally:
        db.close()
    return counts
