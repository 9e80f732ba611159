#pragma once
// Dialogs are opened through the DialogService and answered as continuations.
#include "app/state/async.h"

#include <QAbstractListModel>
#include <QObject>
#include <QVariant>

#include <map>
#include <vector>

namespace app::state {

// The open dialogs as rows, bottom first, each with its entry (the map of
// `DialogService::open`) in the role "entry". A dialog that opens or closes
// inserts or removes only its own row, so the views of the others stay.
class DialogRows : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  // Follows the open list: rows of dialogs that went are removed, rows of
  // new ones inserted where they stand.
  void sync(const QVariantList& open);

 private:
  QVariantList rows_;
};

// Open dialogs, shown by the root view above the pages. `show` answers with
// the result the dialog closes with (an invalid QVariant when closed without one).
// Each entry of `open` holds the arguments, "id", "kind" and "source".
class DialogService : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList open READ open NOTIFY openChanged)
  Q_PROPERTY(bool mounted READ mounted WRITE set_mounted NOTIFY mountedChanged)
  Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

 public:
  explicit DialogService(QObject* parent = nullptr) : QObject(parent) {
    connect(this, &DialogService::openChanged, this, [this] { rows_.sync(open()); });
  }

  // The QML file that shows a kind of dialog; kinds without one show the
  // plain message dialog.
  // `defaults`: arguments every dialog of the kind has unless it is shown
  // with its own ("dismissible": a tap beside it closes it).
  void register_kind(const QString& kind, QString source, QVariantMap defaults = {}) {
    sources_[kind] = std::move(source);
    defaults_[kind] = std::move(defaults);
  }

  // Where a dialog stands: `own` dialogs lie over the desktop root's pages,
  // `root` dialogs over everything, so a root dialog is always above an own one.
  enum class Layer { own, root };

  Async<QVariant> show(const QString& kind, QVariantMap args);
  // A dialog opened: its id (for `close`) and its answer. The id is 0 when
  // nothing opened (the root view is not mounted; the answer is then given).
  struct Opened {
    int id = 0;
    Async<QVariant> result;
  };
  Opened open_dialog(const QString& kind, QVariantMap args, const QString& route = {}, Layer layer = Layer::root);
  // The same as a named route of a layer ("/desktopPopup").
  Async<QVariant> show_route(const QString& kind, QVariantMap args, const QString& route, Layer layer);
  Q_INVOKABLE void close(int id, const QVariant& result = {});
  void close_all();
  // Closes the layer's topmost dialogs while their route is `route`; the
  // first dialog with another route, and everything beneath it, stays.
  void close_top_routes(Layer layer, const QString& route);
  // The route names of a layer's dialogs, bottom first.
  std::vector<QString> routes(Layer layer) const;

  QVariantList open() const;
  QAbstractItemModel* rows() { return &rows_; }
  // False until the root view is mounted: dialogs asked for before that are answered at once.
  bool mounted() const { return mounted_; }
  void set_mounted(bool m);

 signals:
  void openChanged();
  void mountedChanged();

 private:
  struct Entry {
    int id;
    QString kind;
    QVariantMap args;
    Async<QVariant> result;
    QString route;
    Layer layer = Layer::root;
  };
  std::vector<Entry> open_;
  std::map<QString, QString> sources_;
  std::map<QString, QVariantMap> defaults_;
  int next_id_ = 1;
  bool mounted_ = false;
  DialogRows rows_;
};

}  // namespace app::state
