#pragma once
// The load type of a component of a simplified assembly: how much of the component's document
// is kept loaded. The numbers are the host's and pass through unchanged; 0 is fully loaded, the
// others are the lighter states that the load-type commands name.
enum SALoadType : int {
    saLoaded = 0,
};

// The loaded load types (0 to 3, 8, 10 and 12) keep the component's document in memory; every
// other value, above 12 too, is a not-loaded one: such a component shows no body.
inline bool IsLoadedLoadType(int loadType)
{
    constexpr unsigned loadedLoadTypes = 0x150F;
    constexpr int lastCheckedLoadType = 12;
    return loadType >= 0 && loadType <= lastCheckedLoadType &&
           ((loadedLoadTypes >> loadType) & 1U) != 0;
}
