#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/sound_instance.h"
#include "engine/audio/sound_path.h"
#include "engine/core/math.h"

class SceneObject;

// The catalogue of the sounds that code plays by name, and the calls that play any sound:
//
//     StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
class Sound : public Asset {
public:
    static void Describe(TypeInfo<Sound>& type);

    static Ref<Sound> Instance();

    // Each plays the event once: everywhere alike, following an object, or at a place.
    static void PlaySound(std::string_view sound);
    static void PlaySound(std::string_view sound, Ref<SceneObject> target);
    static void PlaySound(std::string_view sound, Vec3 position);
    // Starts the instance on the target and lets it end by itself.
    static void PlaySound(SoundInstance instance, Ref<SceneObject> target);
    // Not yet started.
    static SoundInstance CreateEventInstance(std::string_view path);
    static void StopSound(SoundInstance instance, StopMode mode);

    SoundPath PortalSpawn;
    SoundPath EnterPortal;

    // Interface
    SoundPath ClickOnButton;
    SoundPath Back;
    SoundPath Close;
    SoundPath Cancel;
    SoundPath Confirm;
    SoundPath SwitchArrow;
    SoundPath GundexCategory;
    SoundPath GundexClickGun;
    SoundPath GunCraft;
    SoundPath BallTravel;
    SoundPath BarFill;
    SoundPath VelmarRankUp;
    SoundPath LobbyEmptyGunSlot;
    SoundPath LobbySelectGun;
    SoundPath PlayButton;
    SoundPath DialogBeep;
    SoundPath CombatMenuResume;
    SoundPath Refresh;
    SoundPath RewardVelmarCount;
    SoundPath RewardBountyCount;
    SoundPath RewardOpenBag;
    SoundPath QuorinUpgrade;
    SoundPath QuorinUnlock;
    SoundPath MarketTab;

    // Music
    SoundPath MenuMusic;
    SoundPath Area1Music;
    SoundPath Area2Music;
    SoundPath Area3Music;
    SoundPath Area4Music;
    SoundPath BossMusic;
    SoundPath DefeatMusic;
    SoundPath VictoryMusic;
    SoundPath CreditsMusic;

    // The player
    SoundPath PlayerFootsteps;
    SoundPath PlayerDeath;
    SoundPath SwitchWeapon;
    SoundPath ShieldHit;

    // Pickups
    SoundPath PickUpAmmo;
    SoundPath PickUpBlueprint;
    SoundPath PickUpBounty;
    SoundPath PickUpRune;
    SoundPath PickUpHealth;
    SoundPath PickUpVelmarPoints;

    // Characters
    std::vector<SoundPath> CharacterSelect;  // By character.
    std::vector<SoundPath> CharacterUnlock;
    SoundPath CharacterLevelUp;

    // Abilities
    SoundPath TorvelDash;
    SoundPath QuillanDash;
    SoundPath QuillanDashHit;
    SoundPath MirekSmokeBomb;
    SoundPath OstrakKeytarBlast;
    SoundPath VennickWhirlwind;
    SoundPath HolloxVoidStart;
    SoundPath HolloxVoidIdle;
    SoundPath HolloxExplosionVoid;
    SoundPath HolloxHitVoid;
};

// Plays a path that a designer may have left empty, which means silence.
struct StringSoundExtension {
    static void Play(std::string_view sound);
    static void Play(std::string_view sound, Ref<SceneObject> target);
    static void Play(std::string_view sound, Vec3 position);
    // An empty handle for an empty path.
    static SoundInstance GetInstance(std::string_view sound);
};
