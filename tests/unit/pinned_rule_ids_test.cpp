// Every documented message has its rule id pinned, so that an edited
// wording cannot change the id a log files it under. The messages are found
// in the sources: the message argument of every FatalError, Warning,
// AttributeError and AttributeWarning call, followed back through the
// parameters, variables, table fields and functions it comes from, and
// through the texts a Format("...%s...") puts in its format; a message the
// scan cannot follow fails the test as well.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/documented_rules.h"

namespace cfgxlate::test {
namespace {

struct Token {
  enum Kind { Word, Text, Mark } kind;
  std::string text;  // a Text token holds the literal's characters, escapes read
  int line;
};

struct SourceFile {
  std::string name;
  std::vector<Token> tokens;
  std::vector<size_t> match;  // for each bracket, its partner
};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The tokens of C++ text without comments and preprocessor lines; adjacent
// string literals are joined as the compiler joins them.
std::vector<Token> Tokenize(const std::string& s) {
  std::vector<Token> tokens;
  int line = 1;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '\n') {
      ++line;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '#' && (tokens.empty() || tokens.back().line != line)) {
      for (; i < s.size() && !(s[i] == '\n' && s[i - 1] != '\\'); ++i)
        if (s[i] == '\n') ++line;
    } else if (s.compare(i, 2, "//") == 0) {
      while (i < s.size() && s[i] != '\n') ++i;
    } else if (s.compare(i, 2, "/*") == 0) {
      const size_t end = s.find("*/", i + 2);
      for (; i < end + 2; ++i)
        if (s[i] == '\n') ++line;
    } else if (c == '"' || c == '\'') {
      std::string text;
      for (++i; s[i] != c; ++i) {
        if (s[i] != '\\') {
          text += s[i];
          continue;
        }
        const char e = s[++i];
        text += e == 'n' ? '\n' : e == 't' ? '\t' : e == '0' ? '\0' : e;
      }
      ++i;
      if (c == '\'') {
        tokens.push_back({Token::Mark, "'c'", line});
      } else if (!tokens.empty() && tokens.back().kind == Token::Text) {
        tokens.back().text += text;
      } else {
        tokens.push_back({Token::Text, text, line});
      }
    } else if (IsWordChar(c)) {
      size_t j = i;
      while (j < s.size() && IsWordChar(s[j])) ++j;
      tokens.push_back({Token::Word, s.substr(i, j - i), line});
      i = j;
    } else {
      const bool pair = s.compare(i, 2, "::") == 0 || s.compare(i, 2, "->") == 0 || s.compare(i, 2, "&&") == 0 ||
                        s.compare(i, 2, "||") == 0;
      tokens.push_back({Token::Mark, s.substr(i, pair ? 2 : 1), line});
      i += pair ? 2 : 1;
    }
  }
  return tokens;
}

bool Is(const Token& t, const char* text) { return t.kind != Token::Text && t.text == text; }

