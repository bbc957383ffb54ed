/*
 * Replaces the program's global new and delete with counting versions, then checks that
 * projectiles in flight and a held beam add no heap allocations to those of the idle game.
 * Counting is on only inside AllocationsOver, which wraps it around a number of frames and returns
 * the tally. Each test measures the idle game and the busy one over equally many frames and
 * expects equal numbers. Projectiles or beam get going before the busy count, so their start-up
 * work stays out of it.
 */
#include <algorithm>
#include <cstdlib>
#include <new>

#include "combat/damage/damage_info.h"
#include "combat/projectiles/projectile_beam.h"
#include "combat/projectiles/projectile_homing.h"
#include "combat/projectiles/projectile_mortar.h"
#include "support/weapon_test.h"

// Every allocation of this program goes through here. Only those of the thread that runs the game, while a test asks,
// are counted.
namespace {
// Per thread, so that other threads neither add to the tally nor race with it.
thread_local bool counting = false;
thread_local long allocations = 0;

void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    // malloc(0) may return null, which OrThrow would take for a failure, so an empty request asks
    // for one byte.
    return std::malloc(size == 0 ? 1 : size);
}
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (counting) ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment, so the size is rounded up: 20 bytes at
    // alignment 16 give (20 + 15) / 16 * 16 = 32, and 0 bytes count as 1 and give 16.
    return std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align);
}
void* OrThrow(void* memory) {
    if (!memory) throw std::bad_alloc();
    return memory;
}
}  // namespace

void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return OrThrow(AllocateAligned(size, alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return OrThrow(AllocateAligned(size, alignment)); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
// Memory from malloc and from aligned_alloc alike goes back through free, so one body serves all
// these forms. They have to be replaced together with the forms of new above.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

constexpr int Volley = 60;
constexpr int Frames = 20;

class ProjectileAllocations : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        Equip({"Riveter"});
        target = AddTarget({11, 4.5f});
    }

    // Allocations made by the game over some frames.
    long AllocationsOver(int frames) {
        // Starts from zero on each call, so results do not add up across calls.
        allocations = 0;
        counting = true;
        Step(frames);
        counting = false;
        return allocations;
    }

    static std::shared_ptr<DamageInfo> Damage() {
        return std::make_shared<DamageInfo>(1, 0, false, false, 1, 0, 0, false, EElement::none, 0, 30);
    }

    // A fan over the open floor, away from the target.
    std::vector<Ref<ProjectileBase>> Launch(std::string_view path) {
        const auto projectileTemplate = Resources::LoadTemplate(path);
        std::vector<Ref<ProjectileBase>> launched;
        for (int i = 0; i < Volley; ++i) {
            // In radians: shot 0 leaves at -2.5, shot 30 at 0 and shot 59 at about 2.42.
            const float angle = -2.5f + 5.f * i / Volley;
            const Vec2 aim(std::cos(angle), std::sin(angle));
            // Out of the player's reach, for enemy shots.
            const Vec2 muzzle = Vec2(0, 0.4f) + aim * 1.5f;
            const auto projectile = ProjectilesManager::Instance()->Spawn(projectileTemplate);
            // The kinds start differently: a shell takes the spot where it lands, a missile takes
            // a target and a first direction, and the others take just a direction.
            if (const auto shell = projectile.As<ProjectileMortar>()) {
                shell->StartBehaviour(Damage(), muzzle, aim * 7.5f, Weapon(), true, 0);
            } else if (const auto missile = projectile.As<ProjectileHoming>()) {
                missile->StartBehaviour(Damage(), muzzle, target->Owner(), Weapon(), aim, nullptr, true);
            } else {
                projectile->StartBehaviour(Damage(), muzzle, aim, nullptr, true);
            }
            launched.push_back(projectile);
        }
        return launched;
    }

    Ref<CharacterDataController> target;
};

TEST_F(ProjectileAllocations, AShotInFlightAllocatesNothingOnceItsPoolIsWarm) {
    for (const char* path : {"projectiles/player/bullet", "projectiles/enemy/pellet", "projectiles/player/hornet",
                             "projectiles/player/boil"}) {
        // Warm: the pool has grown, and each of its objects has made one whole flight.
        Launch(path);
        Run(4);
        ASSERT_TRUE(Flying().empty()) << path;

        // The idle game may allocate too, so flight is held against this baseline and not against
        // zero.
        const long idle = AllocationsOver(Frames);
        const auto launched = Launch(path);
        // The launch and the first step after it stay outside the count.
        Step();
        const long flying = AllocationsOver(Frames);
        // If a shot had ended early, the count would cover less than a full volley in flight.
        for (const auto& projectile : launched) ASSERT_TRUE(projectile->IsFlying()) << path;
        EXPECT_EQ(flying, idle) << path << ": " << flying << " allocations with " << Volley << " in flight, " << idle
                                << " without";
        for (const auto& projectile : launched) projectile->StopBehaviour();
        Step();
    }
}

}  // namespace

namespace {

// A hit is no longer flight: each tick of a beam on a target plays its number. So this beam meets nothing.
TEST_F(ProjectileAllocations, AHeldBeamAllocatesNothing) {
    Destroy(target->Owner());
    Equip({"Sunlance"});
    const long idle = AllocationsOver(Frames);
    Weapons().PressShot();
    // A second of firing brings the beam up before counting starts, and the check below makes sure
    // there is one to measure.
    Run(1);
    ASSERT_EQ(FindComponents<ProjectileBeam>().size(), 1u);
    const long casting = AllocationsOver(Frames);
    Weapons().ReleaseShot();
    EXPECT_EQ(casting, idle) << casting << " allocations while casting, " << idle << " without";
}

}  // namespace
