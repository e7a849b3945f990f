"""How visitbot plays each department, found by the department's panel template name.

A play function gets the game, the open panel's path and the visit's Videos (videos.py: whether
to take the rewarded videos offered, and what came of them); it taps and drags as a child would
and returns None once the purchase is judged right, or why it could not be done. The hub then
drops the item into the cart and ticks its list icon; the bot checks that tick itself.
A new department adds one function here and one line to PLAYS.
"""
from gamecontrol import component, sprite_name

TRIES = 4


def play_drinks(game, panel, videos):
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


def play_clothes(game, panel, videos):
    """The dressing corner: drag an item of the wanted kind (the first three are clothes, the last two
    shoes) onto the child, as a child would; it dresses the child and the panel reports. Taking videos, a locked item of that kind
    goes on through its video; without one to be had, a free item."""
    wanted = sprite_name(game.find_one('needBuyImage'))  # "Clothes" or "Shoes"
    items = panel_field(game, panel, 'clothesButton')
    if wanted not in ('Clothes', 'Shoes') or not items:
        return f'no wanted kind ({wanted}) or no items'
    kinds = range(0, 3) if wanted == 'Clothes' else range(3, len(items))
    locked, free = split_locked(game, [items[i]['node'] for i in kinds if items[i]])
    for _ in range(TRIES):
        if not game.wait_until(lambda: game.switches()['isClothesCanClick'], 4):
            return 'the items never took taps (isClothesCanClick stayed false)'
        if not take_locked(game, videos, 'ClothesPanel', locked, 'finishrewardad_clothe'):
            choice = first_taking(game, free)
            if not choice:
                return f'no free item of the kind {wanted}'
            game.events()
            game.drag_onto(choice, f'{panel}/Players') or game.tap(choice)  # dragged onto the child
        if game.wait_for(2, 'event', 'sound', name='AudioAsstes/Chooseright'):
            return None
    return f'no {wanted} put on after {TRIES} tries'


def play_cake(game, panel, videos):
    """The bakery: in each of the five rows tap an option; after the ribbon the cake is done. Taking
    videos, a row's locked option goes on through its video; without one to be had, a free one."""
    rows = {}  # row -> its locked and free options as first seen (a tap takes the badge off)
    for _ in range(5 + TRIES):
        if not game.wait_until(lambda: game.switches()['isCakeCanClick'], 4):
            return 'the options never took taps (isCakeCanClick stayed false)'
        row = active_row(game, f'{panel}/Tray')
        if row is None:
            return 'no row of options in the tray'
        if row not in rows:
            rows[row] = split_locked(game, [f'{row}/{name}' for name in game.find_one(row)['childNames']])
        locked, free = rows[row]
        if not take_locked(game, videos, 'CakePanel', locked, 'finish_cakead'):
            choice = first_taking(game, free)
            if not choice:
                return f'no free option in {row}'
            game.tap(choice)
        if row.endswith('Row4'):  # the ribbon: the puff, the cheer, the report, the close
            if game.wait_until(lambda: game.find_one(panel) is None, 4):
                return None
        else:  # wait for the tray to bring the next row, so one option goes on per step
            game.wait_until(lambda: active_row(game, f'{panel}/Tray') != row, 4)
    return 'the cake was not finished'


def play_fish(game, panel, videos):
    """The tank: cast the net where a wanted creature is about to be; the big-net offer is taken or
    declined as the visit takes videos."""
    wanted = panel_field(game, panel, 'needBuyId')
    pixels_per_unit = game.find_one('Canvas')['rect'][3] / 10.8  # the camera shows 10.8 world units
    offer = f'{panel}/FishAD'
    for _ in range(40):
        # The offer comes 1.5 s after a third broken net, so it may open while the net re-arms.
        game.wait_until(lambda: game.find_one(offer) or game.switches()['isFishCanClick'], 4)
        if game.find_one(offer):
            big_net_offer(game, offer, videos)
            continue
        if not game.switches()['isFishCanClick']:
            if not game.find_one(panel):
                return None  # it closed: bought (the caller checks the tick) or closed by someone else
            continue
        creatures = game.find(component='FishAnimTool', fishType=wanted)
        if not creatures:
            return f'no creature of kind {wanted} in the tank'
        game.events()
        game.tap_at(*ahead_of(creatures[0], pixels_per_unit))
        # A held catch is judged 0.7 s after the net closes; a break re-arms 2 s after it.
        if game.wait_for(2.5, 'event', 'sound', name='AudioAsstes/Chooseright'):
            return None
    return 'no wanted creature held in 40 casts'


