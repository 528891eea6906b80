// The odds' worker thread.
#include "ui/screens/odds_task.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace dux {

void OddsTask::Start(std::function<void(const std::atomic<bool>& stop)> work) {
  Stop();
  stop_ = std::make_shared<std::atomic<bool>>(false);
  auto stop = stop_;
  thread_.reset(QThread::create([work = std::move(work), stop] { work(*stop); }));
  thread_->start();
}

void OddsTask::Stop() {
  if (stop_) stop_->store(true);
  if (thread_) thread_->wait();
  thread_.reset();
  // Answers the stopped computation posted are still queued: they go with it.
  QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

void OddsTask::Wait() {
  if (thread_) thread_->wait();
  // The answers it posted arrive before the caller goes on.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void OddsTask::Post(std::function<void()> answer) {
  QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
}

}  // namespace dux
