/*
 * Turns each server message into the none, one or several that the client gets in its place, by
 * throws of dice. Chat and extension messages first take blows to their contents; any message may
 * then be held back, lost or doubled. A blow picks one entry of an object and erases it or swaps
 * its value, going down into nested objects and lists by recursion. The message held back is the
 * only state kept between calls, so what comes out depends on the order in which messages pass
 * through. Damage to raw text is a separate way in that shares only the dice and the wild texts.
 */
#include "scenarios/faults/garbler.h"

#include <limits>
#include <utility>

namespace test {
namespace {

template <class T>
T wildNumber(Dice& dice) {
    using Limits = std::numeric_limits<T>;
    // Just past the seats, the hand and the deck, and as far out as can be.
    const T numbers[] = {-2, -1, 0, 1, 2, 3, 4, 5, 13, 14, 52, 53, 1000, Limits::min(), Limits::max()};
    return dice.pick(numbers);
}

std::string wildText(Dice& dice) {
    const std::string texts[] = {"", "-1", "{} %s %n", "\n\n\t", "\xff\xc3", "../..", std::string(2000, 'W')};
    return dice.pick(texts);
}

kit::Value ofAnyType(Dice& dice) {
    const kit::Value values[] = {kit::Value(),
                                 true,
                                 std::int16_t{-1},
                                 wildNumber<int>(dice),
                                 wildNumber<std::int64_t>(dice),
                                 1e300,
                                 std::numeric_limits<float>::quiet_NaN(),
                                 wildText(dice),
                                 std::vector{0, wildNumber<int>(dice)},
                                 std::vector{wildText(dice)},
                                 kit::Array{kit::Value(1), kit::Value(kit::Object{})},
                                 kit::Object{}};
    return dice.pick(values);
}

} // namespace

std::vector<kit::Message> Garbler::operator()(kit::Message message) {
    const bool chat = message.action == kit::action::publicMessage;
    if (chat) {
        damage(message.params);
    } else if (message.action == kit::action::extension) {
        // Only the inner object is damaged: it is taken out, struck and put back, so the fields
        // around it stay as they were. A throw of 0 leaves it whole.
        kit::Object params = message.params.takeObject(kit::key::params);
        for (auto blows = dice_.below(4); blows > 0; --blows)
            damage(params);
        message.params.put(kit::key::params, std::move(params));
    }

    // One message at most waits at a time: while the slot is full no other can be held.
    if (!overtaken_ && dice_.oneIn(10)) {
        overtaken_ = std::move(message);
        return {};
    }
    const std::size_t copies = dice_.oneIn(20) ? 0 : dice_.oneIn(10) ? 2 : 1;
    std::vector sent(copies, message);
    // The exchange empties the slot for a later message. The late one goes out even when the
    // current one is lost, so A held and B lost gives just A.
    if (auto late = std::exchange(overtaken_, std::nullopt))
        sent.push_back(std::move(*late));
    return sent;
}

std::string Garbler::damagedText(std::string text) {
    for (auto blows = 1 + dice_.below(4); blows > 0 && !text.empty(); --blows) {
        const std::size_t at = dice_.below(text.size());
        switch (dice_.below(4)) {
        case 0:
            text.resize(at);
            break;
        case 1:
            // The slice lands in front of itself: "abcd" struck at 1 with a length of 2 becomes
            // "abcbcd". Near the end substr takes what is left.
            text.insert(at, text.substr(at, dice_.below(200)));
            break;
        case 2:
            text.insert(at, wildText(dice_));
            break;
        default:
            text[at] = static_cast<char>(dice_.below(256));
        }
    }
    return text;
}

void Garbler::damage(kit::Object& object) {
    if (object.entries().empty())
        return;
    // A copy, since the erase or put below changes the entries it was picked from.
    const kit::Entry entry = dice_.pick(object.entries());
    if (dice_.oneIn(6))
        object.erase(entry.key);
    else
        object.put(entry.key, damaged(entry.value));
}

kit::Value Garbler::damaged(const kit::Value& value) {
    if (dice_.oneIn(6))
        return ofAnyType(dice_);
    if (value.as<int>())
        return wildNumber<int>(dice_);
    if (value.as<std::int64_t>())
        return wildNumber<std::int64_t>(dice_);
    if (value.as<std::string>())
        return wildText(dice_);
    if (const auto* flag = value.as<bool>())
        return !*flag;
    if (const auto* numbers = value.as<std::vector<int>>())
        return damagedList(*numbers);
    if (const auto* list = value.as<kit::Array>())
        return damagedList(*list);
    if (const auto* object = value.as<kit::Object>()) {
        kit::Object copy = *object;
        damage(copy);
        return copy;
    }
    return ofAnyType(dice_);
}

template <class T>
std::vector<T> Garbler::damagedList(std::vector<T> list) {
    // There is no index to throw for in an empty list.
    if (list.empty())
        return list;
    const std::size_t index = dice_.below(list.size());
    // With five elements and index 2, the list is cut to its first two, or grows by 1 or 60 copies
    // of the third, or has the third alone changed.
    if (dice_.oneIn(4))
        list.resize(index);
    else if (dice_.oneIn(4))
        list.insert(list.end(), dice_.oneIn(3) ? 60 : 1, T(list[index]));
    else if constexpr (std::same_as<T, int>)
        list[index] = wildNumber<int>(dice_);
    else
        list[index] = damaged(list[index]);
    return list;
}

} // namespace test
