#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Items.h"
#include "ui/RewardEffects.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

namespace petaloom {

/// What the first-use panel gives away.
enum FirstUseKind : int { FIRST_USE_WATERCAN = 0, FIRST_USE_ROTATION = 1 };

/// The game's one popup: a board over a dimmed screen, on which one of twelve panels shows at a time.
///
/// Every `setShow_` opens its panel in place of any other or, with false, closes the popup whatever it shows.
/// What the buttons do is one table, in Dispatcher.cpp.
class UIPopup final : public UIBase {
    PROPERTY(Ref<Node>, Parent_NeedCoin, nullptr);
    PROPERTY(Ref<Node>, Parent_Google, nullptr);
    PROPERTY(Ref<Node>, Parent_GameEnd, nullptr);
    PROPERTY(Ref<Node>, Parent_Review, nullptr);
    PROPERTY(Ref<Node>, Parent_NewBlock, nullptr);
    PROPERTY(Ref<Node>, Parent_Tutorial, nullptr);
    PROPERTY(Ref<Node>, Parent_AskShowAds, nullptr);
    PROPERTY(Ref<Node>, Parent_WatercanStudy, nullptr);
    PROPERTY(Ref<Node>, Parent_JewelGetAds, nullptr);
    PROPERTY(Ref<Node>, Parent_ItemBuy, nullptr);
    PROPERTY(bool, IsGameOver, false);          ///< The result's score is counting up.
    PROPERTY(bool, _bIsGameOverAction, false);  ///< The result sequence runs, and a button can only hurry it.
    PROPERTY(int, UI_Type, PANEL_NONE);         ///< A `PanelType` or, for the item panel, a `BuyItemType`.

public:
    void initUI() override;
    bool UITouchBegan(const Touch& touch) override;

    // ResultPanel.cpp
    /// Opening it pays and counts the game.
    void setShow_GameEnd(bool show);

    // ReviewPanel.cpp
    void setShow_Review(bool show);

    // ShopPanels.cpp
    /// `item` counts from the first `BuyItemType`.
    void setShow_BuyItem_UI(bool show, int item);
    void setShow_JewelGet_UI(bool show);

    // PromptPanels.cpp
    void setShow_WaterCanStudy_UI(bool show, int kind);
    void setShow_AskShowADs_UI(bool show);
    void setShow_NeedCoin(bool show);
    /// `skin` counts from 0.
    void setShow_NewBlockGet(bool show, int skin);
    void setShow_Tutorial_UI(bool show);
    /// The last step of the garden tutorial: a hand on the garden's play button after `wait` seconds.
    static void pointAtPlayButton(float wait);

    // OptionPanels.cpp
    void setShow_Option(bool show);
    void setShow_Option_Garden(bool show);
    void setShow_GameExit(bool show);
    void setShow_Google(bool show);
    void Resetting_GoogleUI();

private:
    /// The height of the row of buttons at the foot of every panel, from the board's centre.
    static constexpr float kButtonRow = -210;
    static constexpr int kItemPrice = 100;
    static constexpr int kStarCount = 5;
    /// The tags of the popup's own actions.
    enum ActionTag : int { TAG_RESULT_SEQUENCE = 1, TAG_RESULT_AFTER_RATING };

    /// The player's coins, above the board.
    struct CoinBox {
        Ref<Sprite> box;
        Ref<BitmapLabel> counter;

        void refresh() const;
    };

    // The frame, and the pieces that panels are made of (UIPopup.cpp). Offsets count from the board's centre.
    void Make_UI();
    /// What every `setShow_` starts with. Returns `show`, and so whether there is a panel to refresh.
    bool showAs(bool show, int type);
    void close() { showAs(false, PANEL_NONE); }
    void switchTo(const Ref<Node>& panel);
    void slideIn(const Ref<Node>& panel);
    Vec2 restPosition() const;
    Vec2 onBoard(Vec2 offset) const { return _pBoard->getContentCentre() + offset; }
    Ref<Sprite> addPicture(Node& panel, const std::string& image, Vec2 offset, int z);
    Ref<Label> addText(Node& panel, std::string words, Vec2 offset, TextStyle style, int z = 3);
    Ref<Button> addPanelButton(Node& panel, const std::string& image, Vec2 offset, int z = 2);
    Ref<Button> addCloseButton(Node& panel);
    CoinBox addCoinBox(Node& panel);
    /// `offset` counts from the button's centre.
    static void addCaption(Button& button, std::string words, TextStyle style, Vec2 offset = {});

    // Dispatcher.cpp
    void touchEvent(Button& sender, TouchPhase phase) override;
    void dispatch(const Button& sender);

