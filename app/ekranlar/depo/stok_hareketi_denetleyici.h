#pragma once

#include "app/ekranlar/depo/depo_saglayicilar.h"
#include "app/ekranlar/depo/depo_yazma_akisi.h"
#include "app/kit/ikon.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DpxFormDurumu;
class Kapsayici;

// One movement type the dialog offers.
struct StokHareketTipi {
    QString anahtar;
    QString etiket;
    Ikon simge;
    QRgb renk;
};

// The stock movement dialog without a window: the chosen type, card, warehouse, project and
// location, the typed texts, the station and location lists it watches, and the save on the
// warehouse's write flow. The movement is in the pending file before it is sent; an open outcome
// (no answer, a 5xx, an unreadable success) is read back from the latest movements, and until it
// is settled the dialog offers only "Kaydedilmiş" or the same movement again under the same id.
// An edited input is sent only after the read-back found no trace of the earlier one and the
// user agreed. One pending movement per user: a dialog opened later takes it up and settles it.
class StokHareketiDenetleyici : public QObject {
    Q_OBJECT
public:
    enum class Odak { yok, miktar, neden };

    struct Metinler {
        QString miktar{}, cikisNedeni{}, kimeVerildi{}, teslimAlan{}, girisNedeni{}, belgeNo{}, aciklama{};
        bool operator==(const Metinler &) const = default;
    };

    // What the dialog asks of its window; tests fill them with recordings.
    struct Sorular {
        std::function<void(const QString &baslik, const QString &detay, Odak odak)> hata;
        std::function<void(const QString &mesaj, const QString &alt)> bildirim;
        std::function<void()> kaydedildi; // close with yes
        std::function<QCoro::Task<std::optional<QString>>()> projeAdi;
        // A yes/no question (the edited input while the earlier movement is open); no without one.
        std::function<QCoro::Task<bool>(QString baslik, QString metin)> onay;
        // A refusal that names fields (the body's keys), shown under them with metin for the
        // rest; true when a field took one, else it goes to hata. Empty: the errors go away.
        std::function<bool(const QList<std::pair<QString, QString>> &hatalar, const QString &metin)>
            alanHatalari;
    };

    using Akis = DepoYazmaAkisi<DepoHareketSonucu>;
    // The pending file's key of the movement dialog.
    static inline const QString kAnahtar = QStringLiteral("hareket");

    static const QList<StokHareketTipi> &tipler();
    static bool cikisTipi(const QString &tip);

    StokHareketiDenetleyici(Kapsayici &oturum, std::optional<DepoKarti> kart, Sorular sorular,
                            QObject *ust = nullptr);
    ~StokHareketiDenetleyici() override;

    const QString &tip() const { return tip_; }
    bool cikis() const { return cikisTipi(tip_); }
    const std::optional<DepoKarti> &kart() const { return kart_; }
    bool kartSabit() const { return kartSabit_; }
    // A movement's send or resend, or a read-back of the open one, runs.
    bool mesgul() const;
    // The editor state the save keeps busy (the window's); until then one of its own.
    void durumAyarla(DpxFormDurumu &durum);
    const Metinler &metinler() const { return metinler_; }
    // The open or last write's operation id; empty before the first.
    QString islemId() const { return akis_->islemId().value_or(QString()); }
    Akis &akis() const { return *akis_; }
    // The earlier movement's outcome is open: the dialog shows belirsizMetni and offers only
    // kaydedildiSay and yenidenGonder.
    bool belirsiz() const { return akis_->asama() == YazmaAsamasi::belirsiz; }
    // It came from the pending file (a crash, another dialog), not from this dialog's input.
    bool oncekiOturumdan() const { return geriYuklendi_; }
    QString belirsizMetni() const;

    const SaglayiciDurumu<IstasyonListeleri> &istasyonDurumu() const { return istasyon_.durum(); }
    QList<IdAd> depolar() const;
    // The chosen warehouse, else the first of the list.
    std::optional<qint64> etkinDepo() const;
    std::optional<qint64> secilenProje() const { return proje_; }
    // The station's projects, then those made here that it does not hold.
    QList<IdAd> projeler() const;

    QList<DepoLokasyonu> sunulanLokasyonlar() const;
    bool lokasyonlarYuklendi() const;
    std::optional<qint64> secilenLokasyon() const { return lokasyon_; }
    qint64 kartLokasyonu() const { return kartLokasyonu_; }
    bool lokasyonKarta() const { return lokasyonKarta_; }
    QString onayEtiketi() const;
    // The text for the station lists' failure, empty when there is none to show.
    QString listeHatasi() const;

    void tipSec(const QString &tip);
    void kartSec(const DepoKarti &kart);
    // The product field was typed in: a chosen card is dropped.
    void kartMetniDegisti();
    void depoSec(qint64 depoId);
    void projeSec(std::optional<qint64> projeId);
    void lokasyonSec(std::optional<qint64> lokasyonId);
    void lokasyonKartaAyarla(bool evet);
    void metinleriAyarla(const Metinler &metinler);

    // The body of the movement for that quantity, keys in the order the server documents them.
    Json govde(double miktar) const;
    // "Giriş, 7 adet Ürün": what the pending record tells of the movement.
    QString hareketOzeti(double miktar) const;

    QCoro::Task<> kaydet();
    // The user found the open movement among the latest ones.
    QCoro::Task<> kaydedildiSay();
    // The open movement again, same id and body.
    QCoro::Task<> yenidenGonder();
    QCoro::Task<> yeniProje();

Q_SIGNALS:
    void degisti();

private:
    void girdiDegisti();
    void lokasyonlarGeldi();
    Akis::Gonderim gonderim(const Json &govde) const;
    // Takes up the movement the pending file holds and reads it back.
    QCoro::Task<> bekleyeniAl();
    // A send or resend on the one editor save, an open outcome read back at once; then the step
    // ends unless nothing was sent.
    QCoro::Task<> yazVeBitir(std::function<QCoro::Task<std::optional<DepoHareketSonucu>>()> yazma);
    // After each step of the flow: a stored movement is told (and closes the dialog when it was
    // this dialog's), an open one stays on the band, a refusal is shown.
    void adimBitti();
    // A read-back of the open movement (not a save) keeps the state busy by hand.
    void okumaMesgul(bool mesgul);
    QCoro::Task<bool> duzenlenmisGonderilsinMi();
    QCoro::Task<> kartLokasyonuYukle(qint64 kartId);

    Kapsayici &oturum_;
    Sorular sorular_;
    QString tip_ = QStringLiteral("giris");
    std::optional<DepoKarti> kart_;
    bool kartSabit_ = false;
    std::optional<qint64> depo_;
    std::optional<qint64> proje_;
    QList<IdAd> olusturulanProjeler_;
    QPointer<DpxFormDurumu> durum_;
    QMetaObject::Connection mesgulBagi_;
    std::optional<qint64> lokasyon_;
    qint64 kartLokasyonu_ = 0;
    bool lokasyonKarta_ = false;
    std::optional<std::pair<qint64, qint64>> bekleyenKartLokasyonu_; // card id, location id
    Metinler metinler_;
    Akis *akis_ = nullptr;
    bool geriYuklendi_ = false;
    IstasyonListeleriSaglayici::Izleme istasyon_;
    DepoLokasyonlariSaglayici::Izleme lokasyonlar_;
};

} // namespace tarvix
