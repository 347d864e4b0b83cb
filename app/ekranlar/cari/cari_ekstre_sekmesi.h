#pragma once

#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_veri.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class DpxTablo;
template <class T> class DpxSecici;

// The "Hesap Ekstresi" tab of the account detail screen: the statement the server computed,
// filtered by a search and a kind, with its links and deletions, collections and payments, print
// page and CSV. It watches the statement of (account, row limit) itself; the screen watching the
// same key shares the load.
class CariEkstreSekmesi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        int limit = 500;
        // "Tümünü yükle": the screen raises its limit and hands it in with limitAyarla. Without
        // it the tab raises its own.
        std::function<void()> tumunuYukle{};
        // Opens an application path (an invoice); without it the quote module's opener.
        std::function<void(const QString &)> baglantiAc{};
    };
    static constexpr int kTumLimit = 5000;

    CariEkstreSekmesi(Kapsayici &kapsayici, CariDetay detay, Ayar ayar, QWidget *ust = nullptr);
    CariEkstreSekmesi(Kapsayici &kapsayici, CariDetay detay, QWidget *ust = nullptr)
        : CariEkstreSekmesi(kapsayici, std::move(detay), Ayar{}, ust) {}
    ~CariEkstreSekmesi() override;

    void limitAyarla(int limit);
    int limit() const { return ayar_.limit; }

    // The search text and the kind ("", "fatura", "hareket"); each rebuilds at once.
    void aramaAyarla(const QString &metin);
    void turAyarla(const QString &tur);
    const std::optional<CariEkstre> &sonEkstre() const { return son_; }
    QList<EkstreSatiri> gorunenler() const;
    bool kaydediliyor() const { return kaydediliyor_; }
    DpxTablo *tablo() const { return tablo_; }

    // The header's actions: CSV of the visible rows, the print page of the visible rows.
    QCoro::Task<> csv();
    QCoro::Task<> yazdir();

private:
    void izle();
    void yenile();
    void kartiKur();
    void tabloyuKur(const QList<EkstreSatiri> &gorunen);
    void hareketAc(QString tur);
    void baglantiAc(const QString &yol);

    Kapsayici &kapsayici_;
    CariDetay detay_;
    Ayar ayar_;
    CariEkstreSaglayici::Izleme izleme_;
    QMetaObject::Connection izlemeBaglantisi_;
    std::optional<CariEkstre> son_;
    QString arama_;
    QString tur_;
    bool kaydediliyor_ = false;
    std::optional<qsizetype> kartSayisi_;
    bool kartDuzenle_ = false;
    bool kartKuruldu_ = false;
    // The records of the table's rows, by source and id, as last set.
    QList<QPair<QString, qint64>> tabloAnahtarlari_;

    QVBoxLayout *dizi_;
    QPointer<QWidget> kart_;
    QWidget *eylemler_;
    QWidget *tahsilat_;
    QWidget *odeme_;
    DpxDugme *csvDugmesi_;
    DpxDugme *yazdirDugmesi_;
    QWidget *govde_;
    QProgressBar *bar_;
    QVBoxLayout *durumYeri_;
    QWidget *suzgec_;
    QLineEdit *aramaAlani_;
    DpxSecici<QString> *turSecici_;
    QLabel *sayac_;
    QVBoxLayout *tabloYeri_;
    DpxTablo *tablo_;
    QVBoxLayout *uyariYeri_;
};

} // namespace tarvix
