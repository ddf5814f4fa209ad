#pragma once
// The texts of the mass-inertia editors, from this library's own resource module
// ("workspace3d.massinertia"): the units of mass and length, the dialog's caption and the
// captions of the calculation methods, by their resource numbers.
#include <string>

namespace mip_texts {

inline constexpr unsigned IDS_SETUP_MIX = 835;
inline constexpr unsigned IDS_MIX_MASS_G_UNIT = 988;
inline constexpr unsigned IDS_MIX_MASS_KG_UNIT = 989;
inline constexpr unsigned IDS_MIX_LENGHT_MM_UNIT = 990;
inline constexpr unsigned IDS_MIX_LENGHT_CM_UNIT = 991;
inline constexpr unsigned IDS_MIX_LENGHT_DM_UNIT = 992;
inline constexpr unsigned IDS_MIX_LENGHT_M_UNIT = 993;

// The text of the resource number; the module is registered on the first call.
std::wstring Text(unsigned id);

} // namespace mip_texts
