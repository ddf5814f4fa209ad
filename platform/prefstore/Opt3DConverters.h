#pragma once
// The host's 3D exchange options: whether STEP texts are left to the converter (no text-encoding
// transformer), and the preferred partner converter of each partner format.
#include <cstdint>
#include <string>

class Opt3DConverters
{
public:
    // Partner plug-in kinds; 3 has no converter of the exchange library, 4 is no preference.
    enum ConverterTypePPF : std::int32_t {
        Movane = 0,
        GeomixPlugin = 1,
        CadEx = 2,
        Native = 3,
        Auto = 4
    };

    struct Options
    {
        bool stepWithoutEncoding = false;
        ConverterTypePPF ppf100 = Auto;
        ConverterTypePPF ppf101 = Auto;
        ConverterTypePPF ppf102 = Auto;
        ConverterTypePPF ppf103 = Auto;
        ConverterTypePPF ppf104 = Auto;
        ConverterTypePPF ppf106 = Auto;
        ConverterTypePPF ppf105 = Auto;
    };

    static const Options& GetOptions();
    static void SetOptions(const Options& options);
    // The preference for a partner format (100-106); Auto for any other type.
    static ConverterTypePPF GetPreference(unsigned convType);
    // Display name of a plug-in kind.
    static std::wstring GetPPFConverterTypeName(int kind);
};
