#pragma once
// Binding of a window's member functions to the host's handler maps: a wrapper holds the object
// and the member pointer (virtual members are called through the object's table) and answers in
// the map's form: a command gives an optional bool (engaged only for a member returning int:
// result != 0), a command-UI update an empty optional, a message an optional long (an int result
// widened with its sign).
#include <optional>
#include <type_traits>

using CommandId = unsigned;
using MessageId = unsigned;

namespace vexlor::functional::detail {

template <class Object, class Member>
class function_args_wrapper
{
public:
    function_args_wrapper(Object* object, Member member) : m_object(object), m_member(member) {}

    // Command and command-UI maps: one argument (the id or the update object).
    template <class Argument>
    std::optional<bool> operator()(Argument argument) const
    {
        if constexpr (std::is_invocable_v<Member, Object*>) {
            (m_object->*m_member)();
            return std::nullopt;
        } else {
            using Result = std::invoke_result_t<Member, Object*, Argument>;
            if constexpr (std::is_void_v<Result>) {
                (m_object->*m_member)(argument);
                return std::nullopt;
            } else {
                return (m_object->*m_member)(argument) != 0;
            }
        }
    }

    // Message map: the id and the two parameters; the member takes the parameters.
    std::optional<long> operator()(MessageId, unsigned long wParam, long lParam) const
    {
        return static_cast<long>((m_object->*m_member)(wParam, lParam));
    }

private:
    Object* m_object;
    Member m_member;
};

template <class Object, class Member>
function_args_wrapper<Object, Member> make_function_args_wrapper_impl(Object* object, Member member)
{
    return {object, member};
}

} // namespace vexlor::functional::detail
