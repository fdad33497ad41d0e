/*
 * Finds sound files named on the command line and reads them whole. soundFolders builds the search
 * list from the current folder and two folders next to the running executable, which
 * selfExecutable locates. findSound walks that list in order: in each folder it tries the exact
 * name first, then scans the folder for a case-folded match, and it only ever returns regular
 * files. readWholeFile then loads the chosen path with a size cap. It refuses anything that is not
 * a regular file or is over the limit, including a file that grows past the limit while being
 * read.
 */
#include "soundfiles.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Lower-cases ASCII and the Finnish and Swedish capitals (UTF-8), enough to match the
// game's own file names whatever case an older copy of a file carries.
std::string foldCase(const std::string &s)
{
    std::string out;
    out.reserve(s.size());
    // Walks byte by byte. A 0xC3 lead byte is copied together with the byte after it, so a
    // two-byte character is never split. The i + 1 bound makes a lone 0xC3 at the very end fall
    // through to the plain copy.
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < s.size()) {
            unsigned char d = static_cast<unsigned char>(s[i + 1]);
            // Adding 0x20 to the second byte lower-cases these three, e.g. the bytes C3 84 become
            // C3 A4.
            if (d == 0x84 || d == 0x85 || d == 0x96) // Ä Å Ö -> ä å ö
                d = static_cast<unsigned char>(d + 0x20);
            out += static_cast<char>(c);
            out += static_cast<char>(d);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool isRegularFile(const fs::path &p)
{
    std::error_code ec;
    // The error_code overload returns false instead of throwing, so a missing or unreadable entry
    // simply counts as not a file.
    return fs::is_regular_file(p, ec);
}

} // namespace

std::string selfExecutable()
{
    std::error_code ec;
    // If the link cannot be read, the empty result makes soundFolders search only the current
    // folder.
    std::string exe = fs::read_symlink("/proc/self/exe", ec).string();
    if (ec)
        return {};
    const std::string deleted = " (deleted)";
    // The length test leaves a path consisting of nothing but the mark as it is; "/opt/mk
    // (deleted)" becomes "/opt/mk".
    if (exe.size() > deleted.size() && exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0)
        exe.erase(exe.size() - deleted.size());
    return exe;
}

std::vector<std::string> soundFolders()
{
    // The current folder is always first, so a sound there wins over an installed one of the same
    // name.
    std::vector<std::string> folders{"."};
    const std::string exe = selfExecutable();
    if (!exe.empty()) {
        const fs::path own = fs::path(exe).parent_path();
        // lexically_normal tidies the joined path, folding any ".." segments, without touching the
        // disk.
        folders.push_back((own / MK_INSTALLED_SOUNDS_REL).lexically_normal().string());
        // In a build tree a link beside the player leads to the repository's sounds.
        folders.push_back((own / "sounds").string());
    }
    return folders;
}

std::string findSound(const std::string &name, const std::vector<std::string> &folders)
{
    if (name.empty())
        return {};
    // A slash means the caller gave a path, so it is used as given, with no folder search and no
    // case folding.
    if (name.find('/') != std::string::npos)
        return isRegularFile(name) ? name : std::string();

    const std::string folded = foldCase(name);
    for (const std::string &folder : folders) {
        // Within each folder the exact name is tried before the scan, and folders are fully tried
        // in order. A case-folded match in an earlier folder therefore beats an exact match in a
        // later one.
        const fs::path exact = fs::path(folder) / name;
        if (isRegularFile(exact))
            return exact.string();
        std::error_code ec;
        // An error opening or stepping through a folder quietly ends that folder's scan and moves
        // on. Directory order is unspecified, so if several names fold alike, any one of them may
        // be returned.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (foldCase(it->path().filename().string()) == folded && isRegularFile(it->path()))
                return it->path().string();
        }
    }
    return {};
}

ReadResult readWholeFile(const std::string &path, std::vector<char> &out, long long limit)
{
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer; O_CLOEXEC keeps the
    // descriptor out of any child process.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return ReadResult::Unreadable;
    // Closes the descriptor on every return below.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // The type is checked on the open descriptor rather than on the name, so what is read is
    // exactly what was checked.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return ReadResult::Unreadable;
    if (st.st_size > limit)
        return ReadResult::TooBig;
    // Read to the limit and one byte past it: a file that grows while read is still refused.
    out.resize(static_cast<size_t>(st.st_size) + 1);
    // Example: a 1000-byte file gets a 1001-byte buffer; a read of 1000 and then a read of 0 end
    // the loop with got at 1000.
    size_t got = 0;
    for (;;) {
        // When the buffer is full it either proves the file is over the limit, or it doubles but
        // never beyond limit + 1. So at most one byte past the limit is ever read.
        if (got == out.size()) {
            if (static_cast<long long>(got) > limit)
                return ReadResult::TooBig;
            out.resize(std::min<size_t>(out.size() * 2, static_cast<size_t>(limit) + 1));
        }
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        // A read interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ReadResult::Unreadable;
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    if (static_cast<long long>(got) > limit)
        return ReadResult::TooBig;
    // Trims to the bytes actually read, so a file that shrank during the read yields only what was
    // there.
    out.resize(got);
    return ReadResult::Ok;
}
