#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/Items.h"
#include "data/GameScriptData.h"

namespace petaloom {

class MapBase;
class PlayTetris;
class UIManager;

enum GAME_MODE : int { GAME_MODE_GARDEN = 0, GAME_MODE_PUZZLE = 1 };

// The digits of the three stored records.
enum OBJECT_STATE : int { OBJECT_STATE_BEFORE = 0, OBJECT_STATE_CLEAR = 1, OBJECT_STATE_BUILD = 2 };
enum BLOCK_SKIN_STATE : int { BLOCK_SKIN_NOT_OWNED = 0, BLOCK_SKIN_OWNED = 1, BLOCK_SKIN_IN_USE = 2 };
enum SKIN_CODE : int { SKIN_CODE_LOCKED = 0, SKIN_CODE_NORMAL = 1, SKIN_CODE_ADS = 2 };

/// The block skins that have art; the record has room for more.
constexpr int kBlockSkinCount = 14;
/// The block skin, counted from 0, that a finished garden page wins.
constexpr int kGardenPrizeSkin = 8;
/// The last object of the garden's first page, counted from 0.
constexpr int kLastGardenObject = 8;

constexpr const char* kBackgroundImage = "Quadrivo/bg.png";
constexpr const char* kGardenMusic = "sound/bg.wav";

// The board's tutorial steps that others look at.
constexpr int TUTO_LESSONS_END = 10;  ///< Below this a lesson runs and nothing scores.
constexpr int TUTO_FIRST_FREE_GAME = 11;
constexpr int TUTO_NORMAL_PLAY = 12;

enum TutorialHand : int { HAND_TAP_FROM_RIGHT = 0, HAND_DRAG = 1, HAND_TAP_FROM_LEFT = 2 };

/// The centre of the game. It holds the player's state, owns the board or the garden and the windows, routes
/// touches and the back key, and is the one door to sounds, texts and the host.
class GameManager : public Node {
    PROPERTY(bool, IsBoot, false);
    PROPERTY(bool, IsEffectOn, true);  ///< Optional particles; off on devices with little memory.
    PROPERTY(Ref<Sprite>, Tutorial_Back, nullptr);
    PROPERTY(Ref<Label>, Tutorial_Skip, nullptr);
    PROPERTY(Ref<petaloom::GameScriptData>, GameScriptData, nullptr);
    PROPERTY(int, GameMode, GAME_MODE_GARDEN);
    PROPERTY(float, GameScaleSize, 1);  ///< What the board and the windows scale their layout by.
    PROPERTY(int, UserScore, 0);
    PROPERTY(int, UserBestScore, 0);
    PROPERTY(int, UserBestScoreCurrent, 0);  ///< The best as far as the display has counted it up.
    PROPERTY(int, UserCoins, 0);
    PROPERTY(int, UserBonusHoney, 0);
    PROPERTY(int, UserRewardGemCount, 0);  ///< The coins that this game's score has earned.
    PROPERTY(int, UserEventScore, 0);
    PROPERTY(int, UserEventGetRewardCount, 0);
    PROPERTY(int, UserEventClearIndex, 0);
    PROPERTY(int, UserItem_1_Count, 0);          ///< Vertical saws.
    PROPERTY(int, UserItem_2_Count, 0);          ///< Horizontal saws.
    PROPERTY(int, UserItem_3_Count, 0);          ///< Block resets.
    PROPERTY(std::int64_t, ADsJewelGetTime, 0);  ///< When the garden's balloon was last taken.
    PROPERTY(std::string, FontName, "");
    PROPERTY(int, RetryCount, 0);  ///< Continues used in this game.
    PROPERTY(bool, IsBackGroundMusicOff, false);
    PROPERTY(bool, IsSoundEffectOff, false);
    PROPERTY(int, SoundCount, 0);         ///< The step on the pitch ladder.
    PROPERTY(bool, IsNewRecorde, false);  ///< This game has passed the best score.
    PROPERTY(int, AdShowCount, 0);
    PROPERTY(bool, IsLongScreen, false);
    PROPERTY(bool, IsFirstOpened, false);  ///< True once the very first run is over.
    PROPERTY(bool, IsShowReview, false);   ///< True when no more review requests are wanted.
    PROPERTY(int, GamePlayCount, 1);       ///< Games started in this run.
    PROPERTY(bool, IsUsedItem_1, false);
    PROPERTY(bool, IsUsedItem_2, false);
    PROPERTY(bool, IsADS_Showing, false);  ///< The host has opened something over the game.
    PROPERTY(bool, IsAble_Newbest, false);
    PROPERTY(bool, IsNewbest, false);  ///< A new best is stored and not yet celebrated.
    PROPERTY(int, ResumeAd_PlayTime, 0);
    PROPERTY(bool, IsBuildAction, false);  ///< A garden sign drops in, and the garden takes no touches.
    PROPERTY(bool, IsGoogleUpdateNone, true);
    PROPERTY(bool, IsTutorial_1, false);         ///< Garden tutorial: the first step is done.
    PROPERTY(bool, IsTutorial_1_Action, false);  ///< Garden tutorial: the second step is done.
    PROPERTY(bool, IsTutorial_2, false);         ///< The block-skin tutorial is done.
    PROPERTY(bool, IsTutorial_2_Action, false);  ///< The block-skin tutorial is pending.
    PROPERTY(bool, IsTutorial_3, false);
    PROPERTY(bool, IsTutorial_4, false);
    PROPERTY(bool, IsTutorial_AllPlay, false);
    PROPERTY(int, GamePlayCount_All, 0);  ///< Games finished over all runs.
    PROPERTY(int, OldUserIndex, 0);

public:
    static GameManager* _sm_SharedGameManager;

