#pragma once

// The catalogue picker: a modal box with a search field, the source choice (all, catalogue,
// stock) and the found items, each with its add button. It stays open while the user adds any
// number of items, one line per click; the adding is the caller's pick callback.

#include "app/ekranlar/teklif/katalog/tkl_katalog_durumu.h"

#include <QFrame>

#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QStackedWidget;

namespace tarvix {

template <class T> class DpxMiniSecim;
class TklKatalogModeli;

class TklKatalogPenceresi : public QFrame {
    Q_OBJECT
public:
    static constexpr int kGenislik = 720;
    static constexpr int kSatirYuksekligi = 58;

    TklKatalogPenceresi(TklKatalogDurumu::Arama arama, TklKatalogDurumu::Secim secim, QWidget *ust = nullptr);
    ~TklKatalogPenceresi() override;

    TklKatalogDurumu &durum() { return *durum_; }
    QLineEdit *arama() const { return arama_; }
    QListView *liste() const { return liste_; }
    // The add button's place within a row of the list's viewport.
    QRect dugmeAlani(int satir) const;
    QSize sizeHint() const override;

Q_SIGNALS:
    void kapatildi();

private:
    void yenile();

    TklKatalogDurumu *durum_ = nullptr;
    QLineEdit *arama_ = nullptr;
    DpxMiniSecim<QString> *kaynak_ = nullptr;
    QProgressBar *mesgul_ = nullptr;
    QFrame *ayrac_ = nullptr;
    QStackedWidget *govde_ = nullptr;
    QLabel *hata_ = nullptr;
    TklKatalogModeli *model_ = nullptr;
    QListView *liste_ = nullptr;
    QLabel *not_ = nullptr;
};

// Opens the picker over baglam and completes when it closes; every pick goes to secim.
QCoro::Task<> tklKatalogPenceresi(QWidget *baglam, TklKatalogDurumu::Arama arama,
                                  TklKatalogDurumu::Secim secim);

} // namespace tarvix