class MessageScan {
 public:
  explicit MessageScan(const std::filesystem::path& src) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      SourceFile file{std::filesystem::relative(entry.path(), src).generic_string(), Tokenize(text.str()), {}};
      file.match.assign(file.tokens.size(), 0);
      std::vector<size_t> open;
      for (size_t i = 0; i < file.tokens.size(); ++i) {
        const std::string& t = file.tokens[i].text;
        if (file.tokens[i].kind == Token::Text) continue;
        if (t == "(" || t == "[" || t == "{") open.push_back(i);
        if ((t == ")" || t == "]" || t == "}") && !open.empty()) {
          file.match[i] = open.back();
          file.match[open.back()] = i;
          open.pop_back();
        }
      }
      files_.push_back(std::move(file));
    }
  }

  // Every message of every reporting call outside the reporter itself.
  void Run() {
    for (const SourceFile& f : files_) {
      if (f.name.rfind("core/", 0) == 0) continue;
      for (size_t i = 0; i + 1 < f.tokens.size(); ++i) {
        const std::string& name = f.tokens[i].text;
        if (f.tokens[i].kind != Token::Word || !Is(f.tokens[i + 1], "(") || IsDeclaration(f, i)) continue;
        if (name == "FatalError" || name == "Warning" || name == "AttributeError" || name == "AttributeWarning") {
          const auto args = Arguments(f, i + 1);
          if (args.size() < 2) {
            Fail(f, i, "a report without a message");
          } else {
            Resolve(f, args[1].first, args[1].second, 0);
          }
        }
      }
    }
  }

  std::map<std::string, std::string> messages;  // message -> where first found
  std::vector<std::string> problems;

 private:
  using Range = std::pair<size_t, size_t>;  // [first, last) tokens

  void Fail(const SourceFile& f, size_t at, const std::string& why) {
    problems.push_back(f.name + ":" + std::to_string(f.tokens[at].line) + ": " + why);
  }

  // `name (` is a definition or declaration when a type stands before it.
  static bool IsDeclaration(const SourceFile& f, size_t at) {
    if (at == 0) return false;
    size_t k = at - 1;
    if (k > 0 && (Is(f.tokens[k], "*") || Is(f.tokens[k], "&"))) --k;
    const Token& before = f.tokens[k];
    return (before.kind == Token::Word && before.text != "return" && before.text != "else") || Is(before, ">") ||
           Is(before, "]") || Is(before, "~");
  }

  // The top-level comma-separated parts between the bracket at `open` and its partner.
  static std::vector<Range> Arguments(const SourceFile& f, size_t open) {
    std::vector<Range> parts;
    size_t start = open + 1;
    for (size_t k = open + 1; k < f.match[open]; ++k) {
      if (Is(f.tokens[k], "(") || Is(f.tokens[k], "[") || Is(f.tokens[k], "{")) {
        k = f.match[k];
      } else if (Is(f.tokens[k], ",")) {
        parts.push_back({start, k});
        start = k + 1;
      }
    }
    if (start < f.match[open]) parts.push_back({start, f.match[open]});
    return parts;
  }

  // The innermost function body around `at`: the bracket of its
  // parameters and the brace of its body (0 and 0 outside any function).
  static std::pair<size_t, size_t> EnclosingFunction(const SourceFile& f, size_t at) {
    std::pair<size_t, size_t> best{0, 0};
    for (size_t k = 1; k + 1 < f.tokens.size() && k < at; ++k) {
      if (!Is(f.tokens[k], "(") || f.tokens[k - 1].kind != Token::Word || !IsDeclaration(f, k - 1)) continue;
      size_t body = f.match[k] + 1;
      while (body < f.tokens.size() && (Is(f.tokens[body], "const") || Is(f.tokens[body], "override"))) ++body;
      if (body < f.tokens.size() && Is(f.tokens[body], "{") && f.match[body] > at) best = {k, body};
    }
    return best;
  }

  // The end of the statement that starts at `k`.
  static size_t StatementEnd(const SourceFile& f, size_t k) {
    while (!Is(f.tokens[k], ";")) k = Is(f.tokens[k], "(") ? f.match[k] + 1 : k + 1;
    return k;
  }

  // The values an expression can give a message: literals, nothing for
  // nullptr, or where a name, a field or a function call takes them from.
  // NOLINTNEXTLINE(misc-no-recursion): follows a value through calls; Resolve stops at depth 12
  void Resolve(const SourceFile& f, size_t first, size_t last, int depth) {
    if (depth > 12) return Fail(f, first, "the message is passed on too often to follow");
    for (size_t k = first; k < last; ++k) {
      if (Is(f.tokens[k], "(")) {
        k = f.match[k];
      } else if (Is(f.tokens[k], "?")) {
        size_t colon = k + 1;
        for (int nested = 0; colon < last; ++colon) {
          if (Is(f.tokens[colon], "(")) {
            colon = f.match[colon];
          } else if (Is(f.tokens[colon], "?")) {
            ++nested;
          } else if (Is(f.tokens[colon], ":") && nested-- == 0) {
            break;
          }
        }
        Resolve(f, k + 1, colon, depth + 1);
        return Resolve(f, colon + 1, last, depth + 1);
      }
    }
    const size_t n = last - first;
    const Token& t = f.tokens[first];
    if (n == 1 && t.kind == Token::Text) {
      messages.emplace(t.text, f.name + ":" + std::to_string(t.line));
    } else if (n == 1 && Is(t, "nullptr")) {
    } else if (n == 1 && t.kind == Token::Word) {
      ResolveName(f, first, depth);
    } else if (n == 3 && (Is(f.tokens[first + 1], ".") || Is(f.tokens[first + 1], "->"))) {
      ResolveField(f, f.tokens[first + 2].text, depth);
    } else if (Is(t, "Format") && Is(f.tokens[first + 1], "(") && f.match[first + 1] + 1 == last) {
      ResolveFormat(f, first, depth);
    } else if (t.kind == Token::Word && Is(f.tokens[first + 1], "(") && f.match[first + 1] + 1 == last) {
      ResolveReturns(f, first, depth);
    } else {
      Fail(f, first, "a message built at run time");
    }
  }

  // Format("...%s...", text, ...): each format with every value each text
  // can have in its place. Other conversions make a message of numbers,
  // which no table could list.
  // NOLINTNEXTLINE(misc-no-recursion): follows a value through calls; Resolve stops at depth 12
  void ResolveFormat(const SourceFile& f, size_t call, int depth) {
    const auto args = Arguments(f, call + 1);
    const Token& format = f.tokens[args[0].first];
    if (args[0].second - args[0].first != 1 || format.kind != Token::Text) {
      return Fail(f, call, "a message formatted from a text that is not a literal");
    }
    std::vector<std::string> texts{""};
    size_t next = 1;
    for (size_t k = 0; k < format.text.size(); ++k) {
      if (format.text[k] != '%') {
        for (std::string& text : texts) text += format.text[k];
      } else if (format.text.compare(k, 2, "%s") == 0 && next < args.size()) {
        // The values of the argument, gathered on their own.
        std::map<std::string, std::string> found;
        std::swap(found, messages);
        Resolve(f, args[next].first, args[next].second, depth + 1);
        std::swap(found, messages);
        ++next;
        std::vector<std::string> filled;
        for (const std::string& text : texts) {
          for (const auto& value : found) filled.push_back(text + value.first);
        }
        texts = std::move(filled);
        ++k;
      } else {
        return Fail(f, call, "a message formatted with a conversion other than %s");
      }
    }
    for (const std::string& text : texts) messages.emplace(text, f.name + ":" + std::to_string(format.line));
  }

  // A parameter (followed to every call), or a variable: every value given
  // to it in its function, or in its file outside any.
  // NOLINTNEXTLINE(misc-no-recursion): follows a value through calls; Resolve stops at depth 12
  void ResolveName(const SourceFile& f, size_t at, int depth) {
    const std::string& name = f.tokens[at].text;
    const auto [params, body] = EnclosingFunction(f, at);
    if (params != 0) {
      const auto list = Arguments(f, params);
      for (size_t p = 0; p < list.size(); ++p) {
        if (Is(f.tokens[list[p].second - 1], name.c_str())) return ResolveCalls(f, f.tokens[params - 1].text, p, depth);
      }
    }
    const size_t first = params != 0 ? body : 0;
    const size_t last = params != 0 ? f.match[body] : f.tokens.size() - 2;
    bool given = false;
    for (size_t k = first; k < last; ++k) {
      if (Is(f.tokens[k], name.c_str()) && Is(f.tokens[k + 1], "=") && !Is(f.tokens[k + 2], "=")) {
        Resolve(f, k + 2, StatementEnd(f, k + 2), depth + 1);
        given = true;
      }
    }
    if (!given) Fail(f, at, "a message in \"" + name + "\", which is given no value here");
  }

  static bool IsHeader(const SourceFile& f) {
    return f.name.size() > 2 && f.name.compare(f.name.size() - 2, 2, ".h") == 0;
  }

  // The argument at `position` of every call of `function`: in every file
  // when a header declares it, else in the file that defines it.
  // NOLINTNEXTLINE(misc-no-recursion): follows a value through calls; Resolve stops at depth 12
  void ResolveCalls(const SourceFile& defining, const std::string& function, size_t position, int depth) {
    bool shared = false;
    for (const SourceFile& f : files_) {
      for (size_t k = 0; IsHeader(f) && k + 1 < f.tokens.size(); ++k) {
        shared = shared || (Is(f.tokens[k], function.c_str()) && Is(f.tokens[k + 1], "("));
      }
    }
    int calls = 0;
    for (const SourceFile& f : files_) {
      if (!shared && &f != &defining) continue;
      for (size_t k = 0; k + 1 < f.tokens.size(); ++k) {
        if (!Is(f.tokens[k], function.c_str()) || !Is(f.tokens[k + 1], "(") || IsDeclaration(f, k)) continue;
        const auto args = Arguments(f, k + 1);
        ++calls;
        if (position < args.size()) Resolve(f, args[position].first, args[position].second, depth + 1);
      }
    }
    if (calls == 0) problems.push_back(defining.name + ": " + function + " passes a message but is never called");
  }

  // The field's place in its struct, then that place in every braced
  // initializer of the struct, in every file.
  // NOLINTNEXTLINE(misc-no-recursion): follows a value through calls; Resolve stops at depth 12
  void ResolveField(const SourceFile& at, const std::string& field, int depth) {
    for (const SourceFile& f : files_) {
      for (size_t k = 0; k + 2 < f.tokens.size(); ++k) {
        if (!Is(f.tokens[k], "struct") || !Is(f.tokens[k + 2], "{")) continue;
        int index = 0, found = -1;
        for (size_t m = k + 3; m < f.match[k + 2]; ++m) {
          if (Is(f.tokens[m], "(")) {
            m = f.match[m];
          } else if (Is(f.tokens[m], ";")) {
            ++index;
          } else if (Is(f.tokens[m], field.c_str()) && Is(f.tokens[m + 1], ";")) {
            found = index;
          }
        }
        if (found < 0) continue;
        // A struct a header declares may be filled in any file.
        for (const SourceFile& g : files_)
          ResolveInitializers(g, f.tokens[k + 1].text, static_cast<size_t>(found), depth);
        return;
      }
    }
    problems.push_back(at.name + ": no struct has the field " + field);
  }

  // "Type name{...}", "Type name = {...}" and "Type name[] = {{...}, ...}".
  // NOLINTNEXTLINE(misc-no-recursion): follows a value through calls; Resolve stops at depth 12
  void ResolveInitializers(const SourceFile& f, const std::string& type, size_t index, int depth) {
    for (size_t k = 0; k + 2 < f.tokens.size(); ++k) {
      if (!Is(f.tokens[k], type.c_str()) || f.tokens[k + 1].kind != Token::Word) continue;
      const bool array = Is(f.tokens[k + 2], "[");
      size_t open = array ? f.match[k + 2] + 1 : k + 2;
      if (Is(f.tokens[open], "=")) ++open;
      if (!Is(f.tokens[open], "{")) continue;
      std::vector<size_t> braces{open};
      if (array) {
        braces.clear();
        for (const Range& element : Arguments(f, open)) braces.push_back(element.first);
      }
      for (size_t brace : braces) {
        const auto values = Arguments(f, brace);
        if (index < values.size()) Resolve(f, values[index].first, values[index].second, depth + 1);
      }
    }
  }

  // Every value the function returns.
  // NOLINTNEXTLINE(misc-no-recursion): follows a value through calls; Resolve stops at depth 12
  void ResolveReturns(const SourceFile& f, size_t call, int depth) {
    const std::string& function = f.tokens[call].text;
    for (size_t k = 1; k + 1 < f.tokens.size(); ++k) {
      if (!Is(f.tokens[k], function.c_str()) || !Is(f.tokens[k + 1], "(") || !IsDeclaration(f, k)) continue;
      const size_t body = f.match[k + 1] + 1;
      if (!Is(f.tokens[body], "{")) continue;
      for (size_t m = body; m < f.match[body]; ++m) {
        if (Is(f.tokens[m], "return")) Resolve(f, m + 1, StatementEnd(f, m + 1), depth + 1);
      }
      return;
    }
    Fail(f, call, "a message from " + function + ", which is not defined here");
  }

  std::vector<SourceFile> files_;
};

