// Runs a computation of the odds on a thread of its own, so that a window stays responsive while
// the engine plays its thousands of matches. The computation works on its own copies of the
// game's data; its answers come back on the window's thread.
#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

namespace dux {

class OddsTask : public QObject {
  Q_OBJECT
 public:
  explicit OddsTask(QObject* parent = nullptr) : QObject(parent) {}
  ~OddsTask() override { Stop(); }

  // Stops a running computation and starts `work` (given the stop flag to poll). `work` posts
  // its answers with Post, which calls them on this object's thread.
  void Start(std::function<void(const std::atomic<bool>& stop)> work);
  // Asks the computation to stop and waits until it has.
  void Stop();
  // Waits until the computation has ended and its answers have been delivered.
  void Wait();
  bool running() const { return thread_ != nullptr && thread_->isRunning(); }

  // Calls `answer` on this object's thread; dropped when the object is gone by then.
  void Post(std::function<void()> answer);

 private:
  std::unique_ptr<QThread> thread_;
  std::shared_ptr<std::atomic<bool>> stop_;
};

}  // namespace dux
