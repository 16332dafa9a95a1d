/*
 * Turns table text into families of rows, each row holding alternatives built from six square
 * masks, and turns such masks back into text. readTable drives the reading: it cuts a line into
 * tokens, checks the row's number and value, and hands the rest to parseCondition, which builds
 * the terms and checks them. A failed check prints file and line and ends the process, so callers
 * have no error result to test. closure, formatCondition and mirror work on terms already built,
 * and no state is kept between calls.
 */
#pragma once
// The readable form of the shot tables, shared by shotembed (text to arrays) and shotgen
// (which writes the text). A file holds "family LABEL" lines, each followed by its rows:
//   NUMBER VALUE: W 11, 16; B 2, 12; e 7, 18; o 1; not W 17, or W 11, 16, 17; ...
// Rows are numbered 1, 2, 3 ... in order; '#' starts a comment.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace shottext {

// One alternative, whose six masks have to hold together. Bit s stands for square s, so bits 1 to
// 50 are used and bit 0 stays clear. The index into f is the kind number in parseCondition,
// formatCondition and mirror, so the order must change in all of them at once.
struct Term {
    std::uint64_t f[6]{};  // white, black, empty, occupied, notWhite, notBlack
};
struct Row {
    int value;
    // The row matches as soon as one of these holds.
    std::vector<Term> alternatives;
};
struct Family {
    std::string label;
    std::vector<Row> rows;
};

// Callers rely on this not returning: in parseCondition, kind has no value on the branch that
// calls it.
[[noreturn]] inline void fail(const std::string& file, int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, what.c_str());
    std::exit(1);
}

// Commas and semicolons become tokens of their own even without spaces, so "W 11,16;" gives W 11 ,
// 16 ; as five tokens. A colon does not split, so "80:" stays whole.
inline std::vector<std::string> tokenize(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        if (std::isspace(c)) {
            ++i;
        } else if (c == ',' || c == ';') {
            out.emplace_back(1, char(c));
            ++i;
        } else {
            size_t j = i;
            while (j < s.size() && !std::isspace((unsigned char)s[j]) && s[j] != ',' && s[j] != ';') ++j;
            out.push_back(s.substr(i, j - i));
            i = j;
        }
    }
    return out;
}

// The digit limit keeps std::stoi within int at the calls below. A sign is not a digit, so "-5" is
// refused.
inline bool isNumber(const std::string& t, size_t maxDigits = 3) {
    if (t.empty() || t.size() > maxDigits) return false;
    for (char c : t)
        if (!std::isdigit((unsigned char)c)) return false;
    return true;
}

// Every square of a term must admit at least one content (empty, white man, black man).
inline void checkConsistent(const Term& t, const std::string& file, int line) {
    for (int s = 1; s <= 50; ++s) {
        const std::uint64_t bit = std::uint64_t(1) << s;
        // Each test strikes out the contents it forbids. "e 7; o 7" leaves nothing for square 7
        // and fails, while "not W 7; not B 7" still leaves it empty and passes.
        bool canEmpty = true, canWhite = true, canBlack = true;
        if (t.f[0] & bit) canEmpty = canBlack = false;
        if (t.f[1] & bit) canEmpty = canWhite = false;
        if (t.f[2] & bit) canWhite = canBlack = false;
        if (t.f[3] & bit) canEmpty = false;
        if (t.f[4] & bit) canWhite = false;
        if (t.f[5] & bit) canBlack = false;
        if (!canEmpty && !canWhite && !canBlack)
            fail(file, line, "square " + std::to_string(s) + " can never hold these tests");
    }
}

