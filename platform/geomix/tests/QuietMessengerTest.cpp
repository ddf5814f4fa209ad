#include <gtest/gtest.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>

namespace {

// Readers of exchange formats print through OCCT's default messenger; once geomix is loaded it
// has no printer left.
TEST(OcctMessages, DefaultMessengerHasNoPrinter)
{
    EXPECT_TRUE(Message::DefaultMessenger()->Printers().IsEmpty());
}

} // namespace
