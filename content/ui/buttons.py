"""Every glossy button. Captions are the game's own and lie on the middle of the picture."""

from kit import flowers, shapes, svg
from kit.assets import picture
from kit.palette import RED, STONE, SUNLIGHT, Tones, mix
from ui import symbols
from ui.symbols import embossed
from ui.woodwork import raised

# Deeper than the garden's colours, so that pale captions stand out.
APPLE = Tones("#8cd83c", "#32961c", "#1c7018", "#124a12")
HONEY = Tones("#ffd45a", "#fb9a1a", "#dc660a", "#7c3204")
OCEAN = Tones("#6cd0fa", "#2490e0", "#155cb8", "#0c3070")
NAVY = Tones("#4aa8ec", "#1a68c4", "#124698", "#0a2558")
BERRY = Tones("#ff8a78", "#e83c3c", "#b41a2c", "#600a18")
MUTED = STONE.mixed("#5a4636", 0.42)

PLAY_AGAIN = (290, 116, 40)
WIDE = (404, 102, 36)
SHADOW_ROOM = (10, 24)


def badge(size, tones, symbol, share=0.54):
    """A round button with a sign."""
    return svg.join(shapes.button(size, size * 1.07, size / 2, tones), embossed(symbol, size * share, tones))


def button(path, shape, tones, *face):
    width, height, radius = shape
    return raised(path, width + SHADOW_ROOM[0], height + SHADOW_ROOM[1], shapes.button(width, height, radius, tones),
                  face, lift=3)


def sign_button(path, shape, tones, symbol):
    return button(path, shape, tones, embossed(symbol, min(shape[:2]) * 0.56, tones))


def circular(size):
    return size, round(size * 1.07), size / 2


def collar(size):
    """A cream ring that parts a round button from the flowers or the lawn behind it."""
    return [svg.circle(0, size * drop, size / 2, paint, stroke=HONEY.line, stroke_width=2.5)
            for drop, paint in ((0.05, HONEY.dark), (0.015, svg.linear("#fffbe0", HONEY.light)))]


def menu_button(path, shape, tones, *face):
    return raised(path, 88, 100, collar(76), shapes.button(*shape, tones), face, lift=3)


def sound_switch(playing_path, silent_path, shape, symbol, make=button):
    size = shape[0] * 0.56
    yield make(playing_path, shape, OCEAN, embossed(symbol, size, OCEAN))
    yield make(silent_path, shape, MUTED, embossed(symbol, size, MUTED),
               embossed(symbols.SLASH, size, RED, face=mix(RED.base, RED.light, 0.3)))


def puzzle_menu():
    small = circular(63)
    yield sign_button("UI/btn_pause0001.png", circular(80), APPLE, symbols.PAUSE)
    yield from sound_switch("NewUI/volume_on.png", "NewUI/volume_off.png", small, symbols.NOTE, menu_button)
    yield from sound_switch("NewUI/sound_off.png", "NewUI/sound_on.png", small, symbols.SPEAKER, menu_button)
    yield menu_button("NewUI/btn_home_s.png", small, HONEY, embossed(symbols.HOME, 36, HONEY))


def garden_menu():
    square, play_size = (78, 80, 24), 124
    # The lessons' skip label stands left of the gear, so the gear is smaller than its neighbours and keeps to the
    # right of its picture, whose size is the place that takes a touch.
    gear = (64, 66, 20)
    yield raised("NewUI/configuration.png", square[0] + SHADOW_ROOM[0], square[1] + SHADOW_ROOM[1], svg.place(
        [shapes.button(*gear, HONEY), embossed(symbols.GEAR, min(gear[:2]) * 0.56, HONEY)], 9, -3), lift=3)
    yield sign_button("NewUI/mission.png", square, HONEY, symbols.CHECKLIST)
    yield button("NewUI/block_change.png", square, HONEY, svg.shadow(flowers.flower("daisy", 28), 2, 1, 0.7))
    yield raised("NewUI/btn_play.png", 160, 176, collar(play_size + 20), badge(play_size, APPLE, symbols.PLAY))
    yield picture("NewUI/btn_play_02.png", 124, 124, svg.circle(0, 0, 60, svg.haze(SUNLIGHT, 0.45)),
                  svg.glow(embossed(symbols.PLAY, play_size * 0.54, APPLE, face="#ffffff"), softness=6))
    # The mark is placed beside the middle of the missions button and belongs on its corner.
    yield raised("NewUI/exclamation_mark.png", 64, 96, svg.place(
        [svg.circle(0, 1, 21, "#ffffff"), badge(37, BERRY, symbols.EXCLAMATION, 0.6)], 5, -24), lift=2)


def popup_buttons():
    square = (110, 110, 34)
    yield sign_button("UI/btn_close_small0001.png", circular(76), BERRY, symbols.CROSS)
    yield from sound_switch("UI/btn_sound_off0001.png", "UI/btn_sound_on0001.png", square, symbols.NOTE)
    yield from sound_switch("UI/btn_volume_off0001.png", "UI/btn_volume_on0001.png", square, symbols.SPEAKER)
    yield sign_button("UI/btn_mail0001.png", square, HONEY, symbols.LETTER)
    yield sign_button("UI/btn_home.png", (128, 116, 40), HONEY, symbols.HOME)
    yield sign_button("UI/btn_play_big.png", PLAY_AGAIN, APPLE, symbols.PLAY)
    yield sign_button("NewUI/btn_home.png", (120, 108, 36), HONEY, symbols.HOME)
    yield sign_button("UI/btn_play_small.png", (270, 108, 36), APPLE, symbols.PLAY)
    for name, shape, tones in (("exit0001", (166, 106, 36), BERRY), ("play_middle0001", (274, 106, 36), APPLE),
                               ("small_01", (220, 108, 36), APPLE), ("movie", (410, 122, 44), APPLE),
                               ("google_signin0001", WIDE, APPLE), ("option_google0001", WIDE, NAVY),
                               ("google_achieve0001", WIDE, NAVY)):
        yield button(f"UI/btn_{name}.png", shape, tones)
    for name, symbol in (("googleplay", symbols.GAME_PAD), ("google_leader", symbols.PODIUM),
                         ("google_achieve", symbols.MEDAL)):
        yield picture(f"UI/icon_{name}.png", 76, 72, embossed(symbol, 60, NAVY))


def assets():
    yield from puzzle_menu()
    yield from garden_menu()
    yield from popup_buttons()
