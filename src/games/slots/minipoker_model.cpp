/*
 * Turns the server's table information into play modes, each with a balance and bet levels, and
 * answers the machine's questions about the chosen mode and level. Table information fills the
 * modes and factors first; later jackpot pushes and balance changes only alter modes that exist.
 * The chosen mode and level are stored unchecked, so the lookups test them and fall back to zero
 * or an empty text. Auto spin is a flag with a countdown, and a separate class hands out fixed
 * hands in a cycle.
 */
#include "games/slots/minipoker_model.h"

#include "app/app_utils.h"
#include "platform/engine/core/log.h"

namespace {

constexpr char betsKey[] = "bets_arr";
constexpr char jackpotsKey[] = "arr_jackpot";

// Names only the first missing key in the warning; missingKey gives null when all are present.
bool hasKeys(const connection_object& object, std::initializer_list<const char*> keys, const char* what) {
    const char* missing = object.missingKey(keys);
    if (missing)
        engine::log::warning("A mini poker {} without \"{}\" is dropped", what, missing);
    return !missing;
}

} // namespace

BetMoney::BetMoney(int amount) : amount(amount) {
    updateText();
}

// The text does not follow the amount by itself, so a changed amount needs this call again.
void BetMoney::updateText() {
    text = app_utils::checkDisplayMoney(amount);
}

// The keys are checked before anything is written, so a refused object leaves the data as it was.
// An empty "bets" still returns true, and the caller drops the mode for having no levels.
bool MiniPokerGameData::onResponseRoomInfo(const connection_object& object) {
    if (!hasKeys(object, {"money", "type", "bets"}, "play mode"))
        return false;
    money = object.getMoney("money");
    playMode = object.getInt("type");
    const auto amounts = object.getIntArray("bets");
    if (static_cast<int>(amounts->size()) > levelCount)
        engine::log::warning("A mini poker play mode with {} levels keeps its first {}", amounts->size(),
                             levelCount);
    // Bets of 100, 500, 1000 and 5000 become levels 0, 1 and 2, and the 5000 is left out.
    for (int index = 0; index < std::min(levelCount, static_cast<int>(amounts->size())); ++index) {
        BetMoney level((*amounts)[static_cast<size_t>(index)]);
        level.index = index;
        // BetMoney has no default constructor, so operator[] cannot be used on this map.
        levels.insert_or_assign(index, level);
    }
    // Has to follow the levels, because each jackpot finds its level by the bet amount. A damaged
    // entry is skipped and the others still count.
    if (object.containsKey(jackpotsKey)) {
        for (const connection_object& jackpot : object.getObjects(jackpotsKey)) {
            if (hasKeys(jackpot, {"bet", "jackpot"}, "jackpot"))
                updateJackpotMoney(jackpot.getInt("bet"), jackpot.getMoney("jackpot"));
        }
    }
    return true;
}

// An amount that matches no level changes nothing.
void MiniPokerGameData::updateJackpotMoney(int amount, std::int64_t jackpot) {
    for (auto& [index, level] : levels) {
        if (level.amount == amount) {
            level.jackpot = jackpot;
            return;
        }
    }
}

// The pointer leads into the map and stays valid only as long as that entry does.
const BetMoney* MiniPokerGameData::level(int index) const {
    const auto found = levels.find(index);
    return found == levels.end() ? nullptr : &found->second;
}

int MiniPokerGameData::getBetMoney(int index) const {
    const BetMoney* found = level(index);
    return found ? found->amount : 0;
}

std::string MiniPokerGameData::getBetMoneyAsText(int index) const {
    const BetMoney* found = level(index);
    return found ? found->text : std::string();
}

// A second call replaces the factors if it brings new ones, but modes already stored keep their
// balance and levels.
void MiniPokerModel::onResponseRoomInfo(const connection_object& params) {
    if (params.containsKey("factor_arr"))
        factors_ = *params.getFloatArray("factor_arr");
    else
        engine::log::warning("A mini poker table without \"factor_arr\" pays nothing");
    if (!params.containsKey(betsKey)) {
        engine::log::warning("A mini poker table without \"{}\" has no play modes", betsKey);
        return;
    }
    for (const connection_object& object : params.getObjects(betsKey)) {
        MiniPokerGameData data;
        if (!data.onResponseRoomInfo(object))
            continue;
        if (data.playMode != freeMode && data.playMode != coinMode) {
            engine::log::warning("A mini poker play mode {} is dropped", data.playMode);
            continue;
        }
        if (data.levels.empty()) {
            engine::log::warning("A mini poker play mode {} without levels is dropped", data.playMode);
            continue;
        }
        // try_emplace leaves an existing mode untouched, so of two objects with the same type the
        // first one wins.
        modes_.try_emplace(data.playMode, std::move(data));
    }
}

