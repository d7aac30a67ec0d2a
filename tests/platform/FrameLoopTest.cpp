/*
 * Feeds made-up SDL events to a real frame loop on an offscreen window and compares what the
 * application hears with what it should. Events go into SDL's own queue, one step of the loop
 * takes them out, and the Witness scene writes down each call as a short text. The fixture boots
 * the engine before it starts the Witness, because starting runs a scene on the director.
 */
#include "platform/FrameLoop.h"

#include "Offscreen.h"

namespace {

using namespace rig;
using testing::ElementsAre;

/// An application that writes down all it is told.
struct Witness final : Node, Application {
    SurfaceRequest surface() const override { return {}; }
    void start() override {
        setTouchMode(TouchMode::Share);
        setKeysEnabled(true);
        // shared_from_this needs an owner, so a Witness has to be created through make and not on
        // the stack.
        director().runScene(shared_from_this());
    }
    void enterBackground() override { heard.push_back("background"); }
    void enterForeground() override { heard.push_back("foreground"); }

    bool onTouchBegan(const Touch& touch) override {
        note("began", touch);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { note("moved", touch); }
    void onTouchEnded(const Touch& touch) override { note("ended", touch); }
    void onTouchCancelled(const Touch&) override { heard.push_back("cancelled"); }
    void onKeyReleased(Key) override { heard.push_back("back"); }
    void draw(Painter&) override { ++framesDrawn; }

    void note(const char* phase, const Touch& touch) {
        heard.push_back(formatted("%s %.1f %.1f", phase, touch.location.x, touch.location.y));
    }

    std::vector<std::string> heard;
    int framesDrawn = 0;
};

// Despite its name, which is the button and not the mouse. The state field is 0 for presses too,
// so only the type tells down from up.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event event{.type = type};
    event.button = {type, 0, 0, 0, which, 0, 1, 0, x, y};
    return event;
}

// The button state is 0, so the event does not say that a button is held: the loop has to remember
// the press.
SDL_Event motion(int x, int y) {
    return {.motion{SDL_MOUSEMOTION, 0, 0, 0, 0, x, y, 0, 0}};
}

SDL_Event keyUp(SDL_Keycode key) {
    return {.key{SDL_KEYUP, 0, 0, SDL_RELEASED, 0, 0, 0, {SDL_SCANCODE_UNKNOWN, key, 0, 0}}};
}

SDL_Event windowEvent(Uint8 what) {
    return {.window{SDL_WINDOWEVENT, 0, 0, what, 0, 0, 0, 0, 0}};
}

class Looping : public testing::Test {
protected:
    Looping() { game->start(); }

    /// One frame that finds these events waiting; returns what the game heard in it.
    std::vector<std::string> frameWith(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        loop.step(kFrame);
        // Takes the notes and leaves an empty list, so the next frame reports only its own.
        return std::exchange(game->heard, {});
    }
    // Called while loop is being initialised, so window and engine must be declared above it.
    Director& boot() {
        engine.boot(window.screen(), &window.renderer());
        return *engine.director;
    }

    platform::Window window = offscreenWindow({100, 200});
    Headless engine;
    Ref<Witness> game = make<Witness>();
    platform::FrameLoop loop{window, boot(), *game};
};

TEST_F(Looping, TheLeftButtonIsTheFingerAndEveryMoveArrives) {
    // The window is 100 by 200 and y grows upwards from pixel centres: row 20 becomes 200 - 20 -
    // 0.5 = 179.5. The drag goes on at x = 120, outside the window, and the right button does not
    // end it.
    EXPECT_THAT(frameWith({motion(1, 1), button(SDL_MOUSEBUTTONDOWN, 10, 20), motion(11, 20),
                           button(SDL_MOUSEBUTTONUP, 11, 20, SDL_BUTTON_RIGHT), motion(120, 30),
                           button(SDL_MOUSEBUTTONUP, 120, 30), motion(5, 5)}),
                ElementsAre("began 10.5 179.5", "moved 11.5 179.5", "moved 120.5 169.5", "ended 120.5 169.5"));
    // A press that starts outside the window begins no touch, even if the pointer then moves
    // inside.
    EXPECT_THAT(frameWith({button(SDL_MOUSEBUTTONDOWN, 120, 30), motion(50, 50)}), ElementsAre());
}

TEST_F(Looping, LosingTheFocusCancelsTheTouch) {
    frameWith({button(SDL_MOUSEBUTTONDOWN, 10, 20)});
    EXPECT_THAT(frameWith({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), motion(5, 5), button(SDL_MOUSEBUTTONUP, 5, 5)}),
                ElementsAre("cancelled"));
}

TEST_F(Looping, MinimisedItIsInTheBackgroundAndDrawsNothing) {
    frameWith({button(SDL_MOUSEBUTTONDOWN, 10, 20)});
    // Two window events arrive, but the game must hear of the background only once.
    EXPECT_THAT(frameWith({windowEvent(SDL_WINDOWEVENT_HIDDEN), windowEvent(SDL_WINDOWEVENT_MINIMIZED)}),
                ElementsAre("cancelled", "background"));
    EXPECT_EQ(game->framesDrawn, 1);
    EXPECT_THAT(frameWith({windowEvent(SDL_WINDOWEVENT_SHOWN), windowEvent(SDL_WINDOWEVENT_RESTORED)}),
                ElementsAre("foreground"));
    EXPECT_EQ(game->framesDrawn, 2);
}

TEST_F(Looping, EscapeIsTheBackKeyUnlessTheHostTakesIt) {
    EXPECT_THAT(frameWith({keyUp(SDLK_SPACE), keyUp(SDLK_ESCAPE)}), ElementsAre("back"));
    loop.takeBackKey = [] { return true; };
    EXPECT_THAT(frameWith({keyUp(SDLK_ESCAPE)}), ElementsAre());
}

TEST_F(Looping, ClosingTheWindowEndsTheLoopAfterACommit) {
    store().setInt("coins", 5);
    SDL_Event close{.type = SDL_QUIT};
    SDL_PushEvent(&close);
    loop.run(false);
    // The value is in the save only if the loop committed the store before it returned.
    EXPECT_EQ(engine.save.values, (StoredValues{{"coins", 5}}));
}

}  // namespace
