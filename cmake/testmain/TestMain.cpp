// Test programs run in the C.UTF-8 locale, as the host does.
#include <clocale>
#include <gtest/gtest.h>

// Open CASCADE's document framework keeps its table of presentation drivers in memory that it
// never frees (made once, when the first exchange document is made): not a leak of ours. The
// leak checker of a sanitizer build asks for this list; other builds never call it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:TPrsStd_DriverTable::Get\n";
}

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
