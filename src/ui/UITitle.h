#pragma once

#include <array>
#include <vector>

#include "ui/UIBase.h"

namespace petaloom {

/// The topmost window. At the start its buds bloom around the logo; from then on its four leaves are the curtain
/// behind which games and modes change. No popup opens while it is visible.
class UITitle final : public UIBase {
    PROPERTY(float, PlayTimer, 0);

public:
    void initUI() override;
    bool UITouchBegan(const Touch&) override { return false; }

    /// The curtain: it covers the screen from 1 s to 2.5 s after the call and is gone after 3.5 s.
    void Start_Next_Game_Action();
    /// What the title shows in its first frame.
    static std::vector<std::string> firstPictures();

private:
    struct Leaf {
        Ref<Sprite> sprite;
        Vec2 closed;
        Vec2 outward;  ///< The move that opens it.
    };
    struct Flower {
        Ref<Sprite> sprite;
        float bloomDelay;
    };

    void Make_UI();
    void makeFlowers();
    void Start_Title_Action();
    void closeAndOpenLeaves(float closingRate, float holdSeconds);
    void Show_mainHud();
    void Show_mainHud_normal();
    void hideBannerLater();
    static void Make_Twinkle(Node* node);

    Ref<Sprite> _background;
    Ref<Sprite> _logo;
    std::array<Leaf, 4> _leaves;
    std::vector<Flower> _flowers;
};

}  // namespace petaloom
