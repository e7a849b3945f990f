"""How visitbot plays each department, found by the department's panel template name.

A play function gets the game and the open panel's path; it taps and drags as a child would
and returns None once the purchase is judged right, or why it could not be done. The hub then
drops the item into the cart and ticks its list icon; the bot checks that tick itself.
A new department adds one function here and one line to PLAYS.
"""
from gamecontrol import sprite_name

TRIES = 4


def play_drinks(game, panel):
    """The fridge: tap the wanted drink on the shelf; when it lies in the tray, tap it."""
    wanted = sprite_name(game.find_one('needBuyImage'))
    if not wanted:
        return 'no wanted drink picture (needBuyImage)'
    for _ in range(TRIES):
        if not fridge_free(game):
            # A drink chosen earlier waits in the tray: have it judged, which frees the shelf.
            if judge_lying_drink(game):
                return None
            continue
        shelf = game.find_one(component='DrinkPanelButtonTool', thisButtonName=wanted)
        if not shelf:
            return f'no {wanted} on the shelves'
        game.events()  # only the drop that follows this tap counts
        game.tap(shelf['path'])
        if game.wait_for(4, 'event', 'sound', name='AudioAsstes/ThingsDrop') and judge_lying_drink(game):
            return None
    return f'{wanted} was not judged right after {TRIES} tries'


def fridge_free(game):
    """Whether the shelf takes a tap, once a drink on its way has dropped and been judged."""
    return game.wait_until(lambda: game.switches()['isDrinkCanClick'], 3)


def judge_lying_drink(game):
    """Taps the drink in the tray; True when it was judged the right one."""
    game.events()
    if not game.tap('LyingDrink'):
        return False
    return game.wait_for(3, 'event', 'sound', name='AudioAsstes/Chooseright') is not None


# Panel template name -> play function.
PLAYS = {
    'DrinksPanel': play_drinks,
}