    GameManager();
    ~GameManager() override;
    void initGameManager();

    // Input (Input.cpp)
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;

    // Modes and the course of a game (GameFlow.cpp)
    void Make_Game_Mode(int mode);
    void Reset_Game();
    void Reset_Game_for_GoHome();
    void Reset_Game_Continue();
    void EndGame_Action();
    bool getIsGameEnding() const;
    int getTutorialIndex() const;
    void setTutorialIndex(int step);
    void FirstUseItem_WaterCan();
    void Change_Object_Skin(int page, int row, int skin);
    void Delay_Tutorial_Move();
    bool getCheck_Build_Able_Object() const;
    /// Whether the board is at the free game that follows its lessons.
    bool isFirstFreeGame() const;
    /// If it is: moves the step on and hides the tutorial overlay.
    void endFirstFreeGame();
    /// Adds one to `GamePlayCount_All` and stores it.
    void countFinishedGame();
    /// A game whose end is kept counts among the games played as its result opens, and among the finished games as
    /// the result is left. What is still to count is stored with each step, so that a kill before the last one
    /// leaves it to the next start.
    enum class EndedGame { Counted = 0, ToCountAsPlayed = 1, ToCountAsFinished = 2 };
    void keepEndedGame(EndedGame stillToCount);
    /// The way home from every button: ends the first free game, clears the board and the new-best ribbon,
    /// switches to the garden and, for a new gardener, starts the pan over it.
    void leaveForGarden();
    /// Null in the other mode.
    const Ref<PlayTetris>& board() const { return _pPlayTetris; }
    const Ref<MapBase>& garden() const { return _pMapBase; }

    // The tutorial overlay (TutorialOverlay.cpp). Hiding needs no further arguments.
    void Make_tutorial_view(bool show, Size size = {}, Vec2 position = {}, float wait = 0,
                            int handType = HAND_TAP_FROM_RIGHT);
    bool isTutorialMaskUp() const { return Tutorial_Back && Tutorial_Back->isVisible(); }

    // Stored state (SavedState.cpp)
    void getUserSaveData();
    void saveUserCoin(int coins);
    /// Stores the coins with this many more; they stop at the largest int.
    void addCoins(int coins);
    // Coins that are won some seconds before they are shown landing in the purse: a game's, from the moment its
    // saved board is given up, and those of the garden's gift box, from the moment its video has paid. They are
    // stored as owed in the same frame as what gives rise to them, and taken off in the same frame as they are
    // added, so that a kill in between neither loses nor doubles them: the next start pays what is still owed.
    /// What the game that has just ended will pay; 0 once it is saved again, after a continue.
    void oweGameCoins(int coins);
    void payGameCoins(int coins);
    /// Counts what the game that ended in the last run had still to count.
    void countEndedGame();
    void oweGiftCoins(int coins);
    void payGiftCoins(int coins);
    int owedGameCoins() const;
    int owedGiftCoins() const;
    void saveScore(int score);
    void AddScore(int points);
    void Reset_EventCount(bool all);
    /// Adds to the event's points, on show and in the store.
    void Add_EventCount(int count);
    // The two halves of `Add_EventCount`, in either order, for points already found due. A clear's points show when
    // it sounds, but are stored with the move that they come from, which may be kept before that or, when the move
    // ends the game, only after it.
    void keepEventPoints(int count);
    void showEventPoints(int count);
    /// Shows the event's points as they are stored, when a game is given up with points of its clears still to show,
    /// or shown for a move that is undone.
    void showStoredEventPoints();
    void Add_EventRewardCount(int count);
    void setting_EventClearIndex(int event);
    void Save_Items_Count();
    /// Adds to the stock of a saw or the block reset and stores all three. The full gauge has no stock.
    void addItems(BuyItemType item, int count);

    // The digit records (DigitRecords.cpp). Indexes count from 0.
    int getUserData_MapClearIndex(int index) const;
    int getUserData_Current_MapClearIndex() const;
    void SaveUserData_for_MapIndex(int index, int state);
    int GetBlockInfo_Used(int index) const;
    void SaveBlockData_At_BlockIndex(int index, int state);
    /// A random skin among those in use, counted from 1.
    int GetBlockInfo_RandomIndex() const;
    int GetObjectLockInfo_Used(int index) const;
    void SaveObjectLock_At_ObjectIndex(int index, int code);

