// The garden display's panel with the two skins of a built object. A video unlocks the second for good.

#include <algorithm>

#include "core/GameManager.h"
#include "ui/UIGardenHud.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

// Indexed by skin, as `_skins` is.
constexpr Vec2 kSkinPlaces[] = {{150, 135}, {300, 135}};

// The hidden place is one screen width to the right at the same height, so the panel slides level.
Vec2 panelPlace(bool onScreen) {
    const Rect& area = visibleArea();
    return {area.centre().x + (onScreen ? 0 : area.size.width), area.bottom() + 200};
}

// Stops a slide under way so that two do not pull at the node; it then jumps to `from` rather than
// going on from where it was.
void slide(Node& node, Vec2 from, Vec2 to) {
    node.stopAllActions();
    node.setPosition(from);
    node.run(easeSineOut(moveTo(0.3f, to)));
}

// Matches the object's own index, not its position in the list. Null for an unknown page or row.
const MapObjectData* findObject(int page, int row) {
    const MapNameData* data = tables().findPage(page);
    if (!data) return nullptr;
    const auto object = std::ranges::find(data->objects, row, &MapObjectData::ObjectIndex);
    return object == data->objects.end() ? nullptr : &*object;
}

}  // namespace

void UIGardenHud::makeSkinPanel() {
    _skinPanel = add(Sprite::create("NewUI/obj_01.png"), panelPlace(false), 2);
    for (const int skin : {kFirstSkin, kSecondSkin}) {
        _skins[skin].button = addButton(*_skinPanel, "NewUI/sel_btn.png", kSkinPlaces[skin], 2);
        _skins[skin].mark = _skinPanel->add(Sprite::create("NewUI/obj_05.png"), kSkinPlaces[skin], 10);
        _skins[skin].mark->setVisible(false);
    }
    _skinPanel->add(Sprite::create("NewUI/sel_btn_ad.png"), kSkinPlaces[kSecondSkin], 12);
    _videoMark = _skinPanel->add(Sprite::create("UI/icon_movie_03.png"), {333, 103}, 10);
    _videoMark->setVisible(false);
}

// Opens the panel for an object. Choosing the one already shown asks the UI manager for the normal
// display instead, and an unknown object leaves the panel as it was.
void UIGardenHud::Setting_Object_Info(int page, int row) {
    if (!_bUIMade) return;
    gameManager().Make_tutorial_view(false);
    if (page == _nInfoMapIndex && row == _nInfoObjectIndex) return uiManager().UIControll_GardenUI(true);
    const MapObjectData* object = findObject(page, row);
    if (!object) return;

    // Set before `skinCode` is called, which looks up the object by these two.
    _nInfoMapIndex = page;
    _nInfoObjectIndex = row;
    const int code = skinCode();
    markSkin(code == SKIN_CODE_LOCKED || code == SKIN_CODE_NORMAL ? kFirstSkin : kSecondSkin);
    _videoMark->setVisible(code == SKIN_CODE_LOCKED);

    for (const int skin : {kFirstSkin, kSecondSkin}) {
        SkinChoice& choice = _skins[skin];
        // The panel is reused for every object, so the icons of the previous one have to go.
        discard(choice.icon);
        // Picture names count skins from 1: an icon name `tree` gives `tree_1.png` and
        // `tree_2.png`.
        const auto path = formatted("MapObjectImage/icon/%s_%d.png", object->IconName.c_str(), skin + 1);
        choice.icon = _skinPanel->add(Sprite::create(path), kSkinPlaces[skin], 3);
        scaleToWidth(*choice.icon, 0.9f * choice.button->getContentSize().width);
    }
    Change_UI_Mode(false);
}

// Swaps the play button and the skin panel, one sliding in as the other slides out. True brings
// the button back.
void UIGardenHud::Change_UI_Mode(bool normal) {
    IsPlayUI = normal;
    if (!_bUIMade) return;
    const Vec2 in = playButtonPlace();
    const Vec2 out{visibleArea().right() + 100, in.y};
    slide(*_playButton, normal ? out : in, normal ? in : out);
    slide(*_skinPanel, panelPlace(normal), panelPlace(!normal));
    // Forgets the object, so that choosing it again opens the panel rather than counting as a
    // second tap.
    if (normal) _nInfoMapIndex = _nInfoObjectIndex = 0;
}

void UIGardenHud::Selection_Controller(int skin) {
    const bool second = skin == kSecondSkin;
    // Nothing is marked or stored yet; `ChangeObject_after_ShowAds` does both.
    if (second && skinCode() == SKIN_CODE_LOCKED) return uiManager().UIShow_UIPupup(true, POPUP_ASK_VIDEO);
    markSkin(skin);
    Object_Change_Controll(second);
}

// Works on the object that the panel still remembers, so it has to run before
// `Change_UI_Mode(true)` clears it.
void UIGardenHud::ChangeObject_after_ShowAds() {
    if (!_bUIMade) return;
    markSkin(kSecondSkin);
    _videoMark->setVisible(false);
    Object_Change_Controll(true);
}

// `second` only guards the locked case; what is stored is `_nSelectSkin`, so `markSkin` must come
// first.
void UIGardenHud::Object_Change_Controll(bool second) {
    // Storing the first skin of a locked object would unlock the second without its video.
    const int code = skinCode();
    // The stored code of a skin is its index plus one, so an equal code means that it is already
    // in use.
    if ((!second && code == SKIN_CODE_LOCKED) || code == _nSelectSkin + 1) return;
    gameManager().Change_Object_Skin(_nInfoMapIndex, _nInfoObjectIndex, _nSelectSkin);
}

void UIGardenHud::markSkin(int skin) {
    _nSelectSkin = skin;
    _skins[kFirstSkin].mark->setVisible(skin == kFirstSkin);
    _skins[kSecondSkin].mark->setVisible(skin == kSecondSkin);
}

// Lock entries run on across the pages and rows count from 1: a page that starts at 10 has its row
// 3 at 12.
int UIGardenHud::skinCode() const {
    return gameManager().GetObjectLockInfo_Used(Get_MapStartObjectIndex(_nInfoMapIndex) + _nInfoObjectIndex - 1);
}

}  // namespace petaloom
