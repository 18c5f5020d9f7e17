#pragma once
// Free text and file helpers of the SDK's usage tracking, retention and
// ad-value code.
#include <string>
#include <vector>

// Decimal text read like atoi / atof (0 when there are no digits); a float
// past the float range is clamped to it.
int string2Int(const std::string& text);
float string2Float(const std::string& text);
std::string int2String(int n);
std::string long2String(long n);
// The engine's wall-clock time in seconds, truncated to 32 bits.
int getTime();
// printf-style; results longer than 102,399 characters are cut there.
std::string format(const char* formatText, ...) __attribute__((format(printf, 1, 2)));
// Pieces between any of the delimiter characters; always a last piece.
void rt_split(const std::string& text, const std::string& delimiters, std::vector<std::string>& pieces);
std::vector<std::string> split1(const std::string& text, const std::string& delimiters);
// Every occurrence of from (non-empty), left to right, not overlapping.
std::string replace(const std::string& text, const std::string& from, const std::string& to);
// Appends text and a line feed to the file, creating it when missing; false (logged) on failure.
bool write_string_to_file_append(const std::string& path, const std::string& text);
// The file's lines joined without their line feeds; empty when it cannot be opened.
std::string readFileWithPath(const std::string& path);
