"""How visitbot plays the end of a visit: the checkout (scan every bought item, pay from the purse,
take the ticket, tap the egg on the card), the egg machine (the ticket into the slot, the handle),
egg smashing (taking videos, the yellow or the green egg through its video, otherwise or without a
video to be had the free blue egg) and the sticker album, which it closes to go back to the title.

play_end(game, videos) returns what it saw, or raises EndFailed naming the step that did not happen.
"""
from gamecontrol import component

PANELS = 'Canvas/panelHolder'
# A tablet-shaped screen opens the checkout's own variant.
CHECKOUTS = (f'{PANELS}/CheckstandPanel(Clone)', f'{PANELS}/CheckstandPanel_Ipad(Clone)')
MACHINE = f'{PANELS}/RoleEggsPanel(Clone)'
EGGS = f'{PANELS}/SmashingTheEggPanel(Clone)'
ALBUM = f'{PANELS}/StickersPanel(Clone)'
NOTES = ['Note10c', 'Note10b', 'Note10a', 'Note5c', 'Note5b', 'Note5a']  # biggest first, each pile from its top note
TITLE = 1


class EndFailed(Exception):
    pass


def play_end(game, videos):
    checkout = opened_checkout(game)
    game.events()  # from here on, what the end of the visit does
    scan_the_goods(game, checkout)
    pay(game, checkout)
    take_the_ticket(game, checkout)
    appear(game, MACHINE, 4, 'the egg machine did not open after the egg card')
    tap_when_there(game, f'{MACHINE}/TicketMask/TicketPath/Ticket', 4, 'the ticket never reached the machine')
    game.wait(2.2)
    tap_when_there(game, f'{MACHINE}/HandleSeat/Handle', 4, 'the egg machine has no handle')
    appear(game, EGGS, 14, 'egg smashing did not open after the handle')
    game.wait(0.5)
    egg = strike_an_egg(game, videos)
    appear(game, ALBUM, 10, f'the sticker album did not open after the {egg} egg')
    game.wait(1)
    tap_when_there(game, f'{ALBUM}/CloseButton', 4, 'the album has no close button')
    if not game.wait_until(lambda: game.state()['scene'] == TITLE, 6, 0.5):
        raise EndFailed('closing the album did not go back to the title')
    return {'paid': True, 'egg': egg, 'album': True}


def strike_an_egg(game, videos):
    """Taking videos, the yellow or the green egg through its video (its reward strikes it); the blue
    egg when not, or when that video brought no reward. Returns the struck egg's colour."""
    if videos.take:
        colour = videos.random.choice(('yellow', 'green'))
        tap = lambda: game.tap(f'{EGGS}/bg/{colour}')  # noqa: E731
        if videos.watch(game, 'SmashingTheEggPanel', tap, 'finishrewardad_egg'):
            return colour
    tap_when_there(game, f'{EGGS}/bg/blue', 4, 'no blue egg to strike')
    return 'blue'


def opened_checkout(game):
    """The path of the checkout once it has opened, in whichever variant the screen's shape took."""
    opened = lambda: next((path for path in CHECKOUTS if game.find_one(path)), None)  # noqa: E731
    if not game.wait_until(lambda: opened() is not None, 8):
        raise EndFailed('the checkout did not open once everything was bought')
    return opened()


def appear(game, path, seconds, why):
    if game.wait_for(seconds, 'node', path) is None:
        raise EndFailed(why)


def tap_when_there(game, path, seconds, why):
    if game.wait_for(seconds, 'node', path) is None or not game.tap(path):
        raise EndFailed(why)


def heard(game, sound, seconds):
    return game.wait_for(seconds, 'event', 'sound', name=f'AudioAsstes/{sound}') is not None


def goods_in_the_cart(game, checkout):
    """The bought goods still in the cart's copy (a scanned one leaves it for the belt)."""
    return [n['path'] for n in game.find(component='PayMoneyScript') if n['path'].startswith(f'{checkout}/CarPlace/')]


def scan_the_goods(game, checkout):
    """Drags the goods from the cart onto the scanner one at a time; the next is taken once the till
    is free again."""
    if game.wait_for(6, 'component', 'PayMoneyScript') is None:
        raise EndFailed('the checkout shows no goods to scan')
    for _ in range(20):
        goods = goods_in_the_cart(game, checkout)
        if not goods:
            return
        if game.wait_until(lambda: game.switches()['isCakeCanClick'], 8):
            game.drag_onto(goods[0], f'{checkout}/Scanner') or game.tap(goods[0])
            game.wait(0.5)
    raise EndFailed('the goods were not all scanned')


def purse_open(game, checkout):
    purse = game.find_one(f'{checkout}/MoneyBag')
    fade = component(purse, 'FadeGroup') if purse else None
    return fade is not None and fade['alpha'] > 0.9


def pay(game, checkout):
    """Drags notes from the purse onto the till, once it is open, until the ticket comes out of it."""
    if not game.wait_until(lambda: purse_open(game, checkout), 15, 0.5):
        raise EndFailed('the purse never opened after the scanning')
    for note in NOTES:
        game.wait_until(lambda: game.switches()['isCakeCanClick'], 6)  # the last note has landed
        if hand_over(game, checkout, f'{checkout}/MoneyBag/{note}') and heard(game, 'AppearTheTicket', 2.5):
            return
    if not heard(game, 'AppearTheTicket', 6):
        raise EndFailed('paying printed no ticket')


def hand_over(game, checkout, note):
    """A note dragged from the purse onto the till; tapped where it cannot be dragged."""
    return game.drag_onto(note, f'{checkout}/Till') or game.tap(note)


def take_the_ticket(game, checkout):
    """Takes the ticket from the till, taps it in the hand to make the egg card, then the egg."""
    game.wait(1)
    tap_when_there(game, f'{checkout}/TicketHolder/Ticket', 4, 'the printed ticket could not be taken')
    if not heard(game, 'Paper', 2):
        raise EndFailed('the printed ticket did not come to the hand')
    game.wait(1.2)
    tap_when_there(game, f'{checkout}/TicketInHand/Ticket', 4, 'the ticket in the hand takes no tap')
    if not heard(game, 'KardShow', 2):
        raise EndFailed('the taken ticket did not become the egg card')
    game.wait(1.5)
    tap_when_there(game, f'{checkout}/EggCard/Egg', 4, 'the egg card has no egg')
