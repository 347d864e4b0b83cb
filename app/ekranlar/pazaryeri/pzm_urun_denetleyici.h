#pragma once

// The logic of a channel's products tab without a window, on the paged list: the page shown (kept
// under a failing reload, dropped by a sign-in or right refusal), the search after the list's
// pause and the page, the in-place stock and
// price fields by row, and the three writes. A stock-and-price change and an opening or closing
// go on the hub's uncertain-write flow, one per row: the same values keep their flow and request
// id, changed values wait while an outcome is open and then get a new one. Each attempt is kept
// in the user's private pending file before it goes, so what a crash left open is taken up (as
// open, under its id) when the channel's products tab is made again.

#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"
#include "app/ekranlar/pazaryeri/pzm_soru_urun.h"
#include "app/ekranlar/pazaryeri/pzm_urun_islemci.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;
class SatirMesgulleri;

// One in-place field: the typed text and the last value the server gave, as text.
struct PzmUrunAlani {
    QString metin{}, sunucuMetni{};
    bool degisti() const { return metin.trimmed() != sunucuMetni; }
};

// A toast: title, second line, error style.
struct PzmUrunBildirimi {
    QString baslik{}, alt{};
    bool hata = false;
    bool operator==(const PzmUrunBildirimi &) const = default;
};

// What a confirmed send carries: only the changed values, and the confirmation's texts.
struct PzmGonderimPlani {
    qint64 satirId = 0, mappingId = 0;
    std::optional<qint64> stok{};
    std::optional<double> fiyat{};
    QString fiyatMetni{}; // the trimmed typed price, the field's server text after success
    QString arama{};      // what finds the listing again for a status check
    QString onayBasligi{}, metin{};
    QStringList maddeler{};
    Json govde() const;
};

QString pzmStokMetni(std::optional<qint64> stok);
// The status check of an open stock-and-price write: the listing read back (found by arama)
// shows the values the body sent.
QCoro::Task<PzmKontrol> pzmStokFiyatKontrol(PzmIstemci istemci, QString kanal, QString arama,
                                            qint64 mappingId, Json govde);
// The status check of an open opening or closing: the listing read back is open or closed as sent.
QCoro::Task<PzmKontrol> pzmUrunDurumKontrol(PzmIstemci istemci, QString kanal, QString arama,
                                            qint64 mappingId, bool aktif);
// The toast of a stock-and-price answer.
PzmUrunBildirimi pzmStokFiyatBildirimi(const PzmStokFiyatSonucu &sonuc);

class PzmUrunlerDenetleyici : public SayfaliListe<PzmUrunAnahtari, PzmUrunSayfasi> {
    Q_OBJECT
public:
    using Akis = PzmYazmaAkisi<PzmStokFiyatSonucu>;
    using DurumAkisi = PzmYazmaAkisi<QString>;
    static constexpr int kSayfaBoyu = 20;
    static constexpr int kAramaGecikmesiMs = 400;

    // bekleyen: the pending file; unset, the signed-in user's file of the hub.
    PzmUrunlerDenetleyici(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler, QObject *ust = nullptr,
                          std::shared_ptr<BekleyenYazmalar> bekleyen = {});
    ~PzmUrunlerDenetleyici() override;

    const PzmKanal &kanal() const { return kanal_; }
    const PzmIzinler &izinler() const { return izinler_; }
    void izinlerAyarla(const PzmIzinler &izinler);

    // The list's load error that counts, over a kept page or in its place (not while loading).
    std::exception_ptr sayilanHata() const;
    // The stale band's title over a kept page, empty when none shows.
    QString eskiVeriBasligi() const;
    const QString &arama() const { return sorgu().q; }
    int sayfa() const { return sorgu().sayfa; }
    int sayfaSayisi() const;
    // Restarts the search's wait; aramaUygula applies at once.
    void aramaYaz(const QString &metin) { aramaDegisti(metin); }
    void aramaUygula(const QString &metin);
    void sayfaSec(int sayfa);
    void tekrarDene() { tazele(); }

