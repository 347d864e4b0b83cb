#pragma once

// The point of sale's controller, the only writer of its state: loads halls and menu, follows the
// server by polling the change marker, opens the ticket of a selected table and carries out every
// ticket action through one guarded write path, one write at a time, so that a late answer never
// overwrites newer state. A write whose answer was lost is re-read before the screen lets the
// user act again, and the same action repeated on an unchanged ticket goes under the same request
// id, so the server stores it at most once. It also settles a payment left uncertain.

#include "app/ekranlar/kafe/kafe_pos.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;
class KafeIstemci;
struct KafeAdisyonVeFisler;
struct KafeKapatSonucu;
template <class T> class KafeYazmaAkisi;

using KafeOdemeAkisi = KafeYazmaAkisi<KafeKapatSonucu>;

// The payment write flow of the signed-in user: one for the whole point of sale, shared by the
// controller and the payment window. Made again (the old one closed) when another user or company
// signs in on the same session.
class KafeOdemeAkisiKaynagi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit KafeOdemeAkisiKaynagi(Kapsayici &oturum);
    ~KafeOdemeAkisiKaynagi() override;

    KafeOdemeAkisi &akis() const { return *akis_; }

    // The ticket and body of the close about to start: the flow stores them with its request id
    // before the close leaves ("bekleyen_kafe_odeme_<firma>_<kullanici>.json").
    void kayitHazirla(qint64 adisyonId, Json govde);
    // Where the pending payment is kept for the signed-in user.
    QString kayitYolu() const;

Q_SIGNALS:
    // A new flow took the old one's place.
    void yenilendi();

private:
    void kur();
    QCoro::Task<> kaliciYaz(std::optional<QString> istekId);

    Kapsayici &oturum_;
    std::unique_ptr<KafeOdemeAkisi> akis_;
    std::optional<KafeOturum> oturumKimligi_;
    std::optional<std::pair<qint64, Json>> hazirlanan_;
};

KafeOdemeAkisi &kafeOdemeAkisiProvider(Kapsayici &oturum);

class KafePosDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    // What it takes from its surroundings; tests give their own payment flow, clock and pause.
    struct Ortam {
        KafeIstemci &istemci;
        std::function<KafeOdemeAkisi &()> odemeAkisi;
        KafeYoklamaAyari zamanlar{};
        std::function<QDateTime()> saat{};
        YazmaAkisiTemeli::Bekleme bekleme{}; // the pause before a write's one retry
        bool ilkYukleme = true;              // false: the caller starts the first load itself
    };

    explicit KafePosDenetleyici(Kapsayici &oturum);
    explicit KafePosDenetleyici(Ortam ortam, QObject *ust = nullptr);
    ~KafePosDenetleyici() override;

    const KafePosDurumu &durum() const { return durum_; }

    // The ticket whose payment window is open; the window sets it and puts it back.
    std::optional<qint64> odemePenceresiAdisyonu;

    // Starts over from the initial state; the full load follows right after (unless told not to).
    void kur();

    // ---- Reads and selection; each ends when the state is final ----
    QCoro::Task<> yukle();
    QCoro::Task<> yokla();
    // Ignored while a write runs.
    QCoro::Task<> masaSec(KafeMasa masa);
    const KafePosDurumu &salonSec(qint64 salonId);
    const KafePosDurumu &aramaDegistir(const QString &metin);
    const KafePosDurumu &kategoriSec(qint64 kategoriId);
    const KafePosDurumu &hatayiKapat();
    QCoro::Task<> adisyonGetir(qint64 adisyonId, bool sessiz = false);
    QCoro::Task<> menuYenile();

    // ---- Ticket actions: true when the server took the write ----
    QCoro::Task<bool> urunEkle(KafeUrun urun, double adet = 1, QString not_ = {},
                               QList<qint64> opsiyonIds = {}, std::optional<qint64> varyantId = std::nullopt);
    QCoro::Task<bool> kalemArtir(KafeKalem kalem);
    QCoro::Task<bool> kalemAdet(KafeKalem kalem, double adet);
    QCoro::Task<bool> kalemIptal(KafeKalem kalem, QString sebep, std::optional<double> adet = std::nullopt);
    QCoro::Task<bool> kalemIkram(KafeKalem kalem);
    QCoro::Task<bool> indirim(std::optional<double> oran, QString sebep = {},
                              std::optional<double> tutar = std::nullopt);
    QCoro::Task<bool> misafirAyarla(int sayi);
    QCoro::Task<bool> adisyonIptal(QString sebep);
    QCoro::Task<bool> surukleUygula(MasaSurukleme surukleme);
    // The kitchen tickets the server made; none when the write failed or did not start.
    QCoro::Task<std::optional<QList<qint64>>> mutfagaGonder();

    // ---- Payment hooks ----
    void odemeTamamlandi(qint64 adisyonId);
    QCoro::Task<> odemeBelirsizKapandi(qint64 adisyonId);
    // Settles a payment that stayed uncertain; the message for the cashier, or none.
    QCoro::Task<std::optional<QString>> belirsizOdemeyiDenetle();

    // For tests: whether a poll runs, and the write generation.
    bool yoklaniyor() const { return yoklaniyor_; }
    quint64 yazmaNesli() const { return yazma_; }

