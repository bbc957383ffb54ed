#pragma once

#include <string>

#include "engine/core/ref.h"

class QuorinData;
template <class T>
class TypeInfo;

// The progress made on one Quorin; the save holds one for each. It is found, gathers experience while it is worn, and
// is ranked up three times.
class RuntimeQuorin {
public:
    static constexpr int MAX_LEVEL = 3;

    static void Describe(TypeInfo<RuntimeQuorin>& type);

    RuntimeQuorin() = default;
    explicit RuntimeQuorin(Ref<QuorinData> data);

    // Binds a record that was just read to the Quorin of its saved id. With no such Quorin it stays unbound, and is
    // good for nothing until the repair removes it.
    void OnLoad();

    const Ref<QuorinData>& Data() const { return _data; }
    int QuorinId() const { return _quorinId; }
    bool IsUnlocked() const { return _isUnlocked; }
    int Rank() const { return _rank; }
    bool JustUnlocked() const { return _justUnlocked; }
    bool HasPlayedAnimation() const { return _hasPlayedAnimation; }
    float CurrentXp() const { return _currentXp; }
    void SetJustUnlocked(bool value) { _justUnlocked = value; }

    // The strength of its effect, or of its n-th weapon trait, at the current rank.
    float Amount() const;
    float AmountTrait(int traitIndex) const;
    // The localized line that says so.
    std::string Stats() const;

    float XpThresholdByLevel() const;
    bool FullyUpgraded() const { return _rank >= MAX_LEVEL; }
    bool CanRankUp() const;

    void Unlock();
    // Nothing is gained once the rank's threshold has been reached.
    void GainXp(float amount);
    // Does not test CanRankUp.
    void RanKUp();
    void PlayAnimation() { _hasPlayedAnimation = true; }

private:
    Ref<QuorinData> _data;
    int _quorinId = 0;
    bool _isUnlocked = false;
    int _rank = 0;
    bool _justUnlocked = false;  // Shows the "new" badge until the Quorin is looked at.
    bool _hasPlayedAnimation = false;
    float _currentXp = 0;

public:
    bool ConsumedNotification = false;  // The player has clicked the Quorin in the codex.
};
