#pragma once

// The match window: links one warehouse product to one of the products a marketplace lists, from
// the state the matrix shows (never read again here). The candidates in the server's order with a
// filter (Turkish case on both sides), each free, bound here or bound elsewhere; the two stock
// options; the save on the controller's flow. A window closed during a save drops the answer: the
// matrix reads the state again whatever comes back.

#include "app/ekranlar/eticaret/ssy_denetleyici.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace tarvix {

class DpxGirdi;
class DpxOnayKutusu;
class DpxTablo;

class SsyEslePenceresi : public QWidget {
    Q_OBJECT
public:
    using Kaydedici =
        std::function<QCoro::Task<SsyKayit>(SsyKatalogUrunu, qint64, SsyIstemci::EsleSecenekleri)>;
    using Onaylayici = std::function<QCoro::Task<bool>(SsyDiyaloglar::Onay)>;

    SsyEslePenceresi(SsyDurum durum, SsyDepoUrunu urun, SsyPazaryeri pazaryeri, Kaydedici kaydet,
                     Onaylayici onay, QWidget *ust = nullptr);
    ~SsyEslePenceresi() override;

    // Shows it in baglam's window: the saved link's message, or none.
    static QCoro::Task<std::optional<QString>> ac(QWidget *baglam, SsyDurum durum, SsyDepoUrunu urun,
                                                  SsyPazaryeri pazaryeri, Kaydedici kaydet);

    // The window's title.
    QString baslik() const;
    // The cell's first mapping, or none.
    const SsyEsleme *hucre() const { return hucre_ ? &*hucre_ : nullptr; }
    bool stokSenkron() const { return stokSenkron_; }
    bool stokGonder() const { return stokGonder_; }
    void stokSenkronKoy(bool acik);
    void stokGonderKoy(bool acik);
    void filtreKoy(const QString &metin);
    // The candidates that pass the filter, in the server's order.
    QList<const SsyKatalogUrunu *> adaylar() const;
    const QString &hataSatiri() const { return hata_; }
    bool kaydediyor() const { return !kaydedilen_.isEmpty(); }
    DpxTablo *liste() const { return liste_; }
    QString sayiMetni() const;

    // The badge and the button of a candidate.
    struct AdayDurumu {
        QString rozet;
        QString dugme;
        bool burada = false;
        bool baska = false;
    };
    AdayDurumu adayDurumu(const SsyKatalogUrunu &aday) const;

    // Choosing a candidate (the row's button): the checks, the question for a product bound
    // elsewhere, the save.
    QCoro::Task<> sec(SsyKatalogUrunu aday);

Q_SIGNALS:
    void kaydedildi(const QString &mesaj);

private:
    void ciz();

    SsyDurum durum_;
    SsyDepoUrunu urun_;
    SsyPazaryeri pazaryeri_;
    Kaydedici kaydet_;
    Onaylayici onay_;
    std::optional<SsyEsleme> hucre_;
    bool stokSenkron_ = true;
    bool stokGonder_ = true;
    QString filtre_;
    QString kaydedilen_;
    QString hata_;
    // The marketplace's products, unpacked from the state while the window is open.
    QList<SsyKatalogUrunu> tumu_;
    QList<QString> aramaMetinleri_;
    DpxOnayKutusu *senkronKutusu_;
    DpxOnayKutusu *gonderKutusu_;
    DpxGirdi *arama_;
    QWidget *sayi_;
    QWidget *hataEtiketi_;
    DpxTablo *liste_;
    QWidget *bos_;
};

} // namespace tarvix
