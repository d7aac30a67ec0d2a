#pragma once

#include "core/Common.h"

namespace petaloom {

/// One row of the block-skin panel. Its flower, mark and lock lie beside it in the list, not on it.
class UIBlockItem final : public Button {
public:
    static constexpr const char* kLockImage = "NewUI/sel_lock.png";

    /// Skins count from 1.
    explicit UIBlockItem(int skin = 1, Callback callback = {});

    /// The row must be in its list. Only a row that gets a lock here can ever be locked.
    void addDetails(bool withLock);
    /// Shows what the block-skin record says.
    void refresh();

    /// The skin's place in the block-skin record.
    int index() const { return _skin - 1; }
    bool isInUse() const { return _inUseMark->isVisible(); }
    bool isLocked() const { return _lock && _lock->isVisible(); }
    bool canBeSwitchedOn() const { return !isInUse() && !isLocked(); }

private:
    Ref<Sprite> _inUseMark;
    Ref<Sprite> _lock;
    int _skin;
};

}  // namespace petaloom
