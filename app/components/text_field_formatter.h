#pragma once
// The state of one formatted text field: its text and caret after each edit,
// run through the chain of its kind. QML fields bind `text` and hand every
// user edit to `edit`; the text is told anew even when an edit was refused,
// so the field shows the kept text again.
#include "app/components/text_formatters.h"

#include <QObject>
#include <QString>

namespace app::components {

class TextFieldFormatter : public QObject {
  Q_OBJECT
  Q_PROPERTY(Kind kind READ kind WRITE set_kind NOTIFY kindChanged)
  Q_PROPERTY(int precision READ precision WRITE set_precision NOTIFY kindChanged)
  Q_PROPERTY(QString text READ text NOTIFY textChanged)
  Q_PROPERTY(int cursor READ cursor NOTIFY textChanged)
  // An amount edit that brought a second decimal separator (a point and a
  // comma, or two of either) was refused: the amount is not guessed, and
  // the field says so until its point is gone or its text is set anew.
  Q_PROPERTY(bool separatorRefused READ separator_refused NOTIFY textChanged)

 public:
  // Capitalised: QML reads enum values by upper-case names only.
  enum class Kind { Amount, MarketAmount, Address, Port, Plain };
  Q_ENUM(Kind)

  explicit TextFieldFormatter(QObject* parent = nullptr) : QObject(parent) {}

  Kind kind() const { return kind_; }
  void set_kind(Kind k);
  int precision() const { return precision_; }
  void set_precision(int p);
  const QString& text() const { return value_.text; }
  bool separator_refused() const { return separator_refused_; }
  int cursor() const { return value_.selectionExtent < 0 ? static_cast<int>(value_.text.size()) : value_.selectionExtent; }

  // The user changed the text to `text` with the caret at `cursor`.
  Q_INVOKABLE void edit(const QString& text, int cursor);
  // Sets the text from outside (not an edit).
  Q_INVOKABLE void setText(const QString& text);

 signals:
  void kindChanged();
  void textChanged();

 private:
  FormatterChain chain() const;

  Kind kind_ = Kind::Amount;
  int precision_ = 8;
  EditValue value_;
  bool separator_refused_ = false;
};

// Whether `text` holds more than one decimal separator ("." or ",").
bool has_two_separators(const QString& text);

// Makes the app's C++ types known to QML (the program and the QML tests).
void register_qml_types();

}  // namespace app::components
