#include "games/airplane/Airplane_BalloonGestor.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "games/airplane/Airplane_DriftEveryFrame.hpp"
#include "games/airplane/Airplane_Manager.hpp"

namespace Tumblewick::Games::Airplane {

Airplane_Manager* Airplane_BalloonGestor::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Airplane_Manager>();
    return _manager.get();
}

void Airplane_BalloonGestor::Start() {
    Manager();
    _balloonsMade = static_cast<int>(_balloonPool.size());  // the scene names its pooled ones from 1
    _incorrectBalloonsCount = 0;
    Spawning = false;
}

void Airplane_BalloonGestor::OnDestroy() {
    Spawning = false;
    KillNextSpawn();
    StopBalloonsMovement();
}

void Airplane_BalloonGestor::StartSpawningBalloons() {
    Spawning = true;
    SpawnBalloon();
}

void Airplane_BalloonGestor::StopSpawningBalloons() {
    Spawning = false;
    KillNextSpawn();
}

void Airplane_BalloonGestor::KillNextSpawn() {
    if (_nextSpawnInvokeSequence) _nextSpawnInvokeSequence->Kill();
    _nextSpawnInvokeSequence = nullptr;
}

void Airplane_BalloonGestor::StartBalloonsMovement() {
    StopBalloonsMovement();
    _balloonsMovementRoutine = StartCoroutine(BalloonsMovement());
}

void Airplane_BalloonGestor::StopBalloonsMovement() {
    if (_balloonsMovementRoutine) StopCoroutine(_balloonsMovementRoutine);
    _balloonsMovementRoutine = {};
}

Airplane_Balloon* Airplane_BalloonGestor::GetBalloonFromPool() {
    while (!_balloonPool.empty()) {
        engine::Handle<Airplane_Balloon> first = _balloonPool.front();
        _balloonPool.erase(_balloonPool.begin());
        if (first) return first.get();
    }
    TW_CHECK(_balloonTemplate && _balloonsHolder,
             "[Airplane_BalloonGestor.GetBalloonFromPool] no balloon template or holder", nullptr);
    engine::GameObject* copy = engine::GameObject::Instantiate(_balloonTemplate, _balloonsHolder.get());
    auto* balloon = copy ? copy->GetComponent<Airplane_Balloon>() : nullptr;
    TW_CHECK(balloon, "[Airplane_BalloonGestor.GetBalloonFromPool] the template made no balloon", nullptr);
    copy->setName("Balloon_" + std::to_string(++_balloonsMade));
    return balloon;
}

void Airplane_BalloonGestor::SpawnBalloon() {
    Airplane_Balloon* balloon = GetBalloonFromPool();
    if (balloon) {
        InitializeBalloon(balloon, false);
        PositionBalloon(balloon);
        Activate(balloon);
    }
    InvokeNextSpawnBalloon();
}

void Airplane_BalloonGestor::Activate(Airplane_Balloon* balloon) {
    balloon->gameObject()->SetActive(true);
    _activeBalloons.push_back(balloon);
}

void Airplane_BalloonGestor::InitializeBalloon(Airplane_Balloon* balloon, bool forceCorrect) {
    Airplane_Manager* manager = Manager();
    TW_CHECK(manager && manager->CurrentCategory(),
             "[Airplane_BalloonGestor.InitializeBalloon] no category to show on a balloon");
    // A category with nothing else to show makes every balloon right.
    bool correct =
        forceCorrect || _incorrectBalloonsCount >= _maxConsecutiveIncorrectBalloons ||
        _probabilityOfCorrectBalloonPercentage > static_cast<float>(engine::Random::Range(0, 100)) ||
        !manager->HasIncorrectObjective();
    _incorrectBalloonsCount = correct ? 0 : _incorrectBalloonsCount + 1;
    const Airplane_ObjectiveCategory& category = *manager->CurrentCategory();
    switch (category.Type) {
        case Airplane_ObjectiveType::Color:
            balloon->Initialize(correct ? manager->GetCorrectColor() : manager->GetIncorrectColor(), correct);
            break;
        case Airplane_ObjectiveType::Sprite: {
            Airplane_ObjectiveSpritePtr sprite =
                correct ? manager->GetCorrectSprite() : manager->GetIncorrectSprite();
            static const Airplane_Color kWhite{engine::Color::White(), ""};
            if (!category.RandomizedSpriteColor) {
                balloon->Initialize(
                    *sprite, _defaultSpriteObjectiveColor ? *_defaultSpriteObjectiveColor : kWhite, correct);
            } else if (correct) {
                balloon->Initialize(*sprite, manager->GetCorrectSpriteColor(), correct);
            } else {
                // The balloon's colour first, so that the picture never wears it.
                const Airplane_Color& balloonColor = manager->GetRandomColor();
                balloon->Initialize(*sprite, manager->GetRandomColor(balloonColor.Color), balloonColor,
                                    correct);
            }
            break;
        }
        case Airplane_ObjectiveType::String:
            balloon->Initialize(correct ? manager->GetCorrectString() : manager->GetIncorrectString(),
                                correct);
            break;
    }
}

