#pragma once

#include "app/updating.h"
#include "games/slots/rules/paylines.h"
#include "games/slots/rules/reel_motion.h"
#include "table/common_game_card_controller.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ButtonController;
class FreeSpin_Controller;
class LineController;
class NoHuEffect;
class SlotItemController;
class CustomUIListView;
class CustomUIPageView;

namespace engine {
class Segments;
}

/// The money kind of the machines: free chips or the account's coins.
enum TypeMoney { FREE_MONEY = 0, REAL_MONEY = 1 };
/// The machine's tier in the chooser; it chooses the title. Free play keeps the free layout's.
enum SlotGameType { MEGA_SLOT = 0, SUPER_SLOT = 1, BIG_SLOT = 2, FREE_SLOT = 3 };
enum SlotState { READY = 0, SPINNING = 1, SHOW_LINES = 2, SHOW_WIN = 3, BONUS = 4 };

/// The five-reel machine: five reels of three rows, up to twenty lines, a bet per line, spins one at a time
/// or by themselves, the win counted up, the winning lines drawn and cycled, a bonus game of boxes, free
/// spins won or granted, and three jackpots. The server decides every result and balance; the machine shows
/// them.
///
/// After a spin the state runs SPINNING → SHOW_WIN → BONUS → SHOW_LINES, where won free spins are replayed
/// and then the winning lines are shown in turn until the next spin. One spin request is out at a time.
class SlotController : public Updating<CommonGameCardController> {
public:
    using Reply = connection_object;

    static constexpr int lineTotal = slots::lineCount;
    static constexpr float reelSpinSoundSeconds = 2;
    static constexpr float toastSeconds = 3;
    static constexpr float poorToastSeconds = 10;
    /// Half the thickness of a drawn line.
    static constexpr float lineRadius = 2;

    static SlotController* create(TypeMoney kind, int bet, SlotGameType tier);
    using CommonGameCardController::init;
    virtual bool init(TypeMoney kind, int bet, SlotGameType tier);
    void update(float dt) override;

    // What the screen shows and the scenarios read.
    SlotState state() const { return state_; }
    TypeMoney moneyKind() const { return typeMoney_; }
    std::int64_t shownMoney() const { return money_; }
    bool autoSpinning() const { return isAuto_; }
    bool waiting() const { return waiting_; }
    int freeSpinsToPlay() const { return numFreeSpin_; }
    bool creditOn() const { return isFreeSpinMode_; }
    int creditCount() const { return freeSpinCount_; }
    int picksLeft() const { return numBonus_; }
    std::int64_t jackpotValue(int level) const { return jackpotValues_[static_cast<size_t>(level)]; }
    const std::vector<int>& winningLines() const { return lineWins_; }
    /// The spins that the server has accepted so far.
    int spinsAnswered() const { return spinsAnswered_; }

    int getLineCurrent() const;
    void setLineCurent(int lines);
    int getBetCurrent();
    void setBetCurent(int bet);
    void setLine(int lines);
    /// The play button's touch end: spins when nothing else is under way.
    void playtouch();
    void changeTypeMoney(int kind);
    void showLine(int line, bool clear, bool animate);
    void changeState(SlotState state);

    // Operations that no control calls.
    void addLine();
    void removeLine();
    void changeBet();
    void boxEffect(engine::Node* box);

    // The win display, the bonus game and the free spins (slot_wins.cpp)
    void resetBonusBoard();
    void touchBox(engine::Widget* box);
    void closeBonus();

    // The jackpots and their history (slot_jackpots.cpp)
    void display_win_JP(int level, std::int64_t amount, const std::string& name);
    void open_history();
    void close_history();

protected:
    void onRemove() override;

private:
    struct Result {
        std::array<std::array<int, slots::reelCount>, slots::rowCount> rows{};
        std::vector<slots::LineWin> wins;
        std::int64_t win = 0;
        std::int64_t bonus = 0;
    };

    void bindTouches();
    void bindHandlers();
    void buildReels();
    void buildButtons();
    void buildLines();
    void buildBonusBoard();
    void buildPageDots();

    // Touches
    void autotouch();
    void maxBet(engine::TouchPhase phase);
    void clearLine(engine::TouchPhase phase);
    void chooseLines(ButtonController* button, engine::TouchPhase phase, int lines);
    void touchLine(engine::Widget* sender, engine::TouchPhase phase);
    void touchInfo(engine::TouchPhase phase);
    void closeInfo(engine::TouchPhase phase);
    void exit(engine::TouchPhase phase);
    void changeTypeTouch();