def ahead_of(creature, pixels_per_unit, seconds=0.35):
    """Where a swimming creature will be when the net closes (0.3 to 0.4 s after the press)."""
    swim = component(creature, 'FishAnimTool')
    (x, y), (tx, ty) = creature['screen'], swim['targetPosition']
    lx, ly = creature['localPosition'][:2]
    dx, dy = tx - lx, ty - ly
    distance = (dx * dx + dy * dy) ** 0.5 or 1
    step = swim['speed'] * seconds * pixels_per_unit
    return x + dx / distance * step, y + dy / distance * step


def big_net_offer(game, offer, videos):
    """Takes the big net through the offer's video (every later catch holds), or declines the offer
    by its close button, which shows 3 s after the offer; also when no video is to be had."""
    watch = lambda: game.tap(f'{offer}/Card/WatchButton')  # noqa: E731
    if videos.take:
        if videos.watch(game, 'FishPanel', watch, 'finishrewardad_catchfish'):
            return
    else:
        videos.note('FishPanel', 'declined')
    if not game.find_one(offer):
        return  # a video that was closed early hides the offer too
    if game.wait_for(5, 'node', f'{offer}/Card/CloseButton'):
        game.tap(f'{offer}/Card/CloseButton')
    game.wait_until(lambda: game.find_one(offer) is None, 2)


def play_produce(game, panel, videos):
    """The produce stand: tap the wanted piece until three good ones are in the cart (a bad one
    goes into the can and is chosen again); the weighing station then takes over."""
    wanted = panel_field(game, panel, 'needBuyName')
    station = panel.rsplit('/', 1)[0] + '/TakeWeightPanel(Clone)'
    for _ in range(12):
        if game.find_one(station):
            return play_station(game, station, videos)
        piece = game.find_one(wanted, component='FruitButtonTool')
        if not piece:
            return f'no {wanted} on the stand'
        game.tap(piece['path'])
        game.wait(1.4)  # the piece flies to the cart, or into the can
    return 'the weighing station never opened'


def play_station(game, panel, videos):
    """The weighing station: the scale button of the produce's bag, the ticket onto the bag, the bag
    into the cart."""
    bag = panel_field(game, panel, 'targetName')
    for _ in range(TRIES):
        # The printed ticket leaves the printer for the bag's side, so each is found by name.
        for name, pause in ((bag, 0.5), ('Ticket', 1.2), ('Bag', 0.5)):
            tap_in(game, panel, name)
            game.wait(pause)
        if game.wait_until(lambda: not game.find_one(panel), 4, 0.5):
            return None
    return f'the {bag} bag never went into the cart'


def play_goods(game, panel, videos):
    """The daily-goods shelf: tap the wanted item; its copy flies to the wanted picture."""
    wanted = panel_field(game, panel, 'needBuyName')
    for _ in range(TRIES):
        if not game.wait_until(lambda: game.switches()['isCommodityCanClick'], 4):
            if not game.find_one(panel):
                return None  # closed meanwhile; the caller checks the tick
            continue
        game.events()
        if not tap_in(game, panel, wanted, 'Button'):
            return f'no {wanted} on the shelf'
        if game.wait_for(3, 'event', 'sound', name='AudioAsstes/Chooseright'):
            return None
    return f'{wanted} was not judged right after {TRIES} tries'


