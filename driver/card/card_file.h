// The card state file: how it is created, mapped, checked and locked.
// The driver keeps one open for the life of the process; kvcard opens it
// for one command.
#ifndef KV_DRIVER_CARD_FILE_H
#define KV_DRIVER_CARD_FILE_H

#include "card/card_image.h"
#include "card/card_status.h"

#include <cstdint>
#include <string>

namespace korvn {

// Writes a power-on card at `path`, atomically: a complete file appears or
// nothing changes.  With replaceExisting false, an existing file is left
// alone and counts as success (another process created it first).
CardStatus CreatePowerOnCard(const std::string& path, bool replaceExisting);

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

    // Checks that the file is still whole and still the one at the path,
    // takes the card's lock, runs `fn(CardImage&)` and releases the lock.
    // `fn` runs only when the result is Ok; it must not throw.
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

    int fd_ = -1;
    CardImage* image_ = nullptr;
    std::string path_;
};

}  // namespace korvn

#endif