    void spin();
    void refuseSpin();
    void stopAuto();
    void showAutoMark(bool show);
    void enableControls(bool enable);
    void releaseLines();
    std::int64_t totalBet();
    void showTotalBet();
    void showFixedBet();
    void showBalance(std::int64_t amount);
    engine::Node* balanceLabel() const;
    std::vector<int>& betsOfKind(int kind);

    // Replies
    void on_get_table_info(const Reply& reply);
    void on_bet(const Reply& reply);
    void on_leave_room(const Reply& reply);
    void update_jackpot(const Reply& reply);
    void win_jackpot(const Reply& reply);
    void on_jackpot_log(const Reply& reply);
    void startCredit(const Reply& reply);
    void endCredit();
    void fillPaytable(const std::vector<int>& factors);
    void setJackpots(const Reply& reply, bool count);

    // States
    void enterReady();
    void enterSpinning();
    void enterShowWin();
    void enterBonus();
    void enterShowLines();
    void moveReels(float dt);
    void writeResult();
    void updateShowWin(float dt);
    void updateShowLines(float dt);
    void playNextFreeSpin();
    void showWinSize(std::int64_t win);
    void showJackpotWin();
    void followPageDots();
    void takeResult(Result result);
    /// A result read from the server's keys; none when it is damaged.
    static std::optional<Result> readResult(const Reply& reply, const char* winKey, const char* bonusKey,
                                            const char* linesKey);

    TypeMoney typeMoney_ = REAL_MONEY;
    TypeMoney openingKind_ = REAL_MONEY;
    int openingBet_ = 0;
    SlotState state_ = READY;
    int stateChanges_ = 0;
    int spinsAnswered_ = 0;

    std::array<std::array<SlotItemController*, slots::stripLength>, slots::reelCount> reels_{};
    std::unique_ptr<slots::ReelSet> reelSet_;
    engine::Node* board_ = nullptr;
    float boardWidth_ = 0, boardHeight_ = 0;
    Result result_;
    std::vector<int> lineWins_;
    std::vector<int> lineCounts_;
    std::shared_ptr<const connection_array> freeSpinResults_;
    int numFreeSpin_ = 0;
    float lineTimer_ = 0;
    int lineIndex_ = 0;
    engine::Segments* lineDrawing_ = nullptr;

    int currentBet_ = 0;
    int lineCount_ = lineTotal;
    /// The total bet of the spin on show, against which its win is measured.
    std::int64_t stake_ = 0;
    std::vector<int> freeBets_;
    std::vector<int> coinBets_;
    std::int64_t freeMoney_ = 0;
    std::int64_t coinMoney_ = 0;
    std::int64_t money_ = 0;
    /// The balance that the server gave last, for the kind of each.
    std::int64_t serverCoins_ = 0;
    bool haveServerCoins_ = false;

    ButtonController* playButton_ = nullptr;
    ButtonController* autoButton_ = nullptr;
    ButtonController* maxButton_ = nullptr;
    ButtonController* oneLineButton_ = nullptr;
    ButtonController* exitButton_ = nullptr;
    ButtonController* kindButton_ = nullptr;
    ButtonController* infoButton_ = nullptr;
    std::array<LineController*, lineTotal> lineButtons_{};
    FreeSpin_Controller* freeSpinMarker_ = nullptr;
    NoHuEffect* jackpotEffect_ = nullptr;

    bool isAuto_ = false;
    bool waiting_ = false;
    /// A spin request is out and not yet answered.
    bool requestOut_ = false;
    bool playPressed_ = false;

    // Bonus game
    int numBonus_ = 0;
    std::int64_t bonusPool_ = 0;
    std::int64_t bonusShown_ = 0;
    std::vector<engine::Node*> keys_;
    std::vector<std::pair<engine::Widget*, ButtonController*>> boxButtons_;
    bool bonusClosing_ = false;

    // Free-spin credit
    bool isFreeSpinMode_ = false;
    int freeSpinCount_ = 0;
    int savedBet_ = 0;
    int freeSpinBet_ = 0;

    // Jackpots
    std::array<std::int64_t, 3> jackpotValues_{};
    std::int64_t jackpotWin_ = 0;
    bool jackpotMark_ = false;
    std::string winnerNick_;
    int winnerBet_ = 0;
    std::int64_t ownJackpotMoney_ = 0;
    int ownJackpotLevel_ = -1;

    // Page dots of the paytable
    std::vector<engine::Vec2> dotPositions_;
    int shownPage_ = 0;
};
