#pragma once
// The application's options of document information: whether documents keep what their
// information says of them (whether a document is new, never saved). In memory only; on at
// start.
struct DocInfoOpt
{
    bool enabled = true;
};

DocInfoOpt& GetDocInfoOpt();
