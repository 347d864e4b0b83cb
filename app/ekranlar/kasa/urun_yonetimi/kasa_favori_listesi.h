#pragma once

#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"

#include <QAbstractListModel>
#include <QListView>

namespace tarvix {

// The rows of one favourites column, kept as the product records themselves.
class KasaFavoriModeli : public QAbstractListModel {
    Q_OBJECT
public:
    enum Rol { IdRolu = Qt::UserRole + 1, FiyatRolu };
    using QAbstractListModel::QAbstractListModel;
    void ayarla(QList<KasaYonetimUrun> urunler);
    const QList<KasaYonetimUrun> &urunler() const { return urunler_; }
    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &indeks, int rol = Qt::DisplayRole) const override;

private:
    QList<KasaYonetimUrun> urunler_;
};

// One column of the favourites editor: rows of 46 px with a star, the name and the till price;
// a click anywhere on a row reports its product. An empty column says so under a pale star.
class KasaFavoriListesi : public QListView {
    Q_OBJECT
public:
    KasaFavoriListesi(bool favoriler, QString bosMetni, QWidget *ust = nullptr);
    KasaFavoriModeli *modeli() const { return model_; }
    const QString &bosMetni() const { return bosMetni_; }
    static constexpr int kSatirYuksekligi = 46;

Q_SIGNALS:
    void secildi(qint64 id);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    KasaFavoriModeli *model_;
    bool favoriler_;
    QString bosMetni_;
};

} // namespace tarvix
