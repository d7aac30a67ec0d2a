#include "ui/UIQuest.h"

#include <algorithm>

#include "core/Counts.h"
#include "core/GameManager.h"
#include "ui/UIManager.h"
#include "ui/UIQuestItem.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

constexpr int kRowPitch = 145;
/// Empty rows at the end, so that the last mission can be pulled up from the part of the list below the screen.
constexpr int kSpareRows = 5;
/// A damaged table may name any slot; it must not have the game build millions of empty rows.
constexpr int kMostSlots = 100;
constexpr int kCoinsForOwnedSkin = 50;

std::string counterKey(int type) {
    return formatted("QuestCount1_Type_%d", type);
}

std::string claimsKey(int type) {
    return formatted("QuestClearCount1_Type_%d", type);
}

bool hasCounter(int type) {
    return type >= 0 && type < QUEST_TYPE_COUNT;
}

/// How far the counter has come towards the step; only for a step that it has not reached.
double progress(int count, const QuestInfoData& step) {
    return step.NeedCount > 0 ? 100.0 * count / step.NeedCount : 0;
}

int slotCount() {
    return std::min(tables().getQuestCount(), kMostSlots);
}

void payCoins(int coins) {
    uiManager().Play_Garden_UI_getQuestreward_Coin();
    gameManager().addCoins(coins);
}

void paySkin(int index, Vec2 from) {
    GameManager& game = gameManager();
    if (game.GetBlockInfo_Used(index) != BLOCK_SKIN_NOT_OWNED) {
        payCoins(kCoinsForOwnedSkin);
        return;
    }
    uiManager().UIShow_UINewBlock(true, index, from);
    // The first skin stays out of use, so that the tutorial can have the player switch it on.
    game.SaveBlockData_At_BlockIndex(index, game.getIsTutorial_2() ? BLOCK_SKIN_IN_USE : BLOCK_SKIN_OWNED);
}

}  // namespace

UIQuest::UIQuest() {
    for (int type = 0; type < QUEST_TYPE_COUNT; ++type) {
        _arrQuestCount[type] = storedCount(counterKey(type));
        _arrQuestClearCount[type] = storedCount(claimsKey(type));
    }
    tables().Read_QuestInfo_Data();
}

void UIQuest::initUI() {
    UIBase::initUI();
    setVisible(false);
}

void UIQuest::add_QuestCount(int type, int count) {
    if (!hasCounter(type)) return;
    _arrQuestCount[type] = saturatingAdd(_arrQuestCount[type], count);
    store().setInt(counterKey(type), _arrQuestCount[type]);
}

void UIQuest::setQuestClear(int type) {
    if (hasCounter(type)) store().setInt(claimsKey(type), ++_arrQuestClearCount[type]);
}

void UIQuest::countBuiltObjects() {
    _arrQuestCount[QUEST_TYPE_MAP_CLEAR] = gameManager().getUserData_Current_MapClearIndex();
}

int UIQuest::claimedSteps(int type) const {
    return hasCounter(type) ? _arrQuestClearCount[type] : 0;
}

const QuestInfoData* UIQuest::currentStep(int slot) const {
    return tables().getQuestData_at_Index(slot, claimedSteps(tables().getType_at_QuestIndex(slot)));
}

bool UIQuest::hasStepsLeft(int type) const {
    return claimedSteps(type) < tables().getQuestCount_at_QuestType(type);
}

bool UIQuest::isClaimable(const QuestInfoData& step) const {
    // A step that needs nothing is reached at once, so that it cannot hold up the later steps of its slot.
    return hasCounter(step.Type) && hasStepsLeft(step.Type) && _arrQuestCount[step.Type] >= step.NeedCount;
}

bool UIQuest::Check_Quest_Completed() {
    countBuiltObjects();
    for (int slot = 0, slots = slotCount(); slot < slots; ++slot) {
        if (const QuestInfoData* step = currentStep(slot); step && isClaimable(*step)) return true;
    }
    return false;
}

