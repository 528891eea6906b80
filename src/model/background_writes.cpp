// One worker thread at a time, started for each write after the one before has been joined: the
// game writes in the background at most once in ten weeks, so a queue would never fill.
#include "model/background_writes.h"

#include <mutex>
#include <thread>
#include <utility>

#include "model/file_error.h"

namespace dux {
namespace {

struct Writer {
  std::mutex lock;  // guards `failures`
  std::vector<std::string> failures;
  // Started, joined and replaced only by the game's own thread.
  std::thread worker;
  bool on = false;

  void Join() {
    if (worker.joinable()) worker.join();
  }
  // A write still running when the program ends is finished before it does.
  ~Writer() { Join(); }
};

Writer& TheWriter() {
  static Writer writer;
  return writer;
}

}  // namespace

void SetBackgroundWrites(bool on) {
  Writer& w = TheWriter();
  if (!on) w.Join();
  w.on = on;
}

void WriteInBackground(std::string failure, std::function<void()> write) {
  Writer& w = TheWriter();
  if (!w.on) {
    write();
    return;
  }
  w.Join();
  w.worker = std::thread([&w, failure = std::move(failure), write = std::move(write)] {
    try {
      write();
    } catch (const FileError& e) {
      std::lock_guard<std::mutex> guard(w.lock);
      w.failures.push_back(failure + e.what());
    }
  });
}

void WaitForBackgroundWrites() {
  TheWriter().Join();
}

std::vector<std::string> TakeBackgroundFailures() {
  Writer& w = TheWriter();
  std::lock_guard<std::mutex> guard(w.lock);
  return std::exchange(w.failures, {});
}

}  // namespace dux
