#pragma once

#include <string>
#include <vector>

namespace engine {
class SpriteFrame;
}

namespace game_model {

/// A kind of game that the client knows. There is one constant of each, and no others.
class GameType {
public:
    static const GameType __TAI_XIU__;
    static const GameType __POKER__;
    static const GameType __TIEN_LEN_MIEN_NAM__;
    static const GameType __TIEN_LEN_HONG_KONG__;
    static const GameType __SAM__;
    static const GameType __TIEN_LEN_DEM_LA__;
    static const GameType __BA_CAY__;
    static const GameType __TA_LA__;
    static const GameType __LIENG__;
    static const GameType __XI_TO__;
    static const GameType __MAU_BINH__;
    static const GameType __XOC_DIA__;
    static const GameType __CHAN__;
    static const GameType __POKER_THREE_CARD__;
    static const GameType __XENG__;
    static const GameType __SLOT_MACHINE__;
    static const GameType __ROULETTE__;
    static const GameType __BLACKJACK__;
    static const GameType __BAU_CUA__;
    static const GameType __MINI_POKER__;

    GameType(const GameType&) = delete;
    GameType& operator=(const GameType&) = delete;

    /// In the order of the constants.
    static const std::vector<const GameType*>& allTypes();
    /// Null for an id that the client does not know.
    static const GameType* withId(int id);

    // A game that has no name or icon, or is not known, gives the empty text or null.
    static std::string getGameName(int id);
    static engine::SpriteFrame* getGameIcon(int id);
    static engine::SpriteFrame* getGameIconMini(int id);

    /// The server's number for the game.
    const int id;
    /// From 1 up, the room lists show a table's fee, or its minimum stake, beside this multiple of it.
    const int fee_multiplier;
    const int min_multiplier;
    /// The game's key in the rules document.
    const std::string code;

private:
    /// The key of the display name, and the frames of the two icons.
    struct Look {
        const char* nameKey = "";
        const char* icon = "";
        const char* smallIcon = "";
    };

    GameType(int id, int feeMultiplier, int minMultiplier, std::string code, Look look);
    static Look lookOf(int id);

    const Look look_;
};

} // namespace game_model