Q_SIGNALS:
    void degisti();

private:
    template <class T> using Yazma = std::function<QCoro::Task<T>(QString istekId)>;
    template <class T> QCoro::Task<std::optional<T>> gonder(QString anahtar, Yazma<T> yazma);
    QCoro::Task<bool> korunanYaz(QString anahtar, Yazma<KafeAdisyon> yazma);
    QCoro::Task<> salonlariYenile();
    void adisyonuUygula(const KafeAdisyon &adisyon, std::optional<qint64> masaId);
    void tekrarKurali(const KafeAdisyon &adisyon);
    QCoro::Task<> tekrarOku(qint64 adisyonId);
    void islemBitti();
    QString bilgiVer(const QString &metin);
    // The key of a write: what it does and the ticket it does it to, as the user sees it now.
    QString anahtar(const QString &islem) const;
    void yaz(const KafePosDurumu::Degisiklik &d);
    // A read menu takes its place; a failed read leaves the old one and shows its error.
    void menuYaz(IstekYaniti<KafeMenu> okunan);
    bool canli(quint64 kurulum) const { return kurulum == kurulum_; }
    QDateTime simdi() const;
    std::optional<std::chrono::milliseconds> saatFarkiOku(const std::optional<QDateTime> &sunucu) const;

    struct YoklamaIsareti;

    Ortam ortam_;
    KafePosDurumu durum_;
    quint64 kurulum_ = 0; // raised by every rebuild: a wait that finds another one stops
    quint64 yazma_ = 0;   // the write generation
    bool yoklaniyor_ = false;
    // The last write that ended uncertain: the same write again goes under its id.
    std::optional<std::pair<QString, QString>> belirsizYazma_;
    std::optional<KafeOturum> oturum_;
};

KafePosDenetleyici &kafePosProvider(Kapsayici &oturum);

// The day's sales summary of the header: none until read; at most one read each 30 s unless forced.
class KafePosOzetDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit KafePosOzetDenetleyici(Kapsayici &oturum);
    KafePosOzetDenetleyici(KafeIstemci &istemci, std::function<QDateTime()> saat, QObject *ust = nullptr);

    const std::optional<KafePosOzet> &durum() const { return durum_; }
    QCoro::Task<> yenile(bool zorla = false);

Q_SIGNALS:
    void degisti();

private:
    KafeIstemci &istemci_;
    std::function<QDateTime()> saat_;
    std::optional<KafePosOzet> durum_;
    bool suruyor_ = false;
    std::optional<QDateTime> sonDeneme_;
    quint64 kurulum_ = 0;
    std::optional<KafeOturum> oturum_;
};

KafePosOzetDenetleyici &kafePosOzetProvider(Kapsayici &oturum);

} // namespace tarvix
