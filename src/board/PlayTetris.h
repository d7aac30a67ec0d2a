#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "board/rules/Lessons.h"
#include "board/rules/Shapes.h"
#include "core/Common.h"
#include "core/Items.h"

namespace petaloom {

/// One tile of the board.
struct BoardCell {
    Ref<Sprite> block;   ///< Null while the tile is empty.
    Ref<Sprite> bright;  ///< Lights up under a piece that may be dropped. It stands at the tile's centre.
    Ref<Sprite> select;  ///< Lights up in a line that is about to be cleared.
    Ref<Sprite> last;    ///< Blinks when only one placement is left.
    int state = 0;       ///< The block's skin, counted from 1; 0 while the tile is empty.
};

/// One cell of a piece in the tray.
struct PieceCell {
    Ref<Sprite> sprite;
    int colour = 1;
    Vec2 offset;  ///< From the corner of the shape, in tray pixels.
};

struct TraySlot {
    Ref<Sprite> anchor;  ///< The transparent parent of the cells' sprites.
    Ref<Sprite> changeMarker;
    std::vector<PieceCell> cells;
    int type = rules::SLOT_DEAL_NEW;

    bool holdsPiece() const { return !cells.empty(); }
    /// Leaves the type, which the next deal avoids.
    void removePiece();
    void setOpacity(int opacity) const;
};

/// The puzzle: the board, the tray, the charge gauge, the items and all that plays on them. It asks `board/rules`
/// what a move does, settles its state at once and lets the animation follow. The game manager hands it the touches.
/// Positions are in this node's space, whose origin is the middle of the screen.
class PlayTetris : public Node {
    PROPERTY(bool, IsTouchEndAction, false);  ///< A piece flies back to the tray.
    PROPERTY(bool, bActionPlay, false);       ///< A move is being worked out.
    PROPERTY(int, GageChargeCount, 0);        ///< Lines charged into the gauge.
    PROPERTY(bool, IsChangeMode, false);      ///< A tap turns a piece.
    PROPERTY(int, TutoIndex, rules::TUTO_NOT_STARTED);
    PROPERTY(bool, IsGameOver, false);
    PROPERTY(int, ItemUseMode, ITEM_USE_NONE);
    PROPERTY(int, BeeCount, 0);
    PROPERTY(bool, IsBeeAction_Ing, false);
    PROPERTY(bool, IsBeeMode, false);
    PROPERTY(bool, IsItemGuideMode, false);  ///< The overlay that explains the saws is up.

public:
    using Tile = rules::Tile;
    using Tiles = rules::Tiles;

    /// Builds everything and starts a lesson or the saved game. The window manager need not exist yet.
    void initPuzzle();

    // Touches. The results say whether the board took them.
    bool TouchBegin_CheckPuzzle(const Touch& touch);
    bool TouchMove_CheckPuzzle(const Touch& touch);
    void TouchEnd_CheckPuzzle(const Touch& touch);

    // What the windows and the reward videos grant
    void FirstUseItem_WaterCan();
    void setting_Able_Spray();
    void RewardVideo_setting_ChangeItemUse();
    /// Flies a `BuyItemType` to its button. Raising the stock is the caller's business.
    void Buy_Item_Action(int type, int count);

    // The course of a game
    void Endding_Action();
    void Endding_Action_for_Continue();
    void reset_game_all();
    void reset_game_For_GoHome();

    // How things stand
    const BoardCell& cellAt(Tile tile) const { return _board[tile]; }
    Vec2 tileCentre(Tile tile) const { return _board[tile].bright->getPosition(); }
    const TraySlot& traySlot(int slot) const { return _slots[slot]; }
    rules::Grid grid() const;
    rules::SlotTypes slotTypes() const;

private:
    struct ItemButton {
        Ref<Sprite> board;
        Ref<Sprite> icon;
        Ref<BitmapLabel> count;

