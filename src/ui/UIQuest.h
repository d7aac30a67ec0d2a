#pragma once

#include <array>
#include <vector>

#include "data/Records.h"
#include "ui/UIBase.h"

namespace petaloom {

class UIQuestItem;

/// Keeps the mission counters for the whole run, and lists the missions with the rewards that they pay.
class UIQuest final : public UIBase {
    PROPERTY(float, PlayTimer, 0);

public:
    /// Loads the counters and the mission table.
    UIQuest();
    void initUI() override;
    bool UITouchBegan(const Touch&) override { return false; }

    /// `type` is a `QuestType`.
    void add_QuestCount(int type, int count);
    /// What a counter has reached, and how many of its steps were claimed. `type` is a `QuestType`.
    int countOf(int type) const { return type >= 0 && type < QUEST_TYPE_COUNT ? _arrQuestCount[type] : 0; }
    int claimsOf(int type) const { return claimedSteps(type); }
    /// Whether some reward waits to be claimed.
    bool Check_Quest_Completed();
    /// Missions keep no record per skin, so none counts as cleared.
    bool IsQuestClear_at_BlockIndex(int /*skin*/) const { return false; }

    void setShow_UIQuset(bool show);
    /// Builds the layout unless it is built already.
    void Make_UI();

private:
    void countBuiltObjects();
    int claimedSteps(int type) const;
    const QuestInfoData* currentStep(int slot) const;
    bool hasStepsLeft(int type) const;
    bool isClaimable(const QuestInfoData& step) const;
    void setQuestClear(int type);

    void Resetting_UI();
    void touchEvent(Button& sender, TouchPhase phase) override;
    void claim(UIQuestItem& row);
    void Resetting_QuestItem(UIQuestItem& row);
    void Delay_Invisible() { setVisible(false); }

    Ref<Sprite> _panel;
    Ref<Button> _closeButton;
    std::vector<Ref<UIQuestItem>> _rows;  ///< Those that have a step.
    std::array<int, QUEST_TYPE_COUNT> _arrQuestCount{};
    std::array<int, QUEST_TYPE_COUNT> _arrQuestClearCount{};  ///< Steps claimed.
};

}  // namespace petaloom
