#include "prefstore/DocInfoOpt.h"

DocInfoOpt& GetDocInfoOpt()
{
    static DocInfoOpt options;
    return options;
}