        void setVisible(bool visible) const;
    };
    struct Gauge {
        Ref<Sprite> back;
        Ref<ProgressTimer> timer;
        Ref<Sprite> ring;
        Ref<Sprite> fullGlow;  ///< Shown exactly while the gauge is full and waits to be used.
        Ref<Sprite> videoBadge;
        Ref<Sprite> freeTag;
        Ref<Sprite> flash;
        Ref<Sprite> pulse;
    };
    struct WateringCan {
        Ref<Sprite> offer;  ///< Null, like its three children, until the can is first offered.
        Ref<Sprite> videoTag;
        Ref<Sprite> freeTag;
        Ref<Sprite> glow;
        Ref<Sprite> spray;  ///< Null until the first watering.
        int slot = 0;       ///< The tray slot that the offer stands under.
    };

    // Building (PlayTetris.cpp)
    void Make_BackGround();
    void startPlay();
    void addGuides();
    void showGuideLabel(int textNumber);
    bool isInLesson() const;

    // Tiles and blocks (Tiles.cpp)
    std::optional<Tile> tileAt(Vec2 point) const;
    Ref<Sprite> addBlock(Tile tile, int skin);
    void addBlocks(const rules::Grid& skins);
    /// Empties the tile and hands over its block, which stays on show.
    Ref<Sprite> takeBlock(Tile tile);
    void markBlocks(const Tiles& tiles);
    /// Clears `CheckMap` and returns what it held.
    Tiles takeMarks();
    void hidePreviews();

    // The tray (Tray.cpp)
    void addAnchor(int slot);
    void addPieceCells(int slot, int type, int colour);
    int calculation_Blocks(int slot);
    void MakeBlock_Type_1_at_Index(int slot, int type);
    void dealTray();
    void emptyTray();
    bool isTrayEmpty() const;
    /// The slot types, with `SLOT_USED` for every slot that holds no piece.
    rules::SlotTypes shapesInTray() const;
    void remake_Blocks();
    bool Check_Able_Block();
    void Check_AbleBlock_LastOne();
    void make_block_delaytime();

    // What a touch means (Touches.cpp)
    void Select_Objects(Vec2 point);
    bool selectItem(Vec2 point);
    void selectPiece(Vec2 point);
    void releasePiece(Vec2 point);

    // The piece under the finger (Dragging.cpp)
    TraySlot& selected() { return _slots[_selectedSlot - 1]; }
    void setting_Ori_Position(int slotNumber);
    void block_select_Action_End() { _isLifting = false; }
    void Moving_Blocks(Vec2 point);
    void setting_Now_PositionInfo();
    void Check_AbleBlock_MovingScale();
    bool isOnLessonTarget() const;
    bool Check_TouchEnd_MakeAbleBlocks();
    void MoveEnd_setting_BlockPosition();
    void init_Select_Blocks();
    void TouchEnd_Action_End() { IsTouchEndAction = false; }

    // After a move (Clearing.cpp)
    void Next_Play_Controller();
    bool Check_Crash_Flower();
    void sendButterflies(Tiles sources);
    void Play_Action_Flower_Blooming();
    void Play_Flower_blooming(int column, int row, float wait, float scale);
    void finishBloom();
    void Crash_Sound_Play(int lines);
    /// What a clear brings the missions and the event, decided when it is made.
    struct Clear {
        int lines = 0;
        int eventPoints = 0;
    };
    /// The event points of a clear come into view.
    void showClear(const Clear& clear);
    /// Stores what the clears that wait for it add to the missions and the event.
    void keepClearCounts();
    void Action_End_Callback();
    void saveOrEndGame();

    // Points (Praise.cpp)
    void Action_Play_GetPoint();
    void Delay_Play_TextSound(int lines);

