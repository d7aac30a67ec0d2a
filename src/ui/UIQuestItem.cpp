/*
 * Draws one mission row out of nodes that lie in the row's parent list. The constructor sets up
 * only the button; the first showStep builds the frame, bar and labels, and later ones swap the
 * icon, goal and amount. The status methods all go through showStatus, which needs those nodes, so
 * a step must be shown before any status.
 */
#include "ui/UIQuestItem.h"

#include "core/GameManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

constexpr float kProgressX = 460;
constexpr float kRewardX = 620;

/// Smaller in the languages whose names run long.
float nameSize() {
    const std::string& language = gameManager().languageCode();
    return language == "ru" || language == "es" || language == "es_419" ? 33 : 38;
}

}  // namespace

UIQuestItem::UIQuestItem(Callback callback) {
    setImage("NewUI/quest_01.png");
    setCallback(std::move(callback));
    setPressedZoom(false);
}

void UIQuestItem::addDetails(const QuestInfoData& step) {
    _frame = addBeside(Sprite::create("NewUI/quest_02.png"), kRewardX, 0, 1);

    const TextStyle name{.size = nameSize(), .box = {400, 50}, .align = TextAlign::Left, .room = {295, 0}};
    addBeside(makeLabel(text(step.MainText), name), 260, 30, 3);
    const float spacing = gameManager().getFontName().empty() ? 0 : -15;
    const TextStyle goal{.size = 26, .box = {280, 60}, .align = TextAlign::Left, .lineSpacing = spacing};
    _goalLabel = addBeside(makeLabel("", goal), 202, -20, 3);

    _bar = addBeside(ProgressTimer::create("NewUI/quest_03.png", ProgressTimer::Type::Bar), kProgressX, -1, 3);
    _percentLabel = addBeside(makeLabel("", {.size = 30, .color = kCream, .room = {160, 0}}), kProgressX, 0, 4);
    _amountLabel = addBeside(makeNumberLabel("", 20), kRewardX, -25, 4);
}

void UIQuestItem::showStep(const QuestInfoData& step) {
    // A null _step marks a row without details, so this test has to come before the assignment.
    if (!_step) addDetails(step);
    // Only the address is kept, so the record must stay in place for as long as the row uses it.
    _step = &step;
    discard(_rewardIcon);
    _rewardIcon = addBeside(Sprite::create(step.RewardIcon), kRewardX, 0, 2);
    // In a frame 100 wide, a coin icon becomes 70 wide and any other reward 90.
    scaleToWidth(*_rewardIcon, _frame->getContentSize().width * (step.RewardType == QUEST_REWARD_COINS ? 0.7f : 0.9f));
    _goalLabel->setText(text(step.SubText, {step.NeedCount}));
    _amountLabel->setText(std::to_string(step.RewardAmount));
}

void UIQuestItem::showStatus(std::string words, float percent) {
    // A blink started by showClaimable would go on fading the new words, and may have left them
    // dim.
    _percentLabel->stopAllActions();
    _percentLabel->setOpacity(255);
    _percentLabel->setText(std::move(words));
    _bar->setPercentage(percent);
}

void UIQuestItem::showProgress(double percent) {
    // The text drops the fraction while the bar keeps it: 66.7 reads "66%".
    showStatus(formatted("%d%%", static_cast<int>(percent)), static_cast<float>(percent));
}

void UIQuestItem::showClaimable() {
    showStatus("Get!", 100);
    _percentLabel->run(blinkForever(50));
}

void UIQuestItem::showCompleted() {
    showStatus("Completed", 0);
    _completed = true;
}

}  // namespace petaloom