def play_toys(game, panel, videos):
    """The claw machine: tap the wanted toy; once the claw has dropped it in the prize door, tap it
    there."""
    wanted = panel_field(game, panel, 'needBuyName')
    waiting = lambda: panel_field(game, panel, 'isClickTheDownButton')  # noqa: E731 (a toy in the door)
    for _ in range(TRIES):
        if not waiting():
            if not game.find_one(panel):
                return None
            tap_in(game, panel, wanted, 'Button')
            game.wait_until(waiting, 12, 0.5)  # the catch and the claw's travel
            continue
        game.events()
        tap_in(game, panel, 'cashedToy')
        if game.wait_for(3, 'event', 'sound', name='AudioAsstes/Chooseright'):
            return None
    return f'{wanted} was not judged right after {TRIES} tries'


def play_sweets(game, panel, videos):
    """The sweets counter: a tap on the wanted bin fills the spoon, a second pours it into the box;
    a spoonful at a time until the box is full."""
    bin_path = f"{panel}/Counter/{panel_field(game, panel, 'needBuyName')}"
    for _ in range(8):
        if not game.find_one(panel):
            return None  # closed meanwhile; the caller checks the tick
        game.events()
        game.tap(bin_path)
        game.wait(1.3)
        game.tap(bin_path)
        if game.wait_for(3.6, 'event', 'sound', name='AudioAsstes/Chooseright'):
            return None
    return 'the box was not filled in 8 spoonfuls'


def play_burger(game, panel, videos):
    """The burger counter: tap the three fillings the burger wants, in its order."""
    parts = panel_field(game, panel, 'needBuyFood') or []
    for _ in range(TRIES):
        if not game.find_one(panel):
            return None
        game.events()
        for part in parts:
            tap_in(game, panel, f'Food{part}')
            game.wait(2.2)  # the filling lands on the burger
        if game.wait_for(3, 'event', 'sound', name='AudioAsstes/Chooseright'):
            return None
    return f'the burger {parts} was not judged right after {TRIES} tries'


# ---- what the plays share
def panel_field(game, panel, field):
    """A field of one of the panel root's components (a list of node references, say)."""
    node = game.find_one(panel)
    for c in node['components'] if node else []:
        if field in c['fields']:
            return c['fields'][field]
    return None


def tap_in(game, panel, name, component_type=''):
    """Taps the first active node of that name (with that component) inside the panel; False when
    there is none."""
    for node in game.find(name, component_type):
        if node['path'].startswith(panel + '/'):
            return game.tap(node['path'])
    return False


def split_locked(game, paths):
    """The paths whose node needs a rewarded video (an "ADIcon" badge child), and the others. A badge
    outside the dressing corner goes at the first tap, so this is read before any."""
    badged = {p for p in paths if 'ADIcon' in (n['childNames'] if (n := game.find_one(p)) else [])}
    return [p for p in paths if p in badged], [p for p in paths if p not in badged]


def first_taking(game, paths):
    """The first of the nodes whose button takes taps now."""
    for path in paths:
        if game.find_one(path, component='Button', interactable='true'):
            return path
    return None


def take_locked(game, videos, where, locked, finish):
    """Taking videos, watches the video behind the first locked choice that takes taps (a tap while
    no video is loaded may spend that choice, so each tap looks again); True when its reward came."""
    if not videos.take or not first_taking(game, locked):
        return False

    def tap():
        choice = first_taking(game, locked)
        return choice is not None and game.tap(choice)
    return videos.watch(game, where, tap, finish)


def active_row(game, tray):
    """The tray's first active row."""
    node = game.find_one(tray)
    for name in node['childNames'] if node else []:
        if game.find_one(f'{tray}/{name}'):
            return f'{tray}/{name}'
    return None


# Panel template name -> play function.
PLAYS = {
    'DrinksPanel': play_drinks,
    'ClothesPanel': play_clothes,
    'CakePanel': play_cake,
    'FishPanel': play_fish,
    'VegetablesPanel': play_produce,
    'TakeWeightPanel': play_station,
    'CommodityPanel': play_goods,
    'ToysPanel': play_toys,
    'SugarPanel': play_sweets,
    'HamburgerPanel': play_burger,
}

# Panels that are a later step of a department's game: the monkey may leave the game in one.
PART_OF = {'TakeWeightPanel': 'VegetablesPanel'}
