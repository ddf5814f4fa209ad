// OCCT's readers (STEP, IGES, OBJ) print coloured statistics through the default messenger;
// what our programs print is theirs to decide. The printers are removed once, when geomix loads,
// so host3d and the test programs are quiet alike.
#include <Message.hxx>
#include <Message_Messenger.hxx>

namespace {

const bool g_printersRemoved = [] {
    Message::DefaultMessenger()->ChangePrinters().Clear();
    return true;
}();

} // namespace
