#include "platform/vcl/FormParser.h"

#include <cctype>
#include <charconv>
#include <string>

namespace vcl {
namespace {

enum class TTokenKind { Identifier, Integer, Float, String, Symbol, End };

struct TToken {
  TTokenKind Kind = TTokenKind::End;
  std::string Text;
  int Line = 1;
};

bool IsIdentifierStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsIdentifierPart(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

class TLexer {
public:
  explicit TLexer(std::string_view text) : text_(text) {}

  TToken Next() {
    SkipBlanksAndComments();
    TToken token;
    token.Line = line_;
    if (pos_ >= text_.size()) return token;
    const char c = text_[pos_];
    if (IsIdentifierStart(c)) return Identifier(token);
    if (IsDigit(c) ||
        ((c == '-' || c == '+') && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1])))
      return Number(token);
    if (c == '"') return String(token);
    if (std::string_view("=:[],<>.").find(c) != std::string_view::npos) {
      token.Kind = TTokenKind::Symbol;
      token.Text = std::string(1, c);
      ++pos_;
      return token;
    }
    throw EReadError(Where(line_) + "unexpected character '" + std::string(1, c) + "'");
  }

  static std::string Where(int line) { return "Line " + std::to_string(line) + ": "; }

private:
  void SkipBlanksAndComments() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos_;
      } else if (text_.substr(pos_, 2) == "//") {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        return;
      }
    }
  }

  TToken Identifier(TToken& token) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsIdentifierPart(text_[pos_])) ++pos_;
    token.Kind = TTokenKind::Identifier;
    token.Text = std::string(text_.substr(start, pos_ - start));
    return token;
  }

  TToken Number(TToken& token) {
    const std::size_t start = pos_;
    bool isFloat = false;
    ++pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '.' || c == 'e' || c == 'E') {
        isFloat = true;
      } else if ((c == '-' || c == '+') && (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E')) {
      } else if (!IsDigit(c)) {
        break;
      }
      ++pos_;
    }
    token.Kind = isFloat ? TTokenKind::Float : TTokenKind::Integer;
    token.Text = std::string(text_.substr(start, pos_ - start));
    return token;
  }

  TToken String(TToken& token) {
    ++pos_;
    token.Kind = TTokenKind::String;
    while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\n') {
      char c = text_[pos_++];
      if (c == '\\') {
        if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\\'))
          throw EReadError(Where(line_) + "only \\\" and \\\\ may follow a backslash");
        c = text_[pos_++];
      }
      token.Text += c;
    }
    if (pos_ >= text_.size() || text_[pos_] != '"')
      throw EReadError(Where(line_) + "unterminated string");
    ++pos_;
    return token;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// Objects and item lists nest by recursion; real descriptions stay within a few levels.
constexpr int kMaxNesting = 32;

class TParser {
public:
  explicit TParser(std::string_view text) : lexer_(text) { Advance(); }

  TFormObject Parse() {
    TFormObject root = Object();
    if (token_.Kind != TTokenKind::End) Fail("text after the end of the object");
    return root;
  }

private:
  void Advance() { token_ = lexer_.Next(); }

  [[noreturn]] void Fail(const std::string& what) const {
    throw EReadError(TLexer::Where(token_.Line) + what);
  }

  bool IsWord(std::string_view word) const {
    return token_.Kind == TTokenKind::Identifier && token_.Text == word;
  }
  bool IsSymbol(char symbol) const {
    return token_.Kind == TTokenKind::Symbol && token_.Text[0] == symbol;
  }

  void ExpectSymbol(char symbol) {
    if (!IsSymbol(symbol)) Fail(std::string("expected '") + symbol + "'");
    Advance();
  }

  // Counts one level of nesting for as long as it lives.
  class TNestingLevel {
  public:
    explicit TNestingLevel(TParser& parser) : parser_(parser) {
      if (++parser_.depth_ > kMaxNesting)
        parser_.Fail("nesting deeper than " + std::to_string(kMaxNesting) + " levels");
    }
    ~TNestingLevel() { --parser_.depth_; }
    TNestingLevel(const TNestingLevel&) = delete;
    TNestingLevel& operator=(const TNestingLevel&) = delete;

