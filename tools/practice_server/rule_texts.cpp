#include "practice_server/rule_texts.h"

namespace practice {
namespace {

const std::string tienLenPlay =
    "Mỗi bàn có 2 đến 4 người, mỗi người được chia 13 lá.\n"
    "Thứ tự quân: 3 nhỏ nhất, rồi 4, 5, ..., K, A, lớn nhất là 2 (heo). Cùng quân thì so chất: bích, tép, "
    "rô, cơ.\n\n"
    "CÁC BỘ BÀI\n"
    "Lá lẻ, đôi, bộ ba, tứ quý; sảnh từ 3 lá liên tiếp; đôi thông từ 3 đôi liên tiếp. Heo không nằm trong "
    "sảnh "
    "hay đôi thông.\n\n"
    "CÁCH ĐÁNH\n"
    "Người mở vòng đánh bộ tùy ý. Người sau phải đánh bộ cùng loại, cùng số lá và có lá cao nhất lớn hơn, "
    "hoặc "
    "bỏ lượt. Đã bỏ lượt thì chờ hết vòng. Khi mọi người khác đều bỏ, người đánh sau cùng mở vòng mới.\n\n"
    "CHẶT\n"
    "Ba đôi thông chặt một heo. Tứ quý chặt một heo, đôi heo và ba đôi thông. Bốn đôi thông chặt được tất cả "
    "các bộ ấy và cả tứ quý.\n\n";

const std::string mienNam =
    "TIẾN LÊN MIỀN NAM\n" + tienLenPlay +
    "TÍNH TIỀN\n"
    "Ván chơi tiếp tục đến khi chỉ còn một người có bài. Thứ tự hết bài quyết định nhất, "
    "nhì, ba, bét; người về sau trả tiền cho người về trước.";

const std::string demLa =
    "TIẾN LÊN ĐẾM LÁ\n" + tienLenPlay +
    "TÍNH TIỀN\n"
    "Ván kết thúc ngay khi có người hết bài. Những người khác trả cho người ấy theo số lá "
    "còn trên tay. Còn heo (thối) hoặc chưa đánh được lá nào (cóng) thì bị phạt thêm.";

const std::string hongKong =
    "TIẾN LÊN HỒNG KÔNG\n"
    "Mỗi bàn có 2 đến 4 người, mỗi người được chia 13 lá.\n"
    "Thứ tự quân: 3 nhỏ nhất, 2 lớn nhất. Cùng quân thì so chất: rô, tép, cơ, bích.\n\n"
    "CÁC BỘ BÀI\n"
    "Lá lẻ, đôi, bộ ba và các bộ 5 lá. Bộ 5 lá từ thấp đến cao: sảnh, thùng (5 lá cùng chất), cù lũ (bộ ba "
    "và "
    "một đôi), tứ quý kèm một lá, thùng phá sảnh. A-2-3-4-5 và 2-3-4-5-6 là sảnh; J-Q-K-A-2 thì không.\n\n"
    "CÁCH ĐÁNH\n"
    "Người sau phải đánh bộ cùng số lá và lớn hơn, hoặc bỏ lượt. Hai thùng so chất trước, rồi đến lá cao "
    "nhất; "
    "hai cù lũ so bộ ba. Không có chặt. Khi mọi người khác đều bỏ, người đánh sau cùng mở vòng mới.\n\n"
    "TÍNH TIỀN\n"
    "Người hết bài trước thắng. Những người khác trả tiền theo số lá còn trên tay.";

const std::string sam = "SÂM\n"
                        "Mỗi người được chia 10 lá. Thứ tự quân: 3 nhỏ nhất, 2 lớn nhất. Không so chất.\n\n"
                        "CÁC BỘ BÀI\n"
                        "Lá lẻ, đôi, bộ ba, tứ quý và sảnh từ 3 lá. A-2-3 là sảnh nhỏ nhất; Q-K-A là sảnh, "
                        "K-A-2 thì không. Không "
                        "có đôi thông.\n\n"
                        "BÁO SÂM\n"
                        "Sau khi chia bài, ai tin rằng không ai chặn được mình có thể báo Sâm và được đánh "
                        "trước. Đánh hết bài mà "
                        "không bị chặn thì thắng lớn; bị chặn thì phải đền cả làng.\n\n"
                        "CÁCH ĐÁNH\n"
                        "Người sau phải đánh bộ cùng loại, cùng số lá và lớn hơn, hoặc bỏ lượt. Tứ quý chặt "
                        "được 2. Ai còn một lá "
                        "thì cả bàn được báo.\n\n"
                        "TÍNH TIỀN\n"
                        "Người hết bài trước thắng. Những người khác trả tiền theo số lá còn trên tay.";

} // namespace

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