void Airplane_BalloonGestor::PositionBalloon(Airplane_Balloon* balloon) {
    if (!_spawnZoneRect) return;
    engine::Vec3 zone = _spawnZoneRect->localPosition();
    float half = _spawnZoneRect->rect().height / 2;
    engine::Vec3 at = balloon->transform()->localPosition();
    balloon->transform()->setLocalPosition(
        {zone.x, engine::Random::Range(zone.y - half, zone.y + half), at.z});
}

void Airplane_BalloonGestor::InvokeNextSpawnBalloon() {
    KillNextSpawn();
    engine::Handle<Airplane_BalloonGestor> self = this;
    _nextSpawnInvokeSequence = engine::Sequence::Create();
    _nextSpawnInvokeSequence
        ->AppendInterval(engine::Random::Range(_timeBetweenBalloonsRange.x, _timeBetweenBalloonsRange.y))
        ->AppendCallback([self] {
            if (self) self->SpawnBalloon();
        });
}

bool Airplane_BalloonGestor::IsBalloonOut(const Airplane_Balloon* balloon) const {
    return _balloonKiller && balloon->transform()->position().x < _balloonKiller->transform()->position().x;
}

void Airplane_BalloonGestor::DespawnBalloon(Airplane_Balloon* balloon) {
    if (!balloon || !balloon->gameObject()->activeSelf()) return;
    balloon->gameObject()->SetActive(false);
    _balloonPool.push_back(balloon);
    std::erase_if(_activeBalloons, [balloon](const auto& b) { return !b || b.get() == balloon; });
}

void Airplane_BalloonGestor::FadeAndDespawnAllActiveBalloons() {
    auto balloons = _activeBalloons;  // a fade may take a balloon back at once
    for (auto& balloon : balloons)
        if (balloon) balloon->FadeAndDespawn();
}

Airplane_Balloon* Airplane_BalloonGestor::Tutorial_SpawnCorrectBalloon() {
    Airplane_Balloon* balloon = GetBalloonFromPool();
    if (!balloon) return nullptr;
    InitializeBalloon(balloon, true);
    if (_spawnZoneRect) {
        engine::Vec3 zone = _spawnZoneRect->localPosition();
        balloon->transform()->setLocalPosition({zone.x, zone.y, balloon->transform()->localPosition().z});
    }
    Activate(balloon);
    return balloon;
}

bool Airplane_BalloonGestor::Tutorial_IsBalloonActive(const Airplane_Balloon* balloon) const {
    return balloon && std::any_of(_activeBalloons.begin(), _activeBalloons.end(),
                                  [balloon](const auto& b) { return b.get() == balloon; });
}

engine::Routine Airplane_BalloonGestor::BalloonsMovement() {
    return DriftEveryFrame([this](float now, float dt) { MoveBalloons(now, dt); });
}

void Airplane_BalloonGestor::MoveBalloons(float now, float dt) {
    _leaving.clear();
    for (auto& handle : _activeBalloons) {
        Airplane_Balloon* balloon = handle.get();
        auto* rect = balloon ? engine::RectTransform::Of(balloon->gameObject()) : nullptr;
        if (!rect) continue;
        engine::Vec2 p = rect->anchoredPosition();
        // The sway's step is added once a frame, not scaled by the frame's length.
        p.y += _balloonVerticalMovementAmplitude *
               std::sin((now - balloon->TimeOfSpawn) * _balloonVerticalMovementFrequency);
        p.x -= balloon->Speed * dt;
        rect->setAnchoredPosition(p);
        if (IsBalloonOut(balloon)) _leaving.push_back(balloon);
    }
    for (Airplane_Balloon* balloon : _leaving) DespawnBalloon(balloon);
    // The sky is never empty during play.
    if (Spawning && _activeBalloons.empty()) {
        KillNextSpawn();
        SpawnBalloon();
    }
}

}  // namespace Tumblewick::Games::Airplane
