// The card state file: how it is created, mapped, checked and locked.
// The driver keeps one open for the life of the process; kvcard opens it
// for one command.
//
// The lock is the kernel's lock of the open file (flock), which belongs to
// the open file description: nothing of it lies in the file's bytes, and it
// goes away with the process that holds it.  One CardFile serves one thread
// at a time; a child process forked with it open reopens the file at its
// first exchange, since an open file shared with the parent would share its
// lock.
#ifndef KV_DRIVER_CARD_FILE_H
#define KV_DRIVER_CARD_FILE_H

#include "card/card_image.h"
#include "card/card_status.h"
#include "card/card_watch.h"

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace korvn {

// Writes a power-on card at `path`, atomically: a complete file appears or
// nothing changes.  With replaceExisting false, an existing file is left
// alone and counts as success (another process created it first).  With it
// true, the file it replaces is locked meanwhile (when it can be), so that
// an exchange under way on it ends first and the next one moves to the new
// file.
CardStatus CreatePowerOnCard(const std::string& path, bool replaceExisting);

// Whether a card can live at `path`: nothing there or a regular file of
// ours, in a folder where files can be created.  Ok, Folder, NotRegularFile,
// NotOwner or CannotHoldCard; creates nothing that stays.
CardStatus CheckPathCanHoldCard(const std::string& path);

class CardFile {
public:
    CardFile() = default;
    CardFile(const CardFile&) = delete;
    CardFile& operator=(const CardFile&) = delete;
    ~CardFile() { Close(); }

    // Opens and maps the file at `path`, creating it at power-on state when
    // missing.  On failure nothing stays open.
    CardStatus Open(const std::string& path);
    void Close();
    bool IsOpen() const { return image_ != nullptr; }
    const std::string& Path() const { return path_; }

    // Takes the card's lock, checks that the file is still the one at the
    // path (Replaced when the path names another file or none) and still
    // whole, runs `fn(CardImage&)` and releases the lock.  `fn` runs only
    // when the result is Ok; it must not throw.
    template <class Fn>
    CardStatus Exchange(Fn&& fn)
    {
        const CardStatus status = Lock();
        if (status.Ok()) {
            fn(*image_);
            Unlock();
        }
        return status;
    }

private:
    CardStatus Lock();
    void Unlock();
    // Under the lock: the path still names our file, of a card's size.
    CardStatus CheckStillAtPath() const;

    int fd_ = -1;
    CardImage* image_ = nullptr;
    std::string path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    unsigned forkGeneration_ = 0;  // of the process that opened it
    // The path is looked at again only after something happened to the
    // file or its folder; a stat at every exchange would cost more than the
    // exchange.
    CardWatch watch_;
    bool pathChecked_ = false;
};

}  // namespace korvn

#endif
