/*
 * Loads the expenses of a period and sends the screen's writes one at a time. Each public write
 * builds a body and a key and hands both to calistir, which finds or creates the flow for that
 * key, awaits it, lets bitir turn its state into a Sonuc and a message, and reloads unless the
 * write was refused. The key alone decides the request path and which flow and pending record
 * belong together. State changes are announced through degisti, and after a wait the object is
 * checked through a QPointer before its members are used again.
 */
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_denetleyici.h"

#include "app/ekranlar/muhasebe/tasiyici/rp_bekleyen.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

#include <stdexcept>

namespace tarvix {

namespace {

constexpr const char *kOnek = "pg:";

// The path of a write from its key: "pg:eslestir:<cari>", "pg:harcama", "pg:sil:<id>",
// "pg:sil-grup:<grup>", "pg:toplu".
QString yolu(const QString &anahtar) {
    // The second field is compared whole, so "pg:sil:42" gives "sil" and "pg:sil-grup:x" gives
    // "sil-grup". An unknown kind gives an empty path, which the constructor uses to pass over
    // pending records it cannot send.
    const QString tur = anahtar.section(u':', 1, 1);
    if (tur == u"eslestir")
        return QStringLiteral("/pazar-giderleri/eslestir");
    if (tur == u"harcama")
        return QStringLiteral("/pazar-giderleri/harcama");
    if (tur == u"sil" || tur == u"sil-grup")
        return QStringLiteral("/pazar-giderleri/harcama-sil");
    if (tur == u"toplu")
        return QStringLiteral("/pazar-giderleri/harcama-toplu");
    return {};
}

// The parameters are taken by value because the coroutine's frame must own them while the request
// is under way; references could end before the answer comes.
QCoro::Task<QString> gonder(AzIstemci *istemci, QString yol, Json govde, QString kimlik) {
    try {
        co_return co_await istemci->post(std::move(yol), std::move(govde), std::move(kimlik));
    } catch (const ModulHatasi &h) {
        // The module's record, so the flow reads a clear refusal as one.
        throw RpHata(h);
    }
}

// The send of the write under anahtar: the request goes under the id the flow gives it.
PgYazmaAkisi::Gonderim pgGonderimi(Kapsayici &oturum, const QString &anahtar, const Json &govde) {
    AzIstemci *istemci = &oturum.al<AzIstemci>();
    const QString yol = yolu(anahtar);
    // The sender holds its own copies of path and body, so it can run after the caller's arguments
    // are gone. It keeps the client as a plain pointer, so the client must outlive it.
    return [istemci, yol, govde](QString islemId) {
        return gonder(istemci, yol, govde, std::move(islemId));
    };
}

} // namespace

PazarGiderDenetleyici::PazarGiderDenetleyici(Kapsayici &oturum, QString bas, QString bit, QObject *ust)
    : QObject(ust), oturum_(oturum), dosya_(mhBekleyenYazmalar(oturum)), bas_(std::move(bas)),
      bit_(std::move(bit)) {
    // Writes the last screen or run left open are taken up as open.
    if (dosya_)
        for (const auto &[anahtar, kayit] : dosya_->hepsi())
            if (anahtar.startsWith(QLatin1String(kOnek)) && !yolu(anahtar).isEmpty())
                akis(anahtar);
}

PazarGiderDenetleyici::~PazarGiderDenetleyici() {
    // An open write stays in the pending file for the next screen or start.
    for (PgYazmaAkisi *a : std::as_const(akislar_))
        a->kapat();
}

// Gives the one flow of a key, creating it at first use. Keeping it in akislar_ is what lets a
// later write with the same key meet an outcome that is still open.
PgYazmaAkisi *PazarGiderDenetleyici::akis(const QString &anahtar) {
    if (PgYazmaAkisi *a = akislar_.value(anahtar))
        return a;
    // No resend by itself: an open outcome waits for the user.
    auto *a = new PgYazmaAkisi({}, {}, {.otomatikTekrar = 0}, this);
    // The file and key are set before the restore that depends on them. A restored record holds
    // only data, so the callback builds a new sender from its body. The signal is connected
    // afterwards, so a change during the restore does not redraw the screen.
    a->bekleyenDosyasiAyarla(dosya_, anahtar);
    a->bekleyeniGeriYukle(
        [this, anahtar](const Json &govde) { return pgGonderimi(oturum_, anahtar, govde); });
    connect(a, &YazmaAkisiTemeli::degisti, this, &PazarGiderDenetleyici::degisti);
    akislar_.insert(anahtar, a);
    return a;
}

QCoro::Task<> PazarGiderDenetleyici::yukle() {
    QPointer<PazarGiderDenetleyici> ben(this);
    // Each load takes a number. If a second load starts while the first waits, sira_ is 2 and the
    // first, holding 1, leaves without touching data, error or the loading flag.
    const int benim = ++sira_;
    yukleniyor_ = true;
    hata_.clear();
    Q_EMIT degisti();
    AzSorgu sorgu;
    if (!bas_.isEmpty())
        sorgu.append({QStringLiteral("baslangic"), bas_});
    if (!bit_.isEmpty())
        sorgu.append({QStringLiteral("bitis"), bit_});
    AzIstemci *istemci = &oturum_.al<AzIstemci>();
    std::optional<Json> cevap;
    QString hata;
    try {
        cevap = co_await istemci->get(QStringLiteral("/pazar-giderleri"), std::move(sorgu));
    } catch (const ApiException &e) {
        hata = e.message().isEmpty() ? kGenelHata : e.message();
    } catch (...) {
        hata = kGenelHata;
    }
    // A later load has started: its answer decides.
    if (!ben || benim != sira_)
        co_return;
    if (cevap) {
        veri_ = PgGiderVerisi::json(*cevap);
        // The answer's period replaces the requested one, so bounds that were left empty, and
        // therefore not sent, are known from here on.
        bas_ = veri_->bas;
        bit_ = veri_->bit;
    } else {
        // The earlier data stays in veri_, so a failed reload shows its error beside the last good
        // answer.
        hata_ = hata;
    }
    yukleniyor_ = false;
    Q_EMIT degisti();
}

QCoro::Task<> PazarGiderDenetleyici::donemAyarla(QString bas, QString bit) {
    bas_ = std::move(bas);
    bit_ = std::move(bit);
    co_await yukle();
}

QCoro::Task<PazarGiderDenetleyici::Sonuc> PazarGiderDenetleyici::eslestir(PgOneri oneri) {
    Json govde{{"cari_id", oneri.cariId}, {"pazaryeri", oneri.pazaryeri.toStdString()}};
    // The id is part of the key, so an open match of one cari does not hold back the match of
    // another; new expenses all share a single key.
    QString anahtar = QStringLiteral("pg:eslestir:%1").arg(oneri.cariId);
    co_return co_await calistir(std::move(anahtar), std::move(govde));
}

QCoro::Task<PazarGiderDenetleyici::Sonuc> PazarGiderDenetleyici::harcamaEkle(Json govde) {
    QString anahtar = QStringLiteral("pg:harcama");
    co_return co_await calistir(std::move(anahtar), std::move(govde));
}

QCoro::Task<PazarGiderDenetleyici::Sonuc> PazarGiderDenetleyici::harcamaSil(PgHarcama harcama) {
    const QString grup = harcama.excelGrubu();
    // An expense with an Excel group is deleted as a whole group, and one without by its own id.
    // Body and key must take the same branch, or the flow would be filed under the wrong write.
    Json govde = grup.isEmpty() ? Json{{"id", harcama.id}} : Json{{"grup", grup.toStdString()}};
    QString anahtar =
        grup.isEmpty() ? QStringLiteral("pg:sil:%1").arg(harcama.id) : QStringLiteral("pg:sil-grup:") + grup;
    co_return co_await calistir(std::move(anahtar), std::move(govde));
}

QCoro::Task<PazarGiderDenetleyici::Sonuc> PazarGiderDenetleyici::topluAktar(Json govde) {
    QString anahtar = QStringLiteral("pg:toplu");
    co_return co_await calistir(std::move(anahtar), std::move(govde));
}

// Common path of the four writes. yaziyor_ is set before the first wait, so a second click during
// the request gets mesgul and sends nothing.
QCoro::Task<PazarGiderDenetleyici::Sonuc> PazarGiderDenetleyici::calistir(QString anahtar, Json govde) {
    if (yaziyor_)
        co_return Sonuc::mesgul;
    QPointer<PazarGiderDenetleyici> ben(this);
    PgYazmaAkisi *a = akis(anahtar);
    QPointer<PgYazmaAkisi> ak(a);
    yaziyor_ = true;
    sonMesaj_.clear();
    Q_EMIT degisti();
    std::optional<QString> mesaj;
    bool bekliyor = false;
    try {
        PgYazmaAkisi::Gonderim g = pgGonderimi(oturum_, anahtar, govde);
        mesaj = co_await a->yaz(govde, std::move(g));
    } catch (const std::logic_error &) {
        // Another write of this kind is open: a changed one waits until it is settled.
        bekliyor = true;
    }
    // The screen may have closed during the request. No member may be touched then, and the
    // outcome counts as uncertain because the request may have arrived.
    if (!ben || !ak)
        co_return Sonuc::belirsiz;
    yaziyor_ = false;
    if (bekliyor) {
        sonMesaj_ = kBekliyor;
        Q_EMIT degisti();
        co_return Sonuc::bekliyor;
    }
    // The message is settled before the reload, which leaves sonMesaj_ alone. An uncertain outcome
    // reloads too, so the user can look for the entry in the list.
    const Sonuc s = bitir(*a, mesaj);
    Q_EMIT degisti();
    if (s != Sonuc::reddedildi)
        co_await yukle();
    co_return s;
}

PazarGiderDenetleyici::Sonuc PazarGiderDenetleyici::bitir(PgYazmaAkisi &a,
                                                          const std::optional<QString> &mesaj) {
    // The order matters: an answer text or a successful stage counts as stored, then an open
    // outcome is told apart, and whatever remains is a refusal with the flow's error or the
    // general text.
    if (mesaj || a.asama() == YazmaAsamasi::basarili) {
        sonMesaj_ = mesaj && !mesaj->isEmpty() ? *mesaj : QStringLiteral("Kaydedildi");
        return Sonuc::kaydedildi;
    }
    if (a.asama() == YazmaAsamasi::belirsiz) {
        sonMesaj_ = kBelirsiz;
        return Sonuc::belirsiz;
    }
    sonMesaj_ = a.hata() && !a.hata()->message().isEmpty() ? a.hata()->message() : kGenelHata;
    return Sonuc::reddedildi;
}

QStringList PazarGiderDenetleyici::acikYazmalar() const {
    QStringList l;
    for (auto it = akislar_.cbegin(); it != akislar_.cend(); ++it)
        if (it.value()->asama() == YazmaAsamasi::belirsiz)
            l << it.key();
    // QHash has no fixed order; sorting keeps the rows on the screen from changing places between
    // redraws.
    l.sort();
    return l;
}

QString PazarGiderDenetleyici::yazmaAdi(const QString &anahtar) {
    const QString tur = anahtar.section(u':', 1, 1);
    if (tur == u"eslestir")
        return QStringLiteral("Cari eşleme");
    if (tur == u"harcama")
        return QStringLiteral("Reklam harcaması");
    if (tur == u"toplu")
        return QStringLiteral("Excel aktarımı");
    if (tur == u"sil-grup")
        return QStringLiteral("Aktarım silme");
    return QStringLiteral("Harcama silme");
}

QCoro::Task<PazarGiderDenetleyici::Sonuc> PazarGiderDenetleyici::yenidenGonder(QString anahtar) {
    if (yaziyor_)
        co_return Sonuc::mesgul;
    PgYazmaAkisi *a = akislar_.value(anahtar);
    // Only an open outcome can be sent again; a key without a flow, or one already settled, is
    // turned down before anything is sent.
    if (!a || a->asama() != YazmaAsamasi::belirsiz)
        co_return Sonuc::reddedildi;
    QPointer<PazarGiderDenetleyici> ben(this);
    yaziyor_ = true;
    Q_EMIT degisti();
    const std::optional<QString> mesaj = co_await a->tekrarDene();
    if (!ben)
        co_return Sonuc::belirsiz;
    yaziyor_ = false;
    const Sonuc s = bitir(*a, mesaj);
    Q_EMIT degisti();
    if (s != Sonuc::reddedildi)
        co_await yukle();
    co_return s;
}

QCoro::Task<> PazarGiderDenetleyici::kaydedildiSay(QString anahtar) {
    PgYazmaAkisi *a = akislar_.value(anahtar);
    if (!a)
        co_return;
    QPointer<PazarGiderDenetleyici> ben(this);
    co_await a->kaydedildiSay();
    // Settling the write can outlast the screen, so the reload goes through the checked pointer.
    if (ben)
        co_await ben->yukle();
}

} // namespace tarvix
