#include "save/SaveManager.h"

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/HttpUtils.h"
#include "framework/Messenger.h"
#include "framework/Param.h"
#include "framework/WithAccount.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

namespace fs = std::filesystem;

/// A save file that was read and understood, with the text that it holds.
struct SoundFile {
    JsonSave text;
    Save save;
};

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

/// Nothing for a file that is missing or not sound. The latter is logged.
std::optional<SoundFile> ReadSound(const fs::path& file) {
    if (!Exists(file)) return std::nullopt;
    try {
        // This throws for a pipe or a device too, where reading might never end.
        if (fs::file_size(file) > largestJsonSave) throw Failure("it is too large");
        std::optional<JsonSave> text = Files::Read(file);
        if (!text) throw Failure("it does not open");
        Save save = JsonSaveToSave(*text);
        return SoundFile{std::move(*text), std::move(save)};
    } catch (const std::exception& failure) {
        Log::Warning("cannot read {}: {}", file.string(), failure.what());
        return std::nullopt;
    }
}

/// The time away is later measured against the server's clock, so a device that is behind it gets none.
int LeaveTime() {
    const int now = Saturate(Clock::UnixTime());
    return Game().Time() != 0 && now >= Game().Time() ? std::max(0, now) : 0;
}

void MakeLive(const Save& save) {
    GameManager& game = Game();
    static_cast<PlayerState&>(game) = save;
    static_cast<PlayerResources&>(game) = save.resourceSaveData;

    const PlayerSaveData& hero = save.playerSaveData;
    game.SetPlayer({hero, hero.skillIds, hero.allSkillIds});
    game.player->isDie = false;
    game.roles.clear();
    for (const RoleSaveData& role : save.roleSaveDatas) game.roles.push_back(std::make_shared<Role>(role));

    game.SetMapName(save.mapName);
    game.SetCityId(save.cityId);
    game.playerTime = save.playTime;
    Items().equipItems = save.equipItems;
    Items().SetEquipId(save.equipId);
    Items().RemoveErrorEquipItem();
}

}  // namespace

fs::path SaveManager::FileName() const {
    return Engine::Get().Config().dataFolder / fmt::format("{}.{}", _saveName, _saveExtension);
}

fs::path SaveManager::FileNameDist() const {
    return FileName().replace_extension(fmt::format("dist.{}", _saveExtension));
}

bool SaveManager::HasSave() const {
    return Exists(FileName());
}

Save SaveManager::GetSave(bool savePlayerPosition) const {
    const GameManager& game = Game();
    if (!game.player) throw Failure("no game has been begun or loaded");
    Items().ClearEquipItem();

    kelvarin::Save save{static_cast<const PlayerState&>(game)};
    save.resourceSaveData = game;
    save.playerSaveData = {*game.player, game.player->skills, game.player->allSkills};
    save.playerSaveData.isDie = false;
    for (const auto& role : game.roles) save.roleSaveDatas.push_back(*role);
    save.equipItems = Items().equipItems;
    save.equipId = Items().EquipId();
    save.mapName = game.MapName();
    save.cityId = game.CityId();
    save.playTime = game.PlayTime();
    save.leaveTime = LeaveTime();
    if (!savePlayerPosition) {
        const Vec2 stored = GetPlayerPos();
        save.playerPositionX = stored.x;
        save.playerPositionY = stored.y;
    }
    return save;
}

bool SaveManager::Save(bool savePlayerPosition) {
    const bool written = Write(GetSave(savePlayerPosition));
    Report(written ? FileWriter::Outcome::Written : FileWriter::Outcome::Failed);
    return written;
}

std::shared_ptr<const FileWriter::Ticket> SaveManager::SaveInBackground(bool savePlayerPosition) {
    std::optional<JsonSave> text = SoundText(GetSave(savePlayerPosition));
    const fs::path file = FileName();
    if (!text || (_toSetAside.contains(file) && !SetAside(file)))
        return std::make_shared<FileWriter::Ticket>(FileWriter::Outcome::Failed);
    return _writer.Write(file, std::move(*text));
}

void SaveManager::Report(FileWriter::Outcome outcome) {
    // The player hears once that progress is not being kept, and again only after a save has gone through meanwhile.
    if (outcome == FileWriter::Outcome::Failed && !std::exchange(_toldOfFailure, true))
        Messenger::Get().Dialog("无法存档：存档文件夹已满或不能写入。\n\n在腾出空间之前，\n之后的进度不会被保存。");
    if (outcome == FileWriter::Outcome::Written) _toldOfFailure = false;
}

std::optional<Save> SaveManager::Load() {
    if (!HasSave()) return std::nullopt;
    std::optional<SoundFile> file = ReadSound(FileName());
    if (!file) {
        file = ReadSound(FileDistName());
        if (!file) {
            GiveUpOnBoth();
            return std::nullopt;
        }
        ComeBackFromBackup(file->text);
    }
    MakeLive(file->save);
    return std::move(file->save);
}

Vec2 SaveManager::GetPlayerPos() const {
    const auto save = ReadEither();
    return save ? Vec2{save->playerPositionX, save->playerPositionY} : Vec2{};
}

void SaveManager::Copy() {
    if (const auto file = ReadSound(FileName())) Replace(FileNameDist(), file->text);
}

