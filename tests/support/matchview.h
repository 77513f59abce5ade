#pragma once

#include "match.h"

#include <array>

// A team's players slot by slot, one value of each, to compare a side's whole row at once.
template <typename Value, typename Take>
std::array<Value, kPlayerSlots> slotsOf(const Team &team, Take take) {
    std::array<Value, kPlayerSlots> out{};
    for (int slot = 0; slot < kPlayerSlots; ++slot)
        out[std::size_t(slot)] = take(team.player(slot));
    return out;
}
inline std::array<qint16, kPlayerSlots> pointsOf(const Team &team) {
    return slotsOf<qint16>(team, [](const Player &p) { return p.points; });
}
inline std::array<qint16, kPlayerSlots> foulsOf(const Team &team) {
    return slotsOf<qint16>(team, [](const Player &p) { return p.fouls; });
}
inline std::array<qint16, kPlayerSlots> numbersOf(const Team &team) {
    return slotsOf<qint16>(team, [](const Player &p) { return p.number; });
}
inline std::array<QString, kPlayerSlots> namesOf(const Team &team) {
    return slotsOf<QString>(team, [](const Player &p) { return p.name; });
}
