/*
 * Reads JSON text into a tree of Value and prints such a tree back. The parser of nlohmann::json
 * drives TreeBuilder event by event; the builder holds the containers still open on a stack and
 * moves each into its parent when it closes, so the outermost value ends up as the root. A handler
 * that returns false stops the parse, and Parse() turns that into a reason in words. Printing
 * walks the tree recursively and appends to one string.
 */
#include "backend/json/json_text.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/strings.h"

namespace aisle::json {
namespace {

/// Builds the tree from the parser's events.
class TreeBuilder final : public nlohmann::json::json_sax_t {
 public:
  ParsedFile Take() { return std::move(m_Result); }

  bool null() override { return Add(Value()); }
  bool boolean(bool flag) override { return Add(Value(flag)); }
  bool number_integer(number_integer_t number) override { return Add(Value(int64_t{number})); }
  bool number_unsigned(number_unsigned_t number) override {
    // An integer above the range of int64_t loses precision here: 9223372036854775808 is kept as
    // the float 2^63.
    return Add(std::in_range<int64_t>(number) ? Value(static_cast<int64_t>(number)) : Value(static_cast<float>(number)));
  }
  bool number_float(number_float_t wide, const string_t& text) override {
    // Straight from the text where it fits: going through a double would round twice.
    float number = std::abs(wide) < 1 ? 0 : std::numeric_limits<float>::infinity();
    // Out of a float's range, from_chars leaves number as it was set above: 1e-60 gives 0 and 1e60
    // infinity, which prints as null.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return Add(Value(number));
  }
  bool string(string_t& text) override { return Add(Value(std::move(text))); }
  bool binary(binary_t& /*bytes*/) override { return false; }
  bool start_object(size_t /*size*/) override { return Open(Value(Value::Members())); }
  bool key(string_t& name) override {
    // The empty value holds the place until Add() fills the last member. A repeated name is not
    // merged: both members stay, in order.
    m_Open.back().As<Value::Members>()->push_back({std::move(name), Value()});
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(size_t /*size*/) override { return Open(Value(Value::List())); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t position, const std::string& /*token*/, const nlohmann::json::exception& /*error*/) override {
    m_ErrorAt = position;
    return false;
  }

  std::optional<size_t> ErrorAt() const { return m_ErrorAt; }

 private:
  bool Open(Value container) {
    m_Open.push_back(std::move(container));
    // The 33rd open container stops the parse. No parse_error() follows, so m_ErrorAt stays empty,
    // and that is how Parse() tells depth from bad syntax.
    return m_Open.size() <= kMaxDepth;
  }
  bool Close() {
    Value container = std::move(m_Open.back());
    // Popped before Add(), which must see the parent on top.
    m_Open.pop_back();
    return Add(std::move(container));
  }
  bool Add(Value value) {
    if (m_Open.empty()) {
      m_Result.root = std::move(value);
    } else if (auto* list = m_Open.back().As<Value::List>()) {
      list->push_back(std::move(value));
    } else {
      m_Open.back().As<Value::Members>()->back().value = std::move(value);
    }
    return true;
  }

  ParsedFile m_Result;
  std::vector<Value> m_Open;
  std::optional<size_t> m_ErrorAt;
};

ParsedFile Fault(std::string reason) { return {Value(), std::move(reason)}; }

void PrintText(std::string& out, const std::string& text) {
  const auto plain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (std::ranges::all_of(text, plain)) {
    out += '"';
    out += text;
    out += '"';
  } else {
    // Leaves valid UTF-8 as it is and puts U+FFFD for invalid bytes, where the default handler
    // would throw.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

void PrintValue(std::string& out, const Value& value);

void PrintMembers(std::string& out, const Value::Members& members, std::string_view separator) {
  for (const auto& member : members) {
    if (&member != members.data()) out += separator;
    PrintText(out, member.name);
    out += ':';
    PrintValue(out, member.value);
  }
}

void PrintValue(std::string& out, const Value& value) {
  // A float that is infinite or NaN matches none of the branches below either, and so ends at
  // null.
  if (const auto* number = value.As<float>(); number && std::isfinite(*number)) {
    detail::AppendTo(out, *number);
  } else if (const auto* whole = value.As<int64_t>()) {
    detail::AppendTo(out, *whole);
  } else if (const auto* flag = value.As<bool>()) {
    detail::AppendTo(out, *flag);
  } else if (const auto* text = value.As<std::string>()) {
    PrintText(out, *text);
  } else if (const auto* members = value.As<Value::Members>()) {
    out += '{';
    PrintMembers(out, *members, ",");
    out += '}';
  } else if (const auto* list = value.As<Value::List>()) {
    out += '[';
    for (const Value& element : *list) {
      if (&element != list->data()) out += ',';
      PrintValue(out, element);
    }
    out += ']';
  } else {
    out += "null";
  }
}

}  // namespace

ParsedFile Parse(std::string_view text) {
  TreeBuilder builder;
  if (nlohmann::json::sax_parse(text, &builder)) return builder.Take();
  if (!builder.ErrorAt()) return Fault("is nested too deeply");
  return Fault(Concat("is not valid JSON at line ", std::ranges::count(text.substr(0, *builder.ErrorAt()), '\n') + 1));
}

ParsedFile ParseFile(const std::filesystem::path& file) {
  std::error_code error;
  const size_t size = std::filesystem::file_size(file, error);
  if (error) return Fault(Concat("cannot be opened (", error.message(), ')'));
  if (size > kMaxFileBytes) return Fault("is too large");
  std::string text(size, '\0');
  // Also fails when the file could not be opened or has shrunk since its size was taken. An empty
  // file passes, and Parse() rejects it.
  if (!std::ifstream(file, std::ios::binary).read(text.data(), static_cast<std::streamsize>(size))) {
    return Fault("cannot be read");
  }
  return Parse(text);
}

std::string Print(const Value::Members& members) {
  std::string out = "{\n";
  // Only the outermost members get a line each; nested objects and lists stay on the line of their
  // member.
  PrintMembers(out, members, ",\n");
  out += "\n}\n";
  return out;
}

}  // namespace aisle::json
