#pragma once

namespace vo {

// Visits a std::variant with one lambda for each alternative:
// std::visit(Overloaded{[](const A&) {...}, [](const B&) {...}}, value).
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
// Spelled out for compilers that do not yet deduce an aggregate's arguments.
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace vo