    // Effects (Effects.cpp)
    void loadButterflies();
    /// Returns the seconds until it arrives.
    float Make_butterfly_effect(Vec2 from, Vec2 target);
    static void Make_particle_effect(Node& parent, Vec2 position, const std::string& file);
    static void Delete_Sprite(Node* node);
    void Delete_Sprite_For_Butterfly(Node* node);
    void Delete_Sprite_MakeTwinkle(Node* node);
    void Delete_Sprite_Bloomming(Node* node, int colour);
    void Make_water_effect(Node* node);

    // The charge gauge (Gauge.cpp)
    void init_progressbar();
    void showGaugeAndReset();
    bool isGaugeCharged() const;
    void setting_Progress_gage();
    void setting_Progress_gage_Delay();
    void resetting_Progress_gage();
    void setGaugeDial(float percentage);
    void showGaugeFull(bool full);
    void tapGauge(Vec2 worldPoint);

    // Turning pieces (Rotation.cpp)
    void enterChangeMode();
    void leaveChangeMode();
    void setting_effect_changeIcon(bool on);
    bool Remake_Block_for_UseRotationItem(int slot, int type);
    void MakeBlock_Type_1_at_Index_For_ItemUse(int slot, int type, int colour);
    void setting_RotateAction() { _bIsRotateAction = false; }

    // What the items share, and the block reset (Items.cpp)
    void init_Item_UI();
    void setting_Items_count();
    void spendItem(BuyItemType item);
    /// The saw or the can that the finger carries; null for none.
    Node* carriedItem() const;
    std::optional<Tile> carriedItemTarget() const;
    /// The blocks that the carried item would clear there.
    Tiles blocksInReach(Tile target) const;
    void Moving_Blocks_UseItem(Vec2 point);
    void setting_Now_PositionInfo_UseItem();
    void tapBlockReset();
    void Use_Block_Reset();
    void End_Action_Use_Block_Reset();

    // The saws (Saws.cpp)
    void offerSaws();
    void showSaws(bool visible);
    bool isSawArmed() const;
    void tapSaw(ItemUse saw, Vec2 point);
    /// Also ends whatever use of an item was under way.
    void putSawsBack();
    bool CutFlower_Saw_to_Width();
    void Play_Saw_Effect(Vec2 centre);
    void Play_Action_Flower_Blooming_for_Saw();

    // The watering can (WateringCan.cpp)
    void Make_reward_result_boom();
    void addCan();
    /// Shows the can under its piece, without a price tag.
    void parkCan();
    void liftCan();
    void hideCan();
    void tapCan();
    /// Arms the can again if a game taken up had it in hand. Returns whether it did.
    bool takeUpCanInHand();
    /// Keeps the can in hand in the store for a game that is left before its watering is kept.
    void leaveCanInHand(int slot);
    /// No can is in hand any more: its watering is kept, its game is over, or the game goes on without one.
    void giveUpCanInHand();
    bool Explore_Boom_to_NineBlock();
    /// Stores that the can in hand has poured, and counts it, once the watering's move is kept.
    void keepWatering();
    void Play_Boom_Effect(Vec2 centre);
    void Play_Boom_Effect_Particle();

    // The present balloon (Balloon.cpp)
    void startBalloonTimer(float interval);
    void stopBalloon();
    void tick_for_moving(float seconds);
    void Make_Present_Item();
    void Present_Item_visible_control(int gift);
    void tapBalloon();

    // The end of a game and the start of the next (GameOver.cpp)
    void beginGameOver();
    void witherOnceSeen();
    void Endding_Action_ColorChange();
    void Endding_Show_UI();
    /// Returns the delay that the last block was given.
    float bloomAway();
    void Endding_Show_UI_GameOver();
    void Endding_Continue_Game() { reset_game_all_for_ShowAds(); }
    void reset_game_all_for_ShowAds();
    void abandonGame();
    void startAfresh();
    void putItemsAway();

    // The saved board (SavedBoard.cpp)
    void Save_Current_Map_for_Restart();
    /// The same, with a tray that is still to come.
    void saveGame(const rules::SlotTypes& tray);
    void Save_Current_Map_for_Restart_all_resetting();
    void Load_Current_Map_for_Restart();
    void resumeSavedGame();

