"""How visitbot takes a rewarded video: tap what a video unlocks, sit out the video card, and see
whether the reward came.

A tap on a video-locked choice shows the video when one is loaded: the full-screen card
"RewardedVideoCard" opens in the tap's frame and takes every tap until it goes. Without one, the
game asks the ad network for one and shows nothing; the network's next "ad" event for the
"rewarded" format answers ("loaded": a second tap shows it; "failed_to_load", or "failed_to_show"
for a loaded video that could not be shown: no video to be had).
A watched video ends with its reward (the offer's finish event in "analytics") before "closed".
"""
import random

CARD = 'RewardedVideoCard'
TRIES = 3             # taps on a locked choice, each after a video was loaded for it
ANSWER_SECONDS = 10   # the longest the ad network may take to answer a load or a close
VIDEO_SECONDS = 120   # the longest a video card may stay up

WATCHED, NO_VIDEO, NOT_REWARDED = 'watched', 'no video', 'not rewarded'


class Videos:
    """Whether the bot takes the videos a visit offers, and what came of each it tried."""

    def __init__(self, take, seed=0):
        self.take = take
        self.tried = []  # {'where': ..., 'result': ...} in the visit's order
        self.random = random.Random(seed)  # picks among equal choices (the yellow or the green egg)

    def watch(self, game, where, tap, finish):
        """Takes the video behind a locked choice: tap() taps it (False when there is nothing left to
        tap), finish is the analytics event the reward logs. True when the reward came."""
        result = take_video(game, tap, finish)
        self.note(where, result)
        return result == WATCHED

    def note(self, where, result):
        self.tried.append({'where': where, 'result': result})


def take_video(game, tap, finish):
    for _ in range(TRIES):
        game.events()  # only what follows this tap counts
        if not tap():
            return NO_VIDEO
        if game.find_one(CARD) is None:
            # Nothing shown: the game has asked for a video; its answer decides whether to tap again.
            answer = game.wait_for(ANSWER_SECONDS, 'event', 'ad', format='rewarded')
            if answer is None or answer['event']['event'] != 'loaded':
                return NO_VIDEO
            continue
        if not game.wait_until(lambda: game.find_one(CARD) is None, VIDEO_SECONDS, 0.5):
            return NOT_REWARDED
        # The reward (and its finish event) comes before the close.
        game.wait_for(ANSWER_SECONDS, 'event', 'ad', format='rewarded', event='closed')
        rewarded = game.wait_for(0.02, 'event', 'analytics', name=finish) is not None
        return WATCHED if rewarded else NOT_REWARDED
    return NO_VIDEO
