#pragma once

#include <filesystem>
#include <optional>
#include <set>

#include "engine/core/FileWriter.h"
#include "engine/core/Math.h"
#include "framework/Singleton.h"
#include "save/JsonSave.h"

namespace kelvarin {

/// Keeps the player's progress in a save file, with a backup beside it.
///
/// Neither file is ever half written, and nothing goes into either that would not load again. A write that fails is
/// logged and leaves the file as it was.
class SaveManager : public Singleton<SaveManager> {
public:
    std::filesystem::path FileName() const;
    /// The backup.
    std::filesystem::path FileNameDist() const;
    std::filesystem::path FileDistName() const { return FileNameDist(); }
    bool HasSave() const;

    /// The live state, less the equipment that nothing refers to, which is dropped. Without `savePlayerPosition` the
    /// hero stays where the file has him.
    kelvarin::Save GetSave(bool savePlayerPosition) const;
    /// Says whether it was written. The first failure after a success tells the player.
    bool Save(bool savePlayerPosition);
    /// As `Save`, but the file is written and flushed on a thread of its own, so that the frame does not wait for the
    /// disk. Once the ticket is no longer pending, `Report` it.
    std::shared_ptr<const FileWriter::Ticket> SaveInBackground(bool savePlayerPosition);
    /// Tells the player when a save has failed, once until one goes through again.
    void Report(FileWriter::Outcome outcome);
    /// Waits for the saves that are being written.
    void FinishWriting() { _writer.Finish(); }

    /// Makes the save, or failing that the backup, the live state, and returns it. A save that cannot be read is kept
    /// under another name and the backup takes its place, and the player is told.
    ///
    /// With nothing returned, the live state is untouched and a new game is due. If that is because neither file can be
    /// read, both are kept under other names and the player is told.
    std::optional<kelvarin::Save> Load();
    /// Where the hero stands in what `Load` would load; the origin when that is nothing.
    Vec2 GetPlayerPos() const;

    /// Renews the backup, provided that the save file can be read.
    void Copy();
    /// The backup stays.
    void DeleteSave() const;
    /// Puts another save in the place of the present one, which becomes the backup. Says whether it did. Neither file
    /// is touched unless the other save would load again.
    bool CloudToLocalSave(const kelvarin::Save& save);

    // The cloud: the game server keeps one save for each account. Both answer in a later frame.

    /// Sends the live state, as a local save would be written; the local file stays as it is.
    void CloudSave();
    /// Asks for the stored save. A sound one arrives as the event "LoadCloudSave", anything else as that event without
    /// a save; the server's refusals are shown instead.
    void LoadCloudSave();
    static void CloudSaveCallBack(const std::optional<std::string>& err, const std::optional<std::string>& body);
    static void CloudLoadCallBack(const std::optional<std::string>& err, const std::optional<std::string>& body);

private:
    std::optional<kelvarin::Save> ReadEither() const;
    bool Write(const kelvarin::Save& save);
    /// The text of a save that would load again, or nothing, logged.
    static std::optional<JsonSave> SoundText(const kelvarin::Save& save);
    bool Replace(const std::filesystem::path& file, const JsonSave& text);
    /// Keeps the save that did not read under another name, puts the backup in its place and tells the player.
    void ComeBackFromBackup(const JsonSave& backup);
    void GiveUpOnBoth();
    /// How a file that did not read is kept: moved out of the way, or copied where it is about to be written over.
    enum class Keeping { Move, Copy };
    bool SetAside(const std::filesystem::path& file, Keeping keeping = Keeping::Move);

    static constexpr std::string_view _saveName = "PAVKO";
    static constexpr std::string_view _saveExtension = "kx";

    /// Unreadable files that could not be renamed yet. They are not written over until they can.
    std::set<std::filesystem::path> _toSetAside;
    /// Since the last save that failed; cleared by one that went through.
    bool _toldOfFailure = false;
    FileWriter _writer;
};

inline SaveManager& Saves() {
    return SaveManager::Instance();
}

}  // namespace kelvarin