void UIQuest::Make_UI() {
    if (std::exchange(_bUIMade, true)) return;
    add(makeDimmer(185), visibleArea().centre(), 1)->setScale(20);
    _panel = add(make<Sprite>(), {}, 2);
    _panel->setScale(_fScaleSize);
    _panel->add(Sprite::create("NewUI/quest_title.png"), {360, 1180}, 0);  // Hides the garden's coins.
    _panel->add(makeLabel("Mission", {.size = 50, .color = kCream, .room = {480, 0}, .bold = true}), {360, 1180}, 1);
    _closeButton = addButton(*_panel, "UI/btn_close_small0001.png", {660, 1180}, 1);

    const int slots = slotCount();
    const int height = (slots + kSpareRows) * kRowPitch;
    const auto list = _panel->add(make<ScrollView>(Size{720, 1400}, height), {0, -300}, 2);
    for (int slot = 0; slot < slots; ++slot) {
        const auto row =
            list->inner().add(make<UIQuestItem>(buttonHandler()), {360, height - (slot + 1) * kRowPitch + 70}, 1);
        if (const QuestInfoData* step = currentStep(slot)) {
            row->showStep(*step);
            _rows.push_back(row);
        }
    }
    list->scrollToTop(2);
}

void UIQuest::setShow_UIQuset(bool shown) {
    Make_UI();
    if (!shown && !isVisible()) return;

    // A scaled panel keeps to the middle of a short screen and to the top of a narrow one.
    const Rect& area = visibleArea();
    const Size design = director().getDesignSize();
    const Vec2 slack = Vec2{design.width, design.height} * (1 - _fScaleSize);
    const Vec2 in = area.origin + (area.size.height < 1270 ? Vec2{slack.x / 2, 0} : Vec2{0, slack.y});
    const Vec2 out{area.left() + design.width, in.y};

    stopAllActions();
    _panel->stopAllActions();
    _panel->setPosition(shown ? out : in);
    if (shown) {
        _panel->run(easeSineOut(moveTo(0.5f, in)));
        Resetting_UI();
        setVisible(true);
    } else {
        _panel->run(easeSineOut(moveTo(0.3f, out)));
        run(after(0.3f, [this] { Delay_Invisible(); }));
        uiManager().setting_Garden_Infomations();
    }
}

void UIQuest::Resetting_UI() {
    countBuiltObjects();
    for (const auto& row : _rows) {
        const QuestInfoData& step = *row->step();
        if (!hasStepsLeft(step.Type)) {
            row->showCompleted();
        } else if (isClaimable(step)) {
            row->showClaimable();
        } else {
            row->showProgress(hasCounter(step.Type) ? progress(_arrQuestCount[step.Type], step) : 0);
        }
    }
}

void UIQuest::touchEvent(Button& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || gameManager().getIsBuildAction()) return;
    if (&sender == _closeButton.get()) {
        setShow_UIQuset(false);
        return;
    }
    auto& row = static_cast<UIQuestItem&>(sender);
    if (!row.step() || row.isCompleted()) return;
    if (isClaimable(*row.step())) claim(row);
    uiManager().setting_Garden_Infomations();
}

void UIQuest::claim(UIQuestItem& row) {
    const QuestInfoData& step = *row.step();
    if (step.RewardType == QUEST_REWARD_COINS) {
        payCoins(step.RewardAmount);
    } else {
        paySkin(saturatingAdd(step.RewardType, -1), row.getWorldPosition() + Vec2{260, 0});
    }
    setQuestClear(step.Type);
    Resetting_QuestItem(row);
    setShow_UIQuset(false);
    setVisible(false);
}

void UIQuest::Resetting_QuestItem(UIQuestItem& row) {
    if (const QuestInfoData* next = currentStep(row.step()->QuestIndex - 1)) row.showStep(*next);
}

}  // namespace petaloom