void MiniPokerModel::onResponseUpdateJackpot(const connection_object& params) {
    if (!hasKeys(params, {jackpotsKey}, "jackpot push"))
        return;
    for (const connection_object& jackpot : params.getObjects(jackpotsKey)) {
        if (hasKeys(jackpot, {"bet", "jackpot"}, "jackpot"))
            updateJackpotMoney(jackpot.getInt("bet"), jackpot.getMoney("jackpot"));
    }
}

// Jackpots go to the coin mode even while free chips are being played; without a coin mode they
// are ignored.
void MiniPokerModel::updateJackpotMoney(int amount, std::int64_t jackpot) {
    const auto coins = modes_.find(coinMode);
    if (coins != modes_.end())
        coins->second.updateJackpotMoney(amount, jackpot);
}

// Switching on refills the count to 10; switching off leaves it where it stood, unlike
// stopAutoSpin, which refills it.
void MiniPokerModel::toggleAutoSpin() {
    autoSpin_ = !autoSpin_;
    if (autoSpin_)
        remainingAutoSpins_ = autoSpinLength;
}

void MiniPokerModel::stopAutoSpin() {
    autoSpin_ = false;
    remainingAutoSpins_ = autoSpinLength;
}

// Ten calls with auto spin on take the count from 10 to 0. The flag stays on at 0, so ending the
// run is up to the caller. With auto spin off the count drops straight to 0.
void MiniPokerModel::decreaseAutoSpinTime() {
    remainingAutoSpins_ = autoSpin_ ? remainingAutoSpins_ - 1 : 0;
}

const MiniPokerGameData* MiniPokerModel::mode(int playMode) const {
    const auto found = modes_.find(playMode);
    return found == modes_.end() ? nullptr : &found->second;
}

bool MiniPokerModel::canBet() const {
    const MiniPokerGameData* current = mode(playMode_);
    return current && current->level(selectedLevel_) != nullptr;
}

std::int64_t MiniPokerModel::getSelectedUserMoney() const {
    return getUserMoney(playMode_);
}

std::int64_t MiniPokerModel::getUserMoney(int playMode) const {
    const MiniPokerGameData* found = mode(playMode);
    return found ? found->money : 0;
}

// Does nothing when the current mode was never stored.
void MiniPokerModel::setSelectedUserMoney(std::int64_t amount) {
    const auto found = modes_.find(playMode_);
    if (found != modes_.end())
        found->second.money = amount;
}

int MiniPokerModel::getSelectedBetMoney() const {
    const MiniPokerGameData* current = mode(playMode_);
    return current ? current->getBetMoney(selectedLevel_) : 0;
}

std::string MiniPokerModel::getBetAtIndex(int index) const {
    const MiniPokerGameData* current = mode(playMode_);
    return current ? current->getBetMoneyAsText(index) : std::string();
}

int MiniPokerModel::getBetMoneyAtIndex(int index) const {
    const MiniPokerGameData* coins = mode(coinMode);
    return coins ? coins->getBetMoney(index) : 0;
}

std::int64_t MiniPokerModel::getJackpotMoney(int index) const {
    const MiniPokerGameData* coins = mode(coinMode);
    const BetMoney* level = coins ? coins->level(index) : nullptr;
    return level ? level->jackpot : 0;
}

// The type is itself the index into the factors: with six of them, indices 0 to 5 exist, so type 6
// gives 0.
float MiniPokerModel::getFactorSet(int type) const {
    if (type < slots::minipoker::pairJacks || type > slots::minipoker::royalFlush ||
        static_cast<size_t>(type) >= factors_.size())
        return 0;
    return factors_[static_cast<size_t>(type)];
}

// The factors must reach the straight flush's index; one for the royal flush is not required.
bool MiniPokerModel::hasPayTable() const {
    const MiniPokerGameData* coins = mode(coinMode);
    return coins && coins->levels.size() == MiniPokerGameData::levelCount &&
           factors_.size() > slots::minipoker::straightFlush;
}

MiniPokerTestCases::MiniPokerTestCases()
    : cases_{
          {1, {10, 23, 4, 31, 45}}, {2, {11, 24, 5, 18, 40}},  {3, {6, 19, 32, 0, 48}},
          {4, {13, 1, 15, 29, 43}}, {5, {13, 15, 18, 21, 24}}, {6, {3, 16, 29, 12, 25}},
          {7, {8, 21, 34, 47, 2}},  {8, {27, 28, 29, 30, 31}}, {9, {48, 49, 50, 51, 39}},
      } {}

// The index wraps after the last hand, from 8 back to 0. The reference stays good while this
// object lives, as the list is not changed after construction.
const MiniPokerTestCase& MiniPokerTestCases::nextTest() {
    const MiniPokerTestCase& test = cases_[next_];
    next_ = (next_ + 1) % cases_.size();
    return test;
}