TEST(PinnedRuleIds, EveryDocumentedMessageHasOne) {
  MessageScan scan(std::filesystem::path(CFGXLATE_SOURCE_DIR) / "src");
  scan.Run();
  for (const std::string& problem : scan.problems) ADD_FAILURE() << problem;
  // Messages reached through a ternary, a parameter, a table field, a
  // function's return value and a text formatted into a message from a
  // parameter of a parameter: the scan follows each way a message travels.
  const char* const kThroughAFunction =
      "Partition defined in multiple Module_Sub_Schedules within the same ModuleSchedule, but specifies different "
      "PeriodDurationSeconds values:";
  for (const char* reached :
       {"Invalid core value in list:", "Invalid UsedByKernelTask value: ", "PeriodDurationSeconds value out of range:",
        kThroughAFunction, "Cannot specify IsIODomain for kernel partition, ignoring specification:"}) {
    EXPECT_EQ(scan.messages.count(reached), 1u) << reached;
  }
  for (const auto& [message, where] : scan.messages) {
    EXPECT_NE(PinnedIdOf(message), nullptr)
        << where << ": no rule id pinned for \"" << message << "\"; a new message gets the row {\""
        << RuleIdFromMessage(message) << "\", <the message>} in core/*_rule_ids.cpp";
  }
  // A row no message has any more is a wording that changed: the row takes
  // the new wording and keeps its id.
  for (const PinnedRuleId& row : PinnedRuleIds()) {
    EXPECT_EQ(scan.messages.count(row.Message), 1u)
        << "no message \"" << row.Message << "\" (rule " << row.Id << ") in the sources: give its row the new wording";
  }
}

}  // namespace
}  // namespace cfgxlate::test
