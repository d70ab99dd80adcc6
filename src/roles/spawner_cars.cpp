// The spawner's cars, which it sends to free parking places and takes back into a pool.
#include <algorithm>

#include "engine/content/template.h"
#include "roles/spawner.h"
#include "world/cars/car.h"

namespace marrowfen {
namespace {

// An index into the spawner's points, as GetSpawnerPoint takes it.
constexpr int kCarSpawnPoint = 3;

}  // namespace

// A place is taken while a car in _cars has it as stopPositionTarget, even if that car is still on
// its way. With three places and two cars bound for different ones, one place is left to pick.
void Spawner::SendCar() {
    std::vector<Ref<Node>> freePlaces = parkPlace;
    for (const Ref<Car>& car : _cars) {
        std::erase(freePlaces, car->stopPositionTarget);
    }
    if (freePlaces.empty() || !_car) {
        return;
    }
    if (_carsPool.empty()) {
        auto& made = _car->Instantiate(&GetNode()).Get<Car>();
        // Set once, when the car is made; it stays with the car through later trips.
        made.onReturned = [this](Car& car) { PoolCar(car); };
        _carsPool.emplace_back(&made);
    }
    Car& car = *_cars.emplace_back(_carsPool.front());
    _carsPool.pop_front();
    car.GetNode().SetActive(true);
    Node& start = GetSpawnerPoint(kCarSpawnPoint);
    car.Init(start, *Rng().Pick(freePlaces));
}

// Leaving _cars is what frees the car's place for the next SendCar.
void Spawner::PoolCar(Car& car) {
    car.release();
    std::erase(_cars, &car);
    car.GetNode().SetActive(false);
    _carsPool.emplace_back(&car);
}

}  // namespace marrowfen
