#include "exchange/PuzzleFile.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// Closes the file on every path; Close() reports whether closing worked.
class TOpenFile {
public:
    explicit TOpenFile(std::FILE* file) : file_(file) {}
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    ~TOpenFile() { Close(); }

    std::FILE* Get() const { return file_; }
    bool Close()
    {
        if (!file_)
            return true;
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        return closed;
    }

private:
    std::FILE* file_;
};

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string FileError(const fs::path& path, std::string_view what)
{
    return "Het bestand " + Quoted(path.string()) + " " + std::string(what);
}

// A name for the temporary file that does not exist yet, next to the target; the file is
// created exclusively so that nothing existing is ever overwritten by it.
std::FILE* CreateTemporaryNextTo(const fs::path& target, fs::path& temporary)
{
    for (int n = 0; n < 100; ++n) {
        fs::path candidate = target;
        candidate.replace_filename("." + target.filename().string() + ".tmp" + std::to_string(n));
        if (std::FILE* file = std::fopen(candidate.string().c_str(), "wbx")) {
            temporary = candidate;
            return file;
        }
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec)))
            return nullptr;  // not a name clash: the folder itself refuses
    }
    return nullptr;
}

}  // namespace

std::string SavedStatusText(std::string_view fileName) { return "opgeslagen : " + std::string(fileName); }
std::string OpenedStatusText(std::string_view fileName) { return "geopend : " + std::string(fileName); }
std::string PuzzleWindowTitle(std::string_view fileName) { return "Zifferon : " + std::string(fileName); }

TPuzzleFileRecord RecordFromBoard(const TBoard& board)
{
    TPuzzleFileRecord record;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            const std::size_t at = TPuzzleFileRecord::DigitOffset(x, y);
            record.bytes[at] = board(x, y).digit;
            record.bytes[at + 1] = board(x, y).kind == ckGiven ? 1 : 0;
        }
    return record;
}

void RecordIntoBoard(const TPuzzleFileRecord& record, TBoard& board)
{
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            board(x, y) = {record.Digit(x, y), record.Flag(x, y) != 0 ? ckGiven : ckEntered};
}

TPuzzleFileRead PuzzleRecordFromBytes(std::span<const std::uint8_t> bytes, std::string_view shownName)
{
    TPuzzleFileRead result;
    const std::string name = Quoted(shownName);
    if (bytes.size() < PuzzleFileSize) {
        result.error = "Het bestand " + name + " is geen puzzelbestand: het bevat " +
                       std::to_string(bytes.size()) + " bytes, een puzzelbestand heeft er 162.";
        return result;
    }
    for (std::size_t i = 0; i < PuzzleFileSize; ++i)
        result.record.bytes[i] = bytes[i];
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (result.record.Digit(x, y) > 9) {
                result.error = "Het bestand " + name + " is geen puzzelbestand: kolom " +
                               std::to_string(x) + ", rij " + std::to_string(y) + " heeft het cijfer " +
                               std::to_string(result.record.Digit(x, y)) +
                               " (toegestaan zijn 0 tot en met 9).";
                return result;
            }
    return result;
}

TPuzzleFileRead ReadPuzzleFile(const fs::path& path)
{
    TPuzzleFileRead result;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        result.error = Quoted(path.string()) + " is een map en geen puzzelbestand.";
        return result;
    }
    TOpenFile file(std::fopen(path.string().c_str(), "rb"));
    if (!file.Get()) {
        result.error = FileError(path, fs::exists(path, ec) ? "kan niet worden geopend." : "bestaat niet.");
        return result;
    }
    std::uint8_t buffer[PuzzleFileSize];
    const std::size_t got = std::fread(buffer, 1, PuzzleFileSize, file.Get());
    const bool readError = std::ferror(file.Get()) != 0;
    file.Close();  // a failed close after reading loses nothing
    if (readError) {
        result.error = FileError(path, "kan niet worden gelezen.");
        return result;
    }
    return PuzzleRecordFromBytes(std::span(buffer, got), path.string());
}

std::size_t WriteWithFwrite(std::FILE* file, const std::uint8_t* data, std::size_t count)
{
    return std::fwrite(data, 1, count, file);
}

TPuzzleFileWrite WritePuzzleFile(const fs::path& path, const TPuzzleFileRecord& record,
                                 const TPuzzleFileWriteStep& write)
{
    TPuzzleFileWrite result;
    std::error_code ec;
    fs::path target = path;
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    const bool targetExists = fs::exists(target, ec);
    const std::string keptOld = targetExists ? " Het bestaande bestand is niet veranderd." : "";
    if (fs::is_directory(target, ec)) {
        result.error = Quoted(path.string()) + " is een map; de puzzel is niet bewaard.";
        return result;
    }

    fs::path temporary;
    TOpenFile file(CreateTemporaryNextTo(target, temporary));
    if (!file.Get()) {
        const fs::path folder = fs::absolute(target, ec).parent_path();
        const char* reason = fs::is_directory(folder, ec) ? " kan niet worden geschreven." : " bestaat niet.";
        result.error = FileError(path, "kan niet worden bewaard: de map " + Quoted(folder.string()) + reason + keptOld);
        return result;
    }
    if (targetExists)
        fs::permissions(temporary, fs::status(target, ec).permissions(), ec);  // best effort

    const bool written = write(file.Get(), record.bytes, PuzzleFileSize) == PuzzleFileSize &&
                         std::fflush(file.Get()) == 0;
    const bool closed = file.Close();
    bool renamed = false;
    if (written && closed) {
        fs::rename(temporary, target, ec);
        renamed = !ec;
    }
    if (!renamed) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        result.error = FileError(path, "kan niet worden bewaard: het schrijven is mislukt." + keptOld);
    }
    return result;
}

std::string FileNameOf(const fs::path& path) { return path.filename().string(); }