// Reads from token i to the end of the line. alts.back() is the alternative being filled, and a
// new one is opened at each ", or".
inline std::vector<Term> parseCondition(const std::vector<std::string>& tok, size_t i, const std::string& file,
                                 int line) {
    std::vector<Term> alts(1);
    int clauses = 0;
    while (i < tok.size()) {
        int kind;
        if (tok[i] == "W") kind = 0;
        else if (tok[i] == "B") kind = 1;
        else if (tok[i] == "e") kind = 2;
        else if (tok[i] == "o") kind = 3;
        else if (tok[i] == "not" && i + 1 < tok.size() && (tok[i + 1] == "W" || tok[i + 1] == "B")) {
            kind = tok[i + 1] == "W" ? 4 : 5;
            ++i;
        } else fail(file, line, "expected W, B, e, o, not W or not B, found '" + tok[i] + "'");
        ++i;
        int squares = 0;
        while (true) {
            if (i >= tok.size() || !isNumber(tok[i])) fail(file, line, "expected a square number");
            const int s = std::stoi(tok[i]);
            if (s < 1 || s > 50) fail(file, line, "square out of 1..50: " + tok[i]);
            alts.back().f[kind] |= std::uint64_t(1) << s;
            ++squares;
            ++i;
            if (i < tok.size() && tok[i] == ",") {
                // A comma means either another square of the same kind or, before "or", the end of
                // this alternative. The finished term is checked here, before a fresh one takes
                // its place at the back.
                if (i + 1 < tok.size() && tok[i + 1] == "or") {
                    i += 2;
                    ++clauses;
                    checkConsistent(alts.back(), file, line);
                    alts.emplace_back();
                    break;
                }
                ++i;
                continue;
            }
            if (i < tok.size() && tok[i] == ";") {
                ++i;
                if (i >= tok.size()) fail(file, line, "condition ends with ';'");
            }
            ++clauses;
            break;
        }
        (void)squares;
    }
    if (clauses == 0) fail(file, line, "empty condition");
    // A condition ending in ", or" has opened a term that received no square; it is caught here.
    for (const Term& t : alts) {
        bool any = false;
        for (auto m : t.f) any |= m != 0;
        if (!any) fail(file, line, "empty alternative");
    }
    // The earlier alternatives were checked at their "or"; the last one has none after it.
    checkConsistent(alts.back(), file, line);
    return alts;
}

inline std::vector<Family> readTable(const std::string& file) {
    std::ifstream in(file);
    if (!in) fail(file, 0, "cannot open");
    std::vector<Family> families;
    std::string text;
    // expected is not reset by a family line, so row numbers run on through the whole file.
    int line = 0, expected = 1;
    while (std::getline(in, text)) {
        ++line;
        if (const auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const auto tok = tokenize(text);
        if (tok.empty()) continue;
        if (tok[0] == "family") {
            // The label is the raw text after the word, with its leading space, which is why the
            // message for an empty family adds none.
            families.push_back({text.substr(text.find("family") + 6), {}});
            continue;
        }
        if (families.empty()) fail(file, line, "a row before the first family line");
        // At least three tokens are needed before tok[2] can be read below.
        if (tok.size() < 3 || !isNumber(tok[0], 6)) fail(file, line, "expected 'NUMBER VALUE: condition'");
        if (std::stoi(tok[0]) != expected)
            fail(file, line, "row " + tok[0] + " out of order, expected " + std::to_string(expected));
        std::string value = tok[1];
        size_t next = 2;
        // Accepts both "80:" and "80 :"; next is the first token of the condition in either case.
        if (!value.empty() && value.back() == ':') value.pop_back();
        else if (tok[2] == ":") next = 3;
        else fail(file, line, "expected ':' after the value");
        if (value != "80" && value != "120" && value != "180") fail(file, line, "value must be 80, 120 or 180");
        families.back().rows.push_back({std::stoi(value), parseCondition(tok, next, file, line)});
        ++expected;
    }
    for (const auto& f : families)
        if (f.rows.empty()) fail(file, line, "family without rows:" + f.label);
    if (expected == 1) fail(file, line, "no rows");
    return families;
}

// Tests implied by each test, so alternatives written differently still share them.
inline Term closure(const Term& t) {
    // For example W 11 also sets occupied 11 and not black 11. The added masks imply nothing
    // further, so one pass is enough.
    Term c = t;
    c.f[3] |= t.f[0] | t.f[1];
    c.f[4] |= t.f[1] | t.f[2];
    c.f[5] |= t.f[0] | t.f[2];
    return c;
}


// The condition written back in the notation above.
inline std::string formatCondition(const std::vector<Term>& alts) {
    static const char* const names[6] = {"W", "B", "e", "o", "not W", "not B"};
    std::string out;
    for (size_t a = 0; a < alts.size(); ++a) {
        if (a) out += ", or ";
        bool firstClause = true;
        for (int k = 0; k < 6; ++k) {
            if (!alts[a].f[k]) continue;
            if (!firstClause) out += "; ";
            firstClause = false;
            out += names[k];
            bool firstSquare = true;
            for (int s = 1; s <= 50; ++s)
                if (alts[a].f[k] >> s & 1) {
                    out += firstSquare ? " " : ", ";
                    out += std::to_string(s);
                    firstSquare = false;
                }
        }
    }
    return out;
}

// Square s to 51-s, white and black swapped: the same shot for the other side.
inline Term mirror(const Term& t) {
    Term m;
    // White and black trade places, as do not white and not black; empty and occupied keep theirs.
    // W 11 becomes B 40, and mirroring twice gives the first term back.
    const int swapped[6] = {1, 0, 2, 3, 5, 4};
    for (int k = 0; k < 6; ++k)
        for (int s = 1; s <= 50; ++s)
            if (t.f[k] >> s & 1) m.f[swapped[k]] |= std::uint64_t(1) << (51 - s);
    return m;
}

}  // namespace shottext
