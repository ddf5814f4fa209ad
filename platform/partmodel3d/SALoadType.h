#pragma once
// The load type of a component of a simplified assembly: how much of the component's document
// is kept loaded. The numbers are the host's and pass through unchanged; 0 is fully loaded, the
// others are the lighter states that the load-type commands name.
enum SALoadType : int {
    saLoaded = 0,
};