    // Rows and fields.
    bool duzenlenebilir(const PzmUrun &u) const;
    bool satirMesgul(qint64 mappingId) const;
    PzmUrunAlani &stokAlani(const PzmUrun &u);
    PzmUrunAlani &fiyatAlani(const PzmUrun &u);
    bool degisti(const PzmUrun &u);
    // A row's open stock-and-price write (an outcome to check), or null.
    Akis *acikAkis(qint64 mappingId) const;
    Akis *akis(qint64 mappingId) const { return akislar_.value(mappingId); }
    DurumAkisi *durumAkisi(qint64 mappingId) const { return durumAkislari_.value(mappingId); }

    // The send's plan, or the refusal's toast (nothing to send is an empty refusal).
    std::variant<PzmGonderimPlani, PzmUrunBildirimi> hazirla(const PzmUrun &u);
    // The row writes are the shared row action, the row busy meanwhile and a second press of a busy
    // row sending nothing (an empty toast). sor: the confirmation, asked first (none: confirmed).
    // Sends a plan on the row's flow and gives the toast.
    QCoro::Task<PzmUrunBildirimi> gonder(PzmGonderimPlani plan, std::function<QCoro::Task<bool>()> sor = {});
    // Reads the row back for an open outcome.
    QCoro::Task<PzmUrunBildirimi> kontrolEt(PzmUrun u);
    // The default opening stock: depo_stok rounded when above 0, else stok when at least 1, else 1.
    static qint64 acilisStogu(const PzmUrun &u);
    QCoro::Task<PzmUrunBildirimi> durumDegistir(PzmUrun u, bool aktif, std::optional<qint64> stok);
    // The sync holds the list's action lock.
    bool senkronda() const { return SayfaliListeTemeli::mesgul(); }
    QCoro::Task<PzmUrunBildirimi> senkronEt();

Q_SIGNALS:
    // The list or a row's field, flow or busy mark changed.
    void guncellendi();

protected:
    PzmUrunAnahtari aramayla(const PzmUrunAnahtari &a, const QString &metin) const override {
        return {a.kanal, metin, 1};
    }
    PzmUrunAnahtari sayfayla(const PzmUrunAnahtari &a, int sayfa) const override {
        return {a.kanal, a.q, sayfa};
    }
    // A sign-in or right refusal takes the page off the screen.
    bool satirlariDusurur(std::exception_ptr hata) const override;

private:
    void listeDegisti();
    PzmUrunAlani &alan(QHash<qint64, PzmUrunAlani> &harita, qint64 id, const QString &sunucu);
    // The row's flows, on the pending file under the listing's key; yeni: the write to send.
    Akis *stokFiyatAkisiKur(qint64 mappingId, const Json &govde, const QString &arama);
    DurumAkisi *durumAkisiKur(qint64 mappingId, const Json &govde, const QString &arama);
    void bekleyenleriAl();
    QCoro::Task<PzmUrunBildirimi> satirYaz(qint64 mappingId, std::function<QCoro::Task<bool>()> sor,
                                           std::function<QCoro::Task<PzmUrunBildirimi>()> is);
    QCoro::Task<PzmUrunBildirimi> gonderIs(PzmGonderimPlani plan);
    QCoro::Task<PzmUrunBildirimi> kontrolEtIs(PzmUrun u);
    QCoro::Task<PzmUrunBildirimi> durumDegistirIs(PzmUrun u, bool aktif, std::optional<qint64> stok);
    QString anahtar(const char *tur, qint64 mappingId) const;

    Kapsayici &oturum_;
    PzmUrunIslemci islemci_;
    PzmKanal kanal_;
    PzmIzinler izinler_;
    QHash<qint64, PzmUrunAlani> stoklar_, fiyatlar_;
    SatirMesgulleri *mesgul_;
    QHash<qint64, QPointer<DurumAkisi>> durumAkislari_;
    QHash<qint64, QPointer<Akis>> akislar_;
    QHash<qint64, Json> akisGovdeleri_, durumGovdeleri_;
    std::shared_ptr<BekleyenYazmalar> bekleyen_;
};

} // namespace tarvix
