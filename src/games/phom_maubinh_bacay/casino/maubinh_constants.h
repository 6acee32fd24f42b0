#pragma once

/// The numbers of Mậu binh: branches of an arrangement, branch types, branch bonuses and special hands. The
/// server uses the same numbers in its results.
namespace maubinh {

// An arrangement is 13 card numbers: positions 0 to 4 branch 1, 5 to 9 branch 2, 10 to 12 branch 3.
inline constexpr int BRANCH_1_INDEX = 0;
inline constexpr int BRANCH_2_INDEX = 1;
inline constexpr int BRANCH_3_INDEX = 2;
inline constexpr int BRANCH_ALL_INDEX = 7;

inline constexpr int BRANCH_1_SIZE = 5;
inline constexpr int BRANCH_2_SIZE = 5;
inline constexpr int BRANCH_3_SIZE = 3;
inline constexpr int HAND_SIZE = 13;

// Branch types.
inline constexpr int BRANCH_BINH_LUNG = -1;
inline constexpr int BRANCH_MAU_THAU = 0;
inline constexpr int BRANCH_DOI = 1;
inline constexpr int BRANCH_THU = 2;
inline constexpr int BRANCH_XAM_CHI = 3;
inline constexpr int BRANCH_SANH = 4;
inline constexpr int BRANCH_THUNG = 5;
inline constexpr int BRANCH_CU_LU = 6;
inline constexpr int BRANCH_TU_QUY = 7;
inline constexpr int BRANCH_THUNG_PHA_SANH = 8;
inline constexpr int BRANCH_THUNG_PHA_SANH_HA = 10;
inline constexpr int BRANCH_THUNG_PHA_SANH_THUONG = 11;
inline constexpr int BRANCH_SANH_HA = 14;
inline constexpr int BRANCH_SANH_THUONG = 15;
inline constexpr int BRANCH_TU_QUY_A = 21;
// Codes of the server's results only: three aces in branch 3, four aces in branch 1 or 2.
inline constexpr int BRANCH_RESULT_XAM_A = 12;
inline constexpr int BRANCH_RESULT_TU_QUY_A = 13;

// Strong branches that earn a bonus in a given branch.
inline constexpr int SET_SPECIAL_BINHLUNG = -1;
inline constexpr int SET_SPECIAL_NOTHING = 0;
inline constexpr int SET_SPECIAL_TUQUYCHI1 = 1;
inline constexpr int SET_SPECIAL_THUNGPHASANHCHI1 = 2;
inline constexpr int SET_SPECIAL_CULUCHI2 = 3;
inline constexpr int SET_SPECIAL_THUNGPHASANHCHI2 = 4;
inline constexpr int SET_SPECIAL_TUQUYCHI2 = 5;
inline constexpr int SET_SPECIAL_SAMCHI3 = 6;
inline constexpr int SET_SPECIAL_THUNGPHASANHTHUONGCHI1 = 7;
inline constexpr int SET_SPECIAL_THUNGPHASANHHACHI1 = 8;
inline constexpr int SET_SPECIAL_THUNGPHASANHTHUONGCHI2 = 9;
inline constexpr int SET_SPECIAL_THUNGPHASANHHACHI2 = 10;
inline constexpr int SET_SPECIAL_SAMATCHI3 = 11;
inline constexpr int SET_SPECIAL_TUQUYATCHI1 = 12;
inline constexpr int SET_SPECIAL_TUQUYATCHI2 = 13;

// Special hands, which win by themselves.
inline constexpr int SPECIAL_BINHLUNG = -1;
inline constexpr int SPECIAL_NOTHING = 0;
inline constexpr int SPECIAL_RONG_CUON = 1;
inline constexpr int SPECIAL_SANH_RONG = 2;
inline constexpr int SPECIAL_5_DOI_1_SAM = 3;
inline constexpr int SPECIAL_LUC_PHE_BON = 4;
inline constexpr int SPECIAL_BA_THUNG = 5;
inline constexpr int SPECIAL_BA_SANH = 6;
inline constexpr int SPECIAL_MUOI_HAI_DO = 7;
inline constexpr int SPECIAL_MUOI_HAI_DEN = 8;
inline constexpr int SPECIAL_MUOI_BA_DO = 9;
inline constexpr int SPECIAL_MUOI_BA_DEN = 10;
inline constexpr int SPECIAL_XAM_CO = 11;
inline constexpr int SPECIAL_5_DOI_THONG = 12;

} // namespace maubinh
