"""The betting tables: chips, a fold, a card turned over, a turn."""

from synth import bell, knock, mix, noise, series


def _clack(seed, pitch=1.0):
    """Two clay chips against each other."""
    return mix((0, knock(2600 * pitch, 0.035, 0.22)), (0.012, noise(5200 * pitch, 0.05, 0.12, seed=seed)))


def chia_bai():
    """One card slides from the deck."""
    return mix((0, noise(3400, 0.09, 0.16, attack=0.02, seed=4)), (0.05, knock(900, 0.03, 0.08)))


def new_card():
    """A card on the board is turned over."""
    return mix((0, noise(2100, 0.05, 0.18, attack=0.01, seed=7)), (0.04, knock(320, 0.05, 0.2)))


def post_bet():
    """Chips set down in front of a player."""
    return series(0.045, [_clack(seed, 1 + 0.06 * seed) for seed in range(3)])


def move_chips():
    """Stacks slide across the felt into the pot."""
    slide = noise(1800, 0.28, 0.12, attack=0.08, seed=11)
    return mix((0, slide), (0.2, series(0.04, [_clack(seed, 0.9 + 0.05 * seed) for seed in range(5)])))


def player_fold():
    """Cards pushed away, face down."""
    return mix((0, noise(1200, 0.16, 0.2, attack=0.05, seed=3)), (0.1, knock(140, 0.1, 0.2)))


def player_turn():
    """It is somebody's turn to bet."""
    return series(0.09, [bell("A5", 0.35, 0.14), bell("E6", 0.45, 0.12)])


def blackjack():
    """Two cards make twenty-one."""
    return series(0.08, [bell("E5", 0.3, 0.14), bell("A5", 0.3, 0.14), bell("E6", 0.6, 0.14)])
