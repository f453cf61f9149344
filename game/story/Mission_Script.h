#pragma once
// Mission_Script: the main story of the city. It keeps the story step `tiv`, advances it each time
// Sam (tag "dambul") enters the story target's trigger volume, resumes the last stored step before
// the first frame, and switches the city between its day and night look every frame.
//
// The component may sit on the story target itself or on any other object: in the latter case it
// attaches a small relay to `Target` before its first frame, which hands the target's enter and
// leave reports on to it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
class Material;
class RectTransform;
class SkyController;
class Sprite;
class Text;
class Texture;
}  // namespace engine
namespace Game::Scripts::Gameplay::UI {
class GameTaskManager;
}
class Helicopter;

class Mission_Script : public engine::Component {
public:
    engine::Ref<engine::GameObject> Target;            // story target: trigger volume, 3 children, marker 0
    int tiv = 0;                                       // story step, 0..25 (state)
    bool bul = false;                                  // one-shot latch of trigger steps 0..8 (state)
    engine::Ref<engine::SkyController> DayNight;       // time of day; sky time set by the set-ups
    engine::Ref<engine::Material> mat;                 // emission and metallic at night
    engine::Ref<engine::Material> mat_asphalt;
    engine::Ref<engine::Material> mat_getin;
    engine::Ref<engine::Material> mat_mayt;            // main texture day/night
    engine::Ref<engine::GameObject> Music;
    engine::Ref<engine::GameObject> Laser;
    engine::Ref<engine::GameObject> Laser2;
    engine::Ref<engine::Animator> Dialog;              // dialog box; "Dialog_Talk" shows a line
    engine::Ref<engine::Text> Txt;                     // dialog line
    engine::Ref<engine::GameObject> Arrow;             // pointer arrow in the world
    engine::Ref<engine::GameObject> TimeLine_cam;
    engine::Ref<engine::GameObject> TimeLine_Start;    // opening cut-scene (timeline player)
    engine::Ref<engine::Animator> Lift;
    engine::Ref<engine::GameObject> Mard;              // the player character
    engine::Ref<engine::GameObject> Camera;            // the opening cut-scene's virtual camera
    engine::Ref<engine::GameObject> Odaparik;          // hot-air balloon
    engine::Ref<engine::GameObject> GirlFriend;
    engine::Ref<engine::Animator> MutBac;              // screen fade
    engine::Ref<Helicopter> Jet_Pack;                  // jetpack holder
    engine::Ref<engine::GameObject> Rain;
    engine::Ref<engine::GameObject> Skip_Button;
    engine::Ref<engine::GameObject> Naxaban_Music;
    engine::Ref<engine::GameObject> Vibro_Sfx;
    engine::Ref<engine::GameObject> Car;
    engine::Ref<engine::Texture> texture;              // my_mat by day
    engine::Ref<engine::Texture> texture_night;        // my_mat by night
    engine::Ref<engine::Texture> texture_mayt_cerek;   // mat_mayt by day
    engine::Ref<engine::Texture> texture_mayt_gisher;  // mat_mayt by night
    engine::Ref<engine::Material> my_mat;
    engine::Ref<engine::GameObject> Mission_Completed;  // end-of-chapter panel
    engine::Ref<engine::Canvas> Canvas_Global;
    engine::Ref<engine::GameObject> Car_Nver;          // gift car
    engine::Ref<engine::GameObject> Main_Camera;       // carries a blur effect
    engine::Ref<engine::GameObject> Mutq_Club;         // club entrance
    engine::Ref<engine::GameObject> Selector;
    engine::Ref<engine::GameObject> Cter;
    engine::Ref<engine::Button> Jet_Button;
    engine::Ref<engine::Image> girl;                   // speaker's portrait
    engine::Ref<engine::Sprite> Boy;
    engine::Ref<engine::GameObject> newRobots;
    engine::Ref<engine::GameObject> Nav;
    engine::Ref<engine::GameObject> Racing_Mission_Target;
    engine::Ref<engine::GameObject> BarClub_Target;
    engine::Ref<engine::Text> MissTextRus;
    engine::Ref<engine::Text> MissTextEng;
    engine::Ref<engine::GameObject> MissTextFrame;
    engine::Ref<engine::GameObject> Mission_Car;
    engine::Ref<engine::GameObject> Crouch;
    engine::Ref<Game::Scripts::Gameplay::UI::GameTaskManager> gameTaskManager;
    engine::Ref<engine::GameObject> jetButton;
    engine::Ref<engine::GameObject> storeButton;
    engine::Ref<engine::GameObject> garageButton;
    engine::Ref<engine::GameObject> roofObstacles;
    std::vector<engine::Ref<engine::RectTransform>> jetButtons;  // on-screen jetpack controls
    int tivLang = 0;                                   // 0 English, 1 Russian (state)
    bool _isFirstTimeEquipJet = false;                 // set at step 2 (state)

    // Episode transitions and set-ups.
    void Girl_Talk();
    void Girl_Friend();
    void Mission_Avart();
    void Club_Mission_Trans();
    void Mission_Avart_2();
    void Club_Mission();
    void Mission_Avart_3();
    void Mission_Avart_4();
    void Mission_Avart_5();
    void Mission_Avart_6();
    void Mission_Avart_7();
    // Called by the jetpack holder each time Sam boards it.
    void FirstTimeEquipJet();
    void Skip_Start_Time_Line();
    void RestartCurrentScene();
    void Character_Posit_Fix();

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
