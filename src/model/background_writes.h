// Files the game writes while play goes on: a week's autosave and a season's snapshot are made in
// memory at once and written to the disk (packed, synced, renamed) on a worker thread, so the
// player does not wait for the disk. Off unless a program turns it on (the game's window, the
// headless career); every reader or remover of the files such a write makes waits for it first.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dux {

// Turns background writes on or off; turning them off waits for a pending one.
void SetBackgroundWrites(bool on);

// Runs `write` on the worker when background writes are on, after the writes queued before it;
// otherwise at once, and its FileError reaches the caller. A FileError on the worker is kept as
// `failure` followed by its reason, for TakeBackgroundFailures.
void WriteInBackground(std::string failure, std::function<void()> write);

// Background writes on while one lives; its end waits for the pending write, so a program
// declares it after the folders it writes into and before it removes them.
class BackgroundWrites {
 public:
  BackgroundWrites() { SetBackgroundWrites(true); }
  ~BackgroundWrites() { SetBackgroundWrites(false); }
  BackgroundWrites(const BackgroundWrites&) = delete;
  BackgroundWrites& operator=(const BackgroundWrites&) = delete;
};

// Blocks until no write is pending.
void WaitForBackgroundWrites();

// The messages of the writes that failed on the worker since the last call. Waits for nothing:
// a write still pending reports at a later call.
std::vector<std::string> TakeBackgroundFailures();

}  // namespace dux