    // ResultPanel.cpp
    void makeResultPanel();
    void setting_GameEnd_UI();
    void Start_ScoreAction();
    void tick();
    void getGem_Action();
    void Delay_Spine_Action();
    void Skip_Spine_Action();
    void flyReward(float wait);
    void getGem_Action_End();
    void endResultSequence();
    void skipResultSequence();
    void payReward();
    void playAgain();

    // ReviewPanel.cpp
    void makeReviewPanel();
    void setting_Review_First_UI();
    void setting_Review_Second_UI();
    void showReviewScreen(bool first);
    void giveStars(int count);
    void Textbutton_control_1() { leaveFeedback(); }
    void Textbutton_control_2() { leaveFeedback(); }
    void Textbutton_control_3() { leaveFeedback(); }
    void Textbutton_control_4();
    void leaveFeedback();
    static void Delay_Invisible();

    // ShopPanels.cpp
    void makeItemPanel();
    void makeCoinsForVideoPanel();
    Ref<Button> addClaimButton(Node& panel, const std::string& image, float x, float captionX);
    void setting_BuyItemType_UI(bool gift);
    void setting_JewelGet_UI();
    void buyItem();

    // PromptPanels.cpp
    void makePromptPanels();
    Ref<Button> addPromptButton(Node& panel, int textNumber);
    void setting_WaterCanStudy_UI(int kind);
    void setting_AskShowADs_UI() { slideIn(Parent_AskShowAds); }
    void setting_NeedCoin_UI() { slideIn(Parent_NeedCoin); }
    void setting_NewBlockGet(int skin);
    void setting_Tutorial_UI() { slideIn(Parent_Tutorial); }

    // OptionPanels.cpp
    void makeOptionsPanel();
    void makeExitPanel();
    void makePlayGamesPanel();
    Ref<Button> addMenuRow(Node& panel, const std::string& icon, int textNumber, float y);
    void setting_Option_UI() { showOptions(false); }
    void setting_Option_Garden_UI() { showOptions(true); }
    void showOptions(bool garden);
    void setting_Option_UI_NoneAction();
    void setting_GameExit_UI() { slideIn(Parent_GameExit); }
    void setting_Google_UI();
    /// Returns whether the player is signed in.
    bool showSignInState();
    void switchMusic(bool off);
    void switchEffects(bool off);
    static void writeToSupport();
    static void requestSupportMail();
    void goHomeFromOptions();
    void leaveGame();
    static void Delay_End() { director().end(); }

    Ref<Sprite> _pDimBack;
    Ref<Sprite> _pBoard;
    Ref<Node> Parent_Option;
    Ref<Node> Parent_GameExit;
    std::vector<SpriteFrame> _vecWindowFrames;  ///< The gleam on the play-again button.
    bool _bIsMakeUI = false;
    bool _bIsTouchEnable = false;
    float _fBoardOffsetY = 0;

    int _nScoreStep = 0;
    std::int64_t _nScoreShown = 0;  ///< Overshoots the score by up to a step.
    int _nRewardCoins = 0;
    int _nResultScore = 0;
    bool _rewardIsDue = false;
    GiftBox _giftBox;
    Ref<Sprite> _pBuildMark;

    struct {
        Ref<Button> home, playAgain;
        Ref<BitmapLabel> score, best;
        Ref<Sprite> trophy;
        CoinBox coins;
    } _result;
    struct {
        Ref<Button> later;
        std::array<Ref<Button>, kStarCount> stars;
        std::array<Ref<Sprite>, kStarCount> litStars;
        Ref<Label> title;
        Ref<Node> firstScreen, secondScreen;
    } _review;
    struct {
        Ref<Button> close, later, video;
        CoinBox coins;
    } _coinsForVideo;
    struct {
        Ref<Button> close, buy, video;
        Ref<Label> description;
        Ref<Sprite> icon;
        CoinBox coins;
    } _item;
    struct {
        Ref<Button> close, waterCan, rotation;
        Ref<Label> description;
    } _firstUse;
    struct {
        Ref<Button> close, video;
    } _askVideo;
    struct {
        Ref<Button> close, play;
    } _needCoins;
    struct {
        Ref<Button> ok;
        Ref<ParticleSystem> bloom;
        Ref<Sprite> icon;
    } _newBlock;
    struct {
        Ref<Button> close, ok;
    } _tutorial;
    struct {
        Ref<Button> close, musicOn, musicOff, effectsOn, effectsOff, mail, playGames, home, play, ok;
    } _options;
    struct {
        Ref<Button> leave, keepPlaying;
    } _exit;
    struct {
        Ref<Button> close, signIn, signOut, leaderboard, achievements;
        Ref<Label> status;
    } _playGames;
};

}  // namespace petaloom