    // The lessons on prepared boards (Lessons.cpp)
    void prepareLesson(const rules::Lesson& lesson, const std::string& mask);
    void beginDropLesson(const rules::Lesson& lesson, const std::string& mask);
    void reachLessonStep(int step, const char* label);
    /// Schedules what follows a lesson's clear; false when no lesson awaited one.
    bool finishLesson();
    void make_tutorial_part_1_1();
    void make_tutorial_part_1_2();
    void make_tutorial_part_1_3();
    void make_tutorial_part_3();
    void make_tutorial_part_3_1();
    void make_tutorial_part_3_2();
    void make_tutorial_part_3_3();
    void make_tutorial_part_4();
    void setting_TileImage_Zoder_Controll(int opacity);

    // The pointing hand and the items' guides (Guides.cpp)
    void replaceHand(int z);
    void replaceGhost(const std::string& image, Vec2 position, int z);
    void addTiltedHand(Vec2 target);
    void showTapHand(Vec2 target);
    /// The fingertip goes from near the lesson's piece to near the middle of the grid.
    void showDragHand(Vec2 fromPiece, Vec2 fromGrid);
    void showGhost(const std::string& image, Vec2 fromPiece, Vec2 to);
    void showGuides(bool visible);
    void removeGuides();
    void Make_Item_1_Guide();
    void Make_Item_tutorial_V_H_Eraser();
    void Remove_Item_tutorial_V_H_Eraser();
    void Delay_getItemAction_V_at_Tutorial();
    void Delay_getItemAction_H_at_Tutorial();

    rules::TileMap<BoardCell> _board;
    rules::TileMap<bool> CheckMap;  ///< The tiles that are to be cleared.
    std::array<TraySlot, rules::kSlotCount> _slots;
    Ref<SpriteBatch> _tileLayer;
    Ref<Sprite> _tilesGlow;

    int _selectedSlot = 0;  ///< Counted from 1; 0 for none.
    Tiles _dropTargets;     ///< Where the piece was when it last lay wholly on empty tiles.
    Vec2 _touchBeginPoint;
    bool _bIsBeginMove = false;  ///< The selected piece was lifted, which a tap in change mode does not do.
    bool _isLifting = false;
    bool _bIsRotateAction = false;

    int _lineCount = 0;                ///< Of the clear in hand; an item's clear has none.
    std::deque<Clear> _clearsToSound;  ///< The clears whose sound is still to come.
    /// The clears whose counts wait for their move to be kept: at once for a move that leaves the game playable, at
    /// the grey-out for one that ends it, whose board is not kept before then either.
    std::vector<Clear> _clearsToKeep;
    Vec2 _praisePosition;
    /// The part of the score that the missions have counted: all of it from a game over on, also after its continue.
    int _pointsCounted = 0;
    std::array<std::vector<SpriteFrame>, 3> _butterflyFrames;
    Gauge _gauge;

    ItemButton _verticalSaw;
    ItemButton _horizontalSaw;
    ItemButton _blockReset;
    int _sawUses = 0;
    int _blockResetUses = 0;
    Ref<const SkeletonData> _sawData;
    Ref<Skeleton> _saw;
    int _sawSide = 0;
    WateringCan _can;
    bool _isWatering = false;
    bool _isWaterBloom = false;  ///< The next bloom splashes.
    /// The can was let go of over the board, and stays in hand in the store until its watering is kept with the move.
    bool _isPourToKeep = false;

    Ref<Sprite> _balloon;
    int _giftsToday = 0;
    float _balloonTimer = 0;

    Ref<Label> _guideLabel;
    Ref<Sprite> _hand;
    Ref<Sprite> _ghost;  ///< The see-through picture of the move that the hand shows.
};

}  // namespace petaloom
