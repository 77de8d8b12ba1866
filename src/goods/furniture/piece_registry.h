#pragma once

#include "core/save/save_manager.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/movable_piece.h"
#include "platform/pool.h"

namespace aisle {

/// The base of the four registries of placed furniture: it keeps the pieces and their saved list in step, loads them,
/// and sees to it that a save during a move loses nothing.
///
/// `Piece` is a `MovablePiece` with `std::shared_ptr<Record> Data()`, which builds a record when there is none, and
/// `SetData(std::shared_ptr<Record>)`, which applies one. A piece writes its pose into its record only when it is set
/// down, and forgets its record in `OnDespawn`.
template <class Manager, class Piece, class Record>
class PieceRegistry : public Singleton<Manager> {
 public:
  /// In registration order.
  const std::vector<Ref<Piece>>& Pieces() const { return m_Pieces; }
  const RecordList<Record>& Records() const { return *m_Records; }
  void SetData(RecordList<Record> records) { *m_Records = std::move(records); }

 protected:
  /// For `Start`. A list with records replaces the pieces below this object; an empty one is filled from them.
  /// A record that gives no `Piece` is logged and dropped.
  void LoadPieces(RecordList<Record>& saved);
  /// A last look at a saved record before its piece is spawned.
  virtual void MendRecord(Record& /*record*/) {}

  /// Both change nothing when it is already so.
  void Register(Piece& piece);
  void Unregister(Piece& piece);

  RecordList<Record>& EditRecords() { return *m_Records; }

 private:
  Piece* Spawn(int id, Vec3 position, Quat rotation);
  void Restore(const std::shared_ptr<Record>& record);
  void StandInForTheMovedPiece();

  std::vector<Ref<Piece>> m_Pieces;
  RecordList<Record> m_Unsaved;  ///< Serves until the saved list is adopted.
  RecordList<Record>* m_Records = &m_Unsaved;
  std::optional<RecordList<Record>> m_RecordsBeforeSave;
};

template <class Manager, class Piece, class Record>
void PieceRegistry<Manager, Piece, Record>::LoadPieces(RecordList<Record>& saved) {
  const RecordList<Record> records = std::exchange(saved, {});
  m_Records = &saved;
  m_Pieces.clear();
  for (const Ref<Piece>& standing : this->Object().template ComponentsBelow<Piece>(Include::Inactive)) {
    const int id = standing->ID();
    const Pose pose{standing->Object().Position(), standing->Object().Rotation()};
    Pool::Despawn(*standing);
    if (Piece* piece = records.empty() ? Spawn(id, pose.position, pose.rotation) : nullptr) Register(*piece);
  }
  for (const auto& record : records) Restore(record);

  if (SaveManager* saves = SaveManager::Find()) {
    saves->onBeforeSave.Add(this, &PieceRegistry::StandInForTheMovedPiece);
    saves->onAfterSave.Add(this, [this] {
      if (m_RecordsBeforeSave) *m_Records = *std::exchange(m_RecordsBeforeSave, std::nullopt);
    });
  }
}

template <class Manager, class Piece, class Record>
void PieceRegistry<Manager, Piece, Record>::Restore(const std::shared_ptr<Record>& record) {
  if (!record) return Log::Error("The furniture data is null");
  MendRecord(*record);
  Piece* piece = Spawn(record->FurnitureID, record->Transform.Position, record->Transform.Rotation);
  if (!piece) return;
  piece->SetData(record);
  Register(*piece);
}

template <class Manager, class Piece, class Record>
Piece* PieceRegistry<Manager, Piece, Record>::Spawn(int id, Vec3 position, Quat rotation) {
  SceneObject* object = FurnitureGenerator::Instance()->SpawnFurniture(id, position, rotation, &this->Object());
  if (Piece* piece = object ? object->Get<Piece>() : nullptr) return piece;
  if (object) Pool::Despawn(*object);
  Log::Error("Can't spawn furniture with id: ", id);
  return nullptr;
}

template <class Manager, class Piece, class Record>
void PieceRegistry<Manager, Piece, Record>::Register(Piece& piece) {
  if (std::ranges::count(m_Pieces, &piece, &Ref<Piece>::Get) > 0) return;
  m_Pieces.emplace_back(piece);
  m_Records->push_back(piece.Data());
  piece.ListenToMoves();
}

template <class Manager, class Piece, class Record>
void PieceRegistry<Manager, Piece, Record>::Unregister(Piece& piece) {
  if (std::erase_if(m_Pieces, [&](const Ref<Piece>& listed) { return listed.Get() == &piece; }) == 0) return;
  std::erase(*m_Records, piece.Data());
}

// For the length of a save, the moved piece is listed where it last stood; one that is saved as its box is not listed.
template <class Manager, class Piece, class Record>
void PieceRegistry<Manager, Piece, Record>::StandInForTheMovedPiece() {
  const FurniturePlacer* placer = FurniturePlacer::Find();
  SceneObject* moved = placer ? placer->MovedFurniture() : nullptr;
  Piece* piece = moved ? moved->Get<Piece>() : nullptr;
  if (!piece || m_RecordsBeforeSave) return;
  m_RecordsBeforeSave = *m_Records;
  const std::shared_ptr<Record> record = piece->Data();
  if (placer->SavesAsBox()) {
    std::erase(*m_Records, record);
  } else if (std::ranges::count(*m_Records, record) == 0) {
    m_Records->push_back(record);
  }
}

}  // namespace aisle
