#pragma once
// The exchange formats by number. 0 is no format; 100-106 are the foreign CAD formats that only
// a partner plug-in of the kernel reads.
enum D3DocumentConvType : unsigned {
    conv_None = 0,
    conv_SAT = 1,
    conv_XT = 2,
    conv_STEP = 3,
    conv_IGES = 4,
    conv_VRML = 5,
    conv_STL = 6,
    conv_JT = 7,
    conv_Geomix = 8,
    conv_OBJ = 9,
    conv_PPF100 = 100,
    conv_PPF101 = 101,
    conv_PPF102 = 102,
    conv_PPF103 = 103,
    conv_PPF104 = 104,
    conv_PPF105 = 105,
    conv_PPF106 = 106
};

// Direction of an option object (its transfer type).
namespace converters::transfer {
inline constexpr int import = 0;
inline constexpr int export_ = 1;
} // namespace converters::transfer