    // Sound (Sound.cpp)
    /// For line clears: at most one in 300 ms, and single lines climb in pitch.
    void PlaySound_Effect_Sound(const std::string& name);
    void PlaySound_Effect_Sound(const std::string& name, bool loop);
    void PlaySound_Background_Music(const std::string& name);
    void StopSound_Background_Music();
    void StopSound_EffectSound();
    void Sound_Controll(bool unused);
    /// What the sound buttons do: store the switch and set it; the music's also takes effect at once.
    void switchMusic(bool off);
    void switchEffects(bool off);

    // Texts (Texts.cpp)
    /// Counted from 1; null when there is none.
    const char* getText_at_Index(int number) const;
    const std::string& languageCode() const { return _strLanguageCode; }
    void setLanguageCode(std::string code) { _strLanguageCode = std::move(code); }

    // The host (HostBridge.cpp, Rewards.cpp)
    void ShowAd_RewardVideo();
    void get_AD_Reward_Type(int result);
    void Buy_Item_Action_Play(int item, int count);
    void Delay_Buy_Item_Action_Play_13() { Buy_Item_Action_Play(BUY_ITEM_SAW_VERTICAL, 1); }
    void Delay_Buy_Item_Action_Play_14() { Buy_Item_Action_Play(BUY_ITEM_SAW_HORIZONTAL, 1); }
    void Delay_Buy_Item_Action_Play_15() { Buy_Item_Action_Play(BUY_ITEM_BLOCK_RESET, 1); }
    void Delay_Buy_Item_Action_Play_16() { Buy_Item_Action_Play(GIFT_ITEM_SAW_VERTICAL, 1); }
    void Delay_Buy_Item_Action_Play_17() { Buy_Item_Action_Play(GIFT_ITEM_SAW_HORIZONTAL, 1); }
    void Delay_Buy_Item_Action_Play_18() { Buy_Item_Action_Play(GIFT_ITEM_BLOCK_RESET, 1); }
    void Delay_Buy_Item_Action_Play_19() { Buy_Item_Action_Play(GIFT_ITEM_FULL_GAUGE, 1); }
    void java_call_AddPlayGameCount();
    void AD_Banner_Control(bool show);
    void setLeaderboard_at_LeaderID(const std::string& id, int score);
    /// Returns whether it reached the host, which takes a signed-in player.
    bool setAchievement_at_AchieveID(const std::string& id);
    void FirebaseAnalytics_SendLog(const char* event, const char* parameter, const char* value,
                                   const char* extra1 = "Empty", const char* extra2 = "Empty",
                                   const char* extra3 = "Empty", const char* extra4 = "Empty");
    /// Sends the analytics event for step 1 to 4 of the garden tutorial.
    void reportGardenTutorialStep(int step);
    /// On the return to the foreground.
    void checkResume();

private:
    /// The `OldUserIndex` of a save from before the garden.
    static constexpr int kOldUserMark = 20200309;

    void fitScreen();
    void buildPuzzle();
    void buildGarden();
    void UI_Loading();
    void Make_Game_delay_Create();
    PlayTetris* touchableBoard() const;
    MapBase* touchableGarden() const;
    bool isOnSkipLabel(const Touch& touch) const;
    void skipTutorial();
    void loadFlags();
    void loadDigitRecords();
    void Setting_UsedBlock();
    void init_Sound();
    void chooseLanguage();
    bool CSV_ReadScriptInfo(const std::string& fileName);
    void resumeSignIn();
    void Start_Ad_Loading();
    void fnNotificationSetting();
    void fnLocalNotificationSettingJNI(const std::string& title, const std::string& message, const std::string& id,
                                       const std::string& time);

    Ref<Sprite> _pTutorialHand;
    Ref<PlayTetris> _pPlayTetris;
    Ref<UIManager> _pUIManager;
    Ref<MapBase> _pMapBase;
    Ref<Sprite> _pBackGround;
    std::string _strUserMapData;
    std::string _szUserBlockData;
    std::vector<int> _vecUsedBlockIndex;
    std::string _szObjectLockData;
    std::string _strLanguageCode;
    std::int64_t _lLastEffectTime = 0;
    std::vector<std::string> _vecScriptText;
    bool _touchBeganUnderPopup = false;
    int _eventPointsUnshown = 0;  ///< Stored and not yet shown; below 0 for points shown and not yet stored.
};

inline GameManager& gameManager() {
    return *GameManager::_sm_SharedGameManager;
}

inline GameScriptData& tables() {
    return *gameManager().getGameScriptData();
}

/// Plays an effect once, unless effects are off.
inline void playSound(const std::string& name) {
    gameManager().PlaySound_Effect_Sound(name, false);
}

}  // namespace petaloom
