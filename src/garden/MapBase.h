#pragma once

#include "core/Common.h"

namespace petaloom {

class MapBackGround;

/// The garden: a tall stack of pages that scrolls under the finger. Its own space, map space, starts at the
/// bottom-left corner of the first page; scrolling up the garden makes its y position negative.
class MapBase final : public Node {
public:
    ~MapBase() override;
    /// Called once, after the map has been given its scale.
    void initMapBase();

    // The three phases of a touch (Scrolling.cpp)
    bool TouchBegin_CheckPuzzle(const Touch& touch);
    bool TouchMove_CheckPuzzle(const Touch& touch);
    void TouchEnd_CheckPuzzle(const Touch& touch);

    // Moves that the game makes (Scrolling.cpp). Each replaces the one before.
    /// Shows the top of the first page and, after the wait, pans down it. No touch is taken meanwhile.
    void Action_Scroll_Map_for_Tutorial(float wait);
    /// After the wait, glides to the position `y` or as near as the garden's ends allow.
    void glideTo(float y, float wait, float seconds);
    /// Where in the world a point of the map lies once the last glide has ended.
    Vec2 worldPointAfterGlide(Vec2 point) const;

    /// A plot has been cleared. Rows count from 1.
    void Open_Object_Action_Play(int page, int row);
    void Object_Skin_Change(int page, int row, int skin);

private:
    void tick_for_resetting(float seconds);

    bool refusesTouches() const;
    void coast();
    void stopMoving();
    void TouchControll_DelayAble();
    float withinBounds(float y) const;

    // The gift balloon (GiftBalloon.cpp)
    bool isBalloonDue() const;
    void MakeADBalloon();
    void Action_ADBallon();
    bool isOnBalloon(Vec2 point) const;
    void claimBalloon();

    Ref<MapBackGround> _pMapBackGround;
    float _fTouchBeganPosY = 0;  ///< The map's y when the touch began.
    float _fTouchBeganY = 0;     ///< The finger's.
    float _fMoveDelta = 0;       ///< The last step of the drag.
    float _fMaxScroll = 0;
    float _fScrollTop = 0;
    bool _bTouchLock = false;
    bool _bBalloonTouched = false;
    Ref<Sprite> _pADBalloon;
    float _glideEndY = 0;
};

/// Closes an object's skin panel. Returns whether one was open.
bool closeSkinPanel();

}  // namespace petaloom
