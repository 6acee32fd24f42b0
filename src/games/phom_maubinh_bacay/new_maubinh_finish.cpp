// The end of a Mậu binh match: the branches compared one by one with their chi, the special hands, the ace
// bonus and the balances; or the end of a match that one player was left in.
#include "games/phom_maubinh_bacay/new_maubinh_controller.h"

#include "app/media_cache.h"
#include "games/phom_maubinh_bacay/maubinh/clock_controller.h"
#include "games/phom_maubinh_bacay/maubinh/finish_match_model.h"
#include "games/phom_maubinh_bacay/maubinh/finish_timeline.h"
#include "games/phom_maubinh_bacay/maubinh/scheduler_controller.h"
#include "platform/engine/core/log.h"
#include "table/card_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "ui/view.h"

#include <fmt/core.h>

using namespace maubinh;
using common_point::atOnce;
using common_point::gliding;

namespace {

constexpr float showSeconds = 0.2f;
constexpr const char* effectsAtlas = "pack/effects.plist";

} // namespace

void New_MauBinh_Controller::layShownHand(int seat, const std::vector<int>& cards) {
    if (const auto slot = get_player_info_at(seat)) {
        engine::Node* back = static_cast<maubinh_player_info&>(*slot).back_card->getView();
        back->setVisible(false);
        un_link_node(back);
    }
    for (int card : cards)
        un_link_node(cardWithId(card)->getView());
    for (int index = 0; index < std::ssize(cards); ++index)
        move_card(cards[index], seat, _card_show_branch_1_key + index / BRANCH_1_SIZE, gliding, {},
                  showSeconds);
}

void New_MauBinh_Controller::on_finish_match(const Reply& reply) {
    finishReset();
    ui::setVisible(this, "layout_dark_background", false);
    showFinish(FinishMatchModel(reply));
}

void New_MauBinh_Controller::showFinish(const FinishMatchModel& model) {
    const bool ownPlays = seated() && model.hasSeat(ownSeat());
    const bool ownSpecial = ownPlays && model.getDatas().at(ownSeat()).getSpecialSet() != SPECIAL_NOTHING;
    const FinishTimeline plan = planFinish(model, ownSpecial);
    if (!plan.shown)
        return;
    std::vector<int> seats;
    for (const auto& [seat, entry] : model.getDatas())
        if (playerAt(seat))
            seats.push_back(seat);
    const auto entryOf = [model](int seat) { return model.getDatas().at(seat); };
    const auto layAll = [this, seats, entryOf] {
        for (int seat : seats)
            layShownHand(seat, entryOf(seat).getAllCards());
    };
    const auto stamps = [this, seats, entryOf] {
        for (int seat : seats) {
            const int special = entryOf(seat).getSpecialSet();
            if (special == SPECIAL_NOTHING)
                continue;
            effects->showTextImage(effectsAtlas, casino::MauBinhCardHelper::getTextureForSpecialSet(special),
                                   pointOf(seat, _effect_result_key), alignOf(seat, _effect_result_key),
                                   TAG_EFFECT_SPECIAL);
        }
        media_cache::play("MAU_BINH");
    };
    if (plan.special) {
        scheduler->schedule(TAG_FINISH_MATCH, plan.allFaceUp, layAll);
        scheduler->schedule(TAG_FINISH_MATCH, plan.specialImages, stamps);
    } else {
        scheduler->schedule(TAG_FINISH_MATCH, plan.specialsFaceUp, [this, seats, entryOf, stamps] {
            for (int seat : seats)
                if (entryOf(seat).getSpecialSet() != SPECIAL_NOTHING)
                    layShownHand(seat, entryOf(seat).getAllCards());
            stamps();
        });
        for (int branch = BRANCH_1_INDEX; branch <= BRANCH_3_INDEX; ++branch) {
            scheduler->schedule(TAG_FINISH_MATCH, plan.compare[branch], [this, seats, entryOf, branch] {
                media_cache::play("SO_BAI");
                for (int seat : seats) {
                    const DataFinishMatch entry = entryOf(seat);
                    if (entry.getSpecialSet() != SPECIAL_NOTHING)
                        continue;
                    const std::vector<int> cards = entry.getCardsAtBranch(branch);
                    for (int card : cards)
                        move_card(card, seat, _card_show_branch_1_key + branch, gliding, {}, showSeconds);
                    const std::string caption =
                        fmt::format("{}  {}",
                                    casino::MauBinhCardHelper::checkDisplayCardHint(
                                        SPECIAL_NOTHING, entry.getTypeAtBranch(branch), branch),
                                    getNumberChi(entry.getNumberChiAtBranch(branch)));
                    effects->showText(caption, pointOf(seat, _effect_number_chi_key),
                                      alignOf(seat, _effect_number_chi_key), TAG_BRANCH_COMPARING_TYPE, 0);
                }
            });
            scheduler->schedule(TAG_FINISH_MATCH, plan.clear[branch],
                                [this] { effects->clearAllEffect(TAG_BRANCH_COMPARING_TYPE); });
        }
        scheduler->schedule(TAG_FINISH_MATCH, plan.allFaceUp, layAll);
    }
    if (plan.ace) {
        const int fee = table_data.table_fee;
        if (fee <= 0)
            engine::log::warning("A Mậu binh table fee of {} shows no ace bonus in chi", fee);
        scheduler->schedule(TAG_FINISH_MATCH, *plan.ace, [this, seats, entryOf, fee] {
            effects->clearAllEffect(TAG_EFFECT_SUP_HAM);
            for (int seat : seats) {
                const int ace = entryOf(seat).getMoneyAce();
                if (ace == 0 || fee <= 0)
                    continue;
                effects->showText(fmt::format("A {}", getNumberChi(ace / fee)),
                                  pointOf(seat, _effect_number_chi_key),
                                  alignOf(seat, _effect_number_chi_key), TAG_EFFECT_SUP_HAM, 0);
            }
        });
    }
    scheduler->schedule(TAG_FINISH_MATCH, plan.summary, [this, seats, entryOf] {
        effects->clearAllEffect(TAG_EFFECT_SUP_HAM);
        effects->clearAllEffect(TAG_BRANCH_COMPARING_TYPE);
        for (int seat : seats) {
            const DataFinishMatch entry = entryOf(seat);
            const long chi = entry.getNumberChi();
            const bool won = entry.getMoneyChange() > 0;
            effects->showText(getNumberChi(won ? chi : -chi), pointOf(seat, _effect_number_chi_key),
                              alignOf(seat, _effect_number_chi_key), TAG_USER_BRANCH_TYPE, 0);
            effects->showNumber(entry.getMoneyChange(), pointOf(seat, _effect_money_change_key),
                                alignOf(seat, _effect_money_change_key), TAG_FINISH_MATCH);
            setPlayerMoney(seat, entry.getTotalMoney());
            if (isOwnSeat(seat))
                media_cache::play(won ? "MAU_BINH" : "BINH_LUNG");
        }
    });
}

void New_MauBinh_Controller::on_finish_match_remain_one(const Reply&) {
    restorePlayers();
    finishReset();
    takeAwayAllCards();
}
