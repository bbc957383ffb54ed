/*
 * Registers the sound catalogue and forwards play requests to the audio engine. Code takes a path
 * from the shared catalogue and hands it to one of two layers: StringSoundExtension drops empty
 * paths and passes the rest on to Sound, which calls the engine without looking at the path.
 * Playing sounds needs no catalogue object, since those calls are static.
 */
#include "progress/audio/sound.h"

#include "engine/audio/audio.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "progress/hub/cached_asset.h"

// A sound added to the class needs its line here as well, or it stays out of the type's
// description.
REGISTER_TYPE(Sound) {
    FIELD(PortalSpawn);
    FIELD(EnterPortal);
    FIELD(ClickOnButton);
    FIELD(Back);
    FIELD(Close);
    FIELD(Cancel);
    FIELD(Confirm);
    FIELD(SwitchArrow);
    FIELD(GundexCategory);
    FIELD(GundexClickGun);
    FIELD(GunCraft);
    FIELD(BallTravel);
    FIELD(BarFill);
    FIELD(VelmarRankUp);
    FIELD(LobbyEmptyGunSlot);
    FIELD(LobbySelectGun);
    FIELD(PlayButton);
    FIELD(DialogBeep);
    FIELD(CombatMenuResume);
    FIELD(Refresh);
    FIELD(RewardVelmarCount);
    FIELD(RewardBountyCount);
    FIELD(RewardOpenBag);
    FIELD(QuorinUpgrade);
    FIELD(QuorinUnlock);
    FIELD(MarketTab);
    FIELD(MenuMusic);
    FIELD(Area1Music);
    FIELD(Area2Music);
    FIELD(Area3Music);
    FIELD(Area4Music);
    FIELD(BossMusic);
    FIELD(DefeatMusic);
    FIELD(VictoryMusic);
    FIELD(CreditsMusic);
    FIELD(PlayerFootsteps);
    FIELD(PlayerDeath);
    FIELD(SwitchWeapon);
    FIELD(ShieldHit);
    FIELD(PickUpAmmo);
    FIELD(PickUpBlueprint);
    FIELD(PickUpBounty);
    FIELD(PickUpRune);
    FIELD(PickUpHealth);
    FIELD(PickUpVelmarPoints);
    FIELD(CharacterSelect);
    FIELD(CharacterUnlock);
    FIELD(CharacterLevelUp);
    FIELD(TorvelDash);
    FIELD(QuillanDash);
    FIELD(QuillanDashHit);
    FIELD(MirekSmokeBomb);
    FIELD(OstrakKeytarBlast);
    FIELD(VennickWhirlwind);
    FIELD(HolloxVoidStart);
    FIELD(HolloxVoidIdle);
    FIELD(HolloxExplosionVoid);
    FIELD(HolloxHitVoid);
}

// The catalogue is looked up by this asset path, so moving or renaming the asset means changing
// the string too.
Ref<Sound> Sound::Instance() { return CachedAsset<Sound>("Collections/Sound"); }

void Sound::PlaySound(std::string_view sound) { Audio::Play(sound); }

void Sound::PlaySound(std::string_view sound, Ref<SceneObject> target) { Audio::Play(sound, target); }

void Sound::PlaySound(std::string_view sound, Vec3 position) { Audio::Play(sound, position); }

void Sound::PlaySound(SoundInstance instance, Ref<SceneObject> target) {
    // Attached before it starts, so that the sound is on its target from the first moment. Release
    // comes last because Start still needs the handle.
    instance.AttachTo(target);
    instance.Start();
    instance.Release();
}

SoundInstance Sound::CreateEventInstance(std::string_view path) { return Audio::CreateInstance(path); }

// Unlike the PlaySound overload that takes an instance, this does not release it; that stays with
// the caller.
void Sound::StopSound(SoundInstance instance, StopMode mode) { instance.Stop(mode); }

void StringSoundExtension::Play(std::string_view sound) {
    if (!sound.empty()) Sound::PlaySound(sound);
}

void StringSoundExtension::Play(std::string_view sound, Ref<SceneObject> target) {
    if (!sound.empty()) Sound::PlaySound(sound, target);
}

void StringSoundExtension::Play(std::string_view sound, Vec3 position) {
    if (!sound.empty()) Sound::PlaySound(sound, position);
}

// The empty path is caught here, so the engine is not asked to create an instance for it.
SoundInstance StringSoundExtension::GetInstance(std::string_view sound) {
    return sound.empty() ? SoundInstance() : Sound::CreateEventInstance(sound);
}
