#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Names and values, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Leaves letters, digits and "-._~" as they are, and writes every other byte as "%XX".
std::string percentEncode(std::string_view text);

/// The fields as a query or as the body of a form: "a=1&b=2".
std::string encodeForm(const FormFields& fields);

/// Whether it is a well-formed http or https link.
bool isWebLink(const std::string& url);

/// Whether the link leads to this machine.
bool isLoopback(const std::string& url);

/// Whether what is sent there is safe from eavesdroppers: by https, or by http to this machine.
bool isConfidential(const std::string& url);

}  // namespace platform
