// The request for a rating. A happy player is sent to the store, any other is asked why; both go on to the result.

#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/Widgets.h"
#include "ui/popup/UIPopup.h"

namespace petaloom {
namespace {

constexpr int kTextTitle = 25;
constexpr int kTextPrompt = 27;
constexpr int kTextFollowUp = 28;
constexpr int kTextFirstAnswer = 29;
constexpr int kTextSorry = 34;

// Four or five stars lead to the store, one to three to the question on the second screen.
constexpr int kStarsOfAHappyPlayer = 4;

}  // namespace

void UIPopup::makeReviewPanel() {
    Node& panel = *Parent_Review;
    const TextStyle line{.size = 33, .color = kCream, .room = {470, 0}};
    _review.title = addText(panel, text(kTextTitle), {0, 200}, {.size = 55, .color = kCream, .room = {400, 0}});

    // Both screens lie on the same panel, and showReviewScreen() shows one at a time. The title
    // belongs to neither; only its words change.
    Node& first = *(_review.firstScreen = panel.add(make<Node>(), {}, 4));
    addText(first, text(kTextPrompt), {0, 80}, line, 4);
    for (int star = 0; star < kStarCount; ++star) {
        // Five stars, 90 apart and centred: -180, -90, 0, 90, 180. The lit picture lies one layer
        // above its button and is hidden until the star is given.
        const Vec2 offset{-180 + 90 * star, -70};
        _review.stars[star] = addPanelButton(first, "UI/review_star_off.png", offset, 4);
        _review.litStars[star] = addPicture(first, "UI/review_star_on.png", offset, 5);
    }
    _review.later = addPanelButton(first, "UI/btn_google_achieve0001.png", {0, -225}, 4);
    addCaption(*_review.later, text(kTextLater), {.size = 34, .color = kCream, .room = {300, 0}});

    Node& second = *(_review.secondScreen = panel.add(make<Node>(), {}, 4));
    addText(second, text(kTextFollowUp), {0, 100}, line, 4);
    addPicture(second, "UI/review_line.png", {0, -120}, 5);
    const auto answers = {&UIPopup::Textbutton_control_1, &UIPopup::Textbutton_control_2,
                          &UIPopup::Textbutton_control_3, &UIPopup::Textbutton_control_4};
    for (int row = 0; const auto answer : answers) {
        // These answers are menu items with their own callback and do not go through dispatch(),
        // so the check that the screen is showing has to be made here.
        const auto onTap = [this, answer] {
            if (_review.secondScreen->isShown()) (this->*answer)();
        };
        // The answers must have consecutive text numbers, 29 to 32. The label is made before the
        // next line raises `row`, so text and position belong to the same row.
        const auto label = makeShadowedLabel(text(kTextFirstAnswer + row), line);
        second.add(Button::createMenuItem(label, onTap), onBoard({0, -80 * row++}), 10);
    }
}

void UIPopup::setShow_Review(bool show) {
    if (!showAs(show, PANEL_REVIEW)) return;
    gameManager().setIsShowReview(true);
    setting_Review_First_UI();
}

void UIPopup::setting_Review_First_UI() {
    slideIn(Parent_Review);
    showReviewScreen(true);
    for (const auto& star : _review.litStars) star->setVisible(false);
    // Has to follow showReviewScreen(), which hides this button and stops its actions. The button
    // then appears after three seconds.
    _review.later->run(sequence(delay(3), show()));
}

void UIPopup::setting_Review_Second_UI() {
    showReviewScreen(false);
}

void UIPopup::showReviewScreen(bool first) {
    _review.title->setText(text(first ? kTextTitle : kTextSorry));
    _review.firstScreen->setVisible(first);
    _review.secondScreen->setVisible(!first);
    // Drops a wait left from an earlier opening, which would bring the button in too soon.
    _review.later->stopAllActions();
    _review.later->setVisible(false);
}

void UIPopup::giveStars(int count) {
    // Once a good rating has been accepted, the result is on its way; more taps in that half
    // second must not open the store again.
    if (hasAction(TAG_RESULT_AFTER_RATING)) return;
    for (int star = 0; star < count; ++star) _review.litStars[star]->setVisible(true);
    if (count < kStarsOfAHappyPlayer) return setting_Review_Second_UI();

    gameManager().setIsADS_Showing(true);
    store().setBool(keys::kShowReview, true);
    logLine("menuCloseCallback_Rate Call");
    // The move to the result is queued only if the host took the call. Its tag lets
    // setShow_GameEnd() cancel it when the result opens by another way.
    if (host().call("GoReview")) run(after(0.5f, Delay_Invisible), TAG_RESULT_AFTER_RATING);
}

void UIPopup::Delay_Invisible() {
    uiManager().UIShow_UIPupup(true, POPUP_RESULT);
}

void UIPopup::leaveFeedback() {
    uiManager().UIShow_UIPupup(true, POPUP_RESULT);
    gameManager().setIsShowReview(true);
}

void UIPopup::Textbutton_control_4() {
    // The result is opened first, so it is already in place under the mail that the host brings
    // up.
    leaveFeedback();
    requestSupportMail();
}

}  // namespace petaloom
