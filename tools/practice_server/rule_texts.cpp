/*
 * Holds the rules that players read, with the long texts assembled from shared passages. The
 * strings are built once at start-up, from top to bottom, so a passage has to be defined above the
 * texts that use it. Code that runs during the start-up of another source file must not call
 * ruleTexts, since the strings may not exist yet.
 */
#include "practice_server/rule_texts.h"

namespace practice {
namespace {

// The sums are those of tienlen/settlement.cpp. A "cược" is the table's fee.
const std::string opening =
    "Người thắng ván trước đánh trước. Nếu người ấy không dự ván này, ai có lá nhỏ nhất đánh trước và "
    "phải đánh lá đó trong bộ đầu tiên.\n";

// The part common to both Tiến Lên variants, up to the penalties; how a match is paid follows in
// each variant's own text. It ends with an empty line so that the next heading stands apart. The
// 26 fees for an instant win equal 13 unplayed cards counted double, as the card-counting variant
// charges them. Neighbouring literals merge before any + is applied, so each + here has the
// std::string on one side.
const std::string tienLenPlay =
    "Mỗi bàn có 2 đến 4 người, mỗi người được chia 13 lá.\n"
    "Thứ tự quân: 3 nhỏ nhất, rồi 4, 5, ..., K, A, lớn nhất là 2 (heo). Cùng quân thì so chất, từ "
    "thấp đến cao: bích, tép, rô, cơ.\n\n"
    "CÁC BỘ BÀI\n"
    "Lá lẻ, đôi, bộ ba, tứ quý; sảnh từ 3 lá liên tiếp; đôi thông từ 3 đôi liên tiếp. Heo không nằm "
    "trong sảnh hay đôi thông.\n\n"
    "CÁCH ĐÁNH\n" +
    opening +
    "Người mở vòng đánh bộ tùy ý. Người sau phải đánh bộ cùng loại, cùng số lá và có lá cao nhất lớn "
    "hơn, hoặc bỏ lượt. Đã bỏ lượt thì chờ hết vòng. Khi mọi người khác đều bỏ, người đánh sau cùng "
    "mở vòng mới.\n\n"
    "CHẶT\n"
    "Ba đôi thông chặt một heo. Tứ quý chặt một heo, đôi heo và ba đôi thông. Bốn đôi thông chặt được "
    "tất cả các bộ ấy và cả tứ quý. Hàng lớn chặt hàng nhỏ cùng loại. Người bị chặt trả ngay 4 cược "
    "cho người chặt.\n\n"
    "TỚI TRẮNG\n"
    "Ai được chia sảnh rồng từ 3 đến A, năm đôi thông, tứ quý heo, sáu đôi hoặc 13 lá cùng màu thì "
    "thắng ngay; mỗi người khác trả 26 cược.\n\n"
    "THỐI\n"
    "Người thua bị phạt thêm 2 cược cho mỗi heo, 8 cược cho mỗi tứ quý và 1 cược cho mỗi lá của đôi "
    "thông còn trên tay.\n\n";

// The closing sentence of the four long texts. It has no line break of its own, so it belongs at
// the very end, after a passage that ends with one.
const std::string leaving = "Ai rời ghế giữa ván phải trả ngay, như người thua, cho người còn ít bài nhất.";

// Payment by rank: play goes on until one player is left. By this text, a last player still
// holding one 2 pays the winner 10 + 2 = 12 fees. A player who has put down no card when the
// winner finishes pays 20 and the penalties instead.
const std::string mienNam =
    "TIẾN LÊN MIỀN NAM\n" + tienLenPlay +
    "TÍNH TIỀN\n"
    "Ván chơi tiếp tục đến khi chỉ còn một người đánh. Người về bét trả người về nhất 10 cược và tiền "
    "thối. Khi có đủ nhất, nhì, ba, bét thì người về ba trả người về nhì 5 cược. Ai chưa đánh được "
    "lá nào lúc có người về nhất (cóng) thì dừng chơi, trả người ấy 20 cược và tiền thối.\n"
    "Ai đã hết bài mà rời ghế trước khi ván kết thúc thì mất hạng của mình.\n" +
    leaving;

// Payment by cards left: play stops at the first empty hand. By this text, a loser who has played
// and still holds five cards, one of them a 2, pays 5 + 2 = 7 fees. With all 13 cards unplayed the
// count doubles to 26, before penalties.
const std::string demLa =
    "TIẾN LÊN ĐẾM LÁ\n" + tienLenPlay +
    "TÍNH TIỀN\n"
    "Ván kết thúc ngay khi có người hết bài. Mỗi người khác trả người ấy 1 cược cho mỗi lá còn trên "
    "tay, gấp đôi nếu chưa đánh được lá nào (cóng), cùng với tiền thối.\n" +
    leaving;

// Used by the Hồng Kông and Sâm texts, ahead of the closing sentence, and so it ends with a line
// break.
const std::string oneCardLeft =
    "Khi người kế tiếp chỉ còn một lá, ai đánh lá lẻ không phải quân lớn nhất của mình để người ấy về "
    "thì phải trả thay cả làng.\n";

// Shares the opening rule but not the Tiến Lên passage, because the suits rank differently here:
// diamonds are lowest and spades highest, where the other has spades lowest and hearts highest.
// Five-card sets take the place of long runs, and nothing can be chopped. A change to the common
// passage therefore does not reach this text.
const std::string hongKong =
    "TIẾN LÊN HỒNG KÔNG\n"
    "Mỗi bàn có 2 đến 4 người, mỗi người được chia 13 lá. Nếu có người không có lá nào trên 10 thì "
    "chia lại.\n"
    "Thứ tự quân: 3 nhỏ nhất, 2 lớn nhất. Cùng quân thì so chất, từ thấp đến cao: rô, tép, cơ, bích.\n\n"
    "CÁC BỘ BÀI\n"
    "Lá lẻ, đôi, bộ ba và các bộ 5 lá. Bộ 5 lá từ thấp đến cao: sảnh, thùng (5 lá cùng chất), cù lũ "
    "(bộ ba và một đôi), tứ quý kèm một lá, thùng phá sảnh. A-2-3-4-5 là sảnh lớn nhất, rồi đến "
    "2-3-4-5-6; J-Q-K-A-2 không phải là sảnh.\n\n"
    "CÁCH ĐÁNH\n" +
    opening +
    "Người sau phải đánh bộ cùng số lá và lớn hơn, hoặc bỏ lượt và chờ hết vòng. Hai thùng so chất "
    "trước, rồi đến lá cao nhất; hai cù lũ so bộ ba. Không có chặt. Khi mọi người khác đều bỏ, người "
    "đánh sau cùng mở vòng mới.\n\n"
    "TÍNH TIỀN\n"
    "Người hết bài trước thắng. Mỗi người khác trả 1 cược cho mỗi lá còn trên tay, gấp đôi nếu chưa "
    "đánh được lá nào. Ai được chia sảnh rồng từ 3 đến A thì thắng ngay; mỗi người khác trả 26 cược.\n" +
    oneCardLeft + leaving;

// Words its own opening, since whoever declares Sâm leads, and the holder of the lowest card is
// not told to play it first. Hands have 10 cards, so an entirely unplayed one costs 10 * 2 = 20
// fees, the same as an instant win, before the extra for 2s and fours of a kind. A loser who has
// played and holds three cards, one of them a 2, pays 3 + 2 = 5.
const std::string sam =
    "SÂM\n"
    "Mỗi bàn có 2 đến 4 người, mỗi người được chia 10 lá. Thứ tự quân: 3 nhỏ nhất, 2 lớn nhất. Không "
    "so chất.\n\n"
    "CÁC BỘ BÀI\n"
    "Lá lẻ, đôi, bộ ba, tứ quý và sảnh từ 3 lá. A-2-3 là sảnh nhỏ nhất; Q-K-A là sảnh, K-A-2 thì "
    "không. Không có đôi thông.\n\n"
    "BÁO SÂM\n"
    "Sau khi chia bài, ai tin rằng không ai chặn được mình có thể báo Sâm và được đánh trước. Đánh "
    "hết bài mà không bị chặn thì nhận 20 cược của mỗi người; bị chặn hoặc rời ghế thì đền mỗi người "
    "20 cược.\n\n"
    "CÁCH ĐÁNH\n"
    "Không ai báo Sâm thì người thắng ván trước, hoặc người có lá nhỏ nhất, đánh trước. Người sau "
    "phải đánh bộ cùng loại, cùng số lá và lớn hơn, hoặc bỏ lượt và chờ hết vòng. Tứ quý chặt được "
    "một lá 2, đôi 2 và tứ quý nhỏ hơn; người bị chặt trả ngay 4 cược. Ai còn một lá thì cả bàn được "
    "báo.\n\n"
    "TỚI TRẮNG\n"
    "Ai được chia sảnh 10 lá không có 2, tứ quý 2, năm đôi, ba bộ ba hoặc 10 lá cùng màu thì thắng "
    "ngay; mỗi người khác trả 20 cược.\n\n"
    "TÍNH TIỀN\n"
    "Người hết bài trước thắng. Mỗi người khác trả 1 cược cho mỗi lá còn trên tay, gấp đôi nếu chưa "
    "đánh được lá nào, thêm 2 cược cho mỗi lá 2 và 8 cược cho mỗi tứ quý. Ai không báo Sâm mà về bằng "
    "quân 2 thì không thắng, và trả mỗi người 10 cược.\n" +
    oneCardLeft + leaving;

} // namespace

// Builds a new map of copies at each call, so a caller may change or keep its own. The keys have
// to match the games' code words exactly. Plain "tlmn" is the card-counting variant, while
// "tlmn_xh" is the one paid by rank. Two entries with the same key would not raise an error: just
// one of them would remain.
std::map<std::string, std::string> ruleTexts() {
    return {
        {"tlmn_xh", mienNam},
        {"tlmn", demLa},
        {"tlhk", hongKong},
        {"sam", sam},
        {"ta_la", "Mỗi người 9 lá. Ăn hoặc bốc bài để ghép phỏm: từ 3 lá cùng quân, hoặc cùng chất liên "
                  "tiếp. Sau bốn vòng, ai ít điểm bài lẻ nhất thắng; không còn lá lẻ là ù."},
        {"mau_binh", "Xếp 13 lá thành ba chi 5, 5 và 3 lá, chi trước không yếu hơn chi sau, rồi so từng chi "
                     "với mọi người. Xếp sai là binh lủng."},
        {"ba_cay", "Mỗi người 3 lá, so với nhà cái. Điểm là hàng đơn vị của tổng ba lá, tròn chục là 10. "
                   "Bằng điểm thì so chất."},
        {"lieng",
         "Mỗi người 3 lá, rồi lần lượt tố, theo hoặc úp bài. Từ cao đến thấp: sáp, liêng, ảnh, điểm."},
        {"xi_to", "Mỗi người nhận dần 5 lá và cược sau mỗi lượt chia. Người có bộ mạnh nhất, hoặc người cuối "
                  "cùng chưa úp bài, thắng."},
        {"poker", "Ghép 2 lá riêng với 5 lá chung thành bộ 5 lá mạnh nhất, qua bốn vòng cược."},
        {"chan", "Bốc và ăn quân để ghép bài thành chắn và cạ. Ai tròn bài với ít nhất sáu chắn thì ù."},
        {"poker_three_card",
         "Đặt cược, xem 3 lá của mình, rồi chọn theo hoặc bỏ. Bài mạnh hơn nhà cái thì thắng."},
        {"blackjack",
         "Rút bài để gần 21 điểm hơn nhà cái mà không vượt quá. J, Q, K là 10 điểm; A là 1 hoặc 11."},
        {"roulette", "Đặt cược vào số, màu hoặc nhóm số. Bi dừng ở ô nào thì các cửa chứa ô ấy thắng."},
        {"xoc_dia",
         "Bốn đồng hai mặt được xóc trong bát. Đoán số mặt đỏ là chẵn hay lẻ, hoặc đoán đúng số mặt."},
        {"tai_xiu", "Đoán tổng của ba xúc xắc: đến 10 là Xỉu, từ 11 là Tài."},
        {"baucua",
         "Đặt cược vào bầu, cua, tôm, cá, gà hoặc nai. Mỗi xúc xắc ra hình đã chọn trả một lần tiền cược."},
        {"xeng", "Đặt cược vào các loại quả rồi quay. Đèn dừng ở quả nào thì quả ấy được trả theo hệ số."},
        {"slot_machine", "Chọn mức cược và các dòng, rồi quay năm cuộn. Các hình giống nhau trên một dòng đã "
                         "chọn được trả thưởng."},
        {"minipoker", "Mỗi lượt quay cho 5 lá bài. Bộ càng mạnh, thưởng càng lớn."},
    };
}

} // namespace practice
