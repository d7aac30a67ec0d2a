#pragma once

#include "core/Common.h"
#include "data/Records.h"

namespace petaloom {

/// One row of the missions window: the step that a mission is at. Its texts and pictures lie beside it in the
/// list, not on it.
class UIQuestItem final : public Button {
public:
    explicit UIQuestItem(Callback callback = {});

    /// Null for a slot that the table has no steps for.
    const QuestInfoData* step() const { return _step; }
    bool isCompleted() const { return _completed; }

    /// The row must be in its list. The first step also gives the mission its name.
    void showStep(const QuestInfoData& step);
    void showProgress(double percent);
    void showClaimable();
    /// For the rest of the run.
    void showCompleted();

private:
    void addDetails(const QuestInfoData& step);
    void showStatus(std::string words, float percent);
    /// Adds to the list, `x` from its left edge and `rise` above the middle of this row.
    template <class T>
    Ref<T> addBeside(Ref<T> node, float x, float rise, int z) {
        return getParent()->add(std::move(node), {x, getPosition().y + rise}, z);
    }

    Ref<Sprite> _frame;
    Ref<Sprite> _rewardIcon;
    Ref<ProgressTimer> _bar;
    Ref<Label> _goalLabel;
    Ref<Label> _percentLabel;
    Ref<BitmapLabel> _amountLabel;
    const QuestInfoData* _step = nullptr;
    bool _completed = false;
};

}  // namespace petaloom
