// One worker thread drains the writes in the order they came. The game writes in the background
// at most once in ten weeks, but the season's change writes twice in a row (the autosave of the
// season's end, the new season's snapshot): the second queues behind the first instead of
// holding up the game until the first is on the disk.
#include "model/background_writes.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "model/file_error.h"

namespace dux {
namespace {

struct Job {
  std::string failure;
  std::function<void()> write;
};

struct Writer {
  std::mutex lock;  // guards everything below but `worker` and `on`
  std::condition_variable idle;
  std::deque<Job> queue;
  bool draining = false;  // a worker runs, or is about to, until the queue is empty
  std::vector<std::string> failures;
  // Started, joined and replaced only by the game's own thread.
  std::thread worker;
  bool on = false;

  void Drain() {
    std::unique_lock<std::mutex> guard(lock);
    while (!queue.empty()) {
      Job job = std::move(queue.front());
      queue.pop_front();
      guard.unlock();
      std::string failed;
      try {
        job.write();
      } catch (const FileError& e) {
        failed = job.failure + e.what();
      }
      guard.lock();
      if (!failed.empty()) failures.push_back(std::move(failed));
    }
    draining = false;
    idle.notify_all();
  }

  void Join() {
    {
      std::unique_lock<std::mutex> guard(lock);
      idle.wait(guard, [this] { return !draining; });
    }
    if (worker.joinable()) worker.join();
  }
  // Writes still waiting when the program ends are finished before it does.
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
  std::unique_lock<std::mutex> guard(w.lock);
  w.queue.push_back({std::move(failure), std::move(write)});
  if (w.draining) return;  // the running worker takes it after the writes before it
  w.draining = true;
  guard.unlock();
  // The worker before has left its loop; only its thread is left to join.
  if (w.worker.joinable()) w.worker.join();
  w.worker = std::thread([&w] { w.Drain(); });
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
