"""What only the snowy garden has: fairy lights, snowmen, the trimmed tree and winter flowers."""

from garden import greenery, solids
from garden.creatures import eye
from garden.seasons import CHRISTMAS, doubled, flipped
from garden.solids import BARK, IRON, beam, board, solid
from kit import flowers, shapes, svg
from kit.assets import picture
from kit.palette import BLUE, FIR, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, SNOW, WHITE, YELLOW
from ui.props import present

# Where the game puts its lights; a gate parts each string in two.
LOWER_LIGHTS = (((-10, 200), (30, 193), (65, 200), (100, 225)),
                ((190, 235), (230, 220), (270, 214), (310, 200), (360, 198), (400, 191), (450, 195), (490, 189),
                 (540, 200), (590, 197), (640, 210), (690, 215), (730, 205)))
UPPER_LIGHTS = (((-10, 2895), (30, 2893), (65, 2900), (110, 2940), (150, 2985), (190, 3004), (230, 3000), (270, 2954),
                 (310, 2930), (350, 2928), (400, 2906), (450, 2885), (490, 2879), (540, 2880), (590, 2877),
                 (640, 2888), (690, 2889), (730, 2895)),)
LIGHT_TONES = {"blue": BLUE, "green": GREEN, "pink": PINK, "red": RED, "yellow": YELLOW}
LIGHT_SIZE = 31


def light_string(runs):
    """The fir garland that the lights are set in."""
    return [greenery.garland([(x, y - 5) for x, y in flipped(run)], leaf_length=17, tones=FIR) for run in runs]


def trimmed_tree():
    swags = "M-52,-60 Q0,-24 56,-70 M-38,-102 Q4,-74 40,-112 M-22,-140 Q4,-122 22,-148"
    baubles = [shapes.ball(x, y, 6.5, (RED, GOLD, BLUE, RED)[index % 4]) for index, (x, y) in enumerate((
        (-56, -34), (-20, -22), (22, -24), (56, -36), (-36, -70), (4, -62), (38, -74), (-22, -104), (18, -102),
        (-2, -140)))]
    gifts = [svg.place(present(size * 1.25, paper, ribbon), x, y - size * 0.6) for x, y, size, paper, ribbon in (
        (-62, 14, 36, RED, GOLD), (52, 14, 32, BLUE, WHITE), (-22, 26, 27, GOLD, RED), (20, 28, 23, PURPLE, GOLD))]
    return svg.place([svg.circle(0, -90, 150, svg.haze("#ffe9a0", 0.7)), greenery.fir(200, snowy=True),
                      svg.line(swags, GOLD.dark, 5), svg.line(swags, GOLD.light, 4, stroke_dasharray="0.1 7"), baubles,
                      svg.place(shapes.star(19), y=-202), gifts], -20, 10, 1.05)


def winter_plant(seed, tall):
    if tall:
        return greenery.fir(62 + seed % 3 * 10, snowy=True) if seed % 3 else _candy_cane()
    return [greenery.puff(0, -12, 24, greenery.HOLLY, seed, snowy=True),
            svg.place(flowers.flower("poinsettia", 19), y=-10)]


def _candy_cane():
    crook = "M0,0 V-54 a11,11 0 0 1 22,0 v4"
    return [beam(crook, WHITE, 9), svg.line(crook, RED.base, 9, stroke_dasharray="7 8", stroke_linecap="butt")]


def crocuses():
    cups = [svg.place(solid("M0,-6 C8,-4 8,6 5,8 L0,4 L-5,8 C-8,6 -8,-4 0,-6Z", PURPLE), x, y, turn=180 + x * 2)
             for x, y in ((-9, -20), (8, -25))]
    return [solids.cast_shadow(17, 0.25, CHRISTMAS.ground.line), greenery.blades(22, greenery.HOLLY), cups]


def _snowman(scarf, hat):
    arms = svg.mirrored(beam("M26,-62 L56,-82 M46,-76 L47,-90 M48,-77 L61,-74", BARK, 3.5))
    balls = [svg.ellipse(0, y, radius, radius * 0.92, shapes.rounded(SNOW), **solids.edged(SNOW, 2.4))
             for y, radius in ((-36, 41), (-88, 29))]
    face = [svg.mirrored(eye(11, -95, 3.8), svg.circle(18, -84, 8, svg.haze(PINK.dark, 0.7))),
            svg.line("M-9,-79 Q0,-71 9,-79", IRON.line, 2.4), solid("M-1,-91 L20,-85 L-1,-83Z", ORANGE)]
    return [solids.cast_shadow(54, 0.4, CHRISTMAS.ground.line), arms, balls, face,
            [svg.circle(-2, y, 4, IRON.dark) for y in (-44, -28)], beam("M16,-62 Q24,-48 21,-34", scarf, 11),
            beam("M-23,-68 Q0,-56 23,-68", scarf, 11), svg.place(hat, -2, -108, turn=-9)]


def assets():
    folder = f"{CHRISTMAS.folder}/Map"
    for name, tones in LIGHT_TONES.items():
        yield picture(f"{folder}/light_{name}.png", LIGHT_SIZE, LIGHT_SIZE,
                      svg.circle(0, 0, LIGHT_SIZE / 2, svg.radial((0.4, tones.base, 0.8), (1, tones.light, 0))),
                      svg.ellipse(0, 0, 7, 8.5, svg.radial((0.15, "#ffffff"), (0.55, tones.light), (1, tones.base)),
                                  stroke=tones.dark), board(0, -9.5, 7, 5, GOLD, 1))
    top_hat = [solids.drum(29, 3, IRON), solids.drum(19, 8, RED, -3), solids.drum(19, 19, IRON, -11)]
    bobble_hat = [solid("M-24,0 C-24,-38 24,-38 24,0Z", RED), beam("M-24,1 Q0,-5 24,1", WHITE, 10),
                  shapes.ball(0, -32, 9, WHITE)]
    for letter, snowman, size in (("a", _snowman(RED, top_hat), 1), ("b", _snowman(GREEN, bobble_hat), 0.85)):
        yield doubled(f"{folder}/christmassnowman_{letter}.png", 140, 200, svg.place(snowman, y=70, scale=size))
