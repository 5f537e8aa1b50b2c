#pragma once

#include "framework/events/Payload.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

class Image;
class Text;

/// The title window: the version, two heroes' portraits that change every five seconds, and three ways into the game.
/// Going on plays the save, or a new game when there is none; a new game deletes the save, after a question; and the
/// cloud save, after a question, takes the local save's place. Each ends in the main scene, which finds the save file.
class MenuCtrl : public UICtrl {
public:
    void Init() override;
    void Show() override;
    void Update() override;

private:
    /// The title screen hands nothing over: the main scene finds the save file, or begins a new game without one.
    void EnterMain();
    void EnterGame();
    void NewGame();
    void DeleteSaveData(int index);
    void CloudGame();
    void CloudSaveData(int index);
    void LoadCloudSave(std::string_view eventName, Payload udata);
    /// Shows a hero drawn from the whole role table.
    static void ChangePortrait(Image& image);

    Text* _version = nullptr;
    Node* _reBtn = nullptr;
    Image* _roleImage1 = nullptr;
    Image* _roleImage2 = nullptr;
    float _role1Time = 0;
    float _role2Time = 0;
    /// The main scene is being loaded.
    bool _leaving = false;
};

}  // namespace kelvarin