  private:
    TParser& parser_;
  };

  std::string ExpectIdentifier(const char* what) {
    if (token_.Kind != TTokenKind::Identifier) Fail(std::string("expected ") + what);
    std::string text = token_.Text;
    Advance();
    return text;
  }

  // object Name: TClass, its properties, then its nested objects, then end.
  TFormObject Object() {
    const TNestingLevel level(*this);
    TFormObject object;
    object.Line = token_.Line;
    if (!IsWord("object")) Fail("expected 'object'");
    Advance();
    object.Name = ExpectIdentifier("the object's name");
    ExpectSymbol(':');
    object.ClassName = ExpectIdentifier("the object's class");
    while (!IsWord("end") && !IsWord("object")) object.Properties.push_back(Property());
    while (IsWord("object")) object.Children.push_back(Object());
    if (!IsWord("end")) Fail("expected 'end' or a nested object");
    Advance();
    return object;
  }

  TFormProperty Property() {
    TFormProperty property;
    property.Line = token_.Line;
    property.Name = ExpectIdentifier("a property name, 'object' or 'end'");
    // A property of an object the instance holds: Object.Property.
    while (IsSymbol('.')) {
      Advance();
      property.Name += "." + ExpectIdentifier("a property name after '.'");
    }
    ExpectSymbol('=');
    property.Value = Value();
    return property;
  }

  TFormValue Value() {
    TFormValue value;
    switch (token_.Kind) {
    case TTokenKind::Integer:
      value.Kind = TFormValue::TKind::Integer;
      value.Integer = ParseInteger();
      break;
    case TTokenKind::Float:
      value.Kind = TFormValue::TKind::Float;
      value.Float = ParseFloat();
      break;
    case TTokenKind::String:
      value.Kind = TFormValue::TKind::String;
      value.Text = token_.Text;
      break;
    case TTokenKind::Identifier:
      value.Kind = TFormValue::TKind::Identifier;
      value.Text = token_.Text;
      break;
    case TTokenKind::Symbol:
      if (IsSymbol('[')) return Set();
      if (IsSymbol('<')) return Items();
      [[fallthrough]];
    case TTokenKind::End:
      Fail("expected a value");
    }
    Advance();
    return value;
  }

  // [a, b, c]
  TFormValue Set() {
    TFormValue value;
    value.Kind = TFormValue::TKind::Set;
    Advance();
    if (!IsSymbol(']')) {
      value.Names.push_back(ExpectIdentifier("a set member"));
      while (IsSymbol(',')) {
        Advance();
        value.Names.push_back(ExpectIdentifier("a set member"));
      }
    }
    ExpectSymbol(']');
    return value;
  }

  // < item properties end ... >
  TFormValue Items() {
    const TNestingLevel level(*this);
    TFormValue value;
    value.Kind = TFormValue::TKind::Items;
    Advance();
    while (IsWord("item")) {
      Advance();
      auto& item = value.Items.emplace_back();
      while (!IsWord("end")) item.push_back(Property());
      Advance();
    }
    ExpectSymbol('>');
    return value;
  }

  std::int64_t ParseInteger() const {
    std::int64_t number = 0;
    const char* first = token_.Text.data();
    if (*first == '+') ++first;
    const char* last = token_.Text.data() + token_.Text.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last) Fail("invalid integer " + token_.Text);
    return number;
  }

  double ParseFloat() const {
    double number = 0;
    const char* first = token_.Text.data();
    if (*first == '+') ++first;
    const char* last = token_.Text.data() + token_.Text.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last) Fail("invalid number " + token_.Text);
    return number;
  }

  TLexer lexer_;
  TToken token_;
  int depth_ = 0;
};

} // namespace

TFormObject ParseFormDescription(std::string_view text) {
  return TParser(text).Parse();
}

} // namespace vcl
