#pragma once

// The side column's card of orders waiting to be packed (a row click opens the order as a scan
// would), the repeat-customer badge of the open package, and the history window over the packing
// client.

#include "app/ekranlar/ortak/musteri_gecmisi.h"
#include "app/ekranlar/paketleme/pk_paketlenecek.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class PaketlemeIstemci;
class TokensizIstemci;

// The channel's colour, its key matched exactly; grey for any other.
QColor pkKanalRengi(const QString &pazaryeri);
// A cargo company's name without a trailing "Marketplace".
QString pkKargoKisaAdi(const QString &firma);

// The history window of one order's buyer; with hazir it shows that history and asks nothing.
QCoro::Task<> musteriGecmisiAc(QWidget *baglam, PaketlemeIstemci &istemci, QString kanal, QString siparisNo,
                               std::optional<MusteriGecmisi> hazir = std::nullopt);

struct PaketleneceklerGirdisi {
    Kapsayici &oturum;
    PaketlemeIstemci &istemci;
    TokensizIstemci *gorseller = nullptr;
    std::function<void(QString)> sec; // an order number, as if its label had been scanned
    std::chrono::milliseconds aralik = std::chrono::seconds(60);
};

class PaketleneceklerKarti : public QWidget {
    Q_OBJECT
public:
    explicit PaketleneceklerKarti(PaketleneceklerGirdisi girdi, QWidget *ust = nullptr);

    // While a package is open the timer's ticks are skipped and rows do not react; its end reloads.
    void mesgulAyarla(bool mesgul);
    // Changes when a package was recorded: the list is loaded again.
    void anahtarAyarla(qint64 anahtar);
    // One load, unless one is running.
    void yukle();
    // The timer's tick: a load unless a package is open.
    void tik();

    const std::optional<PaketlenecekListesi> &liste() const { return liste_; }
    const QString &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool mesgul() const { return mesgul_; }
    QString baslik() const;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    static QCoro::Task<> yukleIs(QPointer<PaketleneceklerKarti> ben, PaketlemeIstemci *istemci);
    void kur();
    QWidget *satir(const Paketlenecek &p);

    PaketleneceklerGirdisi girdi_;
    std::optional<PaketlenecekListesi> liste_;
    QString hata_;
    bool yukleniyor_ = false, mesgul_ = false, ilk_ = true;
    std::optional<qint64> anahtar_;
    QTimer zamanlayici_;
    QVBoxLayout *govde_ = nullptr;
    class QLabel *baslik_ = nullptr;
    QWidget *icerik_ = nullptr;
};

// Beside the open package's number: "Tekrar müşteri · N" once the history says so; a failure shows
// nothing. A click opens the history already read.
class OkutulanTekrarRozeti : public QWidget {
    Q_OBJECT
public:
    OkutulanTekrarRozeti(PaketlemeIstemci &istemci, QString kanal, QString siparisNo, QWidget *ust = nullptr);
    // Another order forgets the history at once and asks again.
    void siparisAyarla(const QString &kanal, const QString &siparisNo);
    const std::optional<MusteriGecmisi> &gecmis() const { return gecmis_; }
    bool rozetVar() const;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    static QCoro::Task<> oku(QPointer<OkutulanTekrarRozeti> ben, PaketlemeIstemci *istemci, QString kanal,
                             QString siparisNo, quint64 kusak);
    void kur();

    PaketlemeIstemci &istemci_;
    QString kanal_, siparisNo_;
    std::optional<MusteriGecmisi> gecmis_;
    quint64 kusak_ = 0;
    bool istendi_ = false;
    QWidget *rozet_ = nullptr;
};

} // namespace tarvix
