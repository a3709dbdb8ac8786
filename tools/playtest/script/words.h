// The words of one line of a script, taken from the left.
#pragma once

#include <string>
#include <string_view>

namespace nightlark::playtest {

/// Spaces part words, except within double quotes. A word that is missing or of the wrong kind is a
/// `Failure`.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }

    /// `meaning` says in a failure what was wanted, as in "a control".
    std::string Take(std::string_view meaning);
    float TakeNumber(std::string_view meaning);
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);
    /// What is left, as it was written.
    std::string TakeRest();
    void ExpectEnd() const;

private:
    void Skip(std::size_t count);

    std::string _rest;
};

}  // namespace nightlark::playtest
