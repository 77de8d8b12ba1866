/*
 * Walks a parsed data file by name and index and turns its values into checked numbers, texts,
 * colours and curves. Each step makes a new node that shares ownership of the file and carries the
 * path so far, which names the entry in a fault. The typed readers report through Require, which
 * keeps one fault flag for the whole run in the application's state. They then give a usable
 * fallback, so callers can read on without checks of their own and ask AllSound at the end.
 */
#include "content/catalogue/data_node.h"

#include "platform/application.h"
#include "platform/data_files.h"

namespace aisle {
namespace {

struct DataFaults {
  bool found = false;
};

template <class Number>
std::string RangeRule(Number least, Number most) {
  return most == std::numeric_limits<Number>::max() ? Concat("must be at least ", least)
                                                    : Concat("must be from ", least, " to ", most);
}

}  // namespace

// Nodes point into `root`, so the tree must neither move nor change while one of them lives; their
// shared pointers keep it alive.
struct DataNode::File {
  std::string name;
  Value root;
};

DataNode::DataNode(std::shared_ptr<const File> file, const Value* value, std::string path)
    : m_File(std::move(file)), m_Value(value), m_Path(std::move(path)) {}

DataNode DataNode::Open(std::string_view file) {
  const auto* files = App().Find<DataFiles>();
  ParsedFile parsed = files ? files->Read(file) : ParsedFile{Value(), "cannot be opened (no data folder is installed)"};
  const auto opened = std::make_shared<const File>(File{std::string(file), std::move(parsed.root)});
  DataNode top(opened, &opened->root, "");
  // This needs the finished node, because the message takes the file's name from it. Reading goes
  // on from the root after a fault, but later complaints stay silent.
  top.Require(parsed.fault.empty(), parsed.fault);
  return top;
}

bool DataNode::AllSound() { return !App().State<DataFaults>().found; }

bool DataNode::Require(bool condition, std::string_view reason) const {
  // The exchange runs only when the condition fails, and gives the flag's old value: the first
  // fault logs, later ones find it already true.
  if (!condition && !std::exchange(App().State<DataFaults>().found, true)) {
    Log::Error("data/", m_File->name, m_Path.empty() ? "" : ": ", m_Path, ' ', reason);
  }
  return condition;
}

template <class T>
const T* DataNode::Expect(const char* kind) const {
  // Present reports a missing value first, so "must be ..." is logged only for a value of the
  // wrong kind.
  const T* content = Present() ? m_Value->As<T>() : nullptr;
  if (!content) Require(false, Concat("must be ", kind));
  return content;
}

DataNode DataNode::operator[](std::string_view name) const {
  // A missing member is no fault yet: the new node holds null, and reading it reports "is missing"
  // under the extended path, such as Checkouts[2].Cost.
  const Value* member = Expect<Value::Members>("an object") ? m_Value->Find(name) : nullptr;
  return {m_File, member, Concat(m_Path, m_Path.empty() ? "" : ".", name)};
}

bool DataNode::Has(std::string_view name) const { return m_Value && m_Value->Find(name); }

std::vector<DataNode> DataNode::Items(size_t atLeast) const {
  std::vector<DataNode> items;
  if (const auto* list = Expect<Value::List>("a list")) {
    // The list's size before the push is the index of the new item, so paths count from 0.
    for (const Value& item : *list) items.push_back({m_File, &item, Concat(m_Path, '[', items.size(), ']')});
  }
  Require(items.size() >= atLeast, Concat("must hold at least ", atLeast, atLeast == 1 ? " entry" : " entries"));
  return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
  std::vector<std::pair<std::string, DataNode>> nodes;
  if (const auto* members = Expect<Value::Members>("an object")) {
    for (const auto& member : *members) nodes.emplace_back(member.name, (*this)[member.name]);
  }
  return nodes;
}

std::vector<DataNode> DataNode::Tuple(size_t count) const {
  std::vector<DataNode> items = Items(0);
  Require(items.size() == count, Concat("must hold ", count, " numbers"));
  // Pads a short list with missing nodes and cuts a long one, so that callers can index without
  // checking. Reading [4] as a Vector2 reports the fault and gives (4, 1).
  items.resize(count, DataNode(m_File, nullptr, m_Path));
  return items;
}

bool DataNode::Bool() const {
  const bool* flag = Expect<bool>("true or false");
  return flag && *flag;
}

int DataNode::Int(int least, int most) const {
  const std::optional<int> number = Present() ? m_Value->AsInt() : std::nullopt;
  // The fallback is the number nearest to 1 that the limits allow: 1 for 0 to 100, but 5 for 5 to
  // 9. `least` must not exceed `most`, or the clamp is undefined.
  if (!Require(number.has_value(), "must be a whole number")) return std::clamp(1, least, most);
  Require(*number >= least && *number <= most, RangeRule(least, most));
  return std::clamp(*number, least, most);
}

float DataNode::Float(float least, float most) const {
  const std::optional<float> number = Present() ? m_Value->AsFloat() : std::nullopt;
  if (!Require(number.has_value(), "must be a number")) return std::clamp(1.f, least, most);
  Require(*number >= least && *number <= most, RangeRule(least, most));
  return std::clamp(*number, least, most);
}

float DataNode::Positive() const {
  // Read without a lower limit, so that 0 or -3 gets the message about being above 0; both then
  // become 1.
  const float number = Signed();
  return Require(number > 0, "must be above 0") ? number : 1;
}

std::string DataNode::Text() const {
  const auto* text = Expect<std::string>("a text");
  return text && Require(!text->empty(), "must not be empty") ? *text : "?";
}

size_t DataNode::OneOf(std::span<const char* const> names) const {
  // Compares contents, since one side is a std::string. The index becomes the enum's value in
  // Enum, so the names must stand in the order of enumerators that count from 0.
  const auto found = std::ranges::find(names, Text());
  if (found != names.end()) return found - names.begin();
  std::string rule = "must be one of:";
  for (const char* name : names) rule += Concat(' ', name);
  Require(false, rule);
  return 0;
}

Vec2 DataNode::Vector2() const {
  const auto items = Tuple(2);
  return {items[0].Signed(), items[1].Signed()};
}

Vec2i DataNode::Vector2i(int least) const {
  const auto items = Tuple(2);
  return {items[0].Int(least), items[1].Int(least)};
}

Vec3 DataNode::Vector3() const {
  const auto items = Tuple(3);
  return {items[0].Signed(), items[1].Signed(), items[2].Signed()};
}

FloatRange DataNode::Range(float least) const {
  const auto items = Tuple(2);
  const float min = items[0].Float(least);
  // The lower end just read is the limit for the upper one: [3, 2] is a fault and gives 3 to 3.
  return {min, items[1].Float(min)};
}

Color DataNode::Rgb() const {
  constexpr int kHexadecimal = 16;
  const std::string text = Text();
  const char* end = text.data() + text.size();
  uint32_t rgb = 0;
  // Parsing must stop exactly at the end, so a bad digit is refused. After a fault the colour is
  // whatever was parsed before it, or black if the length is wrong.
  Require(text.size() == std::strlen("#RRGGBB") && text[0] == '#' &&
              std::from_chars(text.data() + 1, end, rgb, kHexadecimal).ptr == end,
          "must be a colour written as #RRGGBB");
  return Color::Hex(rgb);
}

Curve DataNode::Keyframes() const {
  std::vector<Curve::Key> keys;
  for (const DataNode& item : Items()) {
    const Vec2 point = item.Vector2();
    // An entry that is out of order is reported and left out, so the curve's times rise strictly
    // even after a fault.
    if (item.Require(keys.empty() || point.x > keys.back().time, "must come later than the entry before it")) {
      keys.push_back({point.x, point.y});
    }
  }
  return Curve(std::move(keys));
}

}  // namespace aisle
