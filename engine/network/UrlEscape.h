#pragma once
// Percent-encoding of one query value through libcurl's escaping: letters,
// digits and "-._~" stay, every other byte becomes "%XX". Any thread.
#include <string>
#include <string_view>

namespace engine {

std::string urlEscape(std::string_view value);

}  // namespace engine
