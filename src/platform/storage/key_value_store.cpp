/*
 * Keeps named values in an in-memory list and mirrors it to an optional file. Changes edit
 * `m_Image`, then pass through `Changed` to `Flush`, which writes the whole image unless a group
 * is open.
 */
#include "platform/storage/key_value_store.h"

namespace aisle {

KeyValueStore::KeyValueStore(std::unique_ptr<StoreFile> file) : m_File(std::move(file)) {
  auto stored = m_File ? m_File->Read() : std::nullopt;
  // With nothing read, the next `Flush` writes a file even if no key has changed.
  m_Unwritten = !stored;
  if (stored) m_Image = std::move(*stored);
}

const Value* KeyValueStore::Find(std::string_view key) const {
  const auto member = std::ranges::find(m_Image, key, &Value::Member::name);
  return member == m_Image.end() ? nullptr : &member->value;
}

bool KeyValueStore::Put(std::string_view key, Value value) {
  const auto member = std::ranges::find(m_Image, key, &Value::Member::name);
  if (member == m_Image.end()) {
    m_Image.push_back({std::string(key), std::move(value)});
  } else {
    member->value = std::move(value);
  }
  return Changed();
}

bool KeyValueStore::Delete(std::string_view key) {
  const auto erased = std::erase_if(m_Image, [&](const Value::Member& member) { return member.name == key; });
  // Deleting a missing key still retries a write that failed before.
  return erased > 0 ? Changed() : Flush();
}

bool KeyValueStore::DeleteAll() {
  m_Image.clear();
  return Changed();
}

bool KeyValueStore::AsOneWrite(const std::function<void()>& changes) {
  ++m_OpenGroups;
  changes();
  --m_OpenGroups;
  return Flush();
}

bool KeyValueStore::Flush() {
  // Inside a group this reports success without writing; the outermost `AsOneWrite` gives the real
  // result.
  if (m_OpenGroups > 0 || !m_Unwritten || !m_File) return true;
  m_Unwritten = !m_File->Write(m_Image);
  return !m_Unwritten;
}

void KeyValueStore::Distrust(std::string_view reason) {
  if (!m_File) return;
  if (auto backup = m_File->FallBack(reason)) m_Image = std::move(*backup);
  Changed();
}

bool KeyValueStore::Changed() {
  m_Unwritten = true;
  return Flush();
}

}  // namespace aisle
