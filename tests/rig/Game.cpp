/*
 * Starts the whole game at the title, in the puzzle or in the garden, then acts on it and looks at
 * it for a test. The constructor puts the setup into the services first and only then calls
 * restart, which boots a director and the app on them. Lookups search the scene from the front, so
 * that taps go to what is shown, while the readers of the save see only what was committed.
 */
#include "rig/Game.h"

#include <ranges>
#include <stdexcept>

#include "core/HostCallbacks.h"
#include "ui/UITitle.h"

namespace rig {
namespace {

Setup asVeteran(Setup setup) {
    setup.save = veteran(std::move(setup.save));
    return setup;
}

/// The last node of the list that is shown and that `matches` accepts.
template <class T>
Ref<T> frontMost(const std::vector<Ref<T>>& nodes, const auto& matches) {
    // The nodes come back to front, so the first match from the end is the front-most.
    for (const auto& node : nodes | std::views::reverse) {
        if (node->isShown() && matches(*node)) return node;
    }
    return nullptr;
}

Ref<Node> findText(const Game& game, const std::string& words) {
    const auto reads = [&](const auto& label) { return label.getText() == words; };
    // A shown Label wins over a BitmapLabel with the same words, even one that lies in front of
    // it.
    if (auto label = frontMost(game.all<Label>(), reads)) return label;
    return frontMost(game.all<BitmapLabel>(), reads);
}

Vec2 middleOf(const Ref<Node>& node, const std::string& name) {
    if (!node) throw std::runtime_error("nothing to tap: " + name + " is not on show");
    return node->convertToWorld(node->getContentCentre());
}

}  // namespace

StoredValues veteran(StoredValues changes) {
    for (const char* flag : {"AppFirstOpen", "IsTutorialAllPlay", "IsTutorial1", "IsTutorial1Action", "IsTutorial2",
                             "ItemTutorial_1", "IsShowReview"}) {
        // try_emplace leaves a key alone that the caller has set: with {"IsTutorial1", 0} passed
        // in, that flag stays 0 and the others become 1.
        changes.try_emplace(flag, 1);
    }
    changes.try_emplace("GamePlayCount_All", 10);
    return changes;
}

StoredValues savedGame(const BoardPicture& board, const std::vector<int>& tray, int score) {
    std::string cells;
    for (std::size_t row = 0; row < 8; ++row) {
        // The picture starts with its top row but the save with the bottom one. The single row
        // "#......." gives "1/0/0/0/0/0/0/0/" first, then seven rows of zeros.
        for (const char tile : row < board.size() ? board[board.size() - 1 - row] : "........") {
            cells += {tile == '.' ? '0' : tile == '#' ? '1' : tile, '/'};
        }
    }
    std::string info = std::to_string(score);
    // Score 0 and tray {2} give "0/2/-1/-1"; entries after the third are ignored.
    for (std::size_t slot = 0; slot < 3; ++slot) info += formatted("/%d", slot < tray.size() ? tray[slot] : -1);
    return {{"UserCurrentMapLocalSave", cells}, {"UserCurrentMapLocalSaveUserInfo", info}};
}

Game::Game(Setup start) : Game(std::move(start), Start::Title) {}

Game::Game(Setup start, Start until) : Headless(PETALOOM_ASSETS), setup(std::move(start)) {
    save.values = setup.save;
    files.patch(setup.files);
    clock.seconds = static_cast<double>(setup.date);
    host.missingMethods = setup.missingHostMethods;
    // Capturing this holds because the factories return the new Game directly, so it is built in
    // place and never moved.
    host.answers["getLocaleInfo"] = [this] { callbacks::fnCurrentCountry(setup.language); };
    seedRandom(setup.seed);
    restart();
    if (until == Start::Title) return;
    skipTitle();
    if (until == Start::Puzzle) return;
    gameManager().leaveForGarden();
    skipTitle();
}

Game Game::playing(Setup setup) {
    return Game(asVeteran(std::move(setup)), Start::Puzzle);
}

Game Game::resumed(const BoardPicture& board, const std::vector<int>& tray, Setup setup) {
    // merge keeps the keys that setup.save already has, so a test can replace either part of the
    // saved game.
    setup.save.merge(savedGame(board, tray));
    return playing(std::move(setup));
}

Game Game::inGarden(Setup setup) {
    return Game(asVeteran(std::move(setup)), Start::Garden);
}

void Game::restart() {
    // A killed process gets no last commit.
    const bool wasFailing = std::exchange(save.failing, true);
    // Does nothing on the first start. Later the store refuses each write made while the old
    // director ends, so the save stays as last committed.
    director.reset();
    // Put back, not cleared: a test that made the store fail itself keeps it failing.
    save.failing = wasFailing;
    boot(setup.screen, setup.renderer, setup.typesetter, setup.audioDevice);
    _app.start();
    step();
}

void Game::skipTitle() {
    if (!waitUntil([] { return !uiManager().getUITitle()->isVisible(); })) throw std::runtime_error("the title stays");
}

void Game::finishVideo() {
    callbacks::RewardTypeCall(callbacks::AD_RESULT_REWARDED);
    step();
}

Ref<Sprite> Game::findShown(const std::string& image) const {
    return frontMost(all<Sprite>(), [&](const Sprite& sprite) { return sprite.getImageName() == image; });
}

bool Game::showsText(const std::string& words) const {
    return findText(*this, words) != nullptr;
}

void Game::tapImage(const std::string& image) {
    tap(middleOf(findShown(image), image));
}

void Game::tapText(const std::string& words) {
    tap(middleOf(findText(*this, words), words));
}

int Game::savedInt(const std::string& key) const {
    // Reading goes through a copy, so it cannot change the save that the game runs on.
    MemoryStore committed = save;
    return Store(committed).getInt(key);
}

std::string Game::savedString(const std::string& key) const {
    MemoryStore committed = save;
    return Store(committed).getString(key);
}

std::vector<std::string> Game::analytics(const std::string& event) const {
    std::vector<std::string> values;
    for (const auto& arguments : host.callsTo("FirebaseAnalyticsSendLog")) {
        if (std::get<std::string>(arguments.at(0)) == event) values.push_back(std::get<std::string>(arguments.at(2)));
    }
    return values;
}

}  // namespace rig
