#pragma once
// Observable state of the app: one notifier per fact.
//
// A notifier is a QObject whose `text` and `variant` properties change with
// its value, so QML binds to it and C++ connects to `changed`. ValueNotifier
// holds one value and tells its observers only when a new value differs from
// the old one. Feature states are closed families (see family.h) whose text
// form reads "Family.variant(fields)".
#include <QObject>
#include <QString>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace app::state {

class Notifier : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(QString text READ text NOTIFY changed)
  Q_PROPERTY(QString variant READ variant NOTIFY changed)

 public:
  explicit Notifier(QString name, QObject* parent = nullptr)
      : QObject(parent), name_(std::move(name)) {}
  const QString& name() const { return name_; }
  // Text form of the current value (for logs and tests).
  virtual QString text() const = 0;
  // Variant name of a family value; the value's text for plain values.
  virtual QString variant() const { return text(); }

 signals:
  void changed();

 private:
  QString name_;
};

// Text form of plain values, shared by notifiers and families.
inline std::string value_text(bool v) { return v ? "true" : "false"; }
inline std::string value_text(std::int64_t v) { return std::to_string(v); }
inline std::string value_text(int v) { return std::to_string(v); }
inline std::string value_text(const std::string& v) { return v; }
inline std::string value_text(const QString& v) { return v.toStdString(); }
template <class T>
  requires requires(const T& t) { { t.text() } -> std::convertible_to<std::string>; }
std::string value_text(const T& v) {
  return v.text();
}
template <class T>
std::string value_text(const std::optional<T>& v) {
  return v ? value_text(*v) : std::string("null");
}

template <class T>
concept HasVariantName = requires(const T& t) {
  { t.variant_name() } -> std::convertible_to<std::string>;
};

template <class T>
class ValueNotifier : public Notifier {
 public:
  ValueNotifier(QString name, T initial, QObject* parent = nullptr)
      : Notifier(std::move(name), parent), initial_(initial), value_(std::move(initial)) {}

  const T& value() const { return value_; }
  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }

  // Replaces the value; equal values change nothing and tell no one.
  void set(T v) {
    if (v == value_) return;
    value_ = std::move(v);
    emit changed();
  }
  // Back to the initial value.
  void reset() { set(initial_); }
  // Tells the observers without a change of value.
  void notify() { emit changed(); }

  QString text() const override { return QString::fromStdString(value_text(value_)); }
  QString variant() const override {
    if constexpr (HasVariantName<T>) {
      return QString::fromStdString(value_.variant_name());
    } else {
      return text();
    }
  }

 private:
  T initial_;
  T value_;
};

}  // namespace app::state
