/*
 * Cuts a line into words by erasing them from the front of one string. Skip runs in the
 * constructor and after a word is taken, so what remains never starts with a space or a comment,
 * and IsEmpty is true for a blank or comment line.
 */
#include "script/words.h"

#include "driver/session.h"
#include "engine/base/parsing.h"

namespace nightlark::playtest {
namespace {

constexpr const char* Spaces = " \t\r";

}  // namespace

Words::Words(std::string_view line) : _rest(line) {
    Skip(0);
}

std::string Words::Take(std::string_view meaning) {
    if (IsEmpty()) {
        throw Failure("the line lacks {}", meaning);
    }
    const bool isQuoted = _rest.front() == '"';
    const std::size_t end = isQuoted ? _rest.find('"', 1) : _rest.find_first_of(Spaces);
    if (isQuoted && end == std::string::npos) {
        throw Failure("the line lacks a closing quote");
    }
    // For `"Buy now" x` the end is 8: the word is the 7 characters between the quotes, and 9 are
    // skipped.
    std::string word = isQuoted ? _rest.substr(1, end - 1) : _rest.substr(0, end);
    Skip(isQuoted ? end + 1 : end);
    return word;
}

float Words::TakeNumber(std::string_view meaning) {
    const std::string word = Take(meaning);
    const std::optional<float> number = ParseNumber<float>(word);
    if (!number) {
        throw Failure("expected {}, but the line has \"{}\"", meaning, word);
    }
    return *number;
}

bool Words::Accept(std::string_view word) {
    // Compares the whole next word, so `within` does not pass for `with`.
    const bool isNext = _rest.substr(0, _rest.find_first_of(Spaces)) == word;
    if (isNext) {
        Skip(word.size());
    }
    return isNext;
}

std::string Words::TakeRest() {
    return std::exchange(_rest, {});
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) {
        throw Failure("expected the end of the line, but it goes on with: {}", _rest);
    }
}

void Words::Skip(std::size_t count) {
    // After the last word nothing is found, and npos erases all that is left. A # starts a comment
    // just where a word would start, so `Tool#1` stays whole.
    _rest.erase(0, _rest.find_first_not_of(Spaces, count));
    if (_rest.starts_with('#')) {
        _rest.clear();
    }
}

}  // namespace nightlark::playtest
