"""How visitbot turns the rewarded-video offers off, as a grown-up does on the title: holds the
padlock 2 s, answers the sum, taps the offers row and closes the grown-ups' corner.

offers_off(game) returns True once the corner says the offers are off; the setting lives in the
game's preferences store, so it holds for every later visit of that store.
"""
from gamecontrol import component

CORNER = 'Canvas/GrownUpsButton'
PANEL = 'Canvas/GrownUpsPanel(Clone)/Card'
HOLD_SECONDS = 2.5  # the padlock opens after a 2 s hold


def text_of(game, path):
    node = game.find_one(path)
    fields = component(node, 'Text') if node else None
    return fields['text'] if fields else None


def offers_off(game):
    corner = game.find_one(CORNER)
    if not corner:
        return False
    x, y = corner['screen']
    game.drag_at(x, y, 0, 0, HOLD_SECONDS)  # a press held in place
    if not game.wait_for(2, 'node', f'{PANEL}/Question/Sum'):
        return False
    first, _, second = text_of(game, f'{PANEL}/Question/Sum').split()[:3]
    wanted = str(int(first) + int(second))
    for i in range(3):
        if text_of(game, f'{PANEL}/Question/Answer{i}/Label') == wanted:
            game.tap(f'{PANEL}/Question/Answer{i}')
            break
    if not game.wait_for(1, 'node', f'{PANEL}/Settings/OffersButton'):
        return False
    label = lambda: text_of(game, f'{PANEL}/Settings/OffersButton/Label') or ''  # noqa: E731
    if not label().endswith('off'):  # "Video offers on" or "... off"
        game.tap(f'{PANEL}/Settings/OffersButton')
        game.wait(0.2)
    turned = label().endswith('off')
    game.tap(f'{PANEL}/CloseButton')
    game.wait(0.5)
    return turned
