#pragma once

#include "app/ekranlar/depo/urun_sorgusu.h"
#include "app/kit/dpx_secici.h"

#include <QWidget>

#include <functional>

class QAbstractButton;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxKoseRozeti;
struct UrunBasligi;

// The product list's filter bar: search (with its clear button), brand, category, stock state,
// the "Gelişmiş" toggle with the count of advanced filters in use, and "Temizle" while a filter
// is on; under it, while shown, the advanced filters (warehouse, card state, barcode). Every
// choice hands a copy of the query (page 1) to the filter action.
class UrunFiltreleri : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void(const UrunSorgusu &)> filtrele;
        std::function<void()> temizle;
        std::function<void()> gelismis;
        std::function<void(const QString &)> arama;
    };
    UrunFiltreleri(const QString &aramaMetni, Eylemler eylemler, QWidget *ust = nullptr);
    // header may be null: the brand, category and warehouse choices then offer only "all".
    void ayarla(const UrunSorgusu &sorgu, const UrunBasligi *baslik, bool gelismisGorunur);
    void aramaMetniAyarla(const QString &metin);

    static QList<DpxSecenek<QString>> stokDurumlari();

    DpxGirdi *arama() const { return arama_; }
    QWidget *aramaTemizle() const { return aramaTemizle_; }
    DpxSecici<QString> *marka() const { return marka_; }
    DpxSecici<QString> *kategori() const { return kategori_; }
    DpxSecici<QString> *durum() const { return durum_; }
    DpxSecici<qint64> *depo() const { return depo_; }
    DpxSecici<QString> *kartDurum() const { return kartDurum_; }
    DpxSecici<QString> *barkod() const { return barkod_; }
    QAbstractButton *gelismisDugmesi() const { return gelismisDugmesi_; }
    DpxKoseRozeti *gelismisRozeti() const { return rozet_; }
    DpxDugme *temizleDugmesi() const { return temizle_; }
    QWidget *gelismisPanel() const { return gelismisPanel_; }

private:
    Eylemler eylemler_;
    UrunSorgusu sorgu_;
    DpxGirdi *arama_;
    QWidget *aramaTemizle_;
    DpxSecici<QString> *marka_;
    DpxSecici<QString> *kategori_;
    DpxSecici<QString> *durum_;
    QAbstractButton *gelismisDugmesi_;
    DpxKoseRozeti *rozet_;
    DpxDugme *temizle_;
    QWidget *gelismisPanel_;
    DpxSecici<qint64> *depo_;
    DpxSecici<QString> *kartDurum_;
    DpxSecici<QString> *barkod_;
};

} // namespace tarvix
