"""Mậu binh's stamps: how each branch went, the sweeps, and the hands that win by themselves, in the look of the other
tables' results."""

from shared import emblems
from shared.shapes import at
from table.results import EVEN, FOOT, HEIGHT, LOST, SMALL, WIDTH, WON, hand, honoured, result

# Between the small and the big results: they stand on a seat beside the cards.
STAMP = 0.6

BRANCHES = (
    ("THẮNG", WON, honoured(emblems.cup()), "mb_thang_small"),
    ("THUA", LOST, emblems.falling_arrow(), "mb_thua_small"),
    ("HÒA", EVEN, emblems.scales(), "mb_hoa_small"),
)

SWEEPS = (
    ("BỊ SẬP 3 CHI", LOST, emblems.broken(emblems.cup()), "mb_sup_ham_minh"),
    ("SẬP 3 CHI", WON, honoured(emblems.crown()), "mb_sap3chi_small"),
)

SPECIALS = (
    ("BINH LỦNG", LOST, hand("Ah Kd 3c", 10, 42), "mb_binh_lung"),
    ("RỒNG CUỐN", WON, hand("9h 10h Jh Qh Kh Ah", 6, 37), "mb_rongcuon_small"),
    ("SẢNH RỒNG", WON, hand("3h 4s 5d 6c 7h 8s 9d 10c", 4, 34), "mb_sanh_rong_small"),
    ("5 ĐÔI 1 XÁM", WON, hand("5s 5h 8c 8d Qs Qh Qd", 5, 35), "mb_1_sam_small"),
    ("LỤC PHÉ BÔN", WON, hand("4s 4h 7c 7d 9s 9h Kc Kd", 4, 34), "mb_lucphebon_small"),
    ("BA THÙNG", WON, hand("3h 8h Kh 2s 6s Js", 6, 37), "mb_ba_thung_small"),
    ("BA SẢNH", WON, hand("3c 4d 5h 8s 9h 10d", 6, 37), "mb_ba_sanh_small"),
    ("MƯỜI HAI ĐỎ", WON, hand("2h 5d 7h 9d Jh Kd", 6, 37), "mb_muoihai_do"),
    ("MƯỜI HAI ĐEN", WON, hand("2s 5c 7s 9c Js Kc", 6, 37), "mb_muoihai_den"),
    ("MƯỜI BA ĐỎ", WON, hand("3h 4d 6h 8d 10h Qd Ah", 5, 35), "mb_muoiba_do"),
    ("MƯỜI BA ĐEN", WON, hand("3s 4c 6s 8c 10s Qc As", 5, 35), "mb_muoiba_den"),
    ("XÁM CÔ", WON, hand("7s 7h 7d", 10, 42), "mb_mot_xam"),
    ("5 ĐÔI THÔNG", WON, hand("5s 5h 6c 6d 7s 7h 8c 8d", 4, 34), "mb_5doithong"),
)


def draw(art):
    for words, colours, emblem, name in BRANCHES + SWEEPS:
        body = at(0, 0, result(words, colours, emblem), scale=SMALL)
        art.frame("effects", f"{name}.png", round(WIDTH * SMALL), round(HEIGHT * SMALL) + FOOT, body)
    for words, colours, emblem, name in SPECIALS:
        body = at(0, 0, result(words, colours, emblem), scale=STAMP)
        art.frame("effects", f"{name}.png", round(WIDTH * STAMP), round(HEIGHT * STAMP) + FOOT, body)