void SaveManager::DeleteSave() const {
    std::error_code error;
    fs::remove(FileName(), error);
    if (error) Log::Warning("cannot delete {}: {}", FileName().string(), error.message());
}

bool SaveManager::CloudToLocalSave(const kelvarin::Save& save) {
    const std::optional<JsonSave> text = SoundText(save);
    if (!text) return false;
    const auto present = ReadSound(FileName());
    return (!present || Replace(FileNameDist(), present->text)) && Replace(FileName(), *text);
}

void SaveManager::CloudSave() {
    WithAccount([](const Account& account) {
        const std::optional<JsonSave> text = SoundText(Saves().GetSave(true));
        if (!text) return;
        HttpUtils::Post(Param::domain + "/Cloud/Save", {{"content", *text}, {"open_id", account.openId}},
                        &SaveManager::CloudSaveCallBack);
    });
}

void SaveManager::CloudSaveCallBack(const std::optional<std::string>& err, const std::optional<std::string>& body) {
    if (err) return Log::Warning("the cloud save was not stored: {}", *err);
    Log::Info("the reply to a cloud save: {}", body->substr(0, 200));
    if (*body == "Success") Messenger::Get().Prompt("上传成功");
}

void SaveManager::LoadCloudSave() {
    WithAccount([](const Account& account) {
        HttpUtils::Post(Param::domain + "/Cloud/Load", {{"open_id", account.openId}}, &SaveManager::CloudLoadCallBack);
    });
}

void SaveManager::CloudLoadCallBack(const std::optional<std::string>& err, const std::optional<std::string>& body) {
    if (err) return Log::Warning("the cloud save did not arrive: {}", *err);
    if (*body == "Null") return Messenger::Get().Dialog("暂无云存档数据");
    if (*body == "Loaded") return Messenger::Get().Dialog("今日已加载过一次云存档，无法再次加载。");

    std::optional<kelvarin::Save> save;
    try {
        save = JsonSaveToSave(*body);
    } catch (const std::exception& failure) {
        Log::Warning("the cloud save cannot be read: {}", failure.what());
    }
    save ? Events().Emit(EventText::LoadCloudSave, *save) : Events().Emit(EventText::LoadCloudSave);
}

std::optional<Save> SaveManager::ReadEither() const {
    // A backup without a save file is what is left of a game that the player deleted.
    if (!HasSave()) return std::nullopt;
    for (const fs::path& name : {FileName(), FileDistName()})
        if (auto file = ReadSound(name)) return std::move(file->save);
    return std::nullopt;
}

bool SaveManager::Write(const kelvarin::Save& save) {
    const std::optional<JsonSave> text = SoundText(save);
    return text && Replace(FileName(), *text);
}

std::optional<JsonSave> SaveManager::SoundText(const kelvarin::Save& save) {
    JsonSave text = SaveToJsonSave(save);
    try {
        CheckSave(save);
        if (text.size() > largestJsonSave) throw Failure("it is too large");
    } catch (const Failure& failure) {
        Log::Error("the game was not saved, since it would not load again: {}", failure.what());
        return std::nullopt;
    }
    return text;
}

bool SaveManager::Replace(const fs::path& file, const JsonSave& text) {
    return (!_toSetAside.contains(file) || SetAside(file)) && _writer.WriteNow(file, text);
}

void SaveManager::ComeBackFromBackup(const JsonSave& backup) {
    // The next save would write over the one that did not read, so a copy of it is kept; and the backup takes its
    // place at once, in one step, so that a game ended at any moment still finds the game that it plays.
    SetAside(FileName(), Keeping::Copy);
    Replace(FileName(), backup);
    Messenger::Get().Dialog(
        "存档无法读取，\n已从备份恢复，\n备份之后的进度已丢失。\n\n原来的存档不会被覆盖，\n仍保留在存档文件夹中。");
}

void SaveManager::GiveUpOnBoth() {
    // The save file goes last: while it is there, a start after a crash comes here again.
    for (const fs::path& file : {FileDistName(), FileName()}) SetAside(file);
    Messenger::Get().Dialog(
        "存档和备份都无法读取，\n将开始新的游戏。\n\n原来的文件不会被覆盖，\n仍保留在存档文件夹中。");
}

/// Renames or copies "NAME" to "NAME.unreadable-1", or to the next number that is free.
bool SaveManager::SetAside(const fs::path& file, Keeping keeping) {
    fs::path kept;
    for (int number = 1; kept.empty() || Exists(kept); ++number)
        kept = fmt::format("{}.unreadable-{}", file.string(), number);

    // Only a plain file of a save's size is worth a copy; anything else is moved, as it cannot be read over anyway.
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (keeping == Keeping::Copy && fs::is_regular_file(status) && fs::file_size(file, error) <= largestJsonSave)
        fs::copy_file(file, kept, error);
    else
        fs::rename(file, kept, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Warning("cannot keep {}: {}", file.string(), error.message());
        _toSetAside.insert(file);
        return false;
    }
    if (!error) Log::Warning("{} is kept as {}", file.string(), kept.filename().string());
    _toSetAside.erase(file);
    return true;
}

}  // namespace kelvarin
