/*
 * Adds cars and passers-by to the lists that moveTraffic walks. Each game step update calls
 * spawnAtRandom, which adds at most one actor; callCar uses spawnCar for the player's call. A new
 * actor starts beyond one end of the street, its speed signed to carry it in.
 */
#include "game/Ingame.hpp"

#include <cstdlib>

namespace mog {

namespace {
const sf::Vector2f passerByOrigin(7, 0);

bool drawnOdd()
{
    return std::rand() % 2 != 0;
}

// 1 + (r mod spread) / 10 pixels per step.
double drawSpeed(std::int32_t spread)
{
    return 1 + (std::rand() % spread) / 10.0;
}

// Kinds 0 and 1 come three times as often as each of 2, 3 and 4.
std::int32_t drawKind()
{
    const int k = std::rand() % 9;
    // Draws 0 to 5 fall on kinds 0 and 1 by parity, three each; 6, 7 and 8 become 2, 3 and 4.
    return k >= 6 ? k - 4 : k % 2;
}
} // namespace

void Ingame::spawnCar()
{
    const std::int32_t spread = level().carSpeed;
    // Must come before drawSpeed, whose modulo cannot take a spread of 0.
    if (spread == 0)
        return;
    StreetActor car;
    car.sprite.setTexture(textures[carTexture]);
    const double carLength = textures[carTexture].getSize().x;
    if (drawnOdd()) {
        car.x = -carLength;
        car.lane = nearLane;
        car.speed = drawSpeed(spread);
    } else {
        car.x = streetLength() + carLength;
        car.lane = farLane;
        car.speed = -drawSpeed(spread);
    }
    cars.push_back(car);
}

void Ingame::spawnPasserBy()
{
    const std::int32_t spread = level().passerSpeed;
    StreetActor passerBy;
    passerBy.kind = drawKind();
    passerBy.walkPhase = 0;
    passerBy.sprite.setTexture(textures[passerByTexture]);
    passerBy.sprite.setTextureRect({passerBy.kind * passerByKindStride, 0, passerByCellWidth, passerByCellHeight});
    passerBy.sprite.setOrigin(passerByOrigin);
    passerBy.lane = std::rand() % 2;
    if (drawnOdd()) {
        passerBy.x = -passerBy.sprite.getLocalBounds().width;
        passerBy.speed = drawSpeed(spread);
    } else {
        passerBy.x = static_cast<float>(streetLength()) + passerByCellWidth;
        passerBy.speed = -drawSpeed(spread);
    }
    passersBy.push_back(passerBy);
}

void Ingame::spawnAtRandom()
{
    // One draw settles both: 300 calls a car, 310 a passer-by, 311 nothing.
    const int r = std::rand();
    if (r % 100 == 0)
        spawnCar();
    else if (r % 10 == 0)
        spawnPasserBy();
}

} // namespace mog
